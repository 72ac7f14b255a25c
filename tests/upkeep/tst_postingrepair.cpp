// The posting repair on both backends: each kind of damage a pharmacy document can leave is
// repaired once, as the sale save would have written it, and a second run finds nothing; two
// desks repairing at once post once; "Temp Update"'s name fill.
#include <QTest>

#include "frame/core/session.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/sessionlock.h"
#include "support/plans.h"
#include "support/testdb.h"
#include "platform/ui/clock.h"
#include "upkeep/dataclearing.h"
#include "upkeep/postingrepair.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

const QDate SaleDay(2026, 12, 14);
const QTime SaleTime(10, 15, 0);

void item(const QString &code, const QString &name = QStringLiteral("Item")) {
    conn().execute("insert into Stock (Code, Name, cmp, PType, OpQty, OpBonus, Qty, Bonus) values (?, ?, 1, 1, 0, 0, 0, 0)", {code, name});
}

void purchase(const QString &code, const QString &batch, int qty) {
    const qint64 card = conn().insertReturningKey("insert into PurchM (RNDT, dat, SID) values (?, ?, 1)",
                                                  {QStringLiteral("P-%1-%2-%3").arg(code, batch).arg(qty), SaleDay}, "Crd");
    conn().execute("insert into Purchase (sno, Crd, CODE, name, Batch, Qty, Bon, Retail, TP, Expiry) values (1, ?, ?, 'Item', ?, ?, 0, 12, 10, ?)",
                   {card, code, batch, qty, QDate(2028, 5, 1)});
}

void issue(int point, const QString &code, const QString &batch, int qty) {
    const qint64 no = conn().insertReturningKey("insert into IssueM (IssDate, IssID) values (?, ?)", {SaleDay, point}, "IssNo");
    conn().execute("insert into IssueDet (sno, IssNo, Code, name, Batch, Qty) values (1, ?, ?, 'Item', ?, ?)", {no, code, batch, qty});
}

void pointBatch(int point, const QString &code, const QString &batch) {
    conn().execute("insert into BatchExpIssued (SNO, IssID, Code, Batch, Qty, Units, OpQty, OpUnit) values (1, ?, ?, ?, 0, 0, 0, 0)", {point, code, batch});
}

// A sale of 100 less 10 discount by user 5, its ledger row in session 4.
qint64 sale(const QString &token, const QString &prNo = QStringLiteral("202412-00001")) {
    const qint64 no = conn().insertReturningKey(
        "insert into InvM (RNDT, dat, InvTime, PID, PRNO, DiscAmount, Net, UID, Total) values (?, ?, ?, 77, ?, 10, 90, 5, 100)",
        {token, SaleDay, SaleTime, prNo}, "InvNo");
    conn().execute("insert into Invoice (sno, InvNo, RNDT, Code, Name, Batch, Qty, Net) values (1, ?, ?, 'A', 'Item', 'B1', 1, 100)", {no, token});
    conn().execute("insert into PAccount (PRNO, LOC, RNDT, dat, SnID, UID) values (?, 11, ?, ?, 4, 5)", {prNo, token, SaleDay});
    return no;
}

void journalLine(const QString &token, int title, int ref, int dr, int cr, const QVariant &invNo, const QVariant &prNo) {
    conn().execute("insert into AccTransactions (Acc_pID, AccTID, RefID, PerID, RNDT, LOC, TrDate, TrTime, Description, DR, CR, RSNO, UID, "
                   "PRNo, SnID, InvNo) values (3, ?, ?, 77, ?, 11, ?, ?, 'sale', ?, ?, 77, 5, ?, 4, ?)",
                   {title, ref, token, SaleDay, SaleTime, dr, cr, prNo, invNo});
}

// A sale of 90 under the given invoice number, as a desk saves it: posted in full, or (posted
// false) left without its journal lines.
void numberedSale(qint64 number, bool posted) {
    const QString token = QStringLiteral("N%1").arg(number);
    conn().execute("insert into InvM (InvNo, RNDT, dat, InvTime, PID, PRNO, DiscAmount, Net, UID, Total) values (?, ?, ?, ?, 77, '202412-00001', 10, 90, 5, 100)",
                   {number, token, SaleDay, SaleTime});
    conn().execute("insert into Invoice (sno, InvNo, RNDT, Code, Name, Batch, Qty, Net) values (1, ?, ?, 'A', 'Item', 'B1', 1, 100)", {number, token});
    if (!posted) return;
    journalLine(token, 107, 108, 90, 0, number, "202412-00001");
    journalLine(token, 108, 107, 0, 90, number, "202412-00001");
}

enum class Damage { PurchaseBatchMissing, IssuedBatchAtOtherPoint, SaleWithoutLines, SaleWithOneHalf, LinesWithoutNumbers };

// What a whole-store fingerprint of the repaired rows reads, to see that a second run writes nothing.
QList<QVariantList> repairedRows() {
    QList<QVariantList> rows = conn().query("select Code, Batch, Qty, Bon from BatchExpiry order by Code, Batch").rows();
    rows += conn().query("select IssID, Code, Batch, Qty from BatchExpIssued order by IssID, Code, Batch").rows();
    rows += conn().query("select RNDT, AccTID, RefID, DR, CR, UID, SnID, InvNo, PRNo from AccTransactions order by TrID").rows();
    return rows;
}

}  // namespace

Q_DECLARE_METATYPE(Damage)

class TestPostingRepair : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testdb::fresh();
        frame::session().userId = 9;  // the signed-in user must not be the one a repaired sale carries
        // The sales are of the open period, whatever year the database was made in.
        conn().execute("update AccPeriod set PFrom = ?, Pto = ? where Stat = 1", {QDate(SaleDay.year(), 1, 1), QDate(SaleDay.year(), 12, 31)});
    }
    void cleanup() { ui::Clock::fix({}); }

    // A clearing that empties the journal starts the period on its day: a sale before it, posted
    // in the journal that was cleared, is not posted again, in full or by halves; a sale of the
    // new period that lost its lines still is.
    void aClearedJournalStaysCleared() {
        ui::Clock::fix(QDateTime(SaleDay.addDays(2), QTime(9, 0)));
        numberedSale(45, true);
        upkeep::DataClearing().run({upkeep::box::PatientAccountsAndJournal}, 7);
        QCOMPARE(conn().scalar("select count(*) from AccTransactions").toInt(), 0);
        QCOMPARE(upkeep::mnuPosting_Click(conn(), {.accountPeriod = 1}).total(), 0);
        journalLine("N45", 107, 108, 90, 0, 45, "202412-00001");  // a half of it, however it came back
        QCOMPARE(upkeep::mnuPosting_Click(conn(), {.accountPeriod = 1}).halvesPosted, 0);
        conn().execute("delete from AccTransactions");

        conn().execute("insert into InvM (InvNo, RNDT, dat, InvTime, PID, PRNO, DiscAmount, Net, UID, Total) "
                       "values (46, 'N46', ?, '09:30:00', 77, '202412-00001', 0, 60, 5, 60)",
                       {SaleDay.addDays(2)});
        const upkeep::RepairReport repaired = upkeep::mnuPosting_Click(conn(), {.accountPeriod = 1});
        QCOMPARE(repaired.salesPosted, 1);
        QCOMPARE(conn().scalar("select count(*) from AccTransactions where RNDT = 'N46'").toInt(), 2);
        QCOMPARE(conn().scalar("select count(*) from AccTransactions where RNDT = 'N45'").toInt(), 0);
    }

    void eachDamageIsRepairedOnce_data() {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("check");       // a select of one value over the repaired rows
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("repairs");  // rows the first run adds or corrects
        QTest::newRow("purchase without its batch row") << Damage::PurchaseBatchMissing
                                                        << "select Qty || '/' || SNO from BatchExpiry where Code = 'A' and Batch = 'B9'" << "5/1" << 1;
        QTest::newRow("issue whose batch row is at another point")
            << Damage::IssuedBatchAtOtherPoint << "select count(*) from BatchExpIssued where Code = 'A' and Batch = 'B1' and IssID = 1" << "1" << 1;
        QTest::newRow("sale without journal lines")
            << Damage::SaleWithoutLines
            << "select count(*) || ':' || sum(case when AccTID = 107 and RefID = 108 and DR = 90 and CR = 0 then 1 else 0 end) || ':' || "
               "sum(case when AccTID = 108 and RefID = 107 and CR = 90 and DR = 0 then 1 else 0 end) || ':' || min(UID) || ':' || min(SnID) || ':' "
               "|| min(PRNo) from AccTransactions where RNDT = 'S1'"
            << "2:1:1:5:4:202412-00001" << 1;
        QTest::newRow("sale with its cash half only")
            << Damage::SaleWithOneHalf
            << "select count(*) || ':' || sum(case when AccTID = 108 and RefID = 107 and CR = 90 then 1 else 0 end) from AccTransactions where RNDT = 'S1'"
            << "2:1" << 1;
        QTest::newRow("sale lines without invoice and PR number")
            << Damage::LinesWithoutNumbers
            << "select count(*) || ':' || sum(case when PRNo = '202412-00001' and InvNo = (select InvNo from InvM where RNDT = 'S1') then 1 else 0 end) "
               "from AccTransactions where RNDT = 'S1'"
            << "2:2" << 2;
    }
    void eachDamageIsRepairedOnce() {
        QFETCH(Damage, damage);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        QFETCH(int, repairs);
        item(QStringLiteral("A"));
        switch (damage) {
        case Damage::PurchaseBatchMissing:
            purchase("A", "B9", 5);
            purchase("A", "B1", 2);
            conn().execute("insert into BatchExpiry (SNO, Code, Batch, Qty, Bon) values (1, 'A', 'B1', 2, 0)");
            break;
        case Damage::IssuedBatchAtOtherPoint:
            pointBatch(2, "A", "B1");
            issue(1, "A", "B1", 3);
            break;
        case Damage::SaleWithoutLines:
            sale("S1");
            break;
        case Damage::SaleWithOneHalf: {
            const qint64 no = sale("S1");
            journalLine("S1", 107, 108, 90, 0, no, "202412-00001");
            break;
        }
        case Damage::LinesWithoutNumbers:
            sale("S1");
            journalLine("S1", 107, 108, 90, 0, 0, QVariant());
            journalLine("S1", 108, 107, 0, 90, 0, QVariant());
            break;
        }
        const upkeep::RepairReport first = upkeep::mnuPosting_Click(conn(), {.accountPeriod = 3});
        QVERIFY(first.ran);
        QCOMPARE(first.total(), repairs);
        QCOMPARE(conn().scalar(check).toString(), expected);

        const QList<QVariantList> after = repairedRows();
        const upkeep::RepairReport second = upkeep::mnuPosting_Click(conn(), {.accountPeriod = 3});
        QCOMPARE(second.total(), 0);
        QCOMPARE(repairedRows(), after);
    }

    // A run reads the invoices after the newest one the last run read and a window of numbers
    // before it: a sale whose number was taken before that run but whose save committed after
    // it is still posted; older invoices are not read again, unless the numbers started again.
    void aRunReadsWhatIsNewAndTheWindowBefore_data() {
        QTest::addColumn<bool>("cleared");  // the invoices deleted after the first run, numbering from 1 again
        QTest::addColumn<int>("number");    // the unposted sale's invoice number, saved after the first run
        QTest::addColumn<int>("posted");
        QTest::newRow("numbered after the newest read") << false << 25 << 1;
        QTest::newRow("numbered before it, saved late") << false << 18 << 1;
        QTest::newRow("numbered below the window") << false << 5 << 0;
        QTest::newRow("numbers started again") << true << 1 << 1;
    }
    void aRunReadsWhatIsNewAndTheWindowBefore() {
        QFETCH(bool, cleared);
        QFETCH(int, number);
        QFETCH(int, posted);
        for (int n = 1; n <= 20; ++n)
            if (n != number) numberedSale(n, true);
        const upkeep::RepairContext context{.accountPeriod = 3, .recheckWindow = 5};
        QCOMPARE(upkeep::mnuPosting_Click(conn(), context).total(), 0);
        if (cleared) {
            conn().execute("delete from AccTransactions");
            conn().execute("delete from Invoice");
            conn().execute("delete from InvM");
        }
        numberedSale(number, false);
        QCOMPARE(upkeep::mnuPosting_Click(conn(), context).salesPosted, posted);
        QCOMPARE(conn().scalar("select count(*) from AccTransactions where RNDT = ?", {QStringLiteral("N%1").arg(number)}).toInt(), 2 * posted);
    }

    // The purchase search reads only the cards of its range, and on the embedded database, which
    // keeps no statistics, it takes them from the card index, not from a walk of every line.
    void purchaseSearchReadsItsCardsOnly() {
        for (const char *code : {"A1", "B2", "C3"}) purchase(QString::fromLatin1(code), QStringLiteral("X"), 1);
        const qint64 first = conn().scalar("select min(Crd) from PurchM").toLongLong();
        const QList<QVariantList> found = conn().query(upkeep::missingPurchaseBatches(first, first + 1)).rows();
        QCOMPARE(found, (QList<QVariantList>{{QStringLiteral("B2"), QStringLiteral("X")}}));
        if (conn().backend() == db::Backend::Sqlite) {
            const QString plan = plans::queryPlan(conn(), upkeep::missingPurchaseBatches(first, first + 1));
            QVERIFY2(plan.contains(QStringLiteral("ix_Purchase_Crd")), qPrintable(plan));
        }
    }

    // The session of a sale without its own ledger session is the reception session open at
    // its moment, not the one open now; a Sehat Card visit's sale debits the receivable.
    void saleTakesTheSessionOpenAtItsTimeAndItsVisitsTitle() {
        conn().execute("insert into AccSessions (SnID, SecID, StDate, StTime, ClDate, ClTime, Act) values (2, 1, ?, '08:00:00', ?, '12:00:00', 0)",
                       {SaleDay, SaleDay});
        conn().execute("insert into AccSessions (SnID, SecID, StDate, StTime, Act) values (3, 1, ?, '12:00:01', 1)", {SaleDay});
        conn().execute("insert into PHistory (PRNO, PID, admType, EID, DepID) values ('202412-00009', 77, 2, 0, 1)");
        sale("S1", "202412-00009");
        conn().execute("update PAccount set SnID = null");
        upkeep::mnuPosting_Click(conn(), {.accountPeriod = 3});
        const QList<QVariantList> lines = conn().query("select AccTID, SnID, DR, CR from AccTransactions where RNDT = 'S1' order by DR desc").rows();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].value(0).toInt(), 106);
        QCOMPARE(lines[0].value(1).toInt(), 2);
        QCOMPARE(db::Money::fromVariant(lines[0].value(2)), db::Money::fromUnits(90));
        QCOMPARE(lines[1].value(0).toInt(), 108);
    }

    // While one desk's repair holds the lock, another's does nothing; once free, the sale is
    // posted by one repair and the other desk then finds nothing left.
    void twoDesksRepairingPostOnce() {
        sale("S1");
        db::Connection second(QStringLiteral("secondDesk"));
        testdb::open(second);
        {
            db::SessionLock busy(second, QStringLiteral("posting repair"));
            QVERIFY(busy.held());
            const upkeep::RepairReport refused = upkeep::mnuPosting_Click(conn(), {.accountPeriod = 3});
            QVERIFY(!refused.ran);
            QCOMPARE(conn().scalar("select count(*) from AccTransactions").toInt(), 0);
        }
        QCOMPARE(upkeep::mnuPosting_Click(second, {.accountPeriod = 3}).salesPosted, 1);
        QCOMPARE(upkeep::mnuPosting_Click(conn(), {.accountPeriod = 3}).total(), 0);
        QCOMPARE(conn().scalar("select count(*) from AccTransactions where RNDT = 'S1'").toInt(), 2);
    }

    void nameFillTakesTheOtherTablesName() {
        item(QStringLiteral("A"), QString());
        item(QStringLiteral("C"), QStringLiteral("Cough syrup"));
        item(QStringLiteral("D"), QString());
        conn().execute("insert into StockIssued (IssID, Code, Name, PType, Pack, Qty, Units) values (1, 'A', 'Aspirin', 1, 10, 0, 0)");
        conn().execute("insert into StockIssued (IssID, Code, Name, PType, Pack, Qty, Units) values (1, 'C', '', 1, 10, 0, 0)");
        QCOMPARE(upkeep::fillMissingItemNames(conn()), 2);
        QCOMPARE(conn().scalar("select Name from Stock where Code = 'A'").toString(), QStringLiteral("Aspirin"));
        QCOMPARE(conn().scalar("select Name from StockIssued where Code = 'C'").toString(), QStringLiteral("Cough syrup"));
        QVERIFY(conn().scalar("select coalesce(Name, '') from Stock where Code = 'D'").toString().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPostingRepair)
#include "tst_postingrepair.moc"
