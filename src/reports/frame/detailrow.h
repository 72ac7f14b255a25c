#pragma once
// A caption and the value label beside it, as the receipts and slips print a patient's details.
#include <QString>

#include "platform/report/layout.h"

namespace reports {

// A caption and its value label: the caption at x, the value `captionWidth` further on.
report::Section &detailRow(report::Section &section, const QString &caption, const QString &valueName, double x, double y,
                           double captionWidth, double valueWidth);

}  // namespace reports
