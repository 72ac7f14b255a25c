#pragma once
#include "platform/report/layout.h"

namespace reports {

// The C card: every short-result test of the order with a result, grouped by report group
// (HeadName), one line per test with result, normal range and unit. Letterhead, title and
// patient block head every page; the signature stands at the foot of every page, the remarks
// at the end.
report::Layout rptTestM();

}  // namespace reports
