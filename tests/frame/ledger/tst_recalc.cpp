// Stored figures recomputed from their sources: supplier balances from the journal, the
// running balance of salary months, and main-store packs from the stock documents.
#include <QTest>

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "frame/ledger/recalc.h"
#include "platform/db/connection.h"
#include "support/testdb.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

// The seeded balance of 999 matches no expected figure in the table below, so a recalculation that
// returned the right amount but stored nothing would still be noticed. It also marks a supplier
// that must stay untouched.
void addSupplier(int sid) {
    conn().execute("insert into Supplier (SID, Name, Balance, ACCTID) values (?, ?, ?, ?)",
                   {sid, QStringLiteral("Supplier %1").arg(sid), 999, frame::PayableAccount});
}

// A supplier document posted as the purchasing desk posts it.
void postSupplierPair(int sid, int loc, int debitTitle, int creditTitle, const QString &amount) {
    frame::TransactionParams p;
    p.AccPr = 1;
    p.PrD = sid;
    p.LC = loc;
    p.RND = QStringLiteral("R%1").arg(loc);
    p.PRN = QStringLiteral("000");
    p.RSN = sid;
    // The amount travels as text into Money, so "0.10" never passes through a double in this
    // helper. Both lines come from the same p, so any field that must differ between debit and
    // credit has to be changed on the pair before it is posted.
    frame::TransactionPair pair = frame::makePair(p, debitTitle, creditTitle, db::Money::fromString(amount));
    // Both lines name the supplier; the serial is the supplier on the payable or cash line, 0 on the purchases line.
    if (debitTitle == frame::PurchasesAccount) pair.debit.RSN = 0;
    // Purchases can sit on either side: a purchase debits it and a return credits it. A payment
    // moves payable against cash, so neither condition applies and both lines keep the supplier as
    // serial.
    if (creditTitle == frame::PurchasesAccount) pair.credit.RSN = 0;
    frame::AddTransactions(pair);
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot it
// is named after, which then runs once per row.
class TestRecalc : public QObject {
    Q_OBJECT

private slots:
    // Called before every test function and every data row, so the tests can insert the same fixed
    // keys, such as supplier 5, again and again.
    void init() { testdb::fresh(); }

    // What is stored is what is given back: the whole-unit balance, halves away from zero.
    void supplierBalance_data() {
        QTest::addColumn<QStringList>("purchasesOnCredit");
        QTest::addColumn<QStringList>("payments");
        QTest::addColumn<QStringList>("returnsOnCredit");
        // The column type has to match exactly what the rows stream in and what QFETCH asks for,
        // hence the qint64(...) around each expected figure.
        QTest::addColumn<qint64>("units");
        QTest::newRow("no lines") << QStringList() << QStringList() << QStringList() << qint64(0);
        // 1500.00 + 2250.25 is 3750.25; less 1000.00 paid and 250.75 returned leaves 2499.50,
        // which rounds up to 2500.
        QTest::newRow("purchases, a payment and a return")
            << QStringList{"1500.00", "2250.25"} << QStringList{"1000.00"} << QStringList{"250.75"} << qint64(2500);
        // Rounding halves to the even neighbour would give 1234 here, so this row tells the two
        // rules apart.
        QTest::newRow("owed 1234.50") << QStringList{"1234.50"} << QStringList() << QStringList() << qint64(1235);
        QTest::newRow("owed 1234.49") << QStringList{"1234.49"} << QStringList() << QStringList() << qint64(1234);
        QTest::newRow("owed 0.50") << QStringList{"0.50"} << QStringList() << QStringList() << qint64(1);
        // 100.00 less 200.50 is -100.50. Away from zero means -101; adding a half and taking the
        // floor would give -100.
        QTest::newRow("overpaid 100.50") << QStringList{"100.00"} << QStringList{"200.50"} << QStringList() << qint64(-101);
        QTest::newRow("overpaid 1234.50 by a return") << QStringList{"1000.00"} << QStringList() << QStringList{"2234.50"} << qint64(-1235);
        // With no purchase at all, the payment alone makes the balance -0.49, which is closer to 0
        // than to -1.
        QTest::newRow("overpaid 0.49") << QStringList() << QStringList{"0.49"} << QStringList() << qint64(0);
        QTest::newRow("overpaid 0.50") << QStringList() << QStringList{"0.50"} << QStringList() << qint64(-1);
        QTest::newRow("cents that binary fractions cannot hold")
            << QStringList{"0.10", "0.20", "0.10", "0.20", "0.10", "0.20", "0.10"} << QStringList() << QStringList() << qint64(1);
        // Five times 0.10 lands exactly on the rounding edge. A sum that fell a hair short of 0.50
        // would come out as 0 instead of 1.
        QTest::newRow("0.5 reached through binary fractions")
            << QStringList{"0.10", "0.10", "0.10", "0.10", "0.10"} << QStringList() << QStringList() << qint64(1);
    }
    void supplierBalance() {
        QFETCH(QStringList, purchasesOnCredit);
        QFETCH(QStringList, payments);
        QFETCH(QStringList, returnsOnCredit);
        QFETCH(qint64, units);
        addSupplier(5);
        addSupplier(6);
        // Purchases on credit are credited to payable, while payments and returns are debited to
        // it, so what is owed is the payable credits less the payable debits.
        for (const QString &a : purchasesOnCredit) postSupplierPair(5, frame::Loc::Purchase, frame::PurchasesAccount, frame::PayableAccount, a);
        for (const QString &a : payments) postSupplierPair(5, frame::Loc::SupplierVoucher, frame::PayableAccount, frame::CashAccount, a);
        for (const QString &a : returnsOnCredit) postSupplierPair(5, frame::Loc::PurchaseReturn, frame::PayableAccount, frame::PurchasesAccount, a);
        // Neither another supplier's credit nor a cash purchase of this one counts.
        postSupplierPair(6, frame::Loc::Purchase, frame::PurchasesAccount, frame::PayableAccount, "777.00");
        // The cash line carries supplier 5 as its serial. A sum that went by serial and ignored
        // the account title would turn the "no lines" row from 0 into 55.
        postSupplierPair(5, frame::Loc::Purchase, frame::PurchasesAccount, frame::CashAccount, "55.00");

        const db::Money given = frame::RecalcSupplierBalance(5);
        QCOMPARE(given, db::Money::fromUnits(units));
        // The returned figure and the stored one are checked separately, and supplier 6 must still
        // hold its seeded 999 although it has a 777.00 purchase in the journal.
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Balance from Supplier where SID = 5")), given);
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Balance from Supplier where SID = 6")), db::Money::fromUnits(999));
    }

    void salaryRunningBalance() {
        // Months stored out of order, one never paid (Null), one part-paid.
        const QList<QVariantList> months = {{3, "2024-03", "3000.00", QVariant()},
                                            {1, "2024-01", "1000.00", "800.00"},
                                            {2, "2024-02", "2000.50", QVariant()}};
        // PrevT and Bal start at 77 so that a month the recalculation skipped would stand out. An
        // unpaid month is bound as a null that still has a string type, not as an untyped
        // QVariant.
        for (const QVariantList &m : months)
            conn().execute("insert into MonthSalary (SNO, EID, Mont, Total, Paid, PrevT, Bal) values (?, 9, ?, ?, ?, 77, 77)",
                           {m[0], m[1], m[2], m[3].isNull() ? QVariant(QMetaType(QMetaType::QString)) : m[3]});
        // Another employee with the same month; the recalculation for employee 9 must leave this
        // row's 77 alone.
        conn().execute("insert into MonthSalary (SNO, EID, Mont, Total, Paid, PrevT, Bal) values (1, 10, '2024-01', 500, 0, 77, 77)");

        frame::RecalcSalaryBalance(9);

        db::Result r = conn().query("select PrevT, Paid, Bal from MonthSalary where EID = 9 order by SNO");
        // Figures are in cents, as PrevT, Paid, Bal. January: 0 + 100000 - 80000 = 20000. February
        // carries 20000 forward and adds 200050, giving 220050. March adds 300000, giving 520050.
        const QList<QList<qint64>> expected = {{0, 80000, 20000}, {20000, 0, 220050}, {220050, 0, 520050}};
        for (const QList<qint64> &e : expected) {
            QVERIFY(r.next());
            // The unpaid months went in with Paid null and must come back as a stored zero. The
            // null check stands apart because comparing cents alone need not tell the two apart.
            QVERIFY(!r.value(1).isNull());
            for (int i = 0; i < 3; ++i) QCOMPARE(db::Money::fromVariant(r.value(i)).cents(), e[i]);
        }
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Bal from MonthSalary where EID = 10")), db::Money::fromUnits(77));
    }

    void stockQuantities_data() {
        QTest::addColumn<QList<int>>("opening");      // paid, bonus
        QTest::addColumn<QList<int>>("purchased");    // paid, bonus
        QTest::addColumn<QList<int>>("returned");     // paid, bonus
        QTest::addColumn<int>("issued");
        QTest::addColumn<int>("issueReturned");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("bonus");
        // Opening is indexed in every row, so it always needs two figures. An empty purchased or
        // returned list means that no such document is inserted.
        QTest::newRow("no documents") << QList<int>{0, 0} << QList<int>{} << QList<int>{} << 0 << 0 << 0 << 0;
        // The total includes the bonus: 10 + 2 - 3 = 9. Issues come off the total and leave the
        // bonus at 2.
        QTest::newRow("bought 10 + 2, issued 3") << QList<int>{0, 0} << QList<int>{10, 2} << QList<int>{} << 3 << 0 << 9 << 2;
        // Total: 5 + 1 + 20 + 4 - 2 - 1 - 6 + 1 = 22. Bonus: 1 + 4 - 1 = 4, as only opening,
        // purchases and returns carry one.
        QTest::newRow("every movement") << QList<int>{5, 1} << QList<int>{20, 4} << QList<int>{2, 1} << 6 << 1 << 22 << 4;
    }
    void stockQuantities() {
        QFETCH(QList<int>, opening);
        QFETCH(QList<int>, purchased);
        QFETCH(QList<int>, returned);
        QFETCH(int, issued);
        QFETCH(int, issueReturned);
        QFETCH(int, total);
        QFETCH(int, bonus);
        // Both items start with the same opening stock and a stored 50 and 50. A100 is
        // recalculated, while B200 is there to show that nothing else gets written.
        for (const char *code : {"A100", "B200"}) {
            conn().execute("insert into Stock (Code, Name, OpQty, OpBonus, Qty, Bonus) values (?, 'Item', ?, ?, 50, 50)",
                           {QString::fromLatin1(code), opening[0], opening[1]});
            conn().execute("insert into BatchExpiry (SNO, Code, Batch, OpQty, OpBon, Qty, Bon) values (1, ?, 'X1', ?, ?, 50, 50)",
                           {QString::fromLatin1(code), opening[0], opening[1]});
        }
        // The code and batch are in lower case on purpose: the document must still count towards
        // A100 and X1.
        if (!purchased.isEmpty())
            conn().execute("insert into Purchase (sno, CODE, Batch, Qty, Bon, Crd) values (1, 'a100', 'x1', ?, ?, 1)", {purchased[0], purchased[1]});
        // A purchase of another item and of another batch of this item.
        conn().execute("insert into Purchase (sno, CODE, Batch, Qty, Bon, Crd) values (2, 'B200', 'X1', 40, 4, 1)");
        // These 7 packs belong to A100 but not to batch X1, so they count in the item's figure and
        // not in the batch's. They are present in every row, even "no documents".
        conn().execute("insert into Purchase (sno, CODE, Batch, Qty, Bon, Crd) values (3, 'A100', 'X2', 7, 0, 1)");
        if (!returned.isEmpty())
            conn().execute("insert into PReturn (sno, CODE, Batch, Qty, Bon, Crd) values (1, 'A100', 'X1', ?, ?, 1)", {returned[0], returned[1]});
        if (issued) conn().execute("insert into IssueDet (sno, Code, Batch, Qty, IssNo) values (1, 'A100', 'X1', ?, 1)", {issued});
        if (issueReturned) conn().execute("insert into IssRetDet (sno, Code, Batch, Qty, IRNo) values (1, 'A100', 'X1', ?, 1)", {issueReturned});

        QCOMPARE(frame::RecalcBatchStockQty("A100", "X1"), total);
        QCOMPARE(conn().scalar("select Bon from BatchExpiry where Code = 'A100' and Batch = 'X1'").toInt(), bonus);
        QCOMPARE(frame::RecalcStockQty("A100"), total + 7);
        // The function returns paid and bonus packs together, but Stock keeps them apart. In the
        // "bought 10 + 2, issued 3" row it returns 9 + 7 = 16 and stores Qty 14 and Bonus 2.
        QCOMPARE(conn().scalar("select Qty from Stock where Code = 'A100'").toInt(), total + 7 - bonus);
        QCOMPARE(conn().scalar("select Bonus from Stock where Code = 'A100'").toInt(), bonus);
        // B200 has a purchase of 40 + 4 that its stored figures do not reflect. They stay at 50 +
        // 50 because only A100 was recalculated.
        QCOMPARE(conn().scalar("select Qty + Bonus from Stock where Code = 'B200'").toInt(), 100);
    }

    // No stock is inserted here, so both functions have to answer 0 for a code they cannot find.
    void itemUnknownToTheViewGetsNothing() {
        QCOMPARE(frame::RecalcStockQty("NOSUCH"), 0);
        QCOMPARE(frame::RecalcBatchStockQty("NOSUCH", "B"), 0);
    }
};

// The class is declared in a .cpp file, so its generated moc code has to be included below, after
// the class definition.
QTEST_MAIN(TestRecalc)
#include "tst_recalc.moc"
