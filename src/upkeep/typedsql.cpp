#include "upkeep/typedsql.h"

#include "platform/db/connection.h"

namespace upkeep {

TypedSqlResult runTypedSql(db::Connection &connection, const QString &sql) {
    TypedSqlResult result;
    if (sql.trimmed().isEmpty())
        return result;
    db::Result rows = connection.queryUnprepared(sql);
    for (int column = 0; column < rows.columnCount(); ++column)
        result.columns << rows.columnName(column);
    if (!result.columns.isEmpty())
        result.rows = rows.rows();
    return result;
}

}  // namespace upkeep
