#pragma once
#include "platform/report/layout.h"

namespace reports {

// "Cash Transactions": the cash book of a period with its opening and closing balances.
report::Layout rptCashTrans();

}  // namespace reports
