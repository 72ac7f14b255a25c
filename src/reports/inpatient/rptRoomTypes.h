#pragma once
#include "platform/report/layout.h"

namespace reports {

// The ward masters' printed list of room types; callers set lblDate ("Reporting Date : " and the date).
report::Layout rptRoomTypes();

}  // namespace reports
