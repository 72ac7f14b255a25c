#include "platform/db/numbering.h"

#include <QThread>

#include "platform/db/transaction.h"

namespace db {

qint64 nextNumber(Connection &connection, const QString &table, const QString &column, const QString &whereSql,
                  const QVariantList &params) {
    QString sql = QStringLiteral("select max(%1) from %2").arg(column, table);
    if (!whereSql.isEmpty()) sql += QStringLiteral(" where ") + whereSql;
    const QVariant highest = connection.scalar(sql, params);
    return highest.isNull() ? 1 : highest.toLongLong() + 1;
}

void saveWithNumberRetry(Connection &connection, const std::function<void()> &save, int attempts) {
    for (int attempt = 1;; ++attempt) {
        try {
            Transaction tx(connection);
            save();
            tx.commit();
            return;
        } catch (const Error &error) {
            if (!error.isUniqueViolation() || attempt >= attempts || connection.inTransaction()) throw;
            QThread::msleep(5 * attempt);
        }
    }
}

}  // namespace db
