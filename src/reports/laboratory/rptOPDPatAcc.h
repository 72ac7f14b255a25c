#pragma once
#include "platform/report/layout.h"

namespace reports {

// "OPD PATIENT ACCOUNT": a day's out-patient charges of one head per PR number. Detail bound
// in stored order to SrNo, PRN, Patent Name, Doctor Name, Amt, Dsc, Net; callers set lblDate
// and lblHead.
report::Layout rptOPDPatAcc();

}  // namespace reports
