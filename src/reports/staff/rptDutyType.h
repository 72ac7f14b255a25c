#pragma once
#include "platform/report/layout.h"

namespace reports {

// The duty types: DtyID, DutyName (callers set lblDate).
report::Layout rptDutyType();

}  // namespace reports
