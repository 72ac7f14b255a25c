#pragma once
#include "platform/report/layout.h"

namespace reports {

// "Test Result Report Summary": per test its positive and negative results, their total and
// shares. Detail text boxes bound in stored order to A1, B1, PSTV1, NTV1, TTL, PerPst, PerNGT;
// callers set lblDate and lblFilter.
report::Layout rptPNRep();

}  // namespace reports
