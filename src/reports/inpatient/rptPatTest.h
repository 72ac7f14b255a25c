#pragma once
#include "platform/report/layout.h"

namespace reports {

// A patient's laboratory results under the consultant's heading and the patient rows.
report::Layout rptPatTest();

}  // namespace reports
