#pragma once
#include "platform/report/layout.h"

namespace reports {

// "TEST DETAIL REPORT": every ordered test with its patient. Detail bound in stored order to
// SrNo, Dat, PName, Age, Gender, EmpName, InvNo, NAME; callers set lblCaption1 and lblCaption2.
report::Layout rptTestDetails();

}  // namespace reports
