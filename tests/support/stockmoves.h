#pragma once
// The stock movement totals the triggers keep, set against the same sums added up here line by
// line from the document tables, one key per point, item and batch as the server tells them
// apart ("0/a1/b1"; the main store is point 0 here, a line without a batch has "-" for it).
//
//   QCOMPARE(stockmoves::kept(), stockmoves::fromLines());
#include <QMap>
#include <QStringList>

#include "platform/db/connection.h"
#include "platform/db/foldkey.h"

namespace stockmoves {

struct Sums {
    qint64 packs = 0;
    qint64 other = 0;  // bonus packs in the main store, loose units at a point
    bool operator==(const Sums &) const = default;
};

using ByKey = QMap<QString, Sums>;

inline QString show(const ByKey &m) {
    QStringList out;
    for (auto it = m.begin(); it != m.end(); ++it) out << QStringLiteral("%1: %2/%3").arg(it.key()).arg(it->packs).arg(it->other);
    return out.join(QStringLiteral("; "));
}

// The server is asked how it folds case before a result is read: a question asked while a
// result is open would discard the rest of it.
inline QString keyOf(db::CaseFolding folding, int point, const QString &code, const QVariant &batch) {
    return QStringLiteral("%1/%2/%3").arg(point).arg(db::foldKey(code, folding), batch.isNull() ? QStringLiteral("-") : db::foldKey(batch.toString(), folding));
}

inline void dropZeros(ByKey &m) {
    for (auto it = m.begin(); it != m.end();) it = *it == Sums{} ? m.erase(it) : std::next(it);
}

// Adds the rows a statement returns as (point, code, batch, packs, other) with the sign; a row
// without a point or a code counts nowhere.
inline void addRows(ByKey &m, const QString &sql, int sign) {
    const db::CaseFolding folding = db::caseFolding(db::mainConnection());
    db::Result r = db::mainConnection().query(sql);
    while (r.next()) {
        if (r.value(0).isNull() || r.value(1).isNull()) continue;
        Sums &s = m[keyOf(folding, r.value(0).toInt(), r.value(1).toString(), r.value(2))];
        s.packs += sign * r.value(3).toLongLong();
        s.other += sign * r.value(4).toLongLong();
    }
}

// Every document line, as the main store and the points count it.
inline ByKey fromLines() {
    ByKey m;
    addRows(m, QStringLiteral("select 0, CODE, Batch, Qty, Bon from Purchase"), +1);
    addRows(m, QStringLiteral("select 0, CODE, Batch, Qty, Bon from PReturn"), -1);
    addRows(m, QStringLiteral("select 0, Code, Batch, Qty, 0 from IssueDet"), -1);
    addRows(m, QStringLiteral("select 0, Code, Batch, Qty, 0 from IssRetDet"), +1);
    addRows(m, QStringLiteral("select m.IssID, d.Code, d.Batch, d.Qty, 0 from IssueDet d join IssueM m on m.IssNo = d.IssNo"), +1);
    addRows(m, QStringLiteral("select m.IssID, d.Code, d.Batch, d.Qty, 0 from IssRetDet d join IssRM m on m.IRNo = d.IRNo"), -1);
    addRows(m, QStringLiteral("select m.IssID, d.Code, d.Batch, d.Qty, d.Units from ConsumeDet d join ConsM m on m.CSNo = d.CSNo"), -1);
    addRows(m, QStringLiteral("select 1, Code, Batch, Qty, Units from Invoice"), -1);
    addRows(m, QStringLiteral("select 1, Code, Batch, Qty, Units from InvoiceR"), +1);
    dropZeros(m);
    return m;
}

// What the totals tables hold, keyed alike; rows that add up to nothing are left out.
inline ByKey kept() {
    ByKey m;
    const db::CaseFolding folding = db::caseFolding(db::mainConnection());
    for (const char *sql : {"select 0, Code, Batch, Batched, Qty, Bon from StockMoveTotals",
                            "select IssID, Code, Batch, Batched, Qty, Units from PointMoveTotals"}) {
        db::Result r = db::mainConnection().query(QString::fromLatin1(sql));
        while (r.next()) {
            const QVariant batch = r.value(3).toInt() == 1 ? r.value(2) : QVariant();
            Sums &s = m[keyOf(folding, r.value(0).toInt(), r.value(1).toString(), batch)];
            s.packs += r.value(4).toLongLong();
            s.other += r.value(5).toLongLong();
        }
    }
    dropZeros(m);
    return m;
}

}  // namespace stockmoves
