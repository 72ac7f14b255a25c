#pragma once
#include "platform/report/layout.h"

namespace reports {

// The stock of every store together, per item: code, name, retail, TP, discount, cost, packs,
// loose units and value, with the totals of packs and value. The caller sets Label14.
report::Layout rptStockAll();

}  // namespace reports
