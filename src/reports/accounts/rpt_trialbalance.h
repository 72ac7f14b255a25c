#pragma once
#include "platform/report/layout.h"

namespace reports {

// "Trial Balance": gross debits and credits per title over a range, with their totals.
report::Layout rpt_trialbalance();

}  // namespace reports
