#pragma once
#include "platform/db/schema.h"

namespace staff {

// The staff views the register, the search, attendance, payroll and the reception reports read:
// every Staff row with the names of its masters (left joins, so an employee whose master row
// is missing still shows), and one row per employee and salary month.
void declareViews(db::Schema &schema);

}  // namespace staff
