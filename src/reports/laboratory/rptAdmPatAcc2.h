#pragma once
#include "platform/report/layout.h"

namespace reports {

// An admitted patient's account summary: the ledger lines grouped by kind of charge, with
// group and grand totals. Grouped (nested) data: groups carry GName, lines PRNO, Dat, Details,
// Amount, Disc, AmountIn. Callers set lblPRNO, lblPName, lblRegDate and lblRepDate.
report::Layout rptAdmPatAcc2();

}  // namespace reports
