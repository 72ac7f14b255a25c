#include "laboratory/dailychemicals.h"

#include <QList>
#include <QSet>

#include "laboratory/chemicalpoint.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"
#include "stores/stocklocks.h"
#include "stores/stockrecount.h"

namespace laboratory {

namespace {

struct Pending {
    QString code;
    QString name;
    qint64 packs = 0;
    qint64 units = 0;
    QString test;
    int done = 0;
    QString batch;
};

QList<Pending> pendingUse(db::Connection &c) {
    QList<Pending> pending;
    db::Result r = c.query(QStringLiteral("select CODE, name, QtyUs, UnitUs, Tcode, TDone from QTestChem "
                                          "where QtyUs > 0 or UnitUs > 0 order by Tcode, sno"));
    while (r.next())
        pending.append({r.value(0).toString(), r.value(1).toString(), r.value(2).toLongLong(), r.value(3).toLongLong(), r.value(4).toString(),
                        r.value(5).toInt(), {}});
    return pending;
}

// The chemical's batch at the point with the most stock; with none in stock the first one
// entered there; with none at all, none.
QString batchToConsume(const QString &code, db::Connection &c) {
    db::Result held = c.query(QStringLiteral("select Batch from BatchExpIssued where Code = ? and IssID = ? and coalesce(Qty, 0) + coalesce(Units, 0) > 0 "
                                             "order by coalesce(Qty, 0) + coalesce(Units, 0) desc, SNO limit 1"),
                              {code, ChemicalPoint});
    if (held.next()) return held.value(0).toString();
    db::Result first = c.query(QStringLiteral("select Batch from BatchExpIssued where Code = ? and IssID = ? order by SNO limit 1"), {code, ChemicalPoint});
    return first.next() ? first.value(0).toString() : QString();
}

}  // namespace

int MarkChemicalTaken(const QString &test, int count, db::Connection &c) {
    if (count <= 0) return 0;
    return c.execute(QStringLiteral("update PAccount set ChmT = 1 where SNO in (select SNO from PAccount where CODE = ? and LOC = 3 and ChmT = 0 "
                                    "order by SNO limit ?)"),
                     {test, count});
}

DailyConsumption PostDailyChemicalConsumption(const frame::SaveContext &ctx, db::Connection &c) {
    db::Transaction tx(c);  // IMMEDIATE on SQLite: one writer from the first read on
    if (const std::optional<db::Statement> lock =
            db::dialect::numberingLock(c.backend(), QStringLiteral("QTestChem"), QStringLiteral("PostDailyChemicalConsumption")))
        c.execute(lock->sql, lock->params);

    QList<Pending> pending = pendingUse(c);
    if (pending.isEmpty()) return {};

    // The chemicals' point rows held before their batches are read and recounted.
    stores::StockRows items(c);
    for (const Pending &p : pending) items.pointItem(ChemicalPoint, p.code);
    stores::lockStockRows(items, c);
    stores::StockRows rows(c);
    for (Pending &p : pending) {
        p.batch = batchToConsume(p.code, c);
        rows.pointBatch(ChemicalPoint, p.code, p.batch);
    }
    stores::lockStockRows(rows, c);

    DailyConsumption done;
    done.voucher = c.insertReturningKey(QStringLiteral("insert into ConsM (IssID, CsDate, CompN, UID) values (?, ?, ?, ?)"),
                                        {ChemicalPoint, ctx.day, ctx.desk, ctx.userId}, QStringLiteral("CSNo"));
    QList<QVariantList> lines;
    for (const Pending &p : pending) lines.append({int(lines.size()) + 1, done.voucher, p.code, p.name, p.batch, p.packs, p.units});
    db::insertRows(c, QStringLiteral("ConsumeDet"),
                   {{QStringLiteral("sno"), db::Type::Integer}, {QStringLiteral("CSNo"), db::Type::BigInt}, {QStringLiteral("Code"), db::Type::Text},
                    {QStringLiteral("name"), db::Type::Text}, {QStringLiteral("Batch"), db::Type::Text}, {QStringLiteral("Qty"), db::Type::BigInt},
                    {QStringLiteral("Units"), db::Type::BigInt}},
                   lines);
    done.lines = int(lines.size());

    // Each test's charges once, however many chemicals it uses: exactly the ones counted.
    QSet<QString> marked;
    for (const Pending &p : pending) {
        const QString test = p.test.trimmed().toLower();
        if (marked.contains(test)) continue;
        marked.insert(test);
        done.marked += MarkChemicalTaken(p.test, p.done, c);
    }
    stores::recountPoints(rows, c);
    tx.commit();
    return done;
}

}  // namespace laboratory
