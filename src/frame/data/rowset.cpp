#include "frame/data/rowset.h"

#include <QSqlField>
#include <QSqlRecord>

#include "platform/db/transaction.h"

namespace frame {

RowSet readRowSet(const db::Statement &statement, db::Connection &connection) {
    db::Result r = connection.query(statement);
    RowSet set;
    const QSqlRecord record = r.record();
    for (int k = 0; k < record.count(); ++k) {
        set.columns << record.fieldName(k);
        set.types << record.field(k).metaType();
    }
    set.rows = r.rows();
    return set;
}

RowSet readRowSetAsReport(const db::Statement &statement, db::Connection &connection) {
    return db::readAsReport(connection, [&] { return readRowSet(statement, connection); });
}

}  // namespace frame
