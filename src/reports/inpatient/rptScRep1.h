#pragma once
#include "platform/report/layout.h"

namespace reports {

// The printed Sehat Card case list; callers set lblDate and lblPosition (the filter and count).
report::Layout rptScRep1();

}  // namespace reports
