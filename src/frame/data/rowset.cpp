/*
 * Both readers fetch through the connection's queryWhole; the report variant makes that call
 * inside db::readAsReport on the same connection.
 */
#include "frame/data/rowset.h"

#include "platform/db/transaction.h"

namespace frame {

RowSet readRowSet(const db::Statement &statement, db::Connection &connection) { return connection.queryWhole(statement); }

RowSet readRowSetAsReport(const db::Statement &statement, db::Connection &connection) {
    return db::readAsReport(connection, [&] { return connection.queryWhole(statement); });
}

}  // namespace frame
