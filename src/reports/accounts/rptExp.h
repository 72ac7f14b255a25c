#pragma once
#include "platform/report/layout.h"

namespace reports {

// "Expense Report": the expense statement with its running balance.
report::Layout rptExp();

}  // namespace reports
