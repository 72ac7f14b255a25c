#pragma once
#include "platform/report/layout.h"

namespace reports {

// Sale or sale-return lines of a period: date, invoice, code, name, batch, packs, loose units
// and net amount with their totals. The caller sets Label1, Label14 and Label15.
report::Layout rptStockSale();

}  // namespace reports
