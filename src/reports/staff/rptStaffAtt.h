#pragma once
#include "platform/report/layout.h"

namespace reports {

// A month's attendance sheet, landscape: EID, Name, D1 ... D31 (callers set lblDate, Label24,
// the session and category line, and Label3, the month line).
report::Layout rptStaffAtt();

}  // namespace reports
