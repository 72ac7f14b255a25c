/*
 * Turns a statement's result into a report's table, taking over the fetched rows by move, either
 * directly or inside the transaction planned for reports.
 */
#include "platform/report/tableread.h"

#include "platform/db/transaction.h"

namespace report {

Table readWhole(db::Connection &connection, const db::Statement &statement) {
    db::Rows whole = connection.queryWhole(statement);
    Table t(whole.columns);
    t.rows = std::move(whole.rows);
    return t;
}

Table readAsReport(db::Connection &connection, const db::Statement &statement) {
    return db::readAsReport(connection, [&] { return readWhole(connection, statement); });
}

}  // namespace report
