/*
 * Builds the SQL fragments and C++ values by which stock is counted, with one pack rule behind
 * both. The fragments are bracketed, so they can stand inside a larger expression.
 */
#include "stores/stockvalue.h"

#include "platform/db/dialect.h"

namespace stores {

// Goes through a double so that "12.0" as text still counts 12; fractions round to the nearest
// whole.
qint64 wholeCount(const QVariant &value) { return value.isNull() ? 0 : qRound64(value.toDouble()); }

int effectivePack(const QVariant &pack) {
    const qint64 units = wholeCount(pack);
    return units < 1 ? 1 : int(units);
}

// Only the test needs coalesce: a Null pack takes the first branch, so the else branch never sees
// one.
QString effectivePackSql(const QString &packColumn) {
    return QStringLiteral("(case when coalesce(%1, 0) < 1 then 1 else %1 end)").arg(packColumn);
}

QString pointStockValue(const QString &stockIssued) {
    const QString t = stockIssued + u'.';
    const QString looseUnits = db::dialect::divide(QStringLiteral("coalesce(%1Units, 0)").arg(t), effectivePackSql(t + QStringLiteral("Pack")));
    return QStringLiteral("(%1Cost * (coalesce(%1Qty, 0) + %2))").arg(t, looseUnits);
}

namespace {

QString packsTogether(const QString &table, const QString &bonus) {
    const QString t = table.isEmpty() ? QString() : table + u'.';
    return QStringLiteral("(coalesce(%1Qty, 0) + coalesce(%1%2, 0))").arg(t, bonus);
}

}  // namespace

QString mainStorePacks(const QString &stock) { return packsTogether(stock, QStringLiteral("Bonus")); }

QString mainBatchPacks(const QString &batchExpiry) { return packsTogether(batchExpiry, QStringLiteral("Bon")); }

// With 2 packs of 10 and 5 loose units this gives 25; a Null pack counts as 1 and gives 7.
QString unitsInStock(const QString &qty, const QString &units, const QString &pack) {
    return QStringLiteral("(coalesce(%1, 0) * %2 + coalesce(%3, 0))").arg(qty, effectivePackSql(pack), units);
}

}  // namespace stores
