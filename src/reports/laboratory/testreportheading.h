#pragma once
// The head of the laboratory's test reports: the letterhead, the title, and the two caption
// lines the screen fills (lblCaption1: consultant, lblCaption2: period and patients).
#include "platform/report/layout.h"

namespace reports {

inline constexpr double TestReportHeadingHeight = 46;
report::Section &testReportHeading(report::Section &section, const QString &title);

}  // namespace reports
