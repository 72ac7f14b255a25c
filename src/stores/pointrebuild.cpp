#include "stores/pointrebuild.h"

#include <QStringList>

#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "stores/stockvalue.h"

namespace stores {

// Named rather than anonymous: the unity build puts this file beside the other stock files.
namespace pointcount {

// The sum of one kept total for the row b (an item's every batch, or the one batch).
QString keptSum(const char *column, bool perBatch) {
    return QStringLiteral("coalesce((select sum(t.%1) from PointMoveTotals t where t.IssID = b.IssID and t.Code = b.Code%2), 0)")
        .arg(QLatin1String(column), perBatch ? QStringLiteral(" and t.Batch = b.Batch and t.Batched = 1") : QString());
}

}  // namespace pointcount

db::Statement pointRowCondition(const PointRowFilter &filter, const QString &alias) {
    // The codes are one list, which the server looks up in its index at once; a list of
    // alternatives it looks up one by one and then tests each row found against every
    // alternative, which a run over hundreds of rows (the laboratory's daily chemicals) feels.
    // Batches are found by their codes' list, then picked.
    db::Statement s{QStringLiteral("%1.IssID = ?").arg(alias), {filter.point}};
    if (filter.rows.isEmpty()) return s;
    QVariantList codes, batchCodes, batchPairs;
    QStringList pairs;
    for (const PointRowFilter::Row &row : filter.rows) {
        if (filter.perBatch && row.batch) {
            batchCodes << row.code;
            batchPairs << row.code << *row.batch;
            pairs << QStringLiteral("(%1.Code = ? and %1.Batch = ?)").arg(alias);
        } else {
            codes << row.code;
        }
    }
    QStringList either;
    if (!codes.isEmpty()) either << QStringLiteral("%1.Code in (%2)").arg(alias, db::placeholders(codes.size()));
    if (!pairs.isEmpty())
        either << QStringLiteral("(%1.Code in (%2) and (%3))").arg(alias, db::placeholders(batchCodes.size()), pairs.join(QStringLiteral(" or ")));
    s.sql += QStringLiteral(" and (") + either.join(QStringLiteral(" or ")) + u')';
    s.params << codes << batchCodes << batchPairs;
    return s;
}

QString wholePacksSql(const QString &units, const QString &pack) {
    // floor(u / k): u / k where u is not negative, -((k - 1 - u) / k) where it is, so that both
    // servers' integer division, which truncates, only ever divides what is not negative.
    return QStringLiteral("(case when %1 >= 0 then %1 / %2 else -((%2 - 1 - %1) / %2) end)").arg(units, pack);
}

db::Statement countedPointRows(const PointRowFilter &filter) {
    using pointcount::keptSum;
    const bool perBatch = filter.perBatch;
    // p, u: opening plus what the lines moved; k: units to a pack. The loose units are then kept
    // below the pack: negative ones borrow whole packs, and a pack's worth or more makes whole
    // packs, so that a point's packs are what it holds whatever way its units came.
    const db::Statement rows = pointRowCondition(filter, QStringLiteral("b"));
    const QString inner = QStringLiteral("select b.IssID, b.Code, %1 as Batch, cast(coalesce(b.OpQty, 0) + %2 as bigint) as p, "
                                         "cast(coalesce(b.OpUnit, 0) + %3 as bigint) as u, %4 as k from %5 where %6")
                              .arg(perBatch ? QStringLiteral("b.Batch") : QStringLiteral("''"), keptSum("Qty", perBatch), keptSum("Units", perBatch),
                                   effectivePackSql(perBatch ? QStringLiteral("s.Pack") : QStringLiteral("b.Pack")),
                                   perBatch ? QStringLiteral("BatchExpIssued b left join StockIssued s on s.IssID = b.IssID and s.Code = b.Code")
                                            : QStringLiteral("StockIssued b"),
                                   rows.sql);
    const QVariantList params = rows.params;
    const QString whole = wholePacksSql(QStringLiteral("c.u"), QStringLiteral("c.k"));
    return {QStringLiteral("select c.IssID, c.Code, c.Batch, c.p + %1 as Qty, c.u - %1 * c.k as Units, c.k as Pack from (%2) c").arg(whole, inner),
            params};
}

std::optional<CountedPointRow> countedPointRow(const PointLines &lines, db::Connection &connection) {
    PointRowFilter filter{.point = lines.point, .perBatch = lines.perBatch};
    if (lines.code) filter.rows.append({*lines.code, lines.batch});
    db::Result r = connection.query(countedPointRows(filter));
    if (!r.next()) return std::nullopt;
    return CountedPointRow{{wholeCount(r.value(3)), wholeCount(r.value(4))}, effectivePack(r.value(5))};
}

void rebuildPointRows(const PointRowFilter &filter, db::Connection &connection) {
    const db::Statement counted = countedPointRows(filter);
    // The filter is put on the rows written as well, so that the server finds them by their key
    // and never joins the whole table.
    const db::Statement target = pointRowCondition(filter, filter.perBatch ? QStringLiteral("BatchExpIssued") : QStringLiteral("StockIssued"));
    const QString sql =
        filter.perBatch
            ? QStringLiteral("update BatchExpIssued set Qty = n.Qty, Units = n.Units from (%1) n where BatchExpIssued.IssID = n.IssID and "
                             "BatchExpIssued.Code = n.Code and BatchExpIssued.Batch = n.Batch and (BatchExpIssued.Qty is null or "
                             "BatchExpIssued.Units is null or BatchExpIssued.Qty <> n.Qty or BatchExpIssued.Units <> n.Units)")
            : QStringLiteral("update StockIssued set Qty = n.Qty, Units = n.Units from (%1) n where StockIssued.IssID = n.IssID and "
                             "StockIssued.Code = n.Code and (StockIssued.Qty is null or StockIssued.Units is null or StockIssued.Qty <> n.Qty "
                             "or StockIssued.Units <> n.Units)");
    connection.execute(sql.arg(counted.sql) + QStringLiteral(" and ") + target.sql, counted.params + target.params);
}

void rebuildPointRows(const PointLines &lines, db::Connection &connection) {
    PointRowFilter filter{.point = lines.point, .perBatch = lines.perBatch};
    if (lines.code) filter.rows.append({*lines.code, lines.batch});
    rebuildPointRows(filter, connection);
}

}  // namespace stores
