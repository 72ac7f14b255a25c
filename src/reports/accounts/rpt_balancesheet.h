#pragma once
#include "platform/report/layout.h"

namespace reports {

// "Balance Sheet": asset, liability and capital titles with their totals.
report::Layout rpt_balancesheet();

}  // namespace reports
