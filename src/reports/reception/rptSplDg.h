#pragma once
#include "platform/report/layout.h"

namespace reports {

// The special-diagnostic receipt of a visit on an 80 mm roll: letterhead, dates, PR number,
// patient and bed (Label15), the "SC" mark (Label20, hidden unless shown), then the processes
// (columns Details, Amt) and their total.
report::Layout rptSplDg();

}  // namespace reports
