#pragma once
#include "platform/report/layout.h"

namespace reports {

// A stock order: per item the code, name, a third column headed "Qty" (Label4) and the packs
// to order, with the total of packs to order. Callers set the title Label1 ("STOCK ORDER" or
// "STOCK ORDER (to Main Store)"), the caption Label14 (the company) and, when the third column
// holds minimum quantities, its head. The detail's text boxes are bound in stored order to the
// statement's four columns; the footer adds the column named RQty.
report::Layout rptStockOrder();

}  // namespace reports
