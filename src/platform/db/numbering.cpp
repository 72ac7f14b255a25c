#include "platform/db/numbering.h"

#include <QStringList>
#include <QThread>

#include "platform/db/identifier.h"
#include "platform/db/transaction.h"

namespace db {

namespace {

// What one numbering lock guards: the column, and for numbers counted within a part of the table
// (a month's visits, an item's rows at one point) that part, so that desks numbering different
// parts do not wait on each other. Values are compared as the database compares text (letter case
// and trailing blanks ignored); should two spellings of one part still get two locks, the unique
// index and the retry stay behind them.
QString numberingScope(const QString &column, const QString &whereSql, const QVariantList &params) {
    if (whereSql.isEmpty()) return column;
    QStringList parts{column, whereSql.simplified()};
    for (const QVariant &value : params) parts << value.toString().trimmed();
    return parts.join(QChar(u'\x1f'));
}

}  // namespace

qint64 nextNumber(Connection &connection, const QString &table, const QString &column, const QString &whereSql,
                  const QVariantList &params) {
    QString sql = QStringLiteral("select max(%1) from %2").arg(checkedIdentifier(column), checkedIdentifier(table));
    if (!whereSql.isEmpty()) sql += QStringLiteral(" where ") + whereSql;
    // Outside a transaction the lock would end with its own statement: nothing to hold.
    if (connection.inTransaction())
        if (const std::optional<Statement> lock = dialect::numberingLock(connection.backend(), table, numberingScope(column, whereSql, params)))
            connection.execute(lock->sql, lock->params);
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
            if (!error.isUniqueViolation() || connection.inTransaction()) throw;
            if (attempt >= attempts) throw Error(ErrorKind::UniqueViolation, KeyTakenMessage, error.sql());
            QThread::msleep(5 * attempt);
        }
    }
}

void restartNumbering(Connection &connection, const QString &table) {
    if (connection.backend() == Backend::Sqlite) {
        connection.execute(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ? COLLATE NOCASE"), {table});
        return;
    }
    // The sequences of the table's identity and serial columns, by the names the catalog gives.
    const QList<QVariantList> sequences =
        connection
            .query(QStringLiteral("select format('%I.%I', n.nspname, s.relname) from pg_depend d "
                                  "join pg_class s on s.oid = d.objid and s.relkind = 'S' join pg_namespace n on n.oid = s.relnamespace "
                                  "where d.classid = 'pg_class'::regclass and d.refclassid = 'pg_class'::regclass "
                                  "and d.refobjid = to_regclass(?) and d.deptype in ('a', 'i') order by 1"),
                   {checkedIdentifier(table)})
            .rows();
    for (const QVariantList &sequence : sequences)
        connection.executeDirect(QStringLiteral("ALTER SEQUENCE %1 RESTART").arg(sequence.value(0).toString()));
}

}  // namespace db
