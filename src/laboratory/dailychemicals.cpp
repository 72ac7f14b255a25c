#include "laboratory/dailychemicals.h"

#include <QHash>
#include <QList>
#include <QSet>

#include "laboratory/chemicalpoint.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/dialect.h"
#include "platform/db/foldkey.h"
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

// Each chemical's batch at the point with the most stock; with none in stock the first one
// entered there; with none at all, none (an empty batch). One statement for every chemical:
// a statement per chemical costs the server a round trip and a plan each.
QHash<QString, QString> batchesToConsume(const QList<Pending> &pending, db::Connection &c) {
    const db::CaseFolding folding = db::caseFolding(c);
    QList<QVariantList> codes;
    QSet<QString> seen;
    for (const Pending &p : pending)
        if (!seen.contains(db::foldKey(p.code, folding))) {
            seen.insert(db::foldKey(p.code, folding));
            codes.append({p.code});
        }
    const db::Statement wanted = db::rowsTable(c.backend(), QStringLiteral("w"), {{QStringLiteral("Code"), db::Type::Text}}, codes);
    const QString held = QStringLiteral("coalesce(b.Qty, 0) + coalesce(b.Units, 0)");
    db::Result r = c.query(QStringLiteral("with %1 select Code, Batch from (select w.Code, b.Batch, row_number() over (partition by w.Code "
                                          "order by case when %2 > 0 then %2 else 0 end desc, b.SNO) as n "
                                          "from w join BatchExpIssued b on b.Code = w.Code and b.IssID = ?) x where n = 1")
                               .arg(wanted.sql, held),
                           wanted.params + QVariantList{ChemicalPoint});
    QHash<QString, QString> batches;
    while (r.next()) batches.insert(db::foldKey(r.value(0).toString(), folding), r.value(1).toString());
    return batches;
}

int markTaken(const QList<QVariantList> &testCounts, db::Connection &c) {
    if (testCounts.isEmpty()) return 0;
    const db::Statement s = chemicalsTakenStatement(c.backend(), testCounts);
    return c.execute(s.sql, s.params);
}

}  // namespace

db::Statement chemicalsTakenStatement(db::Backend backend, const QList<QVariantList> &testCounts) {
    const db::Statement t =
        db::rowsTable(backend, QStringLiteral("t"), {{QStringLiteral("Tcode"), db::Type::Text}, {QStringLiteral("Done"), db::Type::Integer}}, testCounts);
    // The server takes each test's oldest charges from the ledger's index, test by test: left to
    // join the tests to the ledger it guesses from its statistics that few charges wait (most
    // are consumed by the time they are counted), walks the ledger's waiting charges and
    // compares each with every test. The embedded server has no lateral join and takes the
    // tests first anyway.
    if (backend == db::Backend::Postgres)
        return {QStringLiteral("with %1 update PAccount set ChmT = 1 where SNO in (select a.SNO from t cross join lateral "
                               "(select p.SNO from PAccount p where p.CODE = t.Tcode and p.LOC = 3 and p.ChmT = 0 order by p.SNO limit t.Done) a)")
                    .arg(t.sql),
                t.params};
    return {QStringLiteral("with %1 update PAccount set ChmT = 1 where SNO in (select SNO from (select a.SNO, t.Done, "
                           "row_number() over (partition by t.Tcode order by a.SNO) as n "
                           "from t join PAccount a on a.CODE = t.Tcode and a.LOC = 3 and a.ChmT = 0) x where x.n <= x.Done)")
                .arg(t.sql),
            t.params};
}

int MarkChemicalTaken(const QString &test, int count, db::Connection &c) {
    if (count <= 0) return 0;
    return markTaken({{test, count}}, c);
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
    const QHash<QString, QString> batches = batchesToConsume(pending, c);
    const db::CaseFolding folding = db::caseFolding(c);
    for (Pending &p : pending) {
        p.batch = batches.value(db::foldKey(p.code, folding));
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
    QList<QVariantList> testCounts;
    QSet<QString> tests;
    for (const Pending &p : pending) {
        const QString test = db::foldKey(p.test, folding);
        if (tests.contains(test) || p.done <= 0) continue;
        tests.insert(test);
        testCounts.append({p.test, p.done});
    }
    done.marked = markTaken(testCounts, c);
    stores::recountPoints(rows, c);
    tx.commit();
    return done;
}

}  // namespace laboratory
