#pragma once
#include "platform/report/layout.h"

namespace reports {

// The lines of the issue, withdrawal or return vouchers: date, voucher, name, quantity, line,
// item number and section, with the total quantity. The caller sets the title Label1 and lblSub.
// Bound by position: number, date, line, item, name, quantity, section.
report::Layout rptEQTransaction();

}  // namespace reports
