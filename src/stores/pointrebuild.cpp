#include "stores/pointrebuild.h"

#include <QHash>
#include <QStringList>

#include "platform/db/transaction.h"
#include "stores/quantityprocs.h"
#include "stores/stockvalue.h"

namespace stores {

namespace {

// A kind of document line and how it moves a point's stock.
struct Source {
    const char *lines;
    const char *header;     // the voucher that names the point; nullptr for sales (point 1)
    const char *number;     // the column that joins lines to their voucher
    const char *sign;       // "" adds, "-" subtracts
    bool hasUnits;          // issues and issue returns carry packs only
};

constexpr Source sources[] = {
    {"IssueDet", "IssueM", "IssNo", "", false},
    {"IssRetDet", "IssRM", "IRNo", "-", false},
    {"ConsumeDet", "ConsM", "CSNo", "-", true},
    {"Invoice", nullptr, nullptr, "-", true},
    {"InvoiceR", nullptr, nullptr, "", true},
};

// A whole number of packs or units as the database sums it (Null counts 0).
qint64 whole(const QVariant &value) { return value.isNull() ? 0 : qRound64(value.toDouble()); }

QString rowKey(const QString &code, const QString &batch) { return code.toCaseFolded() + u'\n' + batch.toCaseFolded(); }

// A point row with its opening and what it holds now.
struct PointRow {
    QString code;
    QString batch;
    PointQuantity opening;
    int pack = 1;
    QVariant qty;
    QVariant units;
};

QList<PointRow> pointRows(const PointLines &lines, db::Connection &c) {
    QString sql = lines.perBatch
                      ? QStringLiteral("select b.Code, b.Batch, b.OpQty, b.OpUnit, s.Pack, b.Qty, b.Units from BatchExpIssued b "
                                       "left join StockIssued s on s.IssID = b.IssID and s.Code = b.Code where b.IssID = ?")
                      : QStringLiteral("select b.Code, '' as Batch, b.OpQty, b.OpUnit, b.Pack, b.Qty, b.Units from StockIssued b where b.IssID = ?");
    QVariantList params{lines.point};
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
        rows.append({r.value(0).toString(), r.value(1).toString(), {whole(r.value(2)), whole(r.value(3))}, effectivePack(r.value(4)), r.value(5),
                     r.value(6)});
    return rows;
}

// The signed sums of the lines per item (and batch).
QHash<QString, PointQuantity> lineSums(const PointLines &lines, db::Connection &c) {
    const db::Statement movements = pointMovements(lines);
    const QString keys = lines.perBatch ? QStringLiteral("Code, Batch") : QStringLiteral("Code");
    QHash<QString, PointQuantity> sums;
    db::Result r = c.query(QStringLiteral("select %1, sum(q), sum(u) from (%2) t group by %1").arg(keys, movements.sql), movements.params);
    const int batch = lines.perBatch ? 1 : -1;
    const int first = lines.perBatch ? 2 : 1;
    while (r.next()) {
        PointQuantity &sum = sums[rowKey(r.value(0).toString(), batch < 0 ? QString() : r.value(batch).toString())];
        sum.packs += whole(r.value(first));
        sum.units += whole(r.value(first + 1));
    }
    return sums;
}

}  // namespace

db::Statement pointMovements(const PointLines &lines) {
    QStringList branches;
    QVariantList params;
    for (const Source &s : sources) {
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

void rebuildPointRows(const PointLines &lines, db::Connection &connection) {
    db::Transaction tx(connection);
    const QList<PointRow> rows = pointRows(lines, connection);
    if (!rows.isEmpty()) {
        const QHash<QString, PointQuantity> sums = lineSums(lines, connection);
        const QString update = lines.perBatch ? QStringLiteral("update BatchExpIssued set Qty = ?, Units = ? where IssID = ? and Code = ? and Batch = ?")
                                              : QStringLiteral("update StockIssued set Qty = ?, Units = ? where IssID = ? and Code = ?");
        for (const PointRow &row : rows) {
            const PointQuantity moved = sums.value(rowKey(row.code, row.batch));
            const PointQuantity now = borrowPacks(row.opening.packs + moved.packs, row.opening.units + moved.units, row.pack);
            if (!row.qty.isNull() && !row.units.isNull() && whole(row.qty) == now.packs && whole(row.units) == now.units) continue;
            QVariantList params{QVariant::fromValue<qlonglong>(now.packs), QVariant::fromValue<qlonglong>(now.units), lines.point, row.code};
            if (lines.perBatch) params << row.batch;
            connection.execute(update, params);
        }
    }
    tx.commit();
}

}  // namespace stores
