#pragma once
#include "platform/report/layout.h"

namespace reports {

// The lines of the issue, withdrawal or return vouchers: date, voucher, name, quantity, line,
// item number and section, with the total quantity. The caller sets the title Label1 and lblSub.
// The statement gives its columns in the heads' order.
report::Layout rptEQTransaction();

}  // namespace reports
