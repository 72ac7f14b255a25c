#pragma once
#include "platform/report/layout.h"

namespace reports {

// Charges per ledger day and PR number: the detail's text boxes are bound in order to Dat,
// PRNO, PName, EmpName, TAmount, TDisc, TNet. Callers set lblDate ("Reporting Date :    " and the
// day) and the heading lines Label6 (the period) and Label15 (the consultant or the choices).
report::Layout rptTestAmount();

}  // namespace reports
