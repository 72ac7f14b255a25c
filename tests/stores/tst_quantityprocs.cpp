// The four stock rebuilds and the quantity refresh: what each counts, how loose units borrow
// and make whole packs, what a missing row does, and that they run on the document's transaction.
#include <QTest>

#include "platform/db/transaction.h"
#include "stores/quantityprocs.h"
#include "stores/quantityrefresh.h"
#include "stores/stockvalue.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"

using namespace stocktest;

namespace {

// One document line of a case, as "kind key=value ...": q packs, b bonus packs, u loose units,
// and point, batch, item when they are not the case's own.
void apply(const QString &op, int casePoint) {
    // The first word is the kind of document and the rest are key=value pairs, so "consume u=5
    // point=1" consumes 5 loose units at point 1.
    const QStringList tokens = op.split(u' ', Qt::SkipEmptyParts);
    // A key left out keeps its default here: no quantity, batch B1, item A and the point of the
    // case. The pairs are inserted afterwards and replace the defaults.
    QHash<QString, QString> v{{"q", "0"}, {"b", "0"}, {"u", "0"}, {"point", QString::number(casePoint)}, {"batch", "B1"}, {"item", "A"}};
    for (const QString &t : tokens.mid(1)) v.insert(t.section(u'=', 0, 0), t.section(u'=', 1));
    const int q = v["q"].toInt(), b = v["b"].toInt(), u = v["u"].toInt(), point = v["point"].toInt();
    const QString kind = tokens.first(), code = v["item"], batchNo = v["batch"];
    // The opening kinds update their table without a condition and ignore item, batch and point.
    // That works because a case has one row in each of the four tables. An unknown kind fails the
    // test, so a typing mistake in a data row does not pass as a document that changes nothing.
    if (kind == "purchase") purchase(code, batchNo, q, b);
    else if (kind == "preturn") purchaseReturn(code, batchNo, q, b);
    else if (kind == "issue") issue(point, code, batchNo, q);
    else if (kind == "issret") issueReturn(point, code, batchNo, q);
    else if (kind == "sale") sale(code, batchNo, q, u);
    else if (kind == "saleret") sale(code, batchNo, q, u, true);
    else if (kind == "consume") consume(point, code, batchNo, q, u);
    else if (kind == "openstock") conn().execute("update Stock set OpQty = ?, OpBonus = ?", {q, b});
    else if (kind == "openbatch") conn().execute("update BatchExpiry set OpQty = ?, OpBon = ?", {q, b});
    else if (kind == "openpoint") conn().execute("update StockIssued set OpQty = ?, OpUnit = ?", {q, u});
    else if (kind == "openpointbatch") conn().execute("update BatchExpIssued set OpQty = ?, OpUnit = ?", {q, u});
    else QFAIL(qPrintable("unknown document " + op));
}

// Stock.Qty, Bonus; BatchExpiry.Qty, Bon; StockIssued.Qty, Units; BatchExpIssued.Qty, Units.
QList<int> quantities(int point, const QString &code = "A", const QString &batchNo = "B1") {
    // The four tables are joined inwardly, so if any of the rows is missing the list comes back
    // empty and cannot match eight expected numbers.
    QList<int> q;
    db::Result r = conn().query("select s.Qty, s.Bonus, b.Qty, b.Bon, p.Qty, p.Units, pb.Qty, pb.Units from Stock s "
                                "join BatchExpiry b on b.Code = s.Code and b.Batch = ? "
                                "join StockIssued p on p.Code = s.Code and p.IssID = ? "
                                "join BatchExpIssued pb on pb.Code = s.Code and pb.IssID = p.IssID and pb.Batch = b.Batch where s.Code = ?",
                                {batchNo, point, code});
    if (r.next())
        for (int i = 0; i < 8; ++i) q << r.value(i).toInt();
    return q;
}

// Each call rewrites the figures of one table: the item, its batch, the item at the point, and the
// batch at the point. All four get the same connection, so they see lines that an open transaction
// on it has written.
void rebuildAll(const QString &code, const QString &batchNo, int point, db::Connection &c = conn()) {
    stores::UpdateQty({.ITC = code}, c);
    stores::UpdateBatchQtyM({.ITC = code, .BTC = batchNo}, c);
    stores::ChkQtyIssue({.ITC = code, .Isid = point}, c);
    stores::ChkQtyIssueBatch({.ITC = code, .Isid = point, .BTC = batchNo}, c);
}

// Every stored quantity of the four tables, in a fixed order.
QList<QVariantList> allQuantities() {
    QList<QVariantList> rows;
    // The tables without a batch or a point fill those columns with '' and 0, so every row has the
    // same five values and the lists can be compared whole. The order by makes the comparison
    // independent of how the rows were stored.
    for (const char *sql : {"select Code, '', 0, Qty, Bonus from Stock order by Code", "select Code, Batch, 0, Qty, Bon from BatchExpiry order by Code, Batch",
                            "select Code, '', IssID, Qty, Units from StockIssued order by IssID, Code",
                            "select Code, Batch, IssID, Qty, Units from BatchExpIssued order by IssID, Code, Batch"}) {
        db::Result r = conn().query(sql);
        while (r.next()) rows.append({r.value(0).toString(), r.value(1).toString(), r.value(2).toInt(), r.value(3).toInt(), r.value(4).toInt()});
    }
    return rows;
}

// Sets every quantity to 99, a figure the documents do not lead to, so that a row or column which
// a rebuild or refresh passes over is seen.
void spoilQuantities() {
    conn().execute("update Stock set Qty = 99, Bonus = 99");
    conn().execute("update BatchExpiry set Qty = 99, Bon = 99");
    conn().execute("update StockIssued set Qty = 99, Units = 99");
    conn().execute("update BatchExpIssued set Qty = 99, Units = 99");
}

}  // namespace

class TestQuantityProcs : public QObject {
    Q_OBJECT

private slots:
    void init() { testdb::fresh(); }

    void rebuilds_data() {
        QTest::addColumn<int>("point");
        QTest::addColumn<QVariant>("pack");
        QTest::addColumn<QStringList>("documents");
        QTest::addColumn<QList<int>>("expected");  // item, batch, point, point batch: packs and bonus or loose units

        QTest::newRow("no documents") << 1 << QVariant(10) << QStringList{} << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("3 packs issued of 10 + 2 bought")
            << 2 << QVariant(1) << QStringList{"purchase q=10 b=2", "issue q=3"} << QList<int>{7, 2, 7, 2, 3, 0, 3, 0};
        // The point holds 5 packs of 10, which is 50 units; less 3 leaves 47, that is 4 packs and
        // 7 units. The main store has issued all it bought and is at 0.
        QTest::newRow("5 packs less 3 units")
            << 2 << QVariant(10) << QStringList{"purchase q=5", "issue q=5", "consume u=3"} << QList<int>{0, 0, 0, 0, 4, 7, 4, 7};
        // Exactly one pack's worth goes: 50 - 10 = 40 units, so 4 packs and no loose units. The
        // remainder must not be left as 10 units beside 3 packs.
        QTest::newRow("5 packs less 10 units")
            << 2 << QVariant(10) << QStringList{"purchase q=5", "issue q=5", "consume u=10"} << QList<int>{0, 0, 0, 0, 4, 0, 4, 0};
        // More than one pack has to be opened here: 50 - 15 = 35 units, so 3 packs and 5 units.
        QTest::newRow("5 packs less 15 units")
            << 2 << QVariant(10) << QStringList{"purchase q=5", "issue q=5", "consume u=15"} << QList<int>{0, 0, 0, 0, 3, 5, 3, 5};
        // Units that come back make whole packs, however they come: a point's packs are what it holds.
        QTest::newRow("15 units taken back make a pack and 5") << 1 << QVariant(10) << QStringList{"saleret u=15"} << QList<int>{0, 0, 0, 0, 1, 5, 1, 5};
        // The sale takes 15 units and the two returns bring back 7 + 8 = 15, so the point is at 30
        // whole packs again, though neither return makes up a pack by itself.
        QTest::newRow("7 and then 8 units back of 1 pack and 5 sold")
            << 1 << QVariant(10) << QStringList{"purchase q=30", "issue q=30", "sale q=1 u=5", "saleret u=7", "saleret u=8"}
            << QList<int>{0, 0, 0, 0, 30, 0, 30, 0};
        // An opening may hold more loose units than a pack: 10 + 25 = 35 units, stored as 3 packs
        // and 5 units.
        QTest::newRow("an opening of a pack and 25 units")
            << 3 << QVariant(10) << QStringList{"openpoint q=1 u=25", "openpointbatch q=1 u=25"} << QList<int>{0, 0, 0, 0, 3, 5, 3, 5};
        QTest::newRow("units back at a pack of 0 are packs") << 1 << QVariant(0) << QStringList{"saleret u=3"} << QList<int>{0, 0, 0, 0, 3, 0, 3, 0};
        // 2 packs are 20 units; less the 4 sold leaves 16, so 1 pack and 6 units.
        QTest::newRow("2 packs less 4 units sold")
            << 1 << QVariant(10) << QStringList{"purchase q=2", "issue q=2", "sale u=4"} << QList<int>{0, 0, 0, 0, 1, 6, 1, 6};
        QTest::newRow("pack 0 counts as 1")
            << 2 << QVariant(0) << QStringList{"purchase q=5", "issue q=5", "consume u=3"} << QList<int>{0, 0, 0, 0, 2, 0, 2, 0};
        QTest::newRow("pack Null counts as 1")
            << 2 << QVariant() << QStringList{"purchase q=5", "issue q=5", "consume u=3"} << QList<int>{0, 0, 0, 0, 2, 0, 2, 0};
        // The main store opens with 20 + 4 and issues 1, leaving 19 and the bonus of 4 untouched.
        // The point opens with 25 units, receives 10 and uses 7: 28 units, so 2 packs and 8.
        QTest::newRow("openings")
            << 3 << QVariant(10)
            << QStringList{"openstock q=20 b=4", "openbatch q=20 b=4", "openpoint q=2 u=5", "openpointbatch q=2 u=5", "issue q=1", "consume u=7"}
            << QList<int>{19, 4, 19, 4, 2, 8, 2, 8};
        // In the main store 10 - 1 - 4 + 1 = 6 packs, and 2 - 1 = 1 bonus pack. The point receives
        // 4 - 1 = 3 packs, sells 1 and consumes 1, which leaves 10 units; 3 units sold and 1 taken
        // back make it 8, so no whole pack is left.
        QTest::newRow("every kind of line at the sale counter")
            << 1 << QVariant(10)
            << QStringList{"purchase q=10 b=2", "preturn q=1 b=1", "issue q=4", "issret q=1", "sale q=1 u=3", "saleret u=1", "consume q=1"}
            << QList<int>{6, 1, 6, 1, 0, 8, 0, 8};
        // Another batch counts for the item only; another point's issue only for the main store;
        // sales and consumption elsewhere never reach point 2.
        QTest::newRow("lines of other items, batches and points")
            << 2 << QVariant(10)
            << QStringList{"purchase q=10", "issue q=4", "issue q=2 batch=B2", "issue q=5 point=3", "issue q=6 item=Z", "consume u=5 point=1", "sale q=1"}
            << QList<int>{-1, 0, 1, 0, 6, 0, 4, 0};
        // The documents name the item and batch in small letters while the rows hold "A" and "B1";
        // the rebuilds must still count them.
        QTest::newRow("codes and batches compare as the server compares text")
            << 2 << QVariant(1) << QStringList{"purchase q=5 item=a batch=b1", "issue q=3 item=a batch=b1"} << QList<int>{2, 0, 2, 0, 3, 0, 3, 0};
    }
    void rebuilds() {
        QFETCH(int, point);
        QFETCH(QVariant, pack);
        QFETCH(QStringList, documents);
        QFETCH(QList<int>, expected);
        // The four rows are made first, since the rebuilds only update rows that exist. Their
        // stored quantities are not used as a starting point: each rebuild counts from the
        // openings and the documents.
        item("A");
        batch("A", "B1");
        pointRow(point, "A", pack);
        pointBatch(point, "A", "B1");
        for (const QString &d : documents) apply(d, point);
        // A main-store figure may end below zero. In the case with lines of other batches and
        // points, the item has 10 - 4 - 2 - 5 = -1 packs, while B1 alone has 10 - 4 - 5 = 1, and
        // point 2 holds 4 + 2 = 6 packs, of which 4 are of B1.
        rebuildAll("A", "B1", point);
        QCOMPARE(quantities(point), expected);
    }

    // The rule the recount follows, in C++: the loose units end below the pack, both ways.
    void unitsKeptBelowThePack_data() {
        QTest::addColumn<int>("packs");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("pack");
        QTest::addColumn<int>("wholePacks");
        QTest::addColumn<int>("looseUnits");
        QTest::newRow("3 units short") << 5 << -3 << 10 << 4 << 7;
        QTest::newRow("a pack short") << 5 << -10 << 10 << 4 << 0;
        QTest::newRow("below the pack") << 5 << 9 << 10 << 5 << 9;
        QTest::newRow("a pack's worth") << 29 << 10 << 10 << 30 << 0;
        QTest::newRow("two packs and 5") << 0 << 25 << 10 << 2 << 5;
        // Packs and units are put together before they are split: -10 + 25 = 15 units, so 1 pack
        // and 5. Splitting the units alone would give 2 packs and 5 and leave the owed pack out.
        QTest::newRow("owing a pack, 25 units") << -1 << 25 << 10 << 1 << 5;
        // With a pack of 0 taken as 1, every loose unit is a pack: 2 + 3 = 5, and nothing is left
        // loose. This also keeps the division defined.
        QTest::newRow("pack 0 counts as 1") << 2 << 3 << 0 << 5 << 0;
    }
    void unitsKeptBelowThePack() {
        QFETCH(int, packs);
        QFETCH(int, units);
        QFETCH(int, pack);
        QFETCH(int, wholePacks);
        QFETCH(int, looseUnits);
        QCOMPARE(stores::inWholePacks(packs, units, pack), (stores::PointQuantity{wholePacks, looseUnits}));
    }

    void missingRowsAreLeftAlone() {
        // Lines of an item with no rows at all, and of a batch and a point the item has no row for.
        item("A");
        // A has rows for batch B1 and for point 1 only, so each call below lacks at least the row
        // it would write to.
        batch("A", "B1");
        pointRow(1, "A", 10);
        purchase("NEW", "X", 5, 0);
        issue(2, "NEW", "X", 2);
        issue(2, "A", "B9", 3);
        const QList<QVariantList> before = allQuantities();
        rebuildAll("NEW", "X", 2);
        stores::UpdateBatchQtyM({.ITC = "A", .BTC = "B9"});
        stores::ChkQtyIssue({.ITC = "A", .Isid = 2});
        stores::ChkQtyIssueBatch({.ITC = "A", .Isid = 2, .BTC = "B9"});
        // The item has a row at point 1 here, so only the row of batch B9 at that point is
        // missing; this must not create it either.
        stores::ChkQtyIssueBatch({.ITC = "A", .Isid = 1, .BTC = "B9"});
        QCOMPARE(allQuantities(), before);
        // The counts state the result outright: documents for NEW, for B9 and for point 2 have
        // added no row to these tables.
        QCOMPARE(intAt("select count(*) from Stock"), 1);
        QCOMPARE(intAt("select count(*) from StockIssued"), 1);
        QCOMPARE(intAt("select count(*) from BatchExpIssued"), 0);
    }

    void invariantsHoldAfterEveryKindOfDocument() {
        everyKindOfDocument(false);
        // Every item, batch and point is rebuilt before the sums are compared, since a batch left
        // out would still hold its old figure and break the equality with its item.
        for (const char *code : {"A", "C"})
            for (const char *b : {"B1", "B2"})
                for (int point : {1, 2}) rebuildAll(code, b, point);
        // Main store: the item's packs are the sum of its batches'.
        QCOMPARE(intAt("select count(*) from Stock s where s.Qty + s.Bonus <> (select sum(b.Qty + b.Bon) from BatchExpiry b where b.Code = s.Code)"), 0);
        // Points: the item's units are the sum of its batches' units.
        QCOMPARE(intAt("select count(*) from StockIssued s where s.Qty * s.Pack + s.Units <> "
                       "(select sum(b.Qty * s.Pack + b.Units) from BatchExpIssued b where b.IssID = s.IssID and b.Code = s.Code)"),
                 0);
        // And the figures are the documents': A came to point 1 as 9 packs of 10, of which 1 pack
        // and 15 loose units were sold net.
        QCOMPARE(quantities(1, "A", "B1"), (QList<int>{17, 2, 11, 2, 6, 5, 4, 8}));
        // The 9 packs are 90 units; less 10 for the pack sold and 15 loose leaves 65, which is the
        // 6 packs and 5 units above.
        QCOMPARE(intAt("select Qty * Pack + Units from StockIssued where IssID = 1 and Code = 'A'"), 65);
    }

    void aFailureAfterTheRebuildUndoesBoth() {
        item("A");
        batch("A", "B1");
        pointRow(2, "A", 10);
        pointBatch(2, "A", "B1");
        purchase("A", "B1", 10, 0);
        rebuildAll("A", "B1", 2);
        const QList<int> before = quantities(2);
        QCOMPARE(before, (QList<int>{10, 0, 10, 0, 0, 0, 0, 0}));
        try {
            // The transaction is on the same connection that the fixtures and the rebuilds use. It
            // is never committed, so when the exception leaves the block its destructor undoes the
            // issue line and all four rebuilt figures together.
            db::Transaction save(conn());
            issue(2, "A", "B1", 4);
            rebuildAll("A", "B1", 2);
            // Read inside the transaction, the rebuilt figures are already there: 4 of the 10
            // packs have moved to point 2. Without this check the test could pass with a rebuild
            // that did nothing.
            QCOMPARE(quantities(2), (QList<int>{6, 0, 6, 0, 4, 0, 4, 0}));
            throw std::runtime_error("printer jammed");
        } catch (const std::runtime_error &) {
        }
        QCOMPARE(intAt("select count(*) from IssueDet"), 0);
        QCOMPARE(quantities(2), before);
    }

    void refreshWritesWhatTheRebuildsWrite() {
        everyKindOfDocument(false);
        spoilQuantities();
        stores::refreshMainStoreQuantities();
        stores::refreshPointQuantities(1);
        // A refresh of one point leaves the others as they were.
        QCOMPARE(intAt("select count(*) from StockIssued where IssID = 2 and Qty = 99 and Units = 99"), 2);
        // Two items with two batches each make the 4 batch rows at point 2, just as the two items
        // make its 2 rows in StockIssued.
        QCOMPARE(intAt("select count(*) from BatchExpIssued where IssID = 2 and Qty = 99 and Units = 99"), 4);
        stores::refreshPointQuantities(2);
        const QList<QVariantList> refreshed = allQuantities();

        // Spoiled a second time, so the rebuilds have to write every figure themselves and cannot
        // pass on what the refresh left behind.
        spoilQuantities();
        for (const char *code : {"A", "C"})
            for (const char *b : {"B1", "B2"})
                for (int point : {1, 2}) rebuildAll(code, b, point);
        QCOMPARE(refreshed, allQuantities());
        QCOMPARE(quantities(1, "A", "B1"), (QList<int>{17, 2, 11, 2, 6, 5, 4, 8}));
    }

    void pointValueAndBatchView() {
        item("A");
        batch("A", "B1", 0, 0, QDate(2026, 3, 31));
        pointRow(1, "A", 10);
        pointBatch(1, "A", "B1", 2, 5);
        // Only the quantities, the cost and the pack enter the value, so the figures are set
        // directly here with no documents behind them.
        conn().execute("update StockIssued set Qty = 2, Units = 5, Cost = 40");
        conn().execute("update BatchExpIssued set Qty = 2, Units = 5");
        // Loose units are worth their fraction of a pack.
        const QString value = "select " + stores::pointStockValue("s") + " from StockIssued s";
        // The cost of 40 is for a pack: 2 packs make 80 and 5 of 10 units make 20, together 100.
        QCOMPARE(db::Money::fromVariant(conn().scalar(value)), db::Money::fromUnits(100));
        // A pack of 0 is valued as a pack of 1, so the 5 units cost as much as 5 packs: 80 + 200 =
        // 280, with no division by zero.
        conn().execute("update StockIssued set Pack = 0");
        QCOMPARE(db::Money::fromVariant(conn().scalar(value)), db::Money::fromUnits(280));

        // The pack goes back to 10 because the view shows it and uses it for the total units: 2 ×
        // 10 + 5 = 25.
        conn().execute("update StockIssued set Pack = 10");
        db::Result r = conn().query("select Code, Batch, IssID, Qty, Units, Pack, SNO, ExpDate, TUnits from QBatchIssPack");
        QVERIFY(r.next());
        QCOMPARE(r.value("Code").toString(), QStringLiteral("A"));
        QCOMPARE(r.value("Batch").toString(), QStringLiteral("B1"));
        QCOMPARE(r.value("IssID").toInt(), 1);
        QCOMPARE(r.value("Pack").toInt(), 10);
        QCOMPARE(r.value("SNO").toInt(), 1);
        QCOMPARE(db::toDate(r.value("ExpDate")), QDate(2026, 3, 31));
        QCOMPARE(r.value("TUnits").toInt(), 25);
        // One batch at one point must give one row; a join that matched too widely would show a
        // second.
        QVERIFY(!r.next());
    }
};

QTEST_GUILESS_MAIN(TestQuantityProcs)
#include "tst_quantityprocs.moc"
