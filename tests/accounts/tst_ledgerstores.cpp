// The bank and expense ledgers' model: the section titles, party numbers taken in the save,
// the delete tests, and the listings and statements over their journal lines.
#include <QTest>

#include "accounts/partyledgerstore.h"
#include "frame/printing/reportrunner.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "platform/db/connection.h"
#include "platform/ui/clock.h"
#include "frame/ledger/savecontext.h"
#include "support/atdesk.h"
#include "support/testdb.h"

using frame::StatementQuery;
using frame::EntryType;

namespace {

// Writes journal lines by raw insert or through a store's voucher, then checks what the bank and
// expense head stores read back from them. Parties go in through saveParty and loose lines through
// postLine, while column runs a statement the store built and takes one of its columns as text. Qt
// Test calls init and cleanup around each test function and each data row, so party numbers start
// again at 1 and no balance carries over. Two selections recur: a bank statement goes by the title
// of the line, whereas the test for whether a party has lines goes by the line's LOC.
db::Connection &conn() { return db::mainConnection(); }
db::Money money(const char *text) { return db::Money::fromString(QString::fromLatin1(text)); }
const QDate day(2024, 3, 5);

// Inserts one line straight into the journal, past the stores and their checks, so a test can
// write a line alone, without its balancing side, or on a title that no record backs. The amounts
// come as text and go through Money, which keeps 100.50 exact where a double might not. The line's
// order among others of its day follows the order of the calls.
void postLine(int account, qint64 party, int loc, const char *debit, const char *credit, const QDate &date = day) {
    conn().execute("insert into AccTransactions (AccTID, PerID, LOC, TrDate, Description, DR, CR, UID) values (?, ?, ?, ?, 'x', ?, ?, 1)",
                   {account, party, loc, date, money(debit).toVariant(), money(credit).toVariant()});
}

// A party saved as the master tab saves it, under the title given; -1 when refused.
qint64 saveParty(const accounts::PartyMasterStore &store, qint64 number, int account, const QVariantList &details) {
    // A number of 0 asks the store to take the next free one within the save, and any other number
    // names the record to rewrite. The details must stand in the order the store's own master
    // expects: four values for a bank, the name alone for an expense head.
    const frame::SaveOutcome<qint64> saved = store.saveParty({number, account, {}, details});
    return saved.saved() ? *saved.saved() : -1;
}

// Rows keep the order the statement gives them, so comparing the result checks the sorting as well
// as the values. The column is a position, which means that a change to the store's select list
// shifts what the tests look at.
QStringList column(const db::Statement &statement, int col) {
    QStringList values;
    db::Result r = conn().query(statement);
    while (r.next()) values << r.value(col).toString();
    return values;
}

}  // namespace

// The desk is held in an optional because it has to be built anew for each test, after the
// database, and dropped again before the next one.
class TestLedgerStores : public QObject {
    Q_OBJECT
    std::optional<testsupport::AtDesk> desk;

private slots:
    void init() {
        // The database comes first, so the desk is set up on the new one and not on what the last
        // test left.
        testdb::fresh();
        desk.emplace(QStringLiteral("DESK1"));
    }
    void cleanup() { desk.reset(); }

    // The bank section stands for one title, so its id is that title's number as text. Expense
    // heads share no single title, and their id is one space, not an empty string.
    void theBankSectionCarriesTitle130() {
        const accounts::SectionAccount bank = accounts::BankStore().sectionAccount();
        QCOMPARE(bank.id, QString::number(frame::BankAccount));
        QCOMPARE(bank.title, QStringLiteral("Bank"));
        QCOMPARE(accounts::ExpenseHeadStore().sectionAccount().id, QStringLiteral(" "));
    }

    // The next number a screen shows is a forecast and reserves nothing: both desks see 1. The
    // number that counts is taken in the save, so the first bank becomes 1 and the second, saved
    // from a desk that also showed 1, becomes 2 instead of overwriting it.
    void twoDesksSavingNewBanksGetTwoBanks() {
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        accounts::BankStore first, other(second);
        QCOMPARE(first.nextPartyNumber(), other.nextPartyNumber());   // both show 1
        QCOMPARE(saveParty(first, 0, frame::BankAccount, {"City", "11", "Hospital", "555"}), 1);
        QCOMPARE(saveParty(other, 0, frame::BankAccount, {"Union", "22", "Hospital", "556"}), 2);
        QCOMPARE(column(first.partyList(), 1), (QStringList{"City", "Union"}));
    }

    // The first save passes 0 and gets number 1; the second passes that 1 and gets it back. The
    // list then holds a single row with the new name, which shows that the second save updated the
    // record and added none.
    void aKnownNumberIsRewritten() {
        accounts::ExpenseHeadStore heads;
        QCOMPARE(saveParty(heads, 0, frame::SalaryExpenseAccount, {"Fuel"}), 1);
        QCOMPARE(saveParty(heads, 1, frame::SalaryExpenseAccount, {"Fuel and oil"}), 1);
        QCOMPARE(column(heads.partyList(), 1), QStringList{"Fuel and oil"});
    }

    // The master list: the date under the title, the page count in the footer, no count of rows.
    void theBankListPrintsItsColumnsInOrder() {
        accounts::BankStore banks;
        saveParty(banks, 0, frame::BankAccount, {"City", "11", "Hospital", "555"});
        saveParty(banks, 0, frame::BankAccount, {"Union", "22", "Trust", "556"});
        reports::ReportRequest request = banks.partyReport(day);
        request.logo = false;
        const report::Document doc = frame::RunReport(request);
        // Texts are compared exactly, so the two spaces in the title count.
        QCOMPARE(doc.texts("Label1"), QStringList{"BANK  LIST"});
        QCOMPARE(doc.texts("lblDate"), QStringList{"Date: 05-Mar-2024"});
        QCOMPARE(doc.texts("Label20"), QStringList{"Page 1 of 1"});
        QCOMPARE(doc.texts("Label4"), QStringList{"Account No."});
        // The columns follow the details as saved: name, account number, then the name the account
        // is held in. A swap of two of them in the report's statement would show here.
        QCOMPARE(doc.texts("Text2"), (QStringList{"City", "Union"}));
        QCOMPARE(doc.texts("Text3"), (QStringList{"11", "22"}));
        QCOMPARE(doc.texts("Text5"), (QStringList{"Hospital", "Trust"}));
        QVERIFY(doc.texts("Function1").isEmpty());
    }

    // What ties a bank or a head to a line is the LOC, whatever the title. A bank's line on cash
    // still counts if it lies in the bank ledger, and the same line in a general voucher does not;
    // title 999 makes the same point for heads.
    void partiesWithLinesAreKept_data() {
        QTest::addColumn<bool>("bank");
        QTest::addColumn<int>("account");
        QTest::addColumn<int>("loc");
        QTest::addColumn<bool>("kept");
        QTest::newRow("bank line on 130") << true << frame::BankAccount << frame::Loc::BankLedger << true;
        QTest::newRow("bank line on another title") << true << frame::CashAccount << frame::Loc::BankLedger << true;
        QTest::newRow("bank named outside the bank ledger") << true << frame::CashAccount << frame::Loc::GeneralVoucher << false;
        QTest::newRow("head on any title of an expense line") << false << 999 << frame::Loc::ExpensesLedger << true;
        QTest::newRow("head named outside the expense ledger") << false << 999 << frame::Loc::GeneralVoucher << false;
    }
    void partiesWithLinesAreKept() {
        QFETCH(bool, bank);
        QFETCH(int, account);
        QFETCH(int, loc);
        QFETCH(bool, kept);
        // Both stores are used through their common base, so partyHasLines is reached the way a
        // caller that knows just the base would reach it.
        std::unique_ptr<accounts::PartyMasterStore> store;
        if (bank) store = std::make_unique<accounts::BankStore>();
        else store = std::make_unique<accounts::ExpenseHeadStore>();
        // The database is new, so the party saved here is number 1 in either table, and the line
        // posted below names it by the number the save returned.
        const qint64 party = bank ? saveParty(*store, 0, frame::BankAccount, {"City", "11", "Hospital", "555"})
                                  : saveParty(*store, 0, frame::SalaryExpenseAccount, {"Fuel"});
        postLine(account, party, loc, "10", "0");
        QCOMPARE(store->partyHasLines(party), kept);
    }

    // Party 0 stands for all banks. With all types the balance runs 0 - 1500 = -1500, then + 1000
    // = -500, then + 300 = -200, and a negative one prints in brackets. A type filter drops lines
    // before the balance is run, so deposits give 1000 and 1300, not the balances those lines have
    // in the full statement.
    void statementFilters_data() {
        QTest::addColumn<qint64>("party");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("balances");
        QTest::newRow("all") << qint64(0) << int(EntryType::All) << QStringList{"[-1500]", "[-500]", "[-200]"};
        QTest::newRow("deposits") << qint64(0) << int(EntryType::Debits) << QStringList{"1000", "1300"};
        QTest::newRow("withdrawals") << qint64(0) << int(EntryType::Credits) << QStringList{"[-1500]"};
        QTest::newRow("one bank") << qint64(2) << int(EntryType::All) << QStringList{"300"};
    }
    void statementFilters() {
        QFETCH(qint64, party);
        QFETCH(int, type);
        QFETCH(QStringList, balances);
        postLine(frame::BankAccount, 1, frame::Loc::BankLedger, "0", "1500");
        postLine(frame::BankAccount, 1, frame::Loc::BankLedger, "1000", "0");
        postLine(frame::CashAccount, 0, frame::Loc::BankLedger, "0", "1000");   // the against line: not on 130
        postLine(frame::BankAccount, 2, frame::Loc::BankLedger, "300", "0");
        // Nothing is brought forward from before the period: were this line counted as an opening
        // balance, the first balance would be -501 and not -1500.
        postLine(frame::BankAccount, 1, frame::Loc::BankLedger, "999", "0", day.addYears(-1));   // outside the period
        const StatementQuery query{day.addDays(-3), day, party, QString(), EntryType(type)};
        accounts::BankStore bank;
        // The report's statement is run directly, without laying out a page; its column 5 is the
        // balance as it will be printed. The screen's list must have as many rows as the report.
        const reports::ReportRequest report = bank.statementReport(query, day);
        QCOMPARE(column(report.statement, 5), balances);
        QCOMPARE(column(bank.statementList(query), 0).size(), balances.size());
    }

    // The lines read once for the tab are the listed ones turned round, with the totals the
    // server sums.
    void statementLinesAreTheListedOnes_data() {
        QTest::addColumn<qint64>("party");
        QTest::addColumn<int>("type");
        QTest::newRow("all") << qint64(0) << int(EntryType::All);
        QTest::newRow("deposits") << qint64(0) << int(EntryType::Debits);
        QTest::newRow("withdrawals") << qint64(0) << int(EntryType::Credits);
        QTest::newRow("one bank") << qint64(1) << int(EntryType::All);
    }
    // Fetches the lines in one read and holds them against two other queries: the list, for the
    // rows and their order, and the totals. With all banks and all types the debits are 1000.10 +
    // 300.05 = 1300.15 and the credits 1500.25 + 0.35 = 1500.60, so a sum that lost the hundredths
    // would differ.
    void statementLinesAreTheListedOnes() {
        QFETCH(qint64, party);
        QFETCH(int, type);
        postLine(frame::BankAccount, 1, frame::Loc::BankLedger, "0", "1500.25");
        postLine(frame::BankAccount, 1, frame::Loc::BankLedger, "1000.10", "0");
        postLine(frame::CashAccount, 0, frame::Loc::BankLedger, "0", "1000");
        postLine(frame::BankAccount, 2, frame::Loc::BankLedger, "300.05", "0");
        // Posted later but dated a day earlier, so order of entry and order of date disagree here
        // and the two reads have to settle it alike.
        postLine(frame::BankAccount, 1, frame::Loc::BankLedger, "0", "0.35", day.addDays(-1));
        postLine(frame::BankAccount, 1, frame::Loc::BankLedger, "999", "0", day.addYears(-1));
        const StatementQuery query{day.addDays(-3), day, party, QStringLiteral("1      City"), EntryType(type)};
        accounts::BankStore bank;
        const frame::StatementLines read = bank.statementLines(query);
        // Without this, two empty reads would agree and the test would prove nothing.
        QVERIFY(!read.lines.rows.isEmpty());
        QCOMPARE(read.query, query);
        QStringList readIds;
        // Prepending reverses the rows, since the one read returns them in the opposite order to
        // the list.
        for (const QVariantList &line : read.lines.rows) readIds.prepend(line.at(0).toString());
        QCOMPARE(readIds, column(bank.statementList(query), 0));
        const frame::DebitCredit summed = bank.statementTotals(query);
        QCOMPARE(read.totals.debit, summed.debit);
        QCOMPARE(read.totals.credit, summed.credit);
    }

    // The running balance adds the exact amounts and is rounded only as printed: the last
    // balance of a statement is its footer's debits less its credits, in whole units, however
    // many halves its lines carry.
    void theLastBalanceIsTheFootersDifference_data() {
        // After 5500 the two halves give 5600.50, printed 5601, and 5701.00, printed 5701.
        // Rounding each line first would add 101 twice and end on 5702, one more than the footer's
        // 6201 - 500.
        QTest::addColumn<qint64>("party");
        QTest::addColumn<QStringList>("balances");
        QTest::newRow("every bank") << qint64(0) << QStringList{"5000", "4500", "5500", "5601", "5701"};
        QTest::newRow("one bank: the cheques on no bank are not its") << qint64(1) << QStringList{"5000", "4500"};
    }
    void theLastBalanceIsTheFootersDifference() {
        QFETCH(qint64, party);
        QFETCH(QStringList, balances);
        postLine(frame::BankAccount, 1, frame::Loc::BankLedger, "5000", "0");
        postLine(frame::BankAccount, 1, frame::Loc::BankLedger, "0", "500");
        postLine(frame::BankAccount, 2, frame::Loc::BankLedger, "1000", "0");
        // These lie outside the bank ledger's LOC and still belong in the statement of all banks,
        // because they are on the bank title. They name party 0, so a statement of bank 1 leaves
        // them out.
        postLine(frame::BankAccount, 0, frame::Loc::GeneralVoucher, "100.50", "0");   // two cheques on no bank
        postLine(frame::BankAccount, 0, frame::Loc::GeneralVoucher, "100.50", "0");
        accounts::BankStore bank;
        const StatementQuery query{day, day, party, QString(), EntryType::All};
        const QStringList printed = column(bank.statementReport(query, day).statement, 5);
        QCOMPARE(printed, balances);
        const frame::DebitCredit footer = bank.statementTotals(query);
        QCOMPARE(printed.last(), frame::wholeUnits(footer.debit - footer.credit));
    }

    // Each voucher debits the head and credits cash by the same amount, so the balance goes 300,
    // 0, 120, 0; a zero prints in brackets too. The cash lines appear because the statement of all
    // heads takes both sides of the voucher, unlike the bank statement, which leaves out its
    // against lines.
    void theExpenseStatementReturnsToNoughtAfterEachVoucher() {
        accounts::ExpenseHeadStore heads;
        const int expense = frame::SalaryExpenseAccount;
        conn().execute("insert into ExpHead (EHD, AccTID, HName) values (1, ?, 'Fuel')", {expense});
        for (const char *amount : {"300", "120"})
            heads.postVoucher({{expense, {}, 1, "fuel", money(amount), {}}, {frame::CashAccount, {}, 0, "cash", {}, money(amount)}},
                              frame::SaveContext::fromSession());
        const QDate today = ui::Clock::today();   // the voucher's date
        const StatementQuery all{today, today, 0, QString(), EntryType::All};
        QCOMPARE(column(heads.statementReport(all, today).statement, 5), (QStringList{"300", "[0]", "120", "[0]"}));
        // The cash lines name party 0, so asking for head 1 leaves just the two fuel lines.
        const StatementQuery one{today, today, 1, QStringLiteral("1      Fuel"), EntryType::All};
        const reports::ReportRequest report = heads.statementReport(one, today);
        QCOMPARE(column(report.statement, 2), (QStringList{"fuel", "fuel"}));
        QCOMPARE(report.captions.value("Label11"), QStringLiteral("ExpHead : 1      Fuel"));
        const QString date = today.toString(QStringLiteral("dd/MM/yyyy"));
        // The place marker stands twice in the text, and one call to arg fills both, as the period
        // starts and ends on the same day.
        QCOMPARE(report.captions.value("Label15"), QStringLiteral("From : %1   To :%1,   Type : All Type Transactions").arg(date));
        // Party 0 again takes all heads: 300 + 120 on either side.
        const frame::DebitCredit totals = heads.detailTotals(today, today, 0);
        QCOMPARE(frame::wholeUnits(totals.debit), QStringLiteral("420"));
        QCOMPARE(frame::wholeUnits(totals.credit), QStringLiteral("420"));
    }
};

// QTEST_MAIN can give the run a GUI application object, where the guiless form gives a core
// application alone.
QTEST_MAIN(TestLedgerStores)
#include "tst_ledgerstores.moc"
