#pragma once
// A statement's rows as a report's table.
//
//   report::Table lines = report::readWithoutWorkers(connection, store.monthsLines(month));
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "platform/report/data.h"

namespace report {

// The result's column names and all its rows.
Table readTable(db::Result &result);
// All rows of a month's report read in a transaction that PostgreSQL plans without parallel
// workers: on a server the other desks keep busy, starting them costs more than they share out.
Table readWithoutWorkers(db::Connection &connection, const db::Statement &statement);

}  // namespace report
