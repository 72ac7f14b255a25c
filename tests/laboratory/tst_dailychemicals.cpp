// The daily chemical consumption and the two views it and the chemical ledger read: the
// pending use of each chemical (packs and loose units from the tests charged), the days each
// chemical's stock lasts, one voucher per run however many desks run it, and nothing left of a
// run that fails.
#include <QTest>

#include "frame/core/loginsteps.h"
#include "laboratory/dailychemicals.h"
#include "support/deskrace.h"
#include "support/faults.h"
#include "support/plans.h"
#include "support/savecontext.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "upkeep/upkeep.h"

using namespace stocktest;

namespace {

const QDate Today(2026, 3, 10);

frame::SaveContext deskContext(const QString &desk = QStringLiteral("LAB-1")) {
    return testsupport::saveContext(4, desk, QDateTime(Today, QTime(8, 0)));
}

void test(const QString &code, const QString &name = QStringLiteral("Test")) {
    conn().execute("insert into TMain (SNO, CODE, NAME, Price) values (1, ?, ?, 100)", {code, name});
}

void formulaLine(const QString &test, int sno, const QString &chemical, double qtyPerUnit, double perTest, int perDay = 1) {
    conn().execute("insert into TestChemicals (sno, CODE, PCode, QtyPU, PerTest, UNT, PerDay) values (?, ?, ?, ?, ?, 'ml', ?)",
                   {sno, test, chemical, qtyPerUnit, perTest, perDay});
}

// A laboratory charge of the test at a location (3 out-patient, 18 admitted).
void charge(const QString &test, int location = 3) {
    conn().execute("insert into PAccount (PRNO, LOC, CODE, ChmT, dat, Amount) values ('202603-00001', ?, ?, 0, ?, 100)", {location, test, Today});
}

// A chemical at the laboratory's point with its pack, and its batches with their opening packs.
void chemical(const QString &code, int pack, const QList<QPair<QString, int>> &batches) {
    item(code, code + QStringLiteral(" reagent"));
    pointRow(2, code, pack, 0, 0, code + QStringLiteral(" reagent"));
    int packs = 0;
    for (const auto &[batch, opening] : batches) {
        pointBatch(2, code, batch, opening);
        packs += opening;
    }
    conn().execute("update BatchExpIssued set Qty = OpQty where IssID = 2 and Code = ?", {code});
    conn().execute("update StockIssued set OpQty = ?, Qty = ? where IssID = 2 and Code = ?", {packs, packs, code});
}

int count(const QString &sql, const QVariantList &params = {}) { return conn().scalar(sql, params).toInt(); }

QStringList rows(const QString &sql, const QVariantList &params = {}) {
    QStringList out;
    db::Result r = conn().query(sql, params);
    while (r.next()) {
        QStringList cells;
        for (int i = 0; i < r.columnCount(); ++i) {
            QString cell = r.value(i).isNull() ? QStringLiteral("-") : r.value(i).toString().trimmed();
            // A numeric column comes back with its scale on one server and without on the other.
            if (static const QRegularExpression decimal(QStringLiteral("^-?\\d+\\.\\d+$")); decimal.match(cell).hasMatch())
                cell = QString::number(cell.toDouble());
            cells << cell;
        }
        out << cells.join(u' ');
    }
    return out;
}

// Test T1 charged three times at the out-patient desk and once for an admitted patient, with
// two chemicals: R1 (2 to a pack, half a unit a test, batch B2 the largest) and R2 (2 to a
// pack, one unit a test, no batch in stock).
void threeChargesTwoChemicals() {
    test("T1");
    chemical("R1", 2, {{"B1", 1}, {"B2", 3}});
    chemical("R2", 2, {{"B1", 0}, {"B2", 0}});
    formulaLine("T1", 1, "R1", 100, 50);
    formulaLine("T1", 2, "R2", 10, 10);
    for (int i = 0; i < 3; ++i) charge("T1");
    charge("T1", 18);
}

// A ledger shaped like a hospital's: 40,000 consumed charges over 2,000 codes, and 30 tests of
// two chemicals each with 10 charges pending apiece, statistics taken.
void busyLedger() {
    db::Connection &c = conn();
    c.execute("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < 40000) "
              "insert into PAccount (PRNO, LOC, CODE, ChmT, dat, Amount) "
              "select 'P' || (i % 5000), case when i % 4 = 0 then 18 else 3 end, 'T' || (i % 2000 + 1), 1, null, 100 from n");
    c.execute("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < 60) "
              "insert into TestChemicals (sno, CODE, PCode, QtyPU, PerTest, UNT, PerDay) "
              "select i % 2 + 1, 'T' || (i / 2 + 1), 'R' || (i + 1), 100, 5, 'ml', 10 from n");
    c.execute("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < 300) "
              "insert into PAccount (PRNO, LOC, CODE, ChmT, dat, Amount) select 'N' || i, 3, 'T' || (i % 30 + 1), 0, null, 100 from n");
    c.executeDirect(c.backend() == db::Backend::Postgres ? QStringLiteral("VACUUM ANALYZE PAccount") : QStringLiteral("ANALYZE"));
}

}  // namespace

class TestDailyChemicals : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testdb::fresh();
        frame::clearDailyJobs();
    }

    void nothingPendingWritesNothing() {
        test("T1");
        chemical("R1", 2, {{"B1", 5}});
        formulaLine("T1", 1, "R1", 100, 50);
        charge("T1", 18);  // admitted patients' charges are not the laboratory desk's
        const laboratory::DailyConsumption done = laboratory::PostDailyChemicalConsumption(deskContext(), conn());
        QCOMPARE(done.voucher, 0);
        QCOMPARE(count("select count(*) from ConsM"), 0);
        QCOMPARE(count("select count(*) from PAccount where ChmT <> 0"), 0);
    }

    void oneVoucherPerRunEachChargeMarkedOnce() {
        threeChargesTwoChemicals();
        const laboratory::DailyConsumption done = laboratory::PostDailyChemicalConsumption(deskContext(), conn());
        QVERIFY(done.voucher > 0);
        QCOMPARE(done.lines, 2);
        QCOMPARE(done.marked, 3);
        QCOMPARE(rows("select IssID, CompN, UID from ConsM"), QStringList{"2 LAB-1 4"});
        // 3 x 50 / 100 = 1.5 units, made 2: one pack; 3 x 10 / 10 = 3 units: a pack and one.
        // R1 from its batch with the most stock, R2 (none in stock) from its first.
        QCOMPARE(rows("select sno, Code, Batch, Qty, Units from ConsumeDet where CSNo = ? order by sno", {done.voucher}),
                 (QStringList{"1 R1 B2 1 0", "2 R2 B1 1 1"}));
        QCOMPARE(rows("select LOC, ChmT from PAccount order by SNO"), (QStringList{"3 1", "3 1", "3 1", "18 0"}));
        // The point's stock recounted with the voucher.
        QCOMPARE(rows("select Code, Batch, Qty, Units from BatchExpIssued where IssID = 2 order by Code, Batch"),
                 (QStringList{"R1 B1 1 0", "R1 B2 2 0", "R2 B1 -2 1", "R2 B2 0 0"}));

        // The same day again, and a later charge counted alone.
        QCOMPARE(laboratory::PostDailyChemicalConsumption(deskContext(), conn()).voucher, 0);
        charge("T1");
        charge("T1");
        const laboratory::DailyConsumption later = laboratory::PostDailyChemicalConsumption(deskContext(), conn());
        QCOMPARE(later.marked, 2);
        QCOMPARE(rows("select Code, Qty, Units from ConsumeDet where CSNo = ? order by sno", {later.voucher}),
                 (QStringList{"R1 0 1", "R2 1 0"}));
    }

    // The loose units used are TDone x PerTest / QtyPU made whole (half away from zero), split by
    // the point's pack (a pack below one counts one); use that rounds to nothing leaves the
    // charges pending.
    void pendingUse_data() {
        QTest::addColumn<int>("charges");
        QTest::addColumn<double>("perTest");
        QTest::addColumn<double>("qtyPerUnit");
        QTest::addColumn<int>("pack");
        QTest::addColumn<int>("packs");
        QTest::addColumn<int>("units");
        QTest::newRow("whole packs") << 3 << 50.0 << 100.0 << 2 << 1 << 0;
        QTest::newRow("packs and loose units") << 10 << 3.0 << 2.0 << 4 << 3 << 3;
        QTest::newRow("fraction rounded down") << 7 << 1.0 << 3.0 << 1 << 2 << 0;
        QTest::newRow("half rounded up") << 5 << 1.0 << 2.0 << 10 << 0 << 3;
        QTest::newRow("pack of zero counts one") << 4 << 1.0 << 1.0 << 0 << 4 << 0;
        QTest::newRow("too little to count") << 1 << 1.0 << 4.0 << 1 << 0 << 0;
        QTest::newRow("no quantity per unit") << 2 << 1.0 << 0.0 << 1 << 0 << 0;
    }
    void pendingUse() {
        QFETCH(int, charges);
        QFETCH(double, perTest);
        QFETCH(double, qtyPerUnit);
        QFETCH(int, pack);
        QFETCH(int, packs);
        QFETCH(int, units);
        test("T1");
        chemical("R1", pack, {{"B1", 100}});
        formulaLine("T1", 1, "R1", qtyPerUnit, perTest);
        for (int i = 0; i < charges; ++i) charge("T1");
        charge("T1", 18);
        QCOMPARE(rows("select CODE, Tcode, TDone, QtyUs, UnitUs from QTestChem"),
                 QStringList{QStringLiteral("R1 T1 %1 %2 %3").arg(charges).arg(packs).arg(units)});

        const laboratory::DailyConsumption done = laboratory::PostDailyChemicalConsumption(deskContext(), conn());
        const bool used = packs + units > 0;
        QCOMPARE(done.voucher > 0, used);
        QCOMPARE(count("select count(*) from PAccount where ChmT = 0 and LOC = 3"), used ? 0 : charges);
    }

    // Days of stock: the point's stock in the formula's unit over the daily use of every test
    // using the chemical; Null when no test uses it daily.
    void daysOfStock() {
        test("T1");
        test("T2");
        chemical("R1", 5, {{"B1", 10}});
        chemical("R2", 1, {{"B1", 3}});
        conn().execute("update StockIssued set Units = 2 where Code = 'R1'");  // 10 packs and 2 units
        formulaLine("T1", 1, "R1", 100, 20, 10);  // 200 ml a day
        formulaLine("T2", 1, "R1", 100, 60, 5);   // 300 ml a day
        formulaLine("T2", 2, "R2", 50, 1, 0);     // not used daily
        QCOMPARE(rows("select Code, Qty, Units, Pack, StockUnits, InStock, Tests, PerDay, DayUse, DaysRem from QDaysFChem2 order by Code"),
                 (QStringList{"R1 10 2 5 52 5200 2 15 500 10", "R2 3 0 1 3 150 1 0 0 -"}));
        QCOMPARE(conn().query("select * from QDaysFChem2").columnCount(), 13);
    }

    // The run reads the pending use and marks the charges through the ledger's index of test,
    // location and consumed mark, a few rows per test, never walking the whole ledger nor
    // counting a test's charges again for each row or expression.
    void theLedgerIsReadByTest_data() {
        QTest::addColumn<QString>("statement");
        QTest::newRow("pending use") << "read";
        QTest::newRow("charges marked") << "mark";
    }
    void theLedgerIsReadByTest() {
        QFETCH(QString, statement);
        busyLedger();
        QList<QVariantList> tests;
        for (int k = 1; k <= 30; ++k) tests.append({QStringLiteral("T%1").arg(k), 4});
        const db::Statement s = statement == "read" ? db::Statement{QStringLiteral("select CODE, QtyUs, UnitUs, Tcode, TDone from QTestChem "
                                                                                   "where QtyUs > 0 or UnitUs > 0"),
                                                                    {}}
                                                    : laboratory::chemicalsTakenStatement(conn().backend(), tests);
        const QString plan = plans::queryPlan(conn(), s);
        const qsizetype reads = plan.count(QStringLiteral("ix_PAccount_CODE_LOC_ChmT"), Qt::CaseInsensitive);
        QVERIFY2(reads >= 1 && reads <= 2, qPrintable(plan));
        static const QRegularExpression walkedOrRepeated(QStringLiteral("Seq Scan on paccount|\\bSCAN (a|PAccount)\\b"),
                                                    QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!walkedOrRepeated.match(plan).hasMatch(), qPrintable(plan));
        if (statement == "mark") {
            // Each test's four oldest of its ten, no other.
            QCOMPARE(conn().execute(s.sql, s.params), 120);
            QCOMPARE(count("select count(*) from PAccount where ChmT = 0"), 180);
            QCOMPARE(count("select count(*) from PAccount m join PAccount p on p.CODE = m.CODE and p.LOC = 3 and p.ChmT = 0 "
                           "where m.PRNO like 'N%' and m.ChmT = 1 and m.SNO > p.SNO"),
                     0);
        }
    }

    // Two desks posting at once: the second waits for the first's run, then finds nothing.
    void twoDesksWriteOneVoucher() {
        threeChargesTwoChemicals();
        laboratory::DailyConsumption first, second{-1, -1, -1};
        const bool waited = testsupport::raceTwoDesks(
            [&] { first = laboratory::PostDailyChemicalConsumption(deskContext(), conn()); },
            [&](db::Connection &c) { second = laboratory::PostDailyChemicalConsumption(deskContext(QStringLiteral("LAB-2")), c); });
        QVERIFY(waited);
        QCOMPARE(first.marked, 3);
        QCOMPARE(second.voucher, 0);
        QCOMPARE(count("select count(*) from ConsM"), 1);
        QCOMPARE(count("select count(*) from ConsumeDet"), 2);
    }

    // The login's daily job: a failure after the header and first line leaves nothing, and the
    // day stays unclaimed so that the next login posts it; posted once, not again that day.
    void loginPostsOnceAndFailureLeavesNothing() {
        upkeep::install();
        threeChargesTwoChemicals();
        testsupport::failInsertsWhen("ConsumeDet", "new.sno = 2");
        QVERIFY_THROWS_EXCEPTION(db::Error, frame::runDailyJobsIfDue(conn(), Today, true));
        QCOMPARE(count("select count(*) from ConsM"), 0);
        QCOMPARE(count("select count(*) from ConsumeDet"), 0);
        QCOMPARE(count("select count(*) from PAccount where ChmT <> 0"), 0);
        QCOMPARE(rows("select Code, Batch, Qty from BatchExpIssued where IssID = 2 and Code = 'R1' order by Batch"),
                 (QStringList{"R1 B1 1", "R1 B2 3"}));
        QVERIFY(conn().scalar("select Valu from Info where SNO = 16").isNull());

        testsupport::stopFailingInserts("ConsumeDet");
        QVERIFY(frame::runDailyJobsIfDue(conn(), Today, false));
        QCOMPARE(count("select count(*) from ConsM"), 1);
        QCOMPARE(count("select count(*) from PAccount where ChmT = 1"), 3);
        charge("T1");
        QVERIFY(!frame::runDailyJobsIfDue(conn(), Today, true));
        QCOMPARE(count("select count(*) from ConsM"), 1);
    }
};

QTEST_GUILESS_MAIN(TestDailyChemicals)
#include "tst_dailychemicals.moc"
