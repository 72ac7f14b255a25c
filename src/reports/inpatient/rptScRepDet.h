#pragma once
#include "platform/report/layout.h"

namespace reports {

// A Sehat Card case's accounts: a group per case (PRNo, PName, EmpName, TrtName, CaseAmt,
// DedP, NetCaseAmt) over its lines (account_title, Details, Net). Callers set lblDate and the
// footer's figures lblDSH, lblHSP and lblProfit. By account, the details column is hidden.
report::Layout rptScRepDet(bool byAccount);

}  // namespace reports
