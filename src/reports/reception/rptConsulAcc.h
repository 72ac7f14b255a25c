#pragma once
#include "platform/report/layout.h"

namespace reports {

// The consultant's account summary, grouped: the group header shows A1, the detail Details,
// Nbr and Amount by name. Callers set lblDate ("Reporting Date: " and the day), Label11 (the
// visits counted), and the headings Label1 (consultant) and Label2 (period).
report::Layout rptConsulAcc();

}  // namespace reports
