#pragma once
#include "platform/report/layout.h"

namespace reports {

// The stock list of the main store (or of a point's minimum quantities): per item the code,
// name, retail price, trade price, a fifth column headed "Disc" (Label6), cost, a seventh
// headed "Quantity" (Label8) and the net amount, with the totals of quantity and net amount.
// Callers set the caption Label14 and, where they print other columns, the heads Label6 and
// Label8. The detail's text boxes are bound in stored order to the statement's first eight
// columns; the footer adds the columns named TQty and Net.
report::Layout rptStock();

}  // namespace reports
