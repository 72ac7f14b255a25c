#pragma once
#include "platform/report/layout.h"

namespace reports {

// Issue or issue-return lines of a period: date, number, code, name, batch and packs. The
// caller sets Label1, Label14 (section and company) and Label15 (period).
report::Layout rptStockIssue();

}  // namespace reports
