#pragma once
#include "platform/report/layout.h"

namespace reports {

// "Income Statement": revenue and expense titles with their totals and the net profit or loss.
report::Layout rpt_incomestmt();

}  // namespace reports
