#pragma once
// A statement's rows as a report's table.
//
//   report::Table lines = report::readAsReport(connection, store.monthsLines(month));
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "platform/report/data.h"

namespace report {

// Every row of the statement at once (db::Connection::queryWhole), with its column names.
Table readWhole(db::Connection &connection, const db::Statement &statement);
// All rows of a month's report, read in a transaction that PostgreSQL plans as a report's
// (db::planAsReport).
Table readAsReport(db::Connection &connection, const db::Statement &statement);

}  // namespace report
