/*
 * Declares the function that builds the "ACTIVE ROUTS" list layout.
 */
#pragma once
#include "platform/report/layout.h"

namespace reports {

report::Layout rptActRouts();

}  // namespace reports
