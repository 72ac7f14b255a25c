/*
 * Counts the rows of a limited subquery, so counting stops once enough are found.
 */
#include "platform/db/atleast.h"

#include "platform/db/connection.h"

namespace db {

bool atLeast(Connection &c, const Statement &rows, int count) {
    QVariantList params = rows.params;
    // Bound last, because the limit's mark follows the statement's own.
    params << count;
    return c.scalar(QStringLiteral("select count(*) from (%1 limit ?) x").arg(rows.sql), params).toInt() >= count;
}

}  // namespace db
