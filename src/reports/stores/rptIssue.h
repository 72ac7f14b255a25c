#pragma once
#include "platform/report/layout.h"

namespace reports {

// An issue to a point, or a return from one: the title (Label1, "ISSUE REPORT" as laid out;
// each print sets its own), the point (LbPoint), the number (LbIssNo) and the date (LbDate)
// the caller sets, then one line per document line bound in stored order to S.No, code, name
// and packs, and "T O T A L :" with the packs summed (the column named Qty).
report::Layout rptIssue();

}  // namespace reports
