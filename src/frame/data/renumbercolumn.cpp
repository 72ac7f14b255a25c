/*
 * Collects the identities of the matching rows in column order, then numbers them one by one
 * through those identities, all in one transaction.
 */
#include "frame/data/renumbercolumn.h"

#include "platform/db/connection.h"
#include "platform/db/identifier.h"
#include "platform/db/transaction.h"

namespace frame {

void RenumberColumn(const QString &table, const QString &column, const QString &condition, const QVariantList &params) {
    RenumberColumn(db::mainConnection(), table, column, condition, params);
}

void RenumberColumn(db::Connection &c, const QString &table, const QString &column, const QString &condition,
                    const QVariantList &params) {
    // Names cannot be bound as parameters, so both are checked before they go into the SQL text.
    db::checkedIdentifier(table);
    db::checkedIdentifier(column);
    const QString rowId = db::dialect::rowIdentity(c.backend());
    // A blank condition renumbers the whole table.
    const QString where = condition.trimmed().isEmpty() ? QString() : QStringLiteral(" where ") + condition;
    db::Transaction tx(c);
    QVariantList rows;
    {
        // The list is complete and the result closed before the first update, so changing the
        // column cannot disturb the order being read.
        db::Result r = c.query(QStringLiteral("select %1 from %2%3 order by %4").arg(rowId, table, where, column), params);
        while (r.next()) rows.append(r.value(0));
    }
    const QString update = QStringLiteral("update %1 set %2 = ? where %3 = ?").arg(table, column, rowId);
    int number = 0;
    for (const QVariant &row : std::as_const(rows)) c.execute(update, {++number, row});
    tx.commit();
}

}  // namespace frame
