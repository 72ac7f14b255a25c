// The pharmacy tables as the counter relies on them, on both backends: the default supplier,
// the numbers and tokens that must never repeat, and sale times.
#include <QTest>

#include "frame/core/modules.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "support/testdb.h"

namespace {

// The table name goes in through arg() because a bound value cannot stand for a table, so InvM and
// InvR share one statement. Values are bound in the column order given here, number first and
// token second.
const QString InvoiceInsert = QStringLiteral("insert into %1 (InvNo, RNDT, dat, PID, PRNO) values (?, ?, ?, ?, ?)");

}  // namespace

class TestSalesSchema : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and again before each data row, which is why
    // every row below can insert number 1 afresh.
    void init() { testdb::fresh(); }

    void defaultSupplierIsAddedOnce() {
        db::Connection &c = db::mainConnection();
        // A supplier of the user's own must survive the upgrade untouched, and supplier 0
        // must not be added a second time beside it.
        c.execute("insert into Supplier (SID, Name, Address) values (?, ?, ?)", {7, QStringLiteral("Medi Traders"), QStringLiteral("Mall Road")});
        // The insert above has already succeeded, so this call meets a database that has its
        // tables and rows, not an empty one.
        frame::createOrUpgradeDatabase(c);

        QCOMPARE(c.scalar("select count(*) from Supplier where SID = ?", {0}).toInt(), 1);
        QCOMPARE(c.scalar("select Name from Supplier where SID = ?", {0}).toString(), QStringLiteral("General"));
        QCOMPARE(c.scalar("select ACCTID from Supplier where SID = ?", {0}).toInt(), 104);
        // Two rows are supplier 7 from above and the default supplier 0.
        QCOMPARE(c.scalar("select count(*) from Supplier").toInt(), 2);
    }

    void documentNumberAndTokenNeverRepeat_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("secondNumber");
        QTest::addColumn<QString>("secondToken");

        // Each row repeats just one value of the first document. Here number 2 is free, so only
        // the token can cause the refusal; in the number rows the token starts ZZ instead of K7
        // and only number 1 clashes.
        QTest::newRow("sale invoice token") << "InvM" << 2 << "K7QW2M9XR4T8B1C5D6E3";
        QTest::newRow("sale invoice token, other case") << "InvM" << 2 << "k7qw2m9xr4t8b1c5d6e3";
        QTest::newRow("sale invoice number") << "InvM" << 1 << "ZZQW2M9XR4T8B1C5D6E3";
        QTest::newRow("sale return token") << "InvR" << 2 << "K7QW2M9XR4T8B1C5D6E3";
        QTest::newRow("sale return number") << "InvR" << 1 << "ZZQW2M9XR4T8B1C5D6E3";
    }

    void documentNumberAndTokenNeverRepeat() {
        QFETCH(QString, table);
        QFETCH(int, secondNumber);
        QFETCH(QString, secondToken);
        db::Connection &c = db::mainConnection();
        const QString insert = InvoiceInsert.arg(table);
        const QDate today(2025, 3, 14);

        c.execute(insert, {1, QStringLiteral("K7QW2M9XR4T8B1C5D6E3"), today, 15, QStringLiteral("202503-100000")});
        // Date, PID and PRNO repeat here and the row is still accepted, so none of them has to be
        // unique. Number 3 leaves 2 free for the data rows.
        QVERIFY(!testdb::refusedAsDuplicate(insert, {3, QStringLiteral("A1B2C3D4E5F6G7H8J9K0"), today, 15, QStringLiteral("202503-100000")}));
        QVERIFY(testdb::refusedAsDuplicate(insert, {secondNumber, secondToken, today, 16, QStringLiteral("202503-100001")}));
        // The first document and the accepted number 3 remain; the refused one left no row.
        QCOMPARE(c.scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(), 2);
    }

    void saleAndReturnTimesMatch() {
        db::Connection &c = db::mainConnection();
        // Odd seconds show up any rounding to the minute.
        const QTime at(9, 5, 47);
        c.execute("insert into InvM (RNDT, dat, InvTime, PID) values (?, ?, ?, ?)", {QStringLiteral("K7QW2M9XR4T8B1C5D6E3"), QDate(2025, 3, 14), at, 15});
        c.execute("insert into InvR (RNDT, dat, InvTime, PID) values (?, ?, ?, ?)", {QStringLiteral("A1B2C3D4E5F6G7H8J9K0"), QDate(2025, 3, 14), at, 15});

        QCOMPARE(db::toTime(c.scalar("select InvTime from InvM")), at);
        QCOMPARE(db::toTime(c.scalar("select InvTime from InvR")), at);
        // The two columns are one type: they compare with each other and with a bound time.
        QCOMPARE(c.scalar("select count(*) from InvM m inner join InvR r on r.InvTime = m.InvTime").toInt(), 1);
        // 09:05:47 comes before 10:00 as a time, whereas unpadded text such as 9:05:47 would sort
        // after it.
        QCOMPARE(c.scalar("select count(*) from InvR where InvTime < ?", {QTime(10, 0)}).toInt(), 1);
    }
};

QTEST_MAIN(TestSalesSchema)
#include "tst_salesschema.moc"
