#pragma once
#include "platform/report/layout.h"

namespace reports {

// An employee's pay slip from his standing structure: the detail's Text1 to Text6 are bound in
// order to Pay, PrevC, Pother, Dadv, DOP, Dother. Callers set Label5 (name), Label6 (father's
// name), Label7 (date of hire), Label8 (address), Label17 (net payable), lblDate and Label25
// (the two date lines).
report::Layout rptEmpSal();

}  // namespace reports
