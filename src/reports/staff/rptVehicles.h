/*
 * Declares the vehicle list's layout: five columns and a count of the rows.
 */
#pragma once
#include "platform/report/layout.h"

namespace reports {

report::Layout rptVehicles();

}  // namespace reports
