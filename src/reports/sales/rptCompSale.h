#pragma once
#include "platform/report/layout.h"

namespace reports {

// "C O M P A N Y  S A L E   R E P O R T", one line per company. The caller sets Label10 (dates),
// Label11 (doctor), Label17 and Label6. The detail's text boxes are bound in stored order to
// cmp, CmpName, Gross, NetAmt; the footer sums NetAmt and Gross.
report::Layout rptCompSale();

}  // namespace reports
