#pragma once
#include "platform/report/layout.h"

namespace reports {

// The ward masters' printed list of beds; callers set lblDate ("Reporting Date : " and the date).
report::Layout rptBeds();

}  // namespace reports
