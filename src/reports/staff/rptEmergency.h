/*
 * Declares the function that builds the "EMERGENCY ENTERTAINED" list layout.
 */
#pragma once
#include "platform/report/layout.h"

namespace reports {

report::Layout rptEmergency();

}  // namespace reports
