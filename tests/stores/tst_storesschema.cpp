// The stock tables as the rest of the program relies on them: the fixed issue points,
// the keys that keep one row per item, batch and point, and stock values read back exactly.
#include <QTest>

#include "frame/core/modules.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/money.h"
#include "support/testdb.h"

// Each test writes rows through the main connection and reads them back or tries to repeat them,
// so it is the database's own keys, defaults and column types that are checked.
class TestStoresSchema : public QObject {
    Q_OBJECT

    static QList<QPair<int, QString>> issuePoints() {
        // Sorted by IssID in the query, so the result can be compared with a literal list in one
        // go.
        QList<QPair<int, QString>> points;
        db::Result r = db::mainConnection().query("select IssID, IssName from IssuePoints order by IssID");
        while (r.next()) points.append({r.value(0).toInt(), r.value(1).toString()});
        return points;
    }

private slots:
    // Qt Test calls this before each data row as well as each test function, which is why the rows
    // below can reuse PAN500 and B-17 without meeting one another's inserts.
    void init() { testdb::fresh(); }

    void issuePointsArePresentOnceAfterASecondRun() {
        db::Connection &c = db::mainConnection();
        // A point renamed by the particulars screen keeps its name through the next upkeep.
        c.execute("update IssuePoints set IssName = ? where IssID = ?", {QStringLiteral("Counter"), 1});
        // Run twice on a database that already has its points. Comparing the whole list then
        // catches both a point added again and the name "Counter" being overwritten.
        frame::createOrUpgradeDatabase(c);
        frame::createOrUpgradeDatabase(c);
        const QList<QPair<int, QString>> expected = {{1, QStringLiteral("Counter")}, {2, QStringLiteral("Laboratory")}, {3, QStringLiteral("Lab Collection")}};
        QCOMPARE(issuePoints(), expected);
    }

    void keysRefuseASecondRow_data() {
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QVariantList>("first");
        QTest::addColumn<QVariantList>("second");
        // The false rows matter as much as the true ones: they differ from the first insert in one
        // key column and would fail if the key covered too few columns.
        QTest::addColumn<bool>("refused");

        const QString item = QStringLiteral("insert into Stock (Code, Name) values (?, ?)");
        QTest::newRow("item code") << item << QVariantList{"PAN500", "Panadol"} << QVariantList{"PAN500", "Other"} << true;
        // The key has to ignore case, so pan500 and PAN500 count as one item.
        QTest::newRow("item code in other case") << item << QVariantList{"pan500", "Panadol"} << QVariantList{"PAN500", "Other"} << true;
        // The name is repeated here on purpose: the code is unique, the name is not.
        QTest::newRow("another item code") << item << QVariantList{"PAN500", "Panadol"} << QVariantList{"PAN250", "Panadol"} << false;

        const QString batch = QStringLiteral("insert into BatchExpiry (SNO, Code, Batch) values (?, ?, ?)");
        // SNO differs (1 and 2) and the batch differs in case alone, so the refusal must come from
        // Code and Batch compared without case.
        QTest::newRow("batch of an item") << batch << QVariantList{1, "PAN500", "B-17"} << QVariantList{2, "PAN500", "b-17"} << true;
        // SNO and Batch are both repeated and Code alone differs, so neither of the two may be
        // unique by itself.
        QTest::newRow("same batch, other item") << batch << QVariantList{1, "PAN500", "B-17"} << QVariantList{1, "AMX250", "B-17"} << false;

        const QString point = QStringLiteral("insert into StockIssued (IssID, Code, Name) values (?, ?, ?)");
        QTest::newRow("item at a point") << point << QVariantList{1, "PAN500", "Panadol"} << QVariantList{1, "PAN500", "Panadol"} << true;
        // The same item is accepted at point 2, so IssID has to be part of the key.
        QTest::newRow("item at another point") << point << QVariantList{1, "PAN500", "Panadol"} << QVariantList{2, "PAN500", "Panadol"} << false;

        const QString pointBatch = QStringLiteral("insert into BatchExpIssued (SNO, IssID, Code, Batch) values (?, ?, ?, ?)");
        // The serials differ, so the refusal comes from the point, item and batch together.
        QTest::newRow("batch at a point") << pointBatch << QVariantList{1, 2, "PAN500", "B-17"} << QVariantList{2, 2, "PAN500", "B-17"} << true;
    }

    void keysRefuseASecondRow() {
        QFETCH(QString, insert);
        QFETCH(QVariantList, first);
        QFETCH(QVariantList, second);
        QFETCH(bool, refused);
        // The first row goes in outside the duplicate check, so the expected refusal concerns the
        // second row alone.
        db::mainConnection().execute(insert, first);
        QCOMPARE(testdb::refusedAsDuplicate(insert, second), refused);
    }

    void stockRoundTrip() {
        db::Connection &c = db::mainConnection();
        // Amounts are built from whole cents, 125050 being 1250.50, and none is a round figure, so
        // lost decimals would show when they are read back.
        const qint64 first = c.insertReturningKey("insert into Stock (Code, Name, Packing, Retail, CDisc, TP, Disc, Cost, Stax, cmp, PType) "
                                                  "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                                  {"AMX250", "Amoxil 250mg", "10x10", db::Money::fromCents(125050).toVariant(), 12.5,
                                                   db::Money::fromCents(109419).toVariant(), 2.25, db::Money::fromCents(106957).toVariant(),
                                                   db::Money::fromCents(1999).toVariant(), 7, 2},
                                                  "SNO");
        const qint64 second = c.insertReturningKey("insert into Stock (Code, Name) values (?, ?)", {"AMX500", "Amoxil 500mg"}, "SNO");
        // Keys are expected to run on without a gap between two inserts on the same connection.
        QCOMPARE(second, first + 1);

        // The lookup uses amx250 for a row stored as AMX250, so a plain equality in a where clause
        // must ignore case too, not just the unique key.
        db::Result item = c.query("select Name, Packing, Retail, CDisc, TP, Disc, Cost, Stax, cmp, PType, OpQty, OpBonus, Qty, Bonus, MinQty "
                                  "from Stock where Code = ?",
                                  {"amx250"});
        QVERIFY(item.next());
        QCOMPARE(item.value("Name").toString(), QStringLiteral("Amoxil 250mg"));
        QCOMPARE(item.value("Packing").toString(), QStringLiteral("10x10"));
        // Compared as integer cents, which leaves no floating-point tolerance to hide a small
        // difference.
        QCOMPARE(db::Money::fromVariant(item.value("Retail")).cents(), 125050);
        QCOMPARE(item.value("CDisc").toDouble(), 12.5);
        QCOMPARE(db::Money::fromVariant(item.value("TP")).cents(), 109419);
        QCOMPARE(item.value("Disc").toDouble(), 2.25);
        QCOMPARE(db::Money::fromVariant(item.value("Cost")).cents(), 106957);
        QCOMPARE(db::Money::fromVariant(item.value("Stax")).cents(), 1999);
        QCOMPARE(item.value("cmp").toInt(), 7);
        QCOMPARE(item.value("PType").toInt(), 2);
        // A new item starts with no stock; only the rebuild changes that.
        for (const char *column : {"OpQty", "OpBonus", "Qty", "Bonus", "MinQty"}) QCOMPARE(item.value(column).toInt(), 0);

        const QDate expiry(2027, 2, 28);
        c.execute("insert into BatchExpiry (SNO, Code, Batch, ExpDate, Qty, Bon, Retail, TP, Cost) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {1, "AMX250", "LT-0425", expiry, 120, 12, db::Money::fromCents(125050).toVariant(), db::Money::fromCents(109419).toVariant(),
                   db::Money::fromCents(106957).toVariant()});
        db::Result batch = c.query("select ExpDate, Qty, Bon, OpQty, OpBon, Retail, Cost from BatchExpiry where Code = ? and Batch = ?", {"AMX250", "LT-0425"});
        QVERIFY(batch.next());
        QCOMPARE(db::toDate(batch.value("ExpDate")), expiry);
        QCOMPARE(batch.value("Qty").toInt(), 120);
        QCOMPARE(batch.value("Bon").toInt(), 12);
        // The insert named neither opening column, so these zeros are the table's defaults.
        QCOMPARE(batch.value("OpQty").toInt(), 0);
        QCOMPARE(batch.value("OpBon").toInt(), 0);
        QCOMPARE(db::Money::fromVariant(batch.value("Retail")).cents(), 125050);
        QCOMPARE(db::Money::fromVariant(batch.value("Cost")).cents(), 106957);
        // The expiry alert compares dates in SQL: a batch due by the end of February is found.
        QCOMPARE(c.scalar("select count(*) from BatchExpiry where ExpDate <= ?", {QDate(2027, 3, 1)}).toInt(), 1);
        // The day before the expiry must find nothing: 28 February is not on or before 27
        // February. Together with the check above, this shows that the bound date is really
        // compared and not ignored.
        QCOMPARE(c.scalar("select count(*) from BatchExpiry where ExpDate <= ?", {QDate(2027, 2, 27)}).toInt(), 0);

        // The first issue to a point creates its row as the point card expects it.
        c.execute("insert into StockIssued (IssID, Code, Name) values (?, ?, ?)", {2, "AMX250", "Amoxil 250mg"});
        // The quantities 3 and 7 are given to the batch row alone. The point's own row must still
        // show 0 and 0 below, so inserting a batch does not change the item's totals.
        c.execute("insert into BatchExpIssued (SNO, IssID, Code, Batch, Qty, Units) values (?, ?, ?, ?, ?, ?)", {1, 2, "AMX250", "LT-0425", 3, 7});
        // Qty and Units occur in both tables, so the columns are read by position: 2 and 3 are the
        // point's, 5 and 6 the batch's. The join leaves out Batch and gives a single row because
        // one batch was inserted.
        db::Result point = c.query("select s.Pack, s.Location, s.Qty, s.Units, s.MinQty, b.Qty, b.Units from StockIssued s "
                                   "join BatchExpIssued b on b.IssID = s.IssID and b.Code = s.Code where s.IssID = ? and s.Code = ?",
                                   {2, "AMX250"});
        QVERIFY(point.next());
        // Pack 1, location "ABC" and the zero quantities come from column defaults, since the
        // insert gave just the point, code and name.
        QCOMPARE(point.value(0).toInt(), 1);
        QCOMPARE(point.value(1).toString(), QStringLiteral("ABC"));
        QCOMPARE(point.value(2).toInt(), 0);
        QCOMPARE(point.value(3).toInt(), 0);
        QCOMPARE(point.value(4).toInt(), 0);
        QCOMPARE(point.value(5).toInt(), 3);
        QCOMPARE(point.value(6).toInt(), 7);
    }
};

QTEST_GUILESS_MAIN(TestStoresSchema)
#include "tst_storesschema.moc"
