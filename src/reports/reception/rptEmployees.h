#pragma once
#include "platform/report/layout.h"

namespace reports {

// The staff list: the detail's text boxes are bound in order to EID, EmpName, DepName,
// Designation, DOH, ContactNo1, CategName. Callers set the two heading lines Label9 and Label10;
// the report footer counts the employees listed.
report::Layout rptEmployees();

}  // namespace reports
