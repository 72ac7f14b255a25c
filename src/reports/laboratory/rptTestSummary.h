#pragma once
#include "platform/report/layout.h"

namespace reports {

// "TEST SUMMARY REPORT": per test the men, the women, the total and their whole shares, with
// the tests chart as the footer's picture (Image2). Detail bound in stored order to Code, NAME,
// Male, Female, STTL, MPer, FPer, SrNo; callers set lblCaption1 and lblCaption2.
report::Layout rptTestSummary();

}  // namespace reports
