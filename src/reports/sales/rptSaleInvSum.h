#pragma once
#include "platform/report/layout.h"

namespace reports {

// "S A L E   R E P O R T", one line per invoice or return. The caller sets Label10, Label11,
// Label14, Label17 and Label6. The detail's text boxes are bound in stored order to SType,
// InvNo, Dat, InvTime, EmpName, GTotal, DiscAmt, NetTotal; the footer sums the three amounts.
report::Layout rptSaleInvSum();

}  // namespace reports
