#pragma once
#include <QImage>
#include <QString>

#include "platform/report/layout.h"

namespace reports {

// The report header's label that carries the visit's PR number.
inline const QString TestImagePrNoLabel = QStringLiteral("Label1");

// The detail's picture.
inline const QString TestImagePicture = QStringLiteral("imgTest");

// One stored test picture on an A4 page under the visit's PR number; the picture keeps its
// proportions within the page. Run it on a one-row statement so that it prints once.
report::Layout rptTestImage(const QImage &picture);

}  // namespace reports
