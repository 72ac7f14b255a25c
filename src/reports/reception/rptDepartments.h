#pragma once
#include "platform/report/layout.h"

namespace reports {

// The list of departments: number and name. Callers set lblDate ("Reporting Date : " and the
// date); the detail's text boxes are bound in order to DepID, DepName.
report::Layout rptDepartments();

}  // namespace reports
