#pragma once
#include "platform/report/layout.h"

namespace reports {

// The point ledger of one item: line, date, type, document, details, packs and units in and
// out with their totals, and the closing stock the caller sets in lblClosing.
report::Layout rptStUnitPosition();

}  // namespace reports
