#include "platform/db/writestogether.h"

#include "platform/db/connection.h"

namespace db {

void executeTogether(Connection &connection, const QList<Statement> &writes) {
    if (writes.isEmpty()) return;
    if (connection.backend() != Backend::Postgres || writes.size() == 1) {
        for (const Statement &write : writes) connection.execute(write.sql, write.params);
        return;
    }
    // The server runs every step of a WITH clause that writes, read or not, and the marks keep
    // the order in which the writes' values are listed.
    QStringList steps;
    QVariantList params;
    for (qsizetype i = 0; i + 1 < writes.size(); ++i) {
        steps << QStringLiteral("w%1 as (%2 returning 1)").arg(i).arg(writes.at(i).sql);
        params << writes.at(i).params;
    }
    params << writes.last().params;
    connection.execute(QStringLiteral("with ") + steps.join(QStringLiteral(", ")) + u' ' + writes.last().sql, params);
}

}  // namespace db
