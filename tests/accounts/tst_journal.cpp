// The chart of accounts with its fixed titles, the journal's views, and the statement tables
// refilled from the journal.
#include <QTest>
#include <atomic>
#include <thread>

#include "accounts/balsheet.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/journallisting.h"
#include "frame/ledger/locationcodes.h"
#include "frame/core/loginsteps.h"
#include "frame/core/modules.h"
#include "frame/ledger/posting.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"
#include "support/blockeddesk.h"
#include "support/testdb.h"
#include "upkeep/upkeep.h"

namespace {

// Runs the ledger against a new database for each test. Titles added by direct insert and balanced
// pairs sent through the posting code fill the journal; accounts::BalSheet then turns the journal
// into the incomestmt and BalanceSheet tables, which the tests read back as maps of title and head
// to a figure. The statements change only when BalSheet is called, so a test has to post first,
// refill next and read last. Nearly all of this goes over the one main connection; the two-desk
// test opens more, because a wait needs separate sessions.
db::Connection &conn() { return db::mainConnection(); }

// Adds a title with isFix 0, which sets it apart from the fixed titles that are looked up with
// isFix 1. The caller picks an id the chart does not hold yet; the tests here use 200 to 202 and
// 210.
void addTitle(int id, int head, const QString &name) {
    conn().execute("insert into AccTitles (AccTID, AccHID, account_title, account_type, isFix) values (?, ?, ?, '.', 0)", {id, head, name});
}

// Posts one balanced pair: a line debiting the first title and a line crediting the second, for
// the same amount. Each line's RefID names the opposite title. UD 1 is the user the lines are
// written by, so a test that expects a user's name in the details must insert Users row 1 itself.
void post(int debitTitle, int creditTitle, const QString &amount) {
    frame::TransactionParams p;
    p.AccPr = 1;
    p.UD = 1;
    p.RND = QStringLiteral("T%1%2").arg(debitTitle).arg(creditTitle);
    frame::AddTransactions(frame::makePair(p, debitTitle, creditTitle, db::Money::fromString(amount)));
}

// Title -> figure of one statement table, as the reports read them.
QMap<QString, QString> figures(const QString &sql) {
    QMap<QString, QString> m;
    db::Result r = conn().query(sql);
    while (r.next()) {
        // The head is part of the key, so a title filed under the wrong head fails the comparison
        // as well: cash under assets is "Cash/1".
        QString key = r.value(0).toString() + u'/' + r.value(1).toString();
        while (m.contains(key)) key += QStringLiteral(" (again)");  // a title listed twice shows as a difference
        // Going through Money gives every figure the same two-decimal text whatever type the
        // database returns, so 12000 and 12000.00 both compare as "12000.00".
        m.insert(key, db::Money::fromVariant(r.value(2)).toString());
    }
    return m;
}

QMap<QString, QString> incomeRows() { return figures("select Account_Title, AccHID, drcr from incomestmt"); }
// Assets (head 1) are read from the dr column and the other heads from cr, so a figure on its
// usual side is positive: cash of 39500.01 and a payable of 5000.00 both come out without a sign.
// A loss shows as a negative figure under capital.
QMap<QString, QString> balanceRows() {
    return figures("select account_title, AccHID, case when AccHID = 1 then dr else cr end from BalanceSheet");
}

db::Money total(const QString &sql) { return db::Money::fromVariant(conn().scalar(sql)); }

}  // namespace

// QTest runs the private slots by itself. A slot ending in _data fills the table for the test of
// the same name, which then runs once per row; QFETCH finds a column by name, so the variable's
// name and type must match the addColumn call.
class TestJournal : public QObject {
    Q_OBJECT

private slots:
    // Called before each test and before each data row, so no row sees the postings or deletions
    // of the one before it.
    void init() { testdb::fresh(); }

    void fixedTitlesExistUnderTheirHeads_data() {
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("head");
        QTest::newRow("medical services") << frame::MedicalServicesAccount << frame::RevenueHead;
        QTest::newRow("payable") << frame::PayableAccount << frame::LiabilitiesHead;
        QTest::newRow("receivable") << frame::ReceivableAccount << frame::AssetsHead;
        QTest::newRow("cash") << frame::CashAccount << frame::AssetsHead;
        QTest::newRow("sales") << frame::SalesAccount << frame::RevenueHead;
        QTest::newRow("doctor fee") << frame::DoctorFeeHead << frame::RevenueHead;
        QTest::newRow("surgery") << frame::SurgeryChargesAccount << frame::RevenueHead;
        QTest::newRow("other charges") << frame::OtherChargesHead << frame::RevenueHead;
        QTest::newRow("lab tests") << frame::LabTestsAccount << frame::RevenueHead;
        QTest::newRow("x-ray") << frame::XRayAccount << frame::RevenueHead;
        QTest::newRow("special diagnostics") << frame::SpecialDiagnosticsAccount << frame::RevenueHead;
        QTest::newRow("general charges") << frame::GeneralChargesAccount << frame::RevenueHead;
        QTest::newRow("gynaecology") << frame::GyneaChargesAccount << frame::RevenueHead;
        QTest::newRow("bank") << frame::BankAccount << frame::AssetsHead;
        QTest::newRow("room charges") << frame::RoomChargesHead << frame::RevenueHead;
        QTest::newRow("patient advance") << frame::PatientAdvanceAccount << frame::LiabilitiesHead;
        QTest::newRow("purchases") << frame::PurchasesAccount << frame::ExpensesHead;
        QTest::newRow("salary payable") << frame::SalaryPayableAccount << frame::LiabilitiesHead;
        QTest::newRow("salary expense") << frame::SalaryExpenseAccount << frame::ExpensesHead;
        QTest::newRow("staff advances") << frame::StaffAdvanceAccount << frame::AssetsHead;
        QTest::newRow("treatment services") << frame::TreatmentServicesAccount << frame::RevenueHead;
    }
    void fixedTitlesExistUnderTheirHeads() {
        QFETCH(int, title);
        QFETCH(int, head);
        db::Result r = conn().query("select AccHID, isFix, HeadName from QAccTitles where AccTID = ?", {title});
        // Without a row there is nothing to read the values from, so a missing title has to fail
        // here, before the comparisons.
        QVERIFY(r.next());
        QCOMPARE(r.value(0).toInt(), head);
        QCOMPARE(r.value(1).toInt(), 1);
        QVERIFY(!r.value(2).toString().isEmpty());
    }

    // The update must be repeatable: it puts back a fixed title that is gone but leaves an
    // existing one alone, even when its name was changed.
    void upkeepAgainAddsNothingAndKeepsRenamedTitles() {
        const QStringList tables{"AccHeads", "AccTitles", "Sections", "Account_Sections"};
        conn().execute("update AccTitles set account_title = ? where AccTID = ?", {QStringLiteral("Hospital Services"), frame::MedicalServicesAccount});
        conn().execute("delete from AccTitles where AccTID = ?", {frame::TreatmentServicesAccount});
        QMap<QString, int> before;
        // Counted after the deletion, so the expected growth is exactly one title. With N fixed
        // titles the count here is N - 1, and after both updates it must be N; a second run that
        // inserted again would give more.
        for (const QString &t : tables) before[t] = conn().scalar(QStringLiteral("select count(*) from ") + t).toInt();

        frame::createOrUpgradeDatabase(conn());
        frame::createOrUpgradeDatabase(conn());

        for (const QString &t : tables)
            QCOMPARE(conn().scalar(QStringLiteral("select count(*) from ") + t).toInt(), before[t] + (t == "AccTitles" ? 1 : 0));
        QCOMPARE(conn().scalar("select account_title from AccTitles where AccTID = ?", {frame::MedicalServicesAccount}).toString(),
                 QStringLiteral("Hospital Services"));
        QCOMPARE(conn().scalar("select AccHID from AccTitles where AccTID = ?", {frame::TreatmentServicesAccount}).toInt(), frame::RevenueHead);
    }

    void sectionsListTheirTitles() {
        db::Result r = conn().query("Select AccTID, Account_Title from QAcc_Sections where SecID = ? order by AccTID", {frame::SpecialDiagnosticsSection});
        QList<int> ids;
        while (r.next()) ids << r.value(0).toInt();
        QCOMPARE(ids, (QList<int>{frame::XRayAccount, frame::SpecialDiagnosticsAccount}));
        // The bank ledger's section has its title from the start; the expenses ledger's has none.
        QCOMPARE(conn().scalar("select AccTID from QAcc_Sections where SecID = ?", {frame::BankLedgerSection}).toInt(), frame::BankAccount);
        QCOMPARE(conn().scalar("select count(*) from QAcc_Sections where SecID = ?", {frame::ExpensesLedgerSection}).toInt(), 0);
        // A title can be attached to a section only once. This pair is already there from the
        // start, as the list above shows, so the database has to refuse the second insert.
        QVERIFY_THROWS_EXCEPTION(db::Error, conn().execute("insert into Account_Sections (SecID, ActNo) values (?, ?)",
                                                           {frame::SpecialDiagnosticsSection, frame::XRayAccount}));
    }

    void transactionDetailsJoinTitleHeadAndUser() {
        conn().execute("insert into Users (UID, Name, Act) values (1, 'Amna', 1)");
        post(frame::CashAccount, frame::SalesAccount, "12.50");
        db::Result r = conn().query("select AccHID, HeadName, account_title, RefID, DR, CR, Name from QTransactionDetails order by TrID");
        QVERIFY(r.next());
        QCOMPARE(r.value(0).toInt(), frame::AssetsHead);
        QCOMPARE(r.value(2).toString(), QStringLiteral("Cash"));
        // The debit line is first in TrID order, and its RefID points at the title credited
        // against it.
        QCOMPARE(r.value(3).toInt(), frame::SalesAccount);
        QCOMPARE(db::Money::fromVariant(r.value(4)), db::Money::fromCents(1250));
        QCOMPARE(r.value(6).toString(), QStringLiteral("Amna"));
        QVERIFY(r.next());
        QCOMPARE(db::Money::fromVariant(r.value(5)), db::Money::fromCents(1250));
        QVERIFY(!r.next());
    }

    // A voucher keeps every one of its lines in the details, whatever became of the title,
    // its head or the user that wrote it: one row per journal line, the lost names empty.
    void transactionDetailsKeepLinesWhoseTitleIsGone_data() {
        QTest::addColumn<QString>("removal");
        QTest::addColumn<bool>("titleShown");
        QTest::addColumn<bool>("headShown");
        QTest::addColumn<bool>("userShown");
        QTest::newRow("title gone") << "delete from AccTitles where AccTID = 210" << false << false << true;
        QTest::newRow("head gone") << "delete from AccHeads where AccHID = 90" << true << false << true;
        QTest::newRow("user gone") << "delete from Users where UID = 1" << true << true << false;
    }
    void transactionDetailsKeepLinesWhoseTitleIsGone() {
        QFETCH(QString, removal);
        QFETCH(bool, titleShown);
        QFETCH(bool, headShown);
        QFETCH(bool, userShown);
        conn().execute("insert into Users (UID, Name, Act) values (1, 'Amna', 1)");
        // A head and a title made for this test let each row delete one of them without touching
        // the fixed chart. The removals name the ids 210, 90 and 1 literally, so they must stay in
        // step with these inserts.
        conn().execute("insert into AccHeads (AccHID, HeadName) values (90, 'Old head')");
        addTitle(210, 90, "Old title");
        post(210, frame::CashAccount, "40.00");
        post(frame::CashAccount, 210, "15.25");
        conn().execute(removal);

        // A range this wide takes in whatever day the postings are dated, so only the title
        // condition narrows the listing.
        const QDate from(2000, 1, 1), to(2100, 12, 31);
        db::Result r = conn().query(frame::transactionDetails(from, to, {QStringLiteral("AccTID = ?"), {210}}));
        QList<qint64> debits, credits;
        while (r.next()) {
            QCOMPARE(r.value(2).toInt(), 210);
            // The head number comes from the title's row, not from AccHeads: with the title gone
            // it is Null, but with only the head gone it is still there and just the head's name
            // is empty.
            QCOMPARE(r.value(0).isNull(), !titleShown);
            QCOMPARE(r.value(1).toString(), headShown ? QStringLiteral("Old head") : QString());
            QCOMPARE(r.value(3).toString(), titleShown ? QStringLiteral("Old title") : QString());
            QCOMPARE(r.value(10).toString(), userShown ? QStringLiteral("Amna") : QString());
            debits << db::Money::fromVariant(r.value(8)).cents();
            credits << db::Money::fromVariant(r.value(9)).cents();
        }
        // Title 210 was debited 40.00 and credited 15.25, each on its own line. The listing gives
        // the credit line first although it was posted second, so the lists depend on the
        // listing's order as well as on its amounts.
        QCOMPARE(debits, (QList<qint64>{0, 4000}));
        QCOMPARE(credits, (QList<qint64>{1525, 0}));
        // Every line of the journal is listed once, and the voucher's totals still balance.
        QCOMPARE(conn().scalar("select count(*) from QTransactionDetails").toInt(), conn().scalar("select count(*) from AccTransactions").toInt());
        // Two pairs make four lines. The distinct count catches what the plain count cannot: a
        // join that repeats one line while dropping another would still add up to four.
        QCOMPARE(conn().scalar("select count(distinct TrID) from QTransactionDetails").toInt(), 4);
        const frame::DebitCredit totals = frame::transactionTotals(from, to, {});
        // Both pairs count in full here, since no condition is given: 40.00 + 15.25 = 55.25 on
        // each side.
        QCOMPARE(totals.debit, db::Money::fromCents(5525));
        QCOMPARE(totals.credit, db::Money::fromCents(5525));
    }

    void statementsFromASmallJournal() {
        addTitle(200, frame::CapitalHead, "Owner's Capital");
        addTitle(201, frame::ExpensesHead, "Electricity");
        // Title 202 is never posted to. It must not appear in the income statement, not even with
        // 0.00.
        addTitle(202, frame::ExpensesHead, "Unused expense");
        post(frame::CashAccount, 200, "50000.00");                                  // capital brought in
        post(frame::PurchasesAccount, frame::PayableAccount, "8000.00");              // bought on credit
        post(frame::PayableAccount, frame::CashAccount, "3000.00");                   // part paid
        post(frame::CashAccount, frame::SalesAccount, "12000.75");                    // sold
        post(frame::SalesAccount, frame::CashAccount, "0.75");                         // a return
        post(frame::CashAccount, frame::LabTestsAccount, "1500.00");
        post(201, frame::CashAccount, "999.99");
        post(frame::BankAccount, frame::CashAccount, "20000.00");
        post(frame::CashAccount, frame::LabTestsAccount, "0.00");                      // a voided charge

        accounts::BalSheet();
        // Sales are 12000.75 less the 0.75 returned. The voided 0.00 charge leaves Lab Tests at
        // 1500.00 and adds no second row.
        const QMap<QString, QString> income{{"Sales/4", "12000.00"}, {"Lab Tests/4", "1500.00"}, {"Purchases/5", "8000.00"},
                                            {"Electricity/5", "999.99"}};
        QCOMPARE(incomeRows(), income);
        // Cash is 50000.00 - 3000.00 + 12000.75 - 0.75 + 1500.00 - 999.99 - 20000.00 = 39500.01,
        // and 5000.00 of the 8000.00 purchase is still owed. The profit is 13500.00 of revenue
        // less 8999.99 of expense, 4500.01. Assets of 59500.01 then equal 5000.00 + 50000.00 +
        // 4500.01.
        const QMap<QString, QString> balance{{"Cash/1", "39500.01"},        {"Bank/1", "20000.00"},
                                             {"Accounts Payable/2", "5000.00"}, {"Owner's Capital/3", "50000.00"},
                                             {"Net Profit / Loss/3", "4500.01"}};
        QCOMPARE(balanceRows(), balance);
        // The sheet balances: assets against liabilities and capital.
        QCOMPARE(total("select sum(dr) from BalanceSheet where AccHID = 1"),
                 total("select sum(cr) from BalanceSheet where AccHID = 2") + total("select sum(cr) from BalanceSheet where AccHID = 3"));

        // A second refill from an unchanged journal must replace the rows. Rows added to the old
        // ones would appear as extra "(again)" keys.
        accounts::BalSheet();
        QCOMPARE(incomeRows(), income);
        QCOMPARE(balanceRows(), balance);
    }

    // Revenue and expense are both stored as positive figures, so the loss is found by
    // subtraction: 1000.00 - 1250.50 = -250.50. The balance sheet keeps it in cr with its sign,
    // under the same title as a profit.
    void lossIsRevenueLessExpense() {
        post(frame::CashAccount, frame::DoctorFeeHead, "1000.00");
        post(frame::SalaryExpenseAccount, frame::SalaryPayableAccount, "1250.50");
        accounts::BalSheet();
        const db::Money revenue = total("select sum(drcr) from incomestmt where AccHID = 4");
        const db::Money expense = total("select sum(drcr) from incomestmt where AccHID = 5 ");
        QCOMPARE(revenue, db::Money::fromUnits(1000));
        QCOMPARE(expense, db::Money::fromCents(125050));
        QCOMPARE(expense - revenue, db::Money::fromCents(25050));
        QCOMPARE(total("select cr from BalanceSheet where account_title = 'Net Profit / Loss'"), db::Money::fromCents(-25050));
    }

    // Desk 1 refills inside a save that is not committed yet; desk 2 refills at the same time
    // and must wait, then replace desk 1's rows rather than add to them.
    void twoDesksRefillingAtOnceLeaveOneRefill() {
        addTitle(200, frame::CapitalHead, "Owner's Capital");
        post(frame::CashAccount, 200, "5000.00");
        post(frame::CashAccount, frame::SalesAccount, "1200.50");
        post(frame::PurchasesAccount, frame::CashAccount, "700.25");
        accounts::BalSheet();
        const QMap<QString, QString> income = incomeRows(), balance = balanceRows();
        // Two income rows, Sales and Purchases; three balance rows, Cash, the capital and the net
        // profit. These sizes make sure the later comparison is not between empty maps.
        QCOMPARE(income.size(), 2);
        QCOMPARE(balance.size(), 3);

        db::Connection desk1(QStringLiteral("desk1"));
        testdb::open(desk1);
        db::Transaction save(desk1);
        accounts::BalSheet(desk1);

        // Copied before the thread starts, because desk 2 opens its own connection inside its
        // thread: a Qt database connection may only be used by the thread that created it.
        const db::ConnectionSettings settings = testdb::current();
        std::atomic<bool> finished{false};
        QString failure;
        std::thread desk2([&] {
            try {
                db::Connection c(QStringLiteral("desk2"));
                c.open(settings);
                testsupport::reportWaits(c);
                accounts::BalSheet(c);
            } catch (const db::Error &e) {
                // An exception leaving a thread's function ends the whole process, so the message
                // is kept and checked after the join.
                failure = e.message();
            }
            finished = true;
        });
        const bool blocked = testsupport::waitForABlockedDesk();
        // Read before the commit. Once desk 1 commits, desk 2 may finish at any moment, and the
        // flag would no longer tell whether it had waited.
        const bool desk2WaitedForDesk1 = !finished;
        save.commit();
        // The checks come after the join because a failing QVERIFY returns at once, and destroying
        // a thread that is still joinable terminates the program.
        desk2.join();
        QVERIFY2(blocked, "the second desk never waited");
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(desk2WaitedForDesk1);
        QCOMPARE(incomeRows(), income);
        QCOMPARE(balanceRows(), balance);
    }

    // The chart screen detaches titles from sections; the login's database update adds back
    // the fixed titles only, never an attachment.
    void detachedTitleStaysDetachedAfterLogin() {
        conn().execute("delete from Account_Sections where SecID = ? and ActNo = ?", {frame::SpecialDiagnosticsSection, frame::XRayAccount});
        conn().execute("delete from AccTitles where AccTID in (?, ?)", {frame::MedicalServicesAccount, frame::TreatmentServicesAccount});
        // Must come before runDatabaseUpdate, which otherwise has no upkeep step to run.
        upkeep::install();  // the update the program's login runs
        frame::runDatabaseUpdate(conn());
        QCOMPARE(conn().scalar("select count(*) from Account_Sections where SecID = ? and ActNo = ?",
                               {frame::SpecialDiagnosticsSection, frame::XRayAccount}).toInt(), 0);
        // One title is left of the section's two: the detached one did not return, and the other
        // kept its place.
        QCOMPARE(conn().scalar("select count(*) from QAcc_Sections where SecID = ?", {frame::SpecialDiagnosticsSection}).toInt(), 1);
        QCOMPARE(conn().scalar("select count(*) from AccTitles where AccTID in (?, ?) and isFix = 1",
                               {frame::MedicalServicesAccount, frame::TreatmentServicesAccount}).toInt(), 2);
    }

    // Lines written by a direct insert may leave the empty side Null: it counts 0.
    void nullSideCountsZero_data() {
        QTest::addColumn<QString>("debit");   // "null" for Null
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("cash");    // the cash title's balance sheet figure
        QTest::newRow("credit Null") << "250.40" << "null" << "250.40";
        QTest::newRow("debit Null") << "null" << "90.10" << "-90.10";
        QTest::newRow("both Null") << "null" << "null" << "0.00";
    }
    void nullSideCountsZero() {
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        QFETCH(QString, cash);
        // Equal postings in both directions bring cash back to 0, so the figure checked is the
        // effect of the inserted line alone. If Null spread through the subtraction, 250.40 less
        // Null would be Null and the line would drop out of the sum.
        post(frame::CashAccount, frame::SalesAccount, "100.00");
        post(frame::SalesAccount, frame::CashAccount, "100.00");
        auto amount = [](const QString &a) { return a == "null" ? QVariant(QMetaType(QMetaType::Double)) : db::Money::fromString(a).toVariant(); };
        conn().execute("insert into AccTransactions (Acc_pID, AccTID, RefID, LOC, TrDate, DR, CR) values (1, ?, 0, 0, ?, ?, ?)",
                       {frame::CashAccount, QDate(2024, 5, 17), amount(debit), amount(credit)});
        accounts::BalSheet();
        const QVariant figure = conn().scalar("select dr from BalanceSheet where account_title = 'Cash'");
        // Checked apart from the amount, so that a missing or Null figure cannot pass for the 0.00
        // expected when both sides are Null.
        QVERIFY(!figure.isNull());
        QCOMPARE(db::Money::fromVariant(figure).toString(), cash);
        const QString balance = QStringLiteral("select %1 from AccTransactions where AccTID = ?")
                                    .arg(db::dialect::moneySum(conn().backend(), "DR", "CR"));
        QCOMPARE(db::Money::fromVariant(conn().scalar(balance, {frame::CashAccount})).toString(), cash);
    }

    // Amounts that binary fractions cannot hold: the sums and the filters on them are exact.
    void moneySumsAreExact_data() {
        QTest::addColumn<QStringList>("cashAmounts");  // signed: debit when positive
        QTest::addColumn<QString>("balance");
        // In doubles 0.1 + 0.2 - 0.3 leaves about 5.6e-17, and ten times 0.1 falls just short of
        // 1. Either would make a settled title look open to a "<> 0" filter.
        QTest::newRow("+0.10 +0.20 -0.30") << QStringList{"0.10", "0.20", "-0.30"} << "0.00";
        QTest::newRow("ten times 0.10 less 1") << (QStringList(10, "0.10") << "-1.00") << "0.00";
        QTest::newRow("large and small") << QStringList{"9999999999.99", "0.01", "-10000000000.00"} << "0.00";
        QTest::newRow("a cent left") << QStringList{"0.10", "0.20", "-0.29"} << "0.01";
    }
    void moneySumsAreExact() {
        QFETCH(QStringList, cashAmounts);
        QFETCH(QString, balance);
        for (const QString &a : cashAmounts) {
            const db::Money m = db::Money::fromString(a);
            // The sign decides the direction: "-0.30" becomes a posting of 0.30 that debits sales
            // and credits cash.
            if (m >= db::Money()) post(frame::CashAccount, frame::SalesAccount, a);
            else post(frame::SalesAccount, frame::CashAccount, (-m).toString());
        }
        const db::Backend b = conn().backend();
        const QString sum = db::dialect::moneySum(b, "DR", "CR");
        QCOMPARE(db::Money::fromVariant(conn().scalar(QStringLiteral("select %1 from AccTransactions where AccTID = ?").arg(sum),
                                                      {frame::CashAccount})).toString(), balance);
        // "balance <> 0": a settled title is not listed.
        const QString unsettled = QStringLiteral("select count(*) from (select AccTID from AccTransactions group by AccTID having %1 <> 0) t").arg(sum);
        // Only cash and sales have lines, and their balances mirror each other. Either both are
        // settled, or, with a cent left, cash stands at 0.01 and sales at -0.01 and both are
        // listed.
        QCOMPARE(conn().scalar(unsettled).toInt(), balance == "0.00" ? 0 : 2);
        // A sum compared with a bound amount.
        db::Money debits;
        // Only the positive amounts were debited to cash: 0.10 + 0.20 gives 0.30 for the first
        // row. The rounded sum must equal that bound value exactly for the title to be counted.
        for (const QString &a : cashAmounts)
            if (db::Money::fromString(a) > db::Money()) debits += db::Money::fromString(a);
        const QString sameDebits = QStringLiteral("select count(*) from (select AccTID from AccTransactions where AccTID = ? group by AccTID having %1 = ?) t")
                                       .arg(db::dialect::moneyRounded(b, "sum(DR)"));
        QCOMPARE(conn().scalar(sameDebits, {frame::CashAccount, debits.toVariant()}).toInt(), 1);
        accounts::BalSheet();
        QCOMPARE(db::Money::fromVariant(conn().scalar("select dr from BalanceSheet where account_title = 'Cash'")).toString(), balance);
    }

    void emptyJournalEmptiesTheStatements() {
        post(frame::CashAccount, frame::SalesAccount, "10.00");
        accounts::BalSheet();
        conn().execute("delete from AccTransactions");
        accounts::BalSheet();
        // The first refill put rows in both tables, so these zeros show that they were cleared.
        // Not even a "Net Profit / Loss" row is written for an empty journal.
        QCOMPARE(conn().scalar("select count(*) from incomestmt").toInt(), 0);
        QCOMPARE(conn().scalar("select count(*) from BalanceSheet").toInt(), 0);
    }
};

QTEST_MAIN(TestJournal)
#include "tst_journal.moc"
