#pragma once
#include "platform/report/layout.h"

namespace reports {

// The printed list of Sehat Card patients by status; callers set lblDate, lblStatus and lblRange.
report::Layout rptScRep2();

}  // namespace reports
