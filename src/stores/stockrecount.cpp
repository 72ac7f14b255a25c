#include "stores/stockrecount.h"

#include <QStringList>

#include "stores/pointrebuild.h"

namespace stores {

// Named rather than anonymous: the unity build puts this file beside the other stock files.
namespace mainrecount {

// The main store's items (or batches) that the filter names, rewritten from opening plus kept
// totals; rows already right are not written. filter is a condition on the row alias %1; it is
// put on the rows written as well, so that the server finds them by their key and never joins
// the whole table.
void recount(bool perBatch, const QString &filter, const QVariantList &params, db::Connection &c) {
    const QString kept = perBatch ? QStringLiteral("coalesce((select sum(t.%1) from StockMoveTotals t where t.Code = s.Code and t.Batch = s.Batch "
                                                   "and t.Batched = 1), 0)")
                                  : QStringLiteral("coalesce((select sum(t.%1) from StockMoveTotals t where t.Code = s.Code), 0)");
    const QString table = perBatch ? QStringLiteral("BatchExpiry") : QStringLiteral("Stock");
    const QString bonus = perBatch ? QStringLiteral("Bon") : QStringLiteral("Bonus");
    const QString openingBonus = perBatch ? QStringLiteral("OpBon") : QStringLiteral("OpBonus");
    QString sql = QStringLiteral("update %1 set Qty = n.Qty, %2 = n.Bon from (select s.Code, %3 as Batch, "
                                 "cast(coalesce(s.OpQty, 0) + %4 as bigint) as Qty, cast(coalesce(s.%5, 0) + %6 as bigint) as Bon from %1 s%7) n "
                                 "where %1.Code = n.Code%8 and (%1.Qty is null or %1.%2 is null or %1.Qty <> n.Qty or %1.%2 <> n.Bon)")
                      .arg(table, bonus, perBatch ? QStringLiteral("s.Batch") : QStringLiteral("''"), kept.arg(QStringLiteral("Qty")),
                           openingBonus, kept.arg(QStringLiteral("Bon")), filter.isEmpty() ? QString() : QStringLiteral(" where ") + filter.arg(QStringLiteral("s")),
                           perBatch ? QStringLiteral(" and %1.Batch = n.Batch").arg(table) : QString());
    if (!filter.isEmpty()) sql += QStringLiteral(" and (%1)").arg(filter.arg(table));
    c.execute(sql, filter.isEmpty() ? params : params + params);
}

}  // namespace mainrecount

void recountMainStore(const StockRows &rows, db::Connection &c) {
    const QList<StockRows::Row> items = rows.items();
    if (!items.isEmpty()) {
        QStringList marks;
        QVariantList params;
        for (const StockRows::Row &row : items) {
            marks << QStringLiteral("?");
            params << row.code;
        }
        mainrecount::recount(false, QStringLiteral("%1.Code in (") + marks.join(QStringLiteral(", ")) + u')', params, c);
    }
    recountMainStoreBatches(rows, c);
}

void recountMainStoreBatches(const StockRows &rows, db::Connection &c) {
    const QList<StockRows::Row> batches = rows.batches();
    if (!batches.isEmpty()) {
        QStringList each;
        QVariantList params;
        for (const StockRows::Row &row : batches) {
            each << QStringLiteral("(%1.Code = ? and %1.Batch = ?)");
            params << row.code << row.batch;
        }
        mainrecount::recount(true, each.join(QStringLiteral(" or ")), params, c);
    }
}

void recountAllMainStore(db::Connection &c) {
    mainrecount::recount(false, {}, {}, c);
    mainrecount::recount(true, {}, {}, c);
}

void recountPoints(const StockRows &rows, db::Connection &c) {
    // One statement per point and kind; a document moves one point's rows (an issue, a sale).
    for (const bool perBatch : {false, true}) {
        const QList<StockRows::Row> list = perBatch ? rows.pointBatches() : rows.pointItems();
        for (qsizetype from = 0; from < list.size();) {
            PointRowFilter filter{.point = list[from].point, .perBatch = perBatch};
            qsizetype to = from;
            for (; to < list.size() && list[to].point == filter.point; ++to)
                filter.rows.append({list[to].code, perBatch ? std::optional<QString>(list[to].batch) : std::nullopt});
            rebuildPointRows(filter, c);
            from = to;
        }
    }
}

}  // namespace stores
