#pragma once
#include "platform/report/layout.h"

namespace reports {

// "SUPPLIER OUSTANDINGS": one line per supplier with the debits, credits and the balance
// owed on its account, and their totals. Callers set the caption of lblDate
// ("Reporting Date :    10-Mar-2025"). The detail's six text boxes are bound by the runner
// in stored order to id, name, address, debit, credit and balance; the debit box stands under
// "Debit" and the credit box under "Credit".
report::Layout rptSuppBal();

}  // namespace reports
