#pragma once
#include "platform/report/layout.h"

namespace reports {

// "PURCHASE RETURN REPORT": a saved purchase return's lines. The caller sets Label3 (the
// title, "PURCHASE RETURN" when reprinting), Label7 (supplier code / name), Label14 (return
// number) and Label15 (date). The detail's nine text boxes are bound in stored order to SNO,
// Code, Name, TP, Qty, Bon, Disc, STax, Net; the footer sums Net.
report::Layout rptPurchRet();

}  // namespace reports
