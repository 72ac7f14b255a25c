#pragma once
#include "platform/report/layout.h"

namespace reports {

// An employee's security-deposit statement: the detail's text boxes, in stored order Text2,
// Text1, Text3, Text4, are bound to Dat, Mont, Security, Paid. Callers set Label1 (who),
// Label7 (the balance) and Label25 (the reporting date line).
report::Layout rptStaffSD();

}  // namespace reports
