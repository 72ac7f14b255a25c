#pragma once
// An employee's photo or identity-card image shown from its stored bytes, scaled into its
// frame as the register shows it; the payroll screens show the photo the same way.
#include <QSize>

#include "staff/staffpictures.h"

class QLabel;

namespace staff {

// The frames the two pictures are fitted into, in twips.
inline constexpr QSize PhotoFrame{1950, 2040};
inline constexpr QSize CardFrame{4515, 2625};

// Shows the employee's picture in the box, fitted into the frame; clears the box when there is
// none. Gives whether a picture is shown.
bool showStaffPicture(QLabel *box, qint64 eid, StaffPicture which, db::Connection &connection = db::mainConnection());
// The same, from the picture's bytes read already.
bool showStaffPicture(QLabel *box, const QByteArray &bytes, StaffPicture which);

}  // namespace staff
