#pragma once
#include "platform/report/layout.h"

namespace reports {

// A patient's out-patient special diagnostics under the consultant's heading and the patient rows.
report::Layout rptPatSpDg();

}  // namespace reports
