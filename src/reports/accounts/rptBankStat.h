#pragma once
#include "platform/report/layout.h"

namespace reports {

// "BANK ACCOUNT DETAILS": the bank statement with its running balance.
report::Layout rptBankStat();

}  // namespace reports
