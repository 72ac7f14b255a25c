#pragma once
// The accounting periods (AccPeriod); exactly one row, the current one, carries Stat 1.
#include "platform/db/connection.h"

namespace frame {

// ACC_PID of the current period; 0 when no row is current (postings then carry period 0).
int AccountPeriod(db::Connection &connection = db::mainConnection());

}  // namespace frame
