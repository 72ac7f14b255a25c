#pragma once
#include "platform/report/layout.h"

namespace reports {

// Purchase or purchase-return lines of a period: date, document, code, name, batch, packs and
// net amount with their totals. The caller sets the title Label1, Label14 (company) and Label15 (period).
report::Layout rptStockPurch();

}  // namespace reports
