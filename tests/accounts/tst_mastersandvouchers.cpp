// A voucher and the delete of a record it names (a title, a bank, an expense head) at two desks
// at once take turns on the record's row: the delete waits for the voucher and then counts its
// lines, or the voucher waits for the delete and finds the record gone. Never a voucher on a
// record that is no more.
#include <QTest>

#include "accounts/chartstore.h"
#include "accounts/partyledgerstore.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/voucherposting.h"
#include "platform/db/connection.h"
#include "support/atdesk.h"
#include "support/deskrace.h"
#include "support/postings.h"
#include "support/testdb.h"

namespace {

// Races a voucher against the delete of the record it names, over two connections, and checks that
// whichever starts second waits and then sees what the first one did. addMasters puts in one
// record of each kind, postNaming and removeMaster are the two sides of the race, and
// theyTakeTurns runs them in both orders. Afterwards stored and the journal's postings must agree
// with the winner: the record and both voucher lines, or neither. The outcomes travel out of the
// race in optionals, which also show whether each side ran to its end.
db::Connection &conn() { return db::mainConnection(); }

enum class Master { Title, Bank, ExpenseHead };

constexpr int Repairs = 502;
// Bank and expense head deletes take their refusal from the caller, so this text is the one
// expected back from them; the title's delete brings its own.
const frame::Refusal InUse{{}, QStringLiteral("in use"), QStringLiteral("Delete")};

// Title 502 "Repairs", bank 1 "City", expense head 2 "Stationery".
void addMasters() {
    // The records are inserted with fixed numbers, not saved through the stores, because the
    // vouchers, the deletes and the expected messages below all name them by these numbers.
    conn().execute("insert into AccTitles (AccTID, AccHID, account_title, account_type, isFix) values (?, ?, 'Repairs', '.', 0)",
                   {Repairs, frame::ExpensesHead});
    conn().execute("insert into Bank (BSNO, Name, AccNo, ByName, Contact, AccTID) values (1, 'City', '11', 'H', '5', ?)", {frame::BankAccount});
    conn().execute("insert into ExpHead (EHD, AccTID, HName) values (2, ?, 'Stationery')", {frame::SalaryExpenseAccount});
}

// A voucher of 100 naming the record, as its screen posts it, at the desk given.
frame::SaveOutcome<frame::PostedVoucher> postNaming(Master master, db::Connection &desk) {
    const db::Money amount = db::Money::fromUnits(100);
    const frame::VoucherLine cash{frame::CashAccount, QStringLiteral("Cash"), 0, QStringLiteral("cash"), {}, amount};
    const frame::SaveContext context = frame::SaveContext::fromSession();
    switch (master) {
    case Master::Title:
        // A title is named by the line's account, with party 0, and goes through the general
        // posting with its location given. A bank or a head is named by the party number, on a
        // title that stays, and goes through its own store.
        return frame::postVoucher({{{Repairs, QStringLiteral("Repairs"), 0, QStringLiteral("repairs"), amount, {}}, cash}, {.location = frame::Loc::GeneralVoucher}},
                                  context, desk);
    case Master::Bank:
        return accounts::BankStore(desk).postVoucher({{frame::BankAccount, QStringLiteral("Bank"), 1, QStringLiteral("in"), amount, {}, QStringLiteral("City")}, cash},
                                                     context);
    case Master::ExpenseHead:
        return accounts::ExpenseHeadStore(desk).postVoucher(
            {{frame::SalaryExpenseAccount, QStringLiteral("Salary Expense"), 2, QStringLiteral("paper"), amount, {}, QStringLiteral("Stationery")}, cash}, context);
    }
    return {};
}

// Runs on the connection given, so the same delete can play the first desk or the second. The
// numbers match those from addMasters: 502, 1 and 2.
frame::MasterRemoval removeMaster(Master master, db::Connection &desk) {
    switch (master) {
    case Master::Title: return accounts::ChartStore(desk).deleteTitle(Repairs, frame::Shown::typedAlone());
    case Master::Bank: return accounts::BankStore(desk).deleteParty(1, InUse, frame::Shown::typedAlone());
    case Master::ExpenseHead: return accounts::ExpenseHeadStore(desk).deleteParty(2, InUse, frame::Shown::typedAlone());
    }
    return {};
}

// Counts the record on the main connection once the race is over, giving 1 if it was kept and 0 if
// it was deleted.
int stored(Master master) {
    switch (master) {
    case Master::Title: return conn().scalar("select count(*) from AccTitles where AccTID = ?", {Repairs}).toInt();
    case Master::Bank: return conn().scalar("select count(*) from Bank where BSNO = 1").toInt();
    case Master::ExpenseHead: return conn().scalar("select count(*) from ExpHead where EHD = 2").toInt();
    }
    // A value outside the enum gives -1, which matches neither expected count and so cannot pass
    // for a deleted record.
    return -1;
}

}  // namespace

class TestMastersAndVouchers : public QObject {
    Q_OBJECT
    std::optional<testsupport::AtDesk> desk;

private slots:
    void init() {
        testdb::fresh();
        desk.emplace(QStringLiteral("DESK1"));
        // Comes after the database is made new, as the fixed numbers need tables that do not hold
        // them yet.
        addMasters();
    }
    void cleanup() { desk.reset(); }

    // Each kind of record has two rows, one for either order. Just one of the two texts is filled
    // in a row, because the side that went first is not refused. The kind is carried as an int,
    // since the enum is not registered as a Qt metatype, and is cast back in the test.
    void theyTakeTurns_data() {
        QTest::addColumn<int>("master");
        QTest::addColumn<bool>("deleteFirst");
        QTest::addColumn<QString>("inUse");      // the delete's refusal when the voucher went first
        QTest::addColumn<QString>("gone");       // the voucher's refusal when the delete went first
        const QString title = accounts::TitleInUseText;
        QTest::newRow("title: the delete waits") << int(Master::Title) << false << title << QString();
        QTest::newRow("title: the voucher waits") << int(Master::Title) << true << QString()
                                                  << "Account title 502 Repairs does not exist: another desk deleted it. Nothing was saved.";
        QTest::newRow("bank: the delete waits") << int(Master::Bank) << false << InUse.text << QString();
        QTest::newRow("bank: the voucher waits") << int(Master::Bank) << true << QString()
                                                 << "Bank 1 City does not exist: another desk deleted it. Nothing was saved.";
        QTest::newRow("expense head: the delete waits") << int(Master::ExpenseHead) << false << InUse.text << QString();
        QTest::newRow("expense head: the voucher waits") << int(Master::ExpenseHead) << true << QString()
                                                         << "Expense head 2 Stationery does not exist: another desk deleted it. Nothing was saved.";
    }
    void theyTakeTurns() {
        QFETCH(int, master);
        QFETCH(bool, deleteFirst);
        QFETCH(QString, inUse);
        QFETCH(QString, gone);
        const Master m = Master(master);
        std::optional<frame::MasterRemoval> removal;
        std::optional<frame::SaveOutcome<frame::PostedVoucher>> posted;
        // The first action runs on the main connection and the second on the one the race hands
        // it. Both lambdas capture by reference, so the results land in the optionals above.
        const bool blocked = deleteFirst ? testsupport::raceTwoDesks([&] { removal = removeMaster(m, conn()); },
                                                                     [&](db::Connection &second) { posted = postNaming(m, second); })
                                         : testsupport::raceTwoDesks([&] { posted = postNaming(m, conn()); },
                                                                     [&](db::Connection &second) { removal = removeMaster(m, second); });
        // The final state alone would look the same had the two simply run one after the other;
        // the wait is what shows that they met on the record's row.
        QVERIFY2(blocked, "the second desk never waited for the first");
        QVERIFY(removal && posted);
        if (deleteFirst) {
            QVERIFY(removal->removed);
            QVERIFY(posted->isRefused());
            QCOMPARE(posted->refusal()->text, gone);
            QCOMPARE(posted->refusal()->line, 0);
            QCOMPARE(stored(m), 0);
            // A refused voucher leaves nothing behind, not even its cash line, whose own title
            // still exists.
            QCOMPARE(testsupport::postings({"AccTID"}), QStringList());
        } else {
            QVERIFY(posted->isSaved());
            QVERIFY(!removal->removed);
            // The refusal is tested before it is read, as it is optional and a delete could in
            // principle report no removal without a reason.
            QVERIFY(removal->refusal);
            QCOMPARE(removal->refusal->text, inUse);
            QCOMPARE(stored(m), 1);
            // Both lines of the voucher stand, the record's and cash, and the record they name is
            // still there.
            QCOMPARE(testsupport::postings({"AccTID"}).size(), 2);
        }
    }
};

QTEST_GUILESS_MAIN(TestMastersAndVouchers)
#include "tst_mastersandvouchers.moc"
