#pragma once
// What the visit slip, the consultation receipts and the admission's patient records print
// around their lines: the doctor block beside the letterhead and the rows of the patient's
// details, each a caption with its value label (".." until the caller fills it).
#include <QRectF>
#include <QString>

#include "platform/report/layout.h"
#include "reports/frame/detailrow.h"

namespace reports {

// Width of the letterhead on A4 papers that carry the doctor block at its right.
inline constexpr double VisitLetterheadWidth = 125;
// Where the doctor block stands in such a header (the caller frames it).
inline const QRectF DoctorBlockArea{128, 2, 62, 26};

// The box around the A4 header (Shape1) and the letterhead at its left; the caller adds the
// doctor block and its frames.
report::Section &visitLetterhead(report::Section &section);

// The patient rows the slip, the normal receipt and the statement share, name to department
// (LbName, LbPhNo, LbAge, LbGender, LbDate, LbRef, LbWt, LbBlood, LbConsult, LbDep) in 24 mm
// from `top`; the caller adds the address row and whatever follows. The captions of the PR
// number and of the date are the slip's unless the layout names its own.
struct PatientRowCaptions {
    QString prNo = QStringLiteral("PR. No:");
    QString date = QStringLiteral("Date:");
};
report::Section &patientRows(report::Section &section, double top = 0, const PatientRowCaptions &captions = {});
inline constexpr double PatientCaptionWidth = 27;
inline constexpr double PatientRightColumn = 105;

// The consultant's name (Label4), title (Label2), degree (Label3), registration (Label10) and
// location (Label11) in `area`, the name on the first line.
report::Section &doctorBlock(report::Section &section, const QRectF &area);

}  // namespace reports
