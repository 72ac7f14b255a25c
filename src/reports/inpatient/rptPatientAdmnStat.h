#pragma once
#include "platform/report/layout.h"

namespace reports {

// The admission status report's printed list; callers set lblDate and lblCaption (range and kind).
report::Layout rptPatientAdmnStat();

}  // namespace reports
