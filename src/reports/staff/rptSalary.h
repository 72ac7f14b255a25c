#pragma once
#include "platform/report/layout.h"

namespace reports {

// The salary sheet, landscape, one line per employee and month. The detail's fifteen text
// boxes are bound in their stored order to EID, the name, Pay, PrevC, Pother, DAdv, DOP,
// Dother, Total, Dys, GPay, PrevT, Paid, Bal and Mont; the footer sums the amounts by name.
// Callers set Label2 (what the sheet covers) and Label4 (the reporting date line).
report::Layout rptSalary();

}  // namespace reports
