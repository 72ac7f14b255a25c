#pragma once
#include "platform/report/layout.h"

namespace reports {

// An employee's advance ledger: SNO, Month, Dated, Credit, Debit, Bal, UID, with the sums of
// Credit and Debit after "Total:". Callers set lblDate and Label15 ("Employee : 12 / Amina").
report::Layout rptAdv();

}  // namespace reports
