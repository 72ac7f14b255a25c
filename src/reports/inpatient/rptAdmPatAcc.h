#pragma once
#include "platform/report/layout.h"

namespace reports {

// The account summary of a PR number, grouped in three levels over nested data: the account
// titles (txtHeading over Grp) with the column heads, the details of each title (txtDes,
// txtResult, txtUnit, txtRange over Details, Amt, DSC, TAmount) and, under a detail of the
// sales title, the medicines sold (Text1 to Text6 over Code, Name, Qty, NET, Profit, Net2).
// The totals are figures the caller computed (a sum of the engine would add a detail once
// per medicine under it): Function7 to Function9 over MNet, MProfit, MNet2 of a detail,
// Function1 to Function3 over GAmt, GDsc, GNet of a title, and Function4 to Function6, the
// grand totals, set as captions. Label2 and Label3 carry the consultant and the patient.
report::Layout rptAdmPatAcc();

}  // namespace reports
