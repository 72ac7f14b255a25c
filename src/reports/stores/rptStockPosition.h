#pragma once
#include "platform/report/layout.h"

namespace reports {

// The main-store ledger of one item: line, date, type, document, details, in, out and the
// running balance. The caller sets Label14 (the item) and Label15 (the period).
report::Layout rptStockPosition();

}  // namespace reports
