#pragma once
#include "platform/report/layout.h"

namespace reports {

// The stock of one issue point: per item the code, name, retail price, trade price, cost,
// units per pack, packs, loose units and value (loose units worth their fraction of a pack),
// with the totals of value, packs, units and units per pack. Callers set the caption Label14
// (the point and the items shown). The detail's text boxes are bound in stored order to the
// statement's nine columns; the footer adds the columns named Net, Qty, Units and Pack.
report::Layout rptStockIssued();

}  // namespace reports
