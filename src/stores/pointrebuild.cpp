#include "stores/pointrebuild.h"

#include <QStringList>

#include "platform/db/transaction.h"
#include "stores/quantityprocs.h"
#include "stores/stockvalue.h"

namespace stores {

namespace {

// A kind of document line and how it moves a point's stock.
struct PointSource {
    const char *lines;
    const char *header;     // the voucher that names the point; nullptr for sales (point 1)
    const char *number;     // the column that joins lines to their voucher
    const char *sign;       // "" adds, "-" subtracts
    bool hasUnits;          // issues and issue returns carry packs only
};

constexpr PointSource sources[] = {
    {"IssueDet", "IssueM", "IssNo", "", false},
    {"IssRetDet", "IssRM", "IRNo", "-", false},
    {"ConsumeDet", "ConsM", "CSNo", "-", true},
    {"Invoice", nullptr, nullptr, "-", true},
    {"InvoiceR", nullptr, nullptr, "", true},
};

// A point row with its opening, what it holds now and the signed sums of its lines.
struct PointRow {
    QString code;
    QString batch;
    PointQuantity opening;
    int pack = 1;
    QVariant qty;
    QVariant units;
    PointQuantity moved;
};

// The rows the lines name, each with its lines summed, in one statement: the sums are grouped
// per item (and batch) and joined to the rows, so one item and a whole point read alike.
QList<PointRow> pointRows(const PointLines &lines, db::Connection &c) {
    const db::Statement movements = pointMovements(lines);
    const QString keys = lines.perBatch ? QStringLiteral("Code, Batch") : QStringLiteral("Code");
    QString sql = QStringLiteral("select b.Code, %1, b.OpQty, b.OpUnit, %2, b.Qty, b.Units, t.q, t.u from %3 "
                                 "left join (select %4, sum(q) as q, sum(u) as u from (%5) l group by %4) t on t.Code = b.Code%6 "
                                 "where b.IssID = ?")
                      .arg(lines.perBatch ? QStringLiteral("b.Batch") : QStringLiteral("''"),
                           lines.perBatch ? QStringLiteral("s.Pack") : QStringLiteral("b.Pack"),
                           lines.perBatch ? QStringLiteral("BatchExpIssued b left join StockIssued s on s.IssID = b.IssID and s.Code = b.Code")
                                          : QStringLiteral("StockIssued b"),
                           keys, movements.sql, lines.perBatch ? QStringLiteral(" and t.Batch = b.Batch") : QString());
    QVariantList params = movements.params;
    params << lines.point;
    if (lines.code) {
        sql += QStringLiteral(" and b.Code = ?");
        params << *lines.code;
    }
    if (lines.perBatch && lines.batch) {
        sql += QStringLiteral(" and b.Batch = ?");
        params << *lines.batch;
    }
    QList<PointRow> rows;
    db::Result r = c.query(sql, params);
    while (r.next())
        rows.append({r.value(0).toString(), r.value(1).toString(), {wholeCount(r.value(2)), wholeCount(r.value(3))}, effectivePack(r.value(4)), r.value(5),
                     r.value(6), {wholeCount(r.value(7)), wholeCount(r.value(8))}});
    return rows;
}

}  // namespace

db::Statement pointMovements(const PointLines &lines) {
    QStringList branches;
    QVariantList params;
    for (const PointSource &s : sources) {
        if (!s.header && lines.point != SaleCounterPoint) continue;
        const QString sign = QLatin1String(s.sign);
        const QString units = s.hasUnits ? sign + QStringLiteral("coalesce(d.Units, 0)") : QStringLiteral("0");
        QString branch = QStringLiteral("select d.Code as Code, ");
        if (lines.perBatch) branch += QStringLiteral("d.Batch as Batch, ");
        branch += QStringLiteral("%1coalesce(d.Qty, 0) as q, %2 as u from %3 d").arg(sign, units, QLatin1String(s.lines));

        QStringList conditions;
        if (s.header) {
            branch += QStringLiteral(" join %1 m on m.%2 = d.%2").arg(QLatin1String(s.header), QLatin1String(s.number));
            conditions << QStringLiteral("m.IssID = ?");
            params << lines.point;
        }
        if (lines.code) {
            conditions << QStringLiteral("d.Code = ?");
            params << *lines.code;
        }
        if (lines.batch) {
            conditions << QStringLiteral("d.Batch = ?");
            params << *lines.batch;
        }
        if (!conditions.isEmpty()) branch += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
        branches << branch;
    }
    return {branches.join(QStringLiteral(" union all ")), params};
}

std::optional<CountedPointRow> countedPointRow(const PointLines &lines, db::Connection &connection) {
    const QList<PointRow> rows = pointRows(lines, connection);
    if (rows.isEmpty()) return std::nullopt;
    const PointRow &row = rows.first();
    return CountedPointRow{borrowPacks(row.opening.packs + row.moved.packs, row.opening.units + row.moved.units, row.pack), row.pack};
}

void rebuildPointRows(const PointLines &lines, db::Connection &connection) {
    db::Transaction tx(connection);
    const QList<PointRow> rows = pointRows(lines, connection);
    if (!rows.isEmpty()) {
        const QString update = lines.perBatch ? QStringLiteral("update BatchExpIssued set Qty = ?, Units = ? where IssID = ? and Code = ? and Batch = ?")
                                              : QStringLiteral("update StockIssued set Qty = ?, Units = ? where IssID = ? and Code = ?");
        for (const PointRow &row : rows) {
            const PointQuantity now = borrowPacks(row.opening.packs + row.moved.packs, row.opening.units + row.moved.units, row.pack);
            if (!row.qty.isNull() && !row.units.isNull() && wholeCount(row.qty) == now.packs && wholeCount(row.units) == now.units) continue;
            QVariantList params{QVariant::fromValue<qlonglong>(now.packs), QVariant::fromValue<qlonglong>(now.units), lines.point, row.code};
            if (lines.perBatch) params << row.batch;
            connection.execute(update, params);
        }
    }
    tx.commit();
}

}  // namespace stores
