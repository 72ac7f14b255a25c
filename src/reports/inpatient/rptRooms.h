#pragma once
#include "platform/report/layout.h"

namespace reports {

// The ward masters' printed list of rooms; callers set lblDate ("Reporting Date : " and the date).
report::Layout rptRooms();

}  // namespace reports
