#pragma once
#include "platform/report/layout.h"

namespace reports {

// A session's calendar holidays: SNO, HolidayName, DatF, DatT, SchSession (callers set lblDate
// and Label7, the session line).
report::Layout rptCalHolidays();

}  // namespace reports
