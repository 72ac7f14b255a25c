#pragma once
// Whether a statement gives at least so many rows, reading no more than that many: what a
// search asks to choose its plan by how common the typed text is, at the cost of a handful of
// index pages however common it is.
//
//   if (db::atLeast(c, {"select 1 from Patients where " + condition, params}, 10000)) ...
#include "platform/db/statement.h"

namespace db {

class Connection;

bool atLeast(Connection &c, const Statement &rows, int count);

}  // namespace db
