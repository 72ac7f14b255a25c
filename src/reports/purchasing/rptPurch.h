#pragma once
#include "platform/report/layout.h"

namespace reports {

// "PURCHASE REPORT": one purchase card with its lines and the total of their amounts. Callers
// set Label7 (supplier code " / " name), Label14 (card number), Label15 (date "dd-MMM-yyyy"),
// Label19 (carrier receipt, empty) and Label21 (the supplier's reference). The nine detail
// boxes are bound in stored order to S.No, Code, Name, TP, Qty, Bon, Disc, STax and Net; the
// footer sums the column named Net.
report::Layout rptPurch();

}  // namespace reports
