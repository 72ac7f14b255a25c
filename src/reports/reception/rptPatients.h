#pragma once
#include "platform/report/layout.h"

namespace reports {

// The patients registered in a period, a row per visit: the detail's text boxes are bound in
// order to PID, PName, Gender, PContactNo, PRNo, RgDate, EmpName. Callers set the heading lines
// Label9 (the period) and Label10 (consultant and name); the report footer counts the visits.
report::Layout rptPatients();

}  // namespace reports
