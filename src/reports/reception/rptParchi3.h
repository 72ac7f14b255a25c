#pragma once
#include "platform/report/layout.h"

namespace reports {

// The consultation receipt in small size (an 80 mm roll): letterhead, the patient's name, PR
// number, date, consultant and department (callers set LbName, LbPrNo, LbDate, LbConsult,
// LbDep), the consultation lines and their total. Detail boxes bound in order: the line's
// title, its net amount (column Net, which the total sums).
report::Layout rptParchi3();

}  // namespace reports
