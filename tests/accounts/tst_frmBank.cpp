// The bank and expenses ledgers driven by control name: the master's refusals and numbers,
// the vouchers' journal lines, the delete tests, and the printed statement.
#include <QTest>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "accounts/accountsscreen.h"
#include "accounts/screens/frmBank.h"
#include "accounts/screens/frmExpenses.h"
#include "accounts/chartstore.h"
#include "accounts/partyledgerstore.h"
#include "frame/ledger/savecontext.h"
#include "frame/core/session.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/voucherentry.h"
#include "platform/db/connection.h"
#include "platform/report/preview.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "staff/payrollposting.h"
#include "support/allmodules.h"
#include "support/journalline.h"
#include "support/meanwhile.h"
#include "support/numberboxcases.h"
#include "support/otherdesk.h"
#include "support/postings.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/textrows.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// The main connection stands for the desk under test: seeding and checks go through it. Whatever
// another desk does in these tests runs on a connection of its own, so its changes reach a screen
// only when the screen reads the database again.
db::Connection &conn() { return db::mainConnection(); }

// The rights open() grants when a test names none. A test about a refused right passes a shorter
// list, as aTypedExistingCodeNeedsTheEditRight does by leaving out AccountsEdit.
const QList<Right> everything{Right::AccountsView, Right::AccountsSave, Right::AccountsEdit, Right::AccountsDelete, Right::AccountsReport};

// A list entry is the number, six spaces and the name, such as "1      City". The spaces are part
// of the searched prefix, so party 1 does not match an entry for 10. When nothing matches,
// findText gives -1 and the list is left with no selection, which shows up in the caller's later
// checks and not here.
void selectParty(QWidget *screen, const char *list, qint64 number) {
    auto *combo = child<QComboBox>(screen, QString::fromLatin1(list));
    combo->setCurrentIndex(combo->findText(QString::number(number) + QStringLiteral("      "), Qt::MatchStartsWith));
}

// Turns the next voucher line into the against line: Option5 first, then the head, then the title
// under it. The search is for the bare digits without the trailing spaces, so the first entry that
// begins with them is taken; pass numbers that do not begin an earlier entry's number.
void chooseAgainst(QWidget *screen, int head, int title) {
    click(screen, "Option5");
    auto *heads = child<QComboBox>(screen, "Combo4");
    heads->setCurrentIndex(heads->findText(QString::number(head), Qt::MatchStartsWith));
    auto *titles = child<QComboBox>(screen, "Combo5");
    titles->setCurrentIndex(titles->findText(QString::number(title), Qt::MatchStartsWith));
}

// Types into one box only and leaves the other as it stands. The choice is made on the text, not
// the value: the side without an amount must be written exactly "0". For example amounts(w, "0",
// "300") fills txtCR with 300.
void amounts(QWidget *screen, const QString &debit, const QString &credit) {
    if (debit != QLatin1String("0")) type(screen, "txtDR", debit);
    else type(screen, "txtCR", credit);
}

// The journal's columns a bank or expense voucher writes.
const QString Today = testsupport::Workstation::defaultMoment().date().toString(Qt::ISODate);
// posted() fills its cells in this same order. Adding or moving a column here means changing
// posted() too, or the comparisons with postings() fail on every line.
const QStringList JournalColumns{"AccTID", "PerID", "LOC", "RNDT", "DR", "CR", "Description", "RefID", "RSNO", "UID", "TrDate"};

// One line on a title, as another desk's posting writes it, on the workstation's day.
void postLine(int title, qint64 party, int location, const char *debit, const char *credit, db::Connection &desk = conn()) {
    // The fields not set below keep their defaults. The line is made without the ledger screen, so
    // a test can put lines in the journal without a voucher being typed.
    frame::TransactionParams line;
    line.AccTD = title;
    line.PrD = party;
    line.LC = location;
    line.Dsc = QStringLiteral("posted elsewhere");
    line.DrM = db::Money::fromString(QString::fromLatin1(debit));
    line.CrM = db::Money::fromString(QString::fromLatin1(credit));
    line.UD = 3;
    testsupport::insertJournalLine(line, desk);
}

// A voucher typed on the ledger, not yet saved: the party's line debited with the amount, and
// cash credited against it.
void typePartyAgainstCash(QWidget *ledger, qint64 party, const QString &amount) {
    // The party's line goes in first and cash second, which is the order the expected journal
    // lines are written in. Saving is left to the caller, so that a test can change the database
    // between typing and CmdSave. The party must already be in Combo1.
    selectParty(ledger, "Combo1", party);
    click(ledger, "Option4");
    amounts(ledger, amount, "0");
    click(ledger, "cmd_add");
    chooseAgainst(ledger, frame::AssetsHead, frame::CashAccount);
    amounts(ledger, "0", amount);
    click(ledger, "cmd_add");
}

// What the statement gives, each row's cells joined by "|".
QStringList rowsOf(const char *sql) { return testsupport::textRows(db::Statement{QString::fromLatin1(sql), {}}); }

// A voucher line as postings() shows it, posted by user 3 on the workstation's day.
QString posted(int title, qint64 party, int location, const QString &token, const QString &dr, const QString &cr, const QString &text) {
    // The two zeros fill RefID and RSNO, the 3 fills UID and Today fills TrDate. The token is
    // passed in because each save makes its own; a test reads it back from the journal before
    // comparing.
    return testsupport::posted({title, party, location, token, dr, cr, text, 0, 0, 3, Today});
}

}  // namespace

// Runs the bank and expenses screens through the same tests. The two share their control names, so
// the helpers work on a plain QWidget and a "bank" column picks the seeding, the table and the
// expected texts. A typical test seeds the database, opens a screen, drives its controls, lets
// another desk interfere through a second connection, and then compares the last message, the
// stored rows and the boxes. Each data row starts from a fresh database and a new workstation, so
// no row depends on another.
class TestLedgerScreens : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    // Opens a screen on the current workstation with the given rights. The caller owns the result
    // as a local, so the screen is destroyed when the test returns, before cleanup() takes the
    // workstation away.
    template <typename T>
    std::unique_ptr<T> open(const QList<Right> &rights = everything) {
        return accountstest::openAs<T>(*m_ws, rights);
    }

    // A bank saved through the master tab.
    static void saveBank(QWidget *bank, const QString &name) {
        // Text1 is left alone: the bank is saved under whatever number the box holds, the one
        // offered or one the test typed before. Nothing is checked here, so a caller expecting a
        // refusal can use it as well.
        type(bank, "Text2", name);
        type(bank, "Text3", "1234");
        type(bank, "Text4", "Hospital");
        type(bank, "Text11", "555");
        click(bank, "Command1");
    }

    // The bank ledger with bank 1 "City" saved on its master tab, or the expenses ledger with
    // these heads under the expense section's title 138.
    std::unique_ptr<QWidget> openWithParties(bool bank, const QList<QPair<int, QString>> &heads = {{1, QStringLiteral("Fuel")}}) {
        // The bank goes in through the open screen, while the heads are inserted before the screen
        // opens, so that it finds them when it first reads its lists. The heads argument has no
        // effect for a bank.
        if (bank) {
            auto ledger = open<accounts::frmBank>();
            saveBank(ledger.get(), "City");
            return ledger;
        }
        // The section row ties the expenses ledger to its title, and each head carries the same
        // title.
        conn().execute("insert into Account_Sections (SecID, ActNo) values (?, ?)", {frame::ExpensesLedgerSection, frame::SalaryExpenseAccount});
        for (const auto &[number, name] : heads)
            conn().execute("insert into ExpHead (EHD, AccTID, HName) values (?, ?, ?)", {number, frame::SalaryExpenseAccount, name});
        return open<accounts::frmExpenses>();
    }

    // The ledger's master as another desk's screen keeps it.
    static std::unique_ptr<accounts::PartyMasterStore> masterAt(bool bank, db::Connection &desk) {
        // Both stores are handed back as the base type, so one test body can save, delete or post
        // for either kind of party. The store works on the connection given, and so its writes do
        // not pass through the screen under test.
        if (bank) return std::make_unique<accounts::BankStore>(desk);
        return std::make_unique<accounts::ExpenseHeadStore>(desk);
    }

    // An expense voucher typed on head 2 Stationery, its against line on title 502 Repairs, not
    // yet added.
    std::unique_ptr<QWidget> stationeryAgainstRepairs() {
        // Title 502 is inserted before the screen opens so that the against lists can offer it.
        conn().execute("insert into AccTitles (AccTID, AccHID, account_title, account_type, isFix) values (502, ?, 'Repairs', '.', 0)",
                       {frame::ExpensesHead});
        // Fuel is there so that head 2 is not the only one: once Stationery is deleted the list
        // still has an entry, and a pick that merely fell back to the first would be noticed.
        std::unique_ptr<QWidget> ledger = openWithParties(false, {{1, QStringLiteral("Fuel")}, {2, QStringLiteral("Stationery")}});
        selectParty(ledger.get(), "Combo1", 2);
        click(ledger.get(), "Option4");
        // The party is credited here, so the against line has to be a debit of 300 to balance it.
        // Callers finish the voucher with amounts("300", "0") and cmd_add.
        amounts(ledger.get(), "0", "300");
        click(ledger.get(), "cmd_add");
        chooseAgainst(ledger.get(), frame::ExpensesHead, 502);
        return ledger;
    }

    // The master tab as the number-box cases drive it, on the party numbered `held` and those below.
    testsupport::NumberBoxDesk partyDesk(QWidget *ledger, bool bank, const QString &held) {
        // Packs the screen's actions as callbacks, so that the shared number-box checks need not
        // know which ledger they drive. The callbacks keep the bare ledger pointer; the screen
        // must therefore stay alive for as long as the returned desk is used.
        return {.screen = ledger,
                .box = "Text1",
                .ui = &m_ws->ui,
                .held = held,
                .clear = [ledger] { click(ledger, "Command2"); },
                .load = [ledger](const QString &number) {
                    auto *parties = child<frame::FlexGrid>(ledger, "GRDS");
                    // Row 0 holds the headings, so the search starts at 1. The number stands in
                    // column 1, and the double click is emitted as a signal because that is how
                    // the screen loads a party from its grid. A number not in the grid loads
                    // nothing.
                    for (int row = 1; row < parties->Rows(); ++row) {
                        if (parties->TextMatrix(row, 1) != number) continue;
                        parties->setRow(row);
                        emit parties->cellDoubleClicked(row, 1);
                    }
                },
                .remove = [ledger] { click(ledger, "Command3"); },
                .save = [ledger, bank](const QString &name) {
                    if (bank) return saveBank(ledger, name);
                    type(ledger, "Text2", name);
                    click(ledger, "Command1");
                },
                .elsewhere = [bank](const QString &number, const QString &name) {
                    // QCOMPARE and QVERIFY return from the function they stand in, which here is
                    // the lambda. A failure is recorded and the test fails, but the steps after
                    // the callback still run.
                    testsupport::atOtherDesk([&](db::Connection &desk) {
                        const std::unique_ptr<accounts::PartyMasterStore> master = masterAt(bank, desk);
                        const accounts::SectionAccount account = master->sectionAccount();
                        const QVariantList details = bank ? QVariantList{name, "99", "Hospital", "777"} : QVariantList{name};
                        // Proves that the number handed in is the one this store would give out
                        // next, so that the other desk takes the very number the screen may be
                        // offering.
                        QCOMPARE(master->nextPartyNumber(), number.toLongLong());
                        QVERIFY(master->saveParty({number.toLongLong(), account.id.toInt(), account.title, details, {}, true}).isSaved());
                    });
                },
                .deleteElsewhere = [bank](const QString &number) {
                    QVERIFY(testsupport::atOtherDesk(
                        [&](db::Connection &desk) { return masterAt(bank, desk)->deleteParty(number.toLongLong(), {}, frame::Shown::typedAlone()).removed; }));
                },
                .stored = [bank] {
                    // Ordered by number so the rows compare as a fixed list, each one like
                    // "1|City".
                    return testsupport::textRows({bank ? "select BSNO, Name from Bank order by BSNO" : "select EHD, HName from ExpHead order by EHD", {}});
                },
                .question = bank ? QStringLiteral("do you want to delete the selected Bank?") : QStringLiteral("do you want to delete the selected Exp Head?"),
                .keptSays = bank ? QStringLiteral("Enter a valid Bank  please") : QStringLiteral("Enter a valid ExpHead  please")};
    }

private slots:
    // Qt Test calls this before each test function and before each of its data rows. The database
    // is renewed first, so that the workstation starts on the fresh one.
    void init() {
        testdb::fresh();
        m_ws.emplace(QStringLiteral("DESK1"));
    }
    // Runs after a failed test too, so a failure does not leave its workstation, messages or
    // queued answers to the next row.
    void cleanup() { m_ws.reset(); }

    // The expenses screen has two rows because the menu and the launcher reach it by different
    // commands.
    void theEntriesOpenTheScreens_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("screen");
        QTest::newRow("menu: general voucher") << "mnuJV" << "frmJV";
        QTest::newRow("menu: bank accounts") << "mnuBank" << "frmBank";
        QTest::newRow("menu: expenses") << "mnuExpense" << "frmExpenses";
        QTest::newRow("launcher: expenses") << "WanButton12" << "frmExpenses";
    }
    // Goes through the command table and the main window instead of open(), so it covers the path
    // from a menu entry to a child screen.
    void theEntriesOpenTheScreens() {
        QFETCH(QString, command);
        QFETCH(QString, screen);
        // The modules have to be registered before runCommand, and user 3 has to be stored and
        // signed in with the rights the screens ask for.
        testsupport::registerAllModules();
        testsupport::seedUser(3, "amina", everything);
        m_ws->actAs(3, everything);
        frame::runCommand(command);
        QWidget *opened = m_ws->main()->childScreen(screen);
        // A null screen means the command was refused or unknown; the last message is printed with
        // the failure to show why.
        QVERIFY2(opened, qPrintable(m_ws->ui.lastMessage()));
        // Finding lv_tr inside the child shows that the screen built its controls, not just an
        // empty window.
        QVERIFY(opened->findChild<QWidget *>(QStringLiteral("lv_tr")));
    }

    // Empties the five boxes and then fills them one at a time. Each Save must complain about the
    // first box still empty, so the messages also prove the order of the checks.
    void bankMasterRefusals() {
        auto bank = open<accounts::frmBank>();
        // Runs parallel to the refusals below: entry i of one belongs to entry i of the other. The
        // message alone does not tell the boxes apart, as four of them share one text, so the
        // title is compared too.
        const QStringList boxes{"Text1", "Text2", "Text3", "Text4", "Text11"};
        const QList<QPair<QString, QString>> refusals{{"Enter the Box please", "SNO"},
                                                      {"Enter the Box please", "Name"},
                                                      {"Enter the Box please", "Ac/No"},
                                                      {"Enter the by Name please", "By Name?"},
                                                      {"Enter the Box please", "Contact"}};
        for (const QString &box : boxes) child<QLineEdit>(bank.get(), box)->clear();
        for (int i = 0; i < boxes.size(); ++i) {
            click(bank.get(), "Command1");
            QCOMPARE(m_ws->ui.lastMessage(), refusals[i].first);
            QCOMPARE(m_ws->ui.messages.last().title, refusals[i].second);
            // Filling the box just refused moves the next Save on to the next one: round 0 is
            // refused for Text1 with the title "SNO", round 1 for Text2 with "Name", and so on to
            // Text11.
            child<QLineEdit>(bank.get(), boxes[i])->setText("1");
        }
        // All five boxes now hold "1", so this Save goes through. The count of exactly one bank
        // also shows that none of the five refused Saves wrote a row.
        click(bank.get(), "Command1");
        QCOMPARE(conn().scalar("select count(*) from Bank").toInt(), 1);

        // Text12 holds the number of the section's title. Without it a party has no account to be
        // kept under, so Save refuses with a message of its own.
        child<QLineEdit>(bank.get(), "Text12")->clear();
        click(bank.get(), "Command1");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Account head is not available. Please enter correct account head."));
    }

    // The rights allow saving but not editing. The first Save makes bank 1 and is allowed; the
    // second one finds number 1 already stored, which makes it an edit.
    void aTypedExistingCodeNeedsTheEditRight() {
        auto bank = open<accounts::frmBank>({Right::AccountsView, Right::AccountsSave});
        saveBank(bank.get(), "City");
        // Clear first, so that the 1 below comes from typing and not from a bank loaded into the
        // boxes.
        click(bank.get(), "Command2");
        type(bank.get(), "Text1", "1");
        saveBank(bank.get(), "Renamed");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("You do not have the rights to edit in this Section."));
        QCOMPARE(conn().scalar("select Name from Bank where BSNO = 1").toString(), QStringLiteral("City"));
    }

    // The expected text carries the party as the list shows it: number, six spaces, name. The
    // wording is the credit one, as the debit box holds 0; with a debit of 500 the same details
    // read "debited", as aBankVoucherAndItsStatement shows.
    void addWithNothingLeavesTheDefaultDetails_data() {
        QTest::addColumn<bool>("bank");
        QTest::addColumn<QString>("details");
        QTest::newRow("bank") << true << "Bank Account Credited  (1      City )";
        QTest::newRow("expense head") << false << "Expense Account Credited  (4      Fuel )";
    }
    // Adding a line without an amount is refused, yet the details are already written into Text6
    // and stay there for the user to go on with.
    void addWithNothingLeavesTheDefaultDetails() {
        QFETCH(bool, bank);
        QFETCH(QString, details);
        // The head is numbered 4, so the details cannot come out right just by showing 1 or the
        // row's position. For the bank the list is not used and the party is 1.
        const std::unique_ptr<QWidget> ledger = openWithParties(bank, {{4, QStringLiteral("Fuel")}});
        selectParty(ledger.get(), "Combo1", bank ? 1 : 4);
        click(ledger.get(), "Option4");
        type(ledger.get(), "txtDR", "0");
        click(ledger.get(), "cmd_add");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Please enter valid values of Debit and Credit"));
        QCOMPARE(child<QLineEdit>(ledger.get(), "Text6")->text(), details);
    }

    // Follows one voucher the whole way: master, typed lines, journal, total on the screen and
    // printed statement.
    void aBankVoucherAndItsStatement() {
        auto bank = open<accounts::frmBank>();
        saveBank(bank.get(), "City");
        typePartyAgainstCash(bank.get(), 1, "500");
        click(bank.get(), "CmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Transaction Saved."));
        // The token is made when the voucher is saved, so it cannot be written down beforehand. It
        // is read from one line and then expected on both, which proves that the two lines were
        // posted under the same token.
        const QString token = conn().scalar("select min(RNDT) from AccTransactions").toString();
        QCOMPARE(token.size(), 20);
        QCOMPARE(testsupport::postings(JournalColumns),
                 QStringList({posted(frame::BankAccount, 1, frame::Loc::BankLedger, token, "500.00", "0.00", "Bank Account debited (1      City )"),
                              posted(frame::CashAccount, 0, frame::Loc::BankLedger, token, "0.00", "500.00",
                                     "Account is Credit against the Bank Account (1      City )")}));
        // The label gives the voucher's debit total without decimals, while the journal lines
        // above show 500.00.
        QCOMPARE(child<QLabel>(bank.get(), "Label8")->text(), QStringLiteral("500"));

        // Page 3 of the tabs is the statement, with its own party list Combo3.
        child<QTabWidget>(bank.get(), "SST")->setCurrentIndex(3);
        selectParty(bank.get(), "Combo3", 1);
        click(bank.get(), "Command13");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptBankStat"));
        QVERIFY(preview);
        const report::Document &printed = preview->document();
        const QStringList page = printed.pageTexts(0);
        // contains() looks for a whole printed text, not part of one, so each heading must stand
        // on the page exactly as written here.
        for (const char *heading : {"BANK ACCOUNT DETAILS", "NBR", "Date", "Details", "Dr", "Cr", "Balance", "User", "Bank : 1      City"})
            QVERIFY2(page.contains(QString::fromLatin1(heading)), heading);
        // Text6 is the running balance, one text for each line printed. The only line of bank 1 is
        // the 500 debit; the cash line is not part of its statement.
        QCOMPARE(printed.texts("Text6"), QStringList{"500"});
    }

    // The print writes the lines the list read, unless lines came since or the criteria changed:
    // a voucher posted after the list, or a period other than the one listed, is printed as it
    // stands in the journal.
    void theStatementPrintsTheJournalAsItStands_data() {
        QTest::addColumn<bool>("postAfterList");
        QTest::addColumn<bool>("otherPeriod");
        QTest::addColumn<QStringList>("balances");
        QTest::newRow("as listed") << false << false << QStringList{"500"};
        // The balance runs on from line to line: 500 after the first deposit, then 500 + 70 = 570.
        QTest::newRow("a voucher posted after the list") << true << false << QStringList{"500", "570"};
        // The period is set to begin one day after it ends. No line can fall in it, so a print
        // that still used the list would show 500 where none is expected.
        QTest::newRow("the period changed after the list") << false << true << QStringList{};
    }
    // Lists the statement once, changes at most one thing, and prints without listing again.
    // Whatever the paper shows beyond the list must therefore come from the print's own look at
    // the journal or the criteria.
    void theStatementPrintsTheJournalAsItStands() {
        QFETCH(bool, postAfterList);
        QFETCH(bool, otherPeriod);
        QFETCH(QStringList, balances);
        auto bank = open<accounts::frmBank>();
        saveBank(bank.get(), "City");
        // Reset comes before typing because a saved voucher leaves CmdSave disabled until
        // cmd_Reset, as anExpenseVoucherPostsOnceEvenAfterClear shows. The message is checked for
        // each deposit, so a deposit that failed to post is not mistaken for a wrong print.
        const auto postDeposit = [&](const QString &amount) {
            click(bank.get(), "cmd_Reset");
            typePartyAgainstCash(bank.get(), 1, amount);
            click(bank.get(), "CmdSave");
            QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Transaction Saved."));
        };
        postDeposit("500");
        child<QTabWidget>(bank.get(), "SST")->setCurrentIndex(3);
        selectParty(bank.get(), "Combo3", 1);
        // The heading row and one line: the list is filled by picking the party, and cash credited
        // against it is not listed.
        QCOMPARE(child<frame::FlexGrid>(bank.get(), "MSR")->Rows(), 2);
        if (postAfterList) postDeposit("70");
        // Only the date is changed. Nothing is clicked to list again, so the grid still holds the
        // line of the old period when the print starts.
        if (otherPeriod) child<QDateEdit>(bank.get(), "DT1")->setDate(child<QDateEdit>(bank.get(), "DT2")->date().addDays(1));
        click(bank.get(), "Command13");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptBankStat"));
        QVERIFY(preview);
        QCOMPARE(preview->document().texts("Text6"), balances);
    }

    // A print reads the journal when it prints: a line another desk posted after the list is on
    // the paper, on the bank's statement and on the expense head's alike.
    void aPrintHoldsWhatAnotherDeskPostedAfterTheList_data() {
        QTest::addColumn<bool>("bank");
        QTest::newRow("bank statement") << true;
        QTest::newRow("expense statement") << false;
    }
    // The first line is in the journal before the screen opens and is listed; the second comes in
    // through another connection while the list is showing. This screen gets no sign of it before
    // the print.
    void aPrintHoldsWhatAnotherDeskPostedAfterTheList() {
        QFETCH(bool, bank);
        // The title and location decide which ledger a line belongs to, so both have to go with
        // the kind of party.
        const int title = bank ? frame::BankAccount : frame::SalaryExpenseAccount;
        const int location = bank ? frame::Loc::BankLedger : frame::Loc::ExpensesLedger;
        if (bank) {
            conn().execute("insert into Bank (BSNO, Name, AccNo, ByName, Contact, AccTID) values (1, 'Allied', '11', 'Hospital', '555', ?)", {title});
        } else {
            conn().execute("insert into Account_Sections (SecID, ActNo) values (?, ?)", {frame::ExpensesLedgerSection, title});
            conn().execute("insert into ExpHead (EHD, AccTID, HName) values (1, ?, 'Fuel')", {title});
        }
        postLine(title, 1, location, "5000", "0");
        std::unique_ptr<QWidget> ledger;
        if (bank) ledger = open<accounts::frmBank>();
        else ledger = open<accounts::frmExpenses>();
        child<QTabWidget>(ledger.get(), "SST")->setCurrentIndex(3);
        selectParty(ledger.get(), "Combo3", 1);
        click(ledger.get(), "Command12");
        // Heading and the one line posted so far. This fixes what the list knew, so the second
        // printed line can only come from the print.
        QCOMPARE(child<frame::FlexGrid>(ledger.get(), "MSR")->Rows(), 2);
        // A second named connection to the test database, kept open until the end of the test,
        // plays the other desk. Its line is stored by its own session and not by the screen's.
        db::Connection otherDesk(QStringLiteral("other desk"));
        testdb::open(otherDesk);
        postLine(title, 1, location, "0", "500", otherDesk);
        click(ledger.get(), "Command13");
        report::PreviewWindow *preview = report::previewWindow(bank ? QStringLiteral("rptBankStat") : QStringLiteral("rptExp"));
        QVERIFY(preview);
        // Balances after each line: 5000, then 5000 - 500 = 4500. The credits checked next are
        // 0.00 and 500.00, which shows that the second line was printed in its proper column.
        QCOMPARE(preview->document().texts("Text6"), (QStringList{"5000", "4500"}));
        QCOMPARE(preview->document().texts("Text5"), (QStringList{"0.00", "500.00"}));
    }

    // A bank's listing holds that bank's lines: its lines on the bank title and the other line
    // of each pair posted against one of them. Employee 2 shares Metro's number and employee 1
    // Allied's; an advance to employee 2 paid from Allied and a salary to employee 1 paid from
    // Metro are listed with the bank that paid them, never with the bank of the same number.
    void aBanksListingHoldsItsOwnLines_data() {
        // The number 0 stands for every bank. Titles are expected newest first, the reverse of the
        // order in which the body posts.
        QTest::addColumn<int>("bank");
        QTest::addColumn<QStringList>("titles");   // newest first
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("printedDebit");
        const QString bank = QString::number(frame::BankAccount);
        const QString advances = QString::number(frame::StaffAdvanceAccount), salaries = QString::number(frame::SalaryPayableAccount);
        // Allied's debits are its 5000 and the advance of 3000, together 8000; its credits are 500
        // and the 3000 paid out, together 3500. The newest line is the bank's, as the advance
        // posts its own title before the bank.
        QTest::newRow("Allied") << 1 << QStringList{bank, advances, bank, bank} << "8000" << "3500" << "8,000.00";
        // Metro's debits are 1000, 500 and the salary of 700, together 2200; the credit is the 700
        // paid out. Here the salary title is the newest line, since that payment posts the bank
        // first.
        QTest::newRow("Metro") << 2 << QStringList{salaries, bank, bank, bank} << "2200" << "700" << "2,200.00";
        // The sums of the two rows above: 8000 + 2200 = 10200 and 3500 + 700 = 4200, over four
        // lines each. The labels show plain figures, the paper has thousands separators and two
        // decimals.
        QTest::newRow("every bank") << 0 << QStringList{salaries, bank, bank, advances, bank, bank, bank, bank} << "10200" << "4200" << "10,200.00";
    }
    // Posts a mix of deposits, withdrawals and staff payments in a fixed order, then checks that
    // the list, the totals and the paper agree on which lines belong to the chosen bank.
    void aBanksListingHoldsItsOwnLines() {
        QFETCH(int, bank);
        QFETCH(QStringList, titles);
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        QFETCH(QString, printedDebit);
        conn().execute("insert into Bank (BSNO, Name, AccNo, ByName, Contact, AccTID) values (1, 'Allied', '11', 'H', '5', ?), (2, 'Metro', '22', 'H', '6', ?)",
                       {frame::BankAccount, frame::BankAccount});
        // The ledger opens before the lines are posted, so the listing must read them when
        // Command7 is clicked.
        auto ledger = open<accounts::frmBank>();
        postLine(frame::BankAccount, 1, frame::Loc::BankLedger, "5000", "0");
        // The cash lines are posted one by one, not as part of a voucher, and are expected in none
        // of the listings. They are here to be left out.
        postLine(frame::CashAccount, 0, frame::Loc::BankLedger, "0", "5000");
        postLine(frame::BankAccount, 2, frame::Loc::BankLedger, "1000", "0");
        postLine(frame::CashAccount, 0, frame::Loc::BankLedger, "0", "1000");
        postLine(frame::BankAccount, 1, frame::Loc::BankLedger, "0", "500");
        postLine(frame::BankAccount, 2, frame::Loc::BankLedger, "500", "0");
        const frame::SaveContext desk = frame::SaveContext::fromSession();
        // The employee's number comes before the bank's in both calls: employee 2 from bank 1
        // here, employee 1 from bank 2 below. The numbers are crossed on purpose, so a listing
        // that matched by number alone would put both payments under the wrong bank.
        staff::PostAdvancePayment(true, db::Money::fromUnits(3000), 2, 1, desk, conn());
        staff::PostSalaryPayment(staff::PayrollEntry::SalaryPaymentBank, db::Money::fromUnits(700), 1, QStringLiteral("Nov-2026"), 2, desk, conn());
        child<QTabWidget>(ledger.get(), "SST")->setCurrentIndex(2);
        auto *parties = child<QComboBox>(ledger.get(), "Combo2");
        if (bank == 0) parties->setCurrentIndex(0);   // the blank entry: every bank
        else selectParty(ledger.get(), "Combo2", bank);
        click(ledger.get(), "Command7");
        auto *grid = child<frame::FlexGrid>(ledger.get(), "MSTrD");
        QStringList listed;
        // Column 3 holds the title's number, and row 0 is the heading.
        for (int row = 1; row < grid->Rows(); ++row) listed << grid->TextMatrix(row, 3);
        QCOMPARE(listed, titles);
        QCOMPARE(child<QLabel>(ledger.get(), "Label8")->text(), debit);
        QCOMPARE(child<QLabel>(ledger.get(), "Label9")->text(), credit);
        click(ledger.get(), "Cmd_Rep");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptTranDetails"));
        QVERIFY(preview);
        // Function1 is the printed debit total. Text2 is printed once for each line, so counting
        // it compares the number of lines on paper with the number listed.
        QCOMPARE(preview->document().texts("Function1"), QStringList{printedDebit});
        QCOMPARE(preview->document().texts("Text2").size(), titles.size());
    }

    // Delete on the master names the ledger's party in its refusals and in its question.
    void deleteNamesTheLedgersParty_data() {
        // The texts differ between message and title and between the two ledgers, "Exp Head" in
        // one place and "ExpHead" in another, so each is spelled out instead of being built from a
        // name.
        QTest::addColumn<bool>("bank");
        QTest::addColumn<QString>("attached");
        QTest::addColumn<QString>("attachedTitle");
        QTest::addColumn<QString>("invalid");
        QTest::addColumn<QString>("invalidTitle");
        QTest::addColumn<QString>("question");
        QTest::newRow("bank") << true << "Bank Can not be deleted. Some records are attached to the Bank." << "Bank"
                              << "Enter a valid Bank  please" << "Bank" << "do you want to delete the selected Bank?";
        QTest::newRow("expense head") << false << "Exp Head Can not be deleted. Some records are attached to the Exp Head."
                                      << "Exp Head" << "Enter a valid ExpHead  please" << "ExpHead"
                                      << "do you want to delete the selected Exp Head?";
    }
    // Takes Delete through three states in turn: a party with journal lines, a number that is no
    // number, and a party free to go but with the question answered No.
    void deleteNamesTheLedgersParty() {
        QFETCH(bool, bank);
        QFETCH(QString, attached);
        QFETCH(QString, attachedTitle);
        QFETCH(QString, invalid);
        QFETCH(QString, invalidTitle);
        QFETCH(QString, question);
        std::unique_ptr<QWidget> ledger;
        qint64 party = 1;
        const char *parties = "select count(*) from Bank";
        if (bank) {
            ledger = open<accounts::frmBank>();
            saveBank(ledger.get(), "City");
            // One bare journal line is enough to attach the party; no voucher needs to be typed
            // for it.
            conn().execute("insert into AccTransactions (AccTID, PerID, LOC, DR, CR) values (?, 1, ?, 10, 0)", {frame::BankAccount, frame::Loc::BankLedger});
        } else {
            // Number 4 is used for the head, so a screen that took the first party instead of the
            // typed number would not pass.
            party = 4;
            parties = "select count(*) from ExpHead";
            conn().execute("insert into ExpHead (EHD, AccTID, HName) values (4, ?, 'Fuel')", {frame::SalaryExpenseAccount});
            conn().execute("insert into AccTransactions (AccTID, PerID, LOC, DR, CR) values (?, 4, ?, 10, 0)",
                           {frame::SalaryExpenseAccount, frame::Loc::ExpensesLedger});
            ledger = open<accounts::frmExpenses>();
        }
        type(ledger.get(), "Text1", QString::number(party));
        click(ledger.get(), "Command3");
        QCOMPARE(m_ws->ui.lastMessage(), attached);
        QCOMPARE(m_ws->ui.messages.last().title, attachedTitle);
        type(ledger.get(), "Text1", "x");
        click(ledger.get(), "Command3");
        QCOMPARE(m_ws->ui.lastMessage(), invalid);
        QCOMPARE(m_ws->ui.messages.last().title, invalidTitle);

        // With the journal empty nothing is attached any more, so Delete now gets as far as
        // asking.
        conn().execute("delete from AccTransactions");
        type(ledger.get(), "Text1", QString::number(party));
        // The answer is queued before the click, since the question is asked while the click is
        // still being handled.
        m_ws->ui.answers << ui::Answer::No;
        click(ledger.get(), "Command3");
        QCOMPARE(m_ws->ui.questions.last().text, question);
        // Answered No, the party must still be stored.
        QCOMPARE(conn().scalar(QString::fromLatin1(parties)).toInt(), 1);
    }

    // The bank or expense head a voucher names, deleted on the master tab of another desk while
    // the voucher was typed: nothing is posted, the refusal names it, its line is the one Remove
    // takes, and no list of the screen offers it any more.
    void aVoucherNamingAPartyDeletedMeanwhileIsRefused_data() {
        QTest::addColumn<bool>("bank");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("bank") << true << "Bank 1 City does not exist: another desk deleted it. Nothing was saved.";
        QTest::newRow("expense head") << false << "Expense head 2 Stationery does not exist: another desk deleted it. Nothing was saved.";
    }
    // The party is deleted after both lines are typed and before Save, which is the moment the
    // screen's lists are out of date.
    void aVoucherNamingAPartyDeletedMeanwhileIsRefused() {
        QFETCH(bool, bank);
        QFETCH(QString, refusal);
        // The expense case uses head 2, so that head 1 stays behind and the lists are not simply
        // empty afterwards.
        const qint64 party = bank ? 1 : 2;
        const std::unique_ptr<QWidget> ledger = openWithParties(bank, {{1, QStringLiteral("Fuel")}, {2, QStringLiteral("Stationery")}});
        typePartyAgainstCash(ledger.get(), party, "300");
        QVERIFY(testsupport::atOtherDesk([&](db::Connection &desk) { return masterAt(bank, desk)->deleteParty(party, {}, frame::Shown::typedAlone()); }).removed);

        click(ledger.get(), "CmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), refusal);
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Accounts"));
        // Not even the cash line may be there: a voucher is posted whole or not at all, as half of
        // it would leave the journal unbalanced.
        QCOMPARE(testsupport::postings(JournalColumns), QStringList());
        // The number with its six spaces, so that the search means this party and not one whose
        // number only begins with the same digit.
        const QString entry = QString::number(party) + QStringLiteral("      ");
        for (const char *list : {"Combo1", "Combo2", "Combo3"})
            QVERIFY2(child<QComboBox>(ledger.get(), QString::fromLatin1(list))->findText(entry, Qt::MatchStartsWith) < 0, list);
        auto *parties = child<frame::FlexGrid>(ledger.get(), "GRDS");
        for (int row = 1; row < parties->Rows(); ++row) QVERIFY(parties->TextMatrix(row, 1) != QString::number(party));
        // The voucher is still open after the refusal and can be saved once it is put right,
        // unlike one already posted.
        QVERIFY(child<QPushButton>(ledger.get(), "CmdSave")->isEnabled());
        // No line is picked by the test. Remove takes the line the refusal left selected, the
        // party's, and the cash line is what remains.
        click(ledger.get(), "cmd_Remove");
        auto *typed = ledger->findChild<frame::VoucherEntry *>();
        QCOMPARE(typed->lineCount(), 1);
        QCOMPARE(typed->lines().first().account, frame::CashAccount);
    }

    // The title of the against line or the party deleted meanwhile: the lists offered again
    // leave it out, and what they still offer stays picked, so that the next line names what
    // this one did.
    void aVoucherRefusedKeepsThePicksStillOffered_data() {
        QTest::addColumn<bool>("titleGone");   // else the party
        QTest::addColumn<QString>("refusal");
        QTest::newRow("the title gone") << true << "Account title 502 Repairs does not exist: another desk deleted it. Nothing was saved.";
        QTest::newRow("the party gone") << false << "Expense head 2 Stationery does not exist: another desk deleted it. Nothing was saved.";
    }
    // Both rows use one voucher and delete one of the two things it names. Each then checks that
    // the deleted one has left its list and that the other is still picked.
    void aVoucherRefusedKeepsThePicksStillOffered() {
        QFETCH(bool, titleGone);
        QFETCH(QString, refusal);
        const std::unique_ptr<QWidget> ledger = stationeryAgainstRepairs();
        // If 502 were the first entry, a list refilled with its first entry picked would look the
        // same as one that kept the pick.
        QVERIFY(child<QComboBox>(ledger.get(), "Combo5")->currentIndex() > 0);   // not the first the list offers
        // Completes the voucher: 300 debited to title 502 against the 300 credited to head 2.
        amounts(ledger.get(), "300", "0");
        click(ledger.get(), "cmd_add");
        QVERIFY(testsupport::atOtherDesk([&](db::Connection &desk) {
                    return titleGone ? accounts::ChartStore(desk).deleteTitle(502, frame::Shown::typedAlone()) : accounts::ExpenseHeadStore(desk).deleteParty(2, {}, frame::Shown::typedAlone());
                }).removed);

        click(ledger.get(), "CmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), refusal);
        auto *party = child<QComboBox>(ledger.get(), "Combo1");
        auto *title = child<QComboBox>(ledger.get(), "Combo5");
        // Only the pick that survives can be compared; for the one deleted the test is that its
        // entry is gone. The head in Combo4 is untouched in both rows and must stay picked.
        if (titleGone) QCOMPARE(frame::ComboCode(party->currentText()), 2);
        else QVERIFY(party->findText("2      ", Qt::MatchStartsWith) < 0);
        QCOMPARE(frame::ComboCode(child<QComboBox>(ledger.get(), "Combo4")->currentText()), frame::ExpensesHead);
        if (titleGone) QVERIFY(title->findText("502      ", Qt::MatchStartsWith) < 0);
        else QCOMPARE(frame::ComboCode(title->currentText()), 502);
    }

    // The title of the against line or the party deleted at another desk and another made under
    // its number while the voucher was typed: the voucher is refused naming both and posts
    // nothing. Both only renamed, it is posted on the title and party the lists showed.
    void aVoucherLandsOnlyOnTheTitleAndPartyItsListsShowed_data() {
        QTest::addColumn<QStringList>("meanwhile");
        QTest::addColumn<QString>("refusal");  // empty: posted
        // Deleting and inserting under the same number leaves a row that exists but is another
        // title. A check that only asked whether 502 exists would let the voucher through.
        QTest::newRow("the title made anew") << QStringList{"delete from AccTitles where AccTID = 502",
                                                            "insert into AccTitles (AccTID, AccHID, account_title, account_type, isFix) values (502, 5, 'Rent', '.', 0)"}
                                             << "Account title 502 Repairs was deleted at another desk; 502 is now Rent. Nothing was saved.";
        QTest::newRow("the head made anew") << QStringList{"delete from ExpHead where EHD = 2", "insert into ExpHead (EHD, AccTID, HName) values (2, 138, 'Rent')"}
                                            << "Expense head 2 Stationery was deleted at another desk; 2 is now Rent. Nothing was saved.";
        // The numbers still mean the same title and head, only under new names, so this row
        // expects the voucher to be posted.
        QTest::newRow("both renamed") << QStringList{"update AccTitles set account_title = 'Repairs and upkeep' where AccTID = 502",
                                                     "update ExpHead set HName = 'Stationery and print' where EHD = 2"}
                                      << QString();
    }
    // The change is made in plain SQL on another connection after the voucher is fully typed, so
    // the screen still shows the old names when Save is clicked.
    void aVoucherLandsOnlyOnTheTitleAndPartyItsListsShowed() {
        QFETCH(QStringList, meanwhile);
        QFETCH(QString, refusal);
        const std::unique_ptr<QWidget> ledger = stationeryAgainstRepairs();
        amounts(ledger.get(), "300", "0");
        click(ledger.get(), "cmd_add");
        testsupport::atOtherDesk([&](db::Connection &desk) {
            for (const QString &sql : meanwhile) desk.execute(sql);
        });

        click(ledger.get(), "CmdSave");
        const int lines = conn().scalar("select count(*) from AccTransactions").toInt();
        // An empty refusal marks the row that posts. Its two lines are looked up by number, 502
        // with the debit and head 2 with the credit, as the names have changed by now.
        if (refusal.isEmpty()) {
            QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Transaction Saved."));
            QCOMPARE(conn().scalar("select count(*) from AccTransactions where AccTID = 502 and DR = 300").toInt(), 1);
            QCOMPARE(conn().scalar("select count(*) from AccTransactions where PerID = 2 and CR = 300").toInt(), 1);
            return;
        }
        QCOMPARE(m_ws->ui.lastMessage(), refusal);
        QCOMPARE(lines, 0);
    }

    // A bank or head loaded from the master's grid, one box typed over; meanwhile another desk
    // renamed it or deleted it. The save refuses, naming what changed, and shows the party as
    // stored (or a cleared master): the rename is not undone, the deleted party not made again.
    void aPartyChangedOrDeletedMeanwhileIsNotWrittenOver_data() {
        QTest::addColumn<bool>("bank");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("shownName");
        // Ends the two refusals after a rename. After a delete there is nothing stored to show, so
        // those rows end otherwise and expect an empty name box.
        const QString again = QStringLiteral(" It is shown as stored now: repeat the changes.");
        QTest::newRow("bank renamed") << true << false << "Bank 1 City was changed at another desk since it was shown (Name:)." + again << "City Bank";
        QTest::newRow("bank deleted") << true << true << "Bank 1 City was deleted at another desk since it was shown. Nothing was saved." << "";
        QTest::newRow("head renamed") << false << false << "Expense head 1 Fuel was changed at another desk since it was shown (Head Name:)." + again
                                      << "City Bank";
        QTest::newRow("head deleted") << false << true << "Expense head 1 Fuel was deleted at another desk since it was shown. Nothing was saved." << "";
    }
    // Loading from the grid fixes what the user was shown. The other desk then changes the stored
    // party, and Save must compare the two before it writes.
    void aPartyChangedOrDeletedMeanwhileIsNotWrittenOver() {
        QFETCH(bool, bank);
        QFETCH(bool, deleted);
        QFETCH(QString, refusal);
        QFETCH(QString, shownName);
        const int title = bank ? frame::BankAccount : frame::SalaryExpenseAccount;
        const std::unique_ptr<QWidget> ledger = openWithParties(bank);
        auto *parties = child<frame::FlexGrid>(ledger.get(), "GRDS");
        parties->setRow(1);
        emit parties->cellDoubleClicked(1, 1);
        QCOMPARE(child<QLineEdit>(ledger.get(), "Text1")->text(), QStringLiteral("1"));
        // For the bank the user changes the contact while the other desk changes the name. The
        // save is refused even though the two touched different boxes; for the head both touched
        // the name.
        type(ledger.get(), bank ? "Text11" : "Text2", bank ? "777" : "Fuel and oil");
        testsupport::atOtherDesk([&](db::Connection &desk) {
            const std::unique_ptr<accounts::PartyMasterStore> master = masterAt(bank, desk);
            // The rename keeps the bank's other details as saveBank wrote them, so the name is the
            // only difference and the only box the refusal may list.
            if (deleted) QVERIFY(master->deleteParty(1, {}, frame::Shown::typedAlone()).removed);
            else QVERIFY(master->saveParty({1, title, {}, bank ? QVariantList{"City Bank", "1234", "Hospital", "555"} : QVariantList{"City Bank"}}).isSaved());
        });

        click(ledger.get(), "Command1");
        QCOMPARE(m_ws->ui.lastMessage(), refusal);
        // The head's name is selected twice so that both queries give two columns and one
        // comparison serves both.
        const char *stored = bank ? "select Name, Contact from Bank" : "select HName, HName from ExpHead";
        db::Result r = conn().query(QString::fromLatin1(stored));
        // A row must be found exactly when the party was not deleted; a Save that made the deleted
        // party again would fail here.
        QCOMPARE(r.next(), !deleted);
        // For the bank the contact is still 555, so the 777 typed on this screen was not written
        // either.
        if (!deleted) QCOMPARE(r.value(0).toString() + u'|' + r.value(1).toString(), bank ? QStringLiteral("City Bank|555") : QStringLiteral("City Bank|City Bank"));
        QCOMPARE(child<QLineEdit>(ledger.get(), "Text2")->text(), shownName);
    }

    // Party 2 loaded from the master's grid and deleted on this screen: Save with the boxes as
    // they stand makes it anew, as a Save makes any party whose number none has; the delete was
    // this desk's own, not another desk's.
    void aPartyDeletedHereIsMadeAnewBySave_data() {
        QTest::addColumn<bool>("bank");
        QTest::addColumn<QString>("name");
        QTest::newRow("bank") << true << "Spare Bank";
        QTest::newRow("expense head") << false << "Spare Fund";
    }
    // Save after the screen's own delete must be quiet and complete: no message, the same number
    // and the same details as before.
    void aPartyDeletedHereIsMadeAnewBySave() {
        QFETCH(bool, bank);
        QFETCH(QString, name);
        const std::unique_ptr<QWidget> ledger = openWithParties(bank, {{1, QStringLiteral("Fuel")}, {2, name}});
        // openWithParties makes only bank 1, so the second is saved here after Clear has offered
        // its number.
        if (bank) {
            click(ledger.get(), "Command2");
            saveBank(ledger.get(), name);
        }
        const char *stored = bank ? "select Name, AccNo, ByName, Contact from Bank where BSNO = 2" : "select HName, AccTID from ExpHead where EHD = 2";
        // Taken before the delete, as the measure for the party made anew: every detail must come
        // back, not just the name.
        const QStringList before = rowsOf(stored);
        QCOMPARE(before.size(), 1);
        auto *parties = child<frame::FlexGrid>(ledger.get(), "GRDS");
        parties->setRow(2);
        emit parties->cellDoubleClicked(2, 1);
        QCOMPARE(child<QLineEdit>(ledger.get(), "Text1")->text(), QStringLiteral("2"));
        m_ws->ui.answers << ui::Answer::Yes;
        click(ledger.get(), "Command3");
        QCOMPARE(rowsOf(stored), QStringList());

        // Drops the messages so far, including the delete's question, so that any message found
        // below comes from the Save.
        m_ws->ui.clear();
        click(ledger.get(), "Command1");
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(rowsOf(stored), before);
        QCOMPARE(child<QLineEdit>(ledger.get(), "Text1")->text(), QStringLiteral("2"));
    }

    // Clear offered the next number; another desk saved a party under it meanwhile. The party
    // typed here is a new one: it takes the number after, and the code box shows it.
    void aNewPartyTakesTheNextNumberWhenAnotherDeskTookTheOffered_data() {
        QTest::addColumn<bool>("bank");
        QTest::newRow("bank") << true;
        QTest::newRow("expense head") << false;
    }
    // The number offered is only a suggestion until Save. With the box not touched by the user,
    // the store may give another number without asking.
    void aNewPartyTakesTheNextNumberWhenAnotherDeskTookTheOffered() {
        QFETCH(bool, bank);
        const std::unique_ptr<QWidget> ledger = openWithParties(bank);
        // After saving City the bank's boxes still hold it, so Clear is needed for the next
        // number; the expenses screen opens with 2 already offered.
        if (bank) click(ledger.get(), "Command2");
        QCOMPARE(child<QLineEdit>(ledger.get(), "Text1")->text(), QStringLiteral("2"));
        const int title = bank ? frame::BankAccount : frame::SalaryExpenseAccount;
        const QVariantList details = bank ? QVariantList{"Metro", "99", "Hospital", "777"} : QVariantList{"Metro"};
        // A party saved with number 0 is given the next free one, and saved() returns it. That it
        // is 2 proves that the other desk took the number offered here.
        QCOMPARE(testsupport::atOtherDesk([&](db::Connection &desk) { return *masterAt(bank, desk)->saveParty({0, title, {}, details}).saved(); }), 2);

        if (bank) {
            // Neither branch types into Text1, for a typed number would name the party stored
            // under it instead of making a new one.
            saveBank(ledger.get(), "Spare Bank");
        } else {
            type(ledger.get(), "Text2", "Spare Fund");
            click(ledger.get(), "Command1");
        }
        // The box follows the number really given, 3, and Metro keeps 2 with its own name.
        QCOMPARE(child<QLineEdit>(ledger.get(), "Text1")->text(), QStringLiteral("3"));
        const char *names = bank ? "select BSNO, Name from Bank order by BSNO" : "select EHD, HName from ExpHead order by EHD";
        QCOMPARE(rowsOf(names),
                 (QStringList{bank ? "1|City" : "1|Fuel", "2|Metro", bank ? "3|Spare Bank" : "3|Spare Fund"}));
    }

    // The party's ledger lines were posted while its section held title 502; the section was
    // moved to another title since. The delete still counts them: refused, and the party stays.
    void aPartysLinesCountWhateverTitleItsSectionHoldsNow_data() {
        QTest::addColumn<bool>("bank");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("bank") << true << "Bank Can not be deleted. Some records are attached to the Bank.";
        QTest::newRow("expense head") << false << "Exp Head Can not be deleted. Some records are attached to the Exp Head.";
    }
    // The voucher is posted under 502, then the section goes back to its usual title. A delete
    // that counted only lines on the section's present title would find none and remove a party
    // that has lines.
    void aPartysLinesCountWhateverTitleItsSectionHoldsNow() {
        QFETCH(bool, bank);
        QFETCH(QString, refusal);
        const int section = bank ? frame::BankLedgerSection : frame::ExpensesLedgerSection;
        conn().execute("insert into AccTitles (AccTID, AccHID, account_title, account_type, isFix) values (502, ?, 'Metro Account', '.', 0)",
                       {frame::AssetsHead});
        // Deleted and inserted again, so that it works whether or not the fresh database already
        // has a row for the section.
        conn().execute("delete from Account_Sections where SecID = ?", {section});
        conn().execute("insert into Account_Sections (SecID, ActNo) values (?, 502)", {section});
        std::unique_ptr<QWidget> ledger;
        if (bank) {
            ledger = open<accounts::frmBank>();
            saveBank(ledger.get(), "City");
        } else {
            conn().execute("insert into ExpHead (EHD, AccTID, HName) values (1, 502, 'Fuel')");
            ledger = open<accounts::frmExpenses>();
        }
        QCOMPARE(child<QLineEdit>(ledger.get(), "Text12")->text(), QStringLiteral("502"));
        typePartyAgainstCash(ledger.get(), 1, "300");
        click(ledger.get(), "CmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Transaction Saved."));
        // Makes sure that the line really stands on 502; without it the refusal at the end would
        // prove nothing about moved sections.
        QCOMPARE(conn().scalar("select count(*) from AccTransactions where AccTID = 502 and PerID = 1").toInt(), 1);
        testsupport::atOtherDesk([&](db::Connection &desk) {
            desk.execute("delete from Account_Sections where SecID = ?", {section});
            desk.execute("insert into Account_Sections (SecID, ActNo) values (?, ?)", {section, bank ? frame::BankAccount : frame::SalaryExpenseAccount});
        });

        type(ledger.get(), "Text1", "1");
        // Yes is queued so that, should the question be asked, the delete goes ahead; the party
        // may be kept only because of its lines.
        m_ws->ui.answers << ui::Answer::Yes;
        click(ledger.get(), "Command3");
        QCOMPARE(m_ws->ui.lastMessage(), refusal);
        QCOMPARE(conn().scalar(bank ? "select count(*) from Bank" : "select count(*) from ExpHead").toInt(), 1);
    }

    // The section's title deleted at another desk while the first head under it was typed: the
    // save refuses naming the title, keeps what was typed and shows the section without a title,
    // so the next Save asks for one instead of being refused again.
    void aPartySavedUnderATitleDeletedMeanwhileKeepsWhatWasTyped() {
        conn().execute("insert into AccTitles (AccTID, AccHID, account_title, account_type, isFix) values (502, ?, 'Repairs', '.', 0)",
                       {frame::ExpensesHead});
        conn().execute("insert into Account_Sections (SecID, ActNo) values (?, 502)", {frame::ExpensesLedgerSection});
        // Opened after the section was tied to 502, so that the screen shows this title and will
        // save under it.
        auto expenses = open<accounts::frmExpenses>();
        QCOMPARE(child<QLineEdit>(expenses.get(), "Text12")->text(), QStringLiteral("502"));
        type(expenses.get(), "Text2", "Plumbing");
        QVERIFY(testsupport::atOtherDesk([](db::Connection &desk) { return accounts::ChartStore(desk).deleteTitle(502, frame::Shown::typedAlone()); }).removed);

        click(expenses.get(), "Command1");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Account title 502 Repairs does not exist: another desk deleted it. Nothing was saved."));
        // Nothing was stored, and Text2 still holds the name, so the user need not type it again.
        QCOMPARE(conn().scalar("select count(*) from ExpHead").toInt(), 0);
        QCOMPARE(child<QLineEdit>(expenses.get(), "Text2")->text(), QStringLiteral("Plumbing"));
        // The empty title box is what leads the next Save to ask for an account head, where the
        // old number would bring the same refusal again.
        QVERIFY(child<QLineEdit>(expenses.get(), "Text12")->text().trimmed().isEmpty());
        click(expenses.get(), "Command1");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Account head is not available. Please enter correct account head."));
    }

    // The code box names the party under it when the user typed it, even the number Clear
    // offered; offered, or freed by this screen's delete, it names none: Delete removes nothing
    // another desk saved under it, Save makes a new party under the next number.
    void theNumberBoxNamesWhatTheUserTyped_data() {
        // The order of the two entries matters: the test reads the row's screen index and takes 0
        // for the bank.
        testsupport::addNumberBoxRows({{.name = "bank", .typedSaves = true}, {.name = "expense head", .typedSaves = true}});
    }
    // The cases themselves are in checkNumberBox; here the database is only brought to the state a
    // case starts from, and the desk is handed over.
    void theNumberBoxNamesWhatTheUserTyped() {
        QFETCH(int, screen);
        QFETCH(testsupport::BoxHeld, held);
        const bool bank = screen == 0;
        // Party 2 too where the screen's own delete frees it.
        const bool second = testsupport::startsStored(held);
        // When party 2 starts out stored, the heads get it before the screen opens, while the bank
        // needs a second save through the screen. Otherwise 2 is merely the number offered next.
        QList<QPair<int, QString>> heads{{1, QStringLiteral("Fuel")}};
        if (second) heads.append({2, QStringLiteral("Stationery")});
        const std::unique_ptr<QWidget> ledger = openWithParties(bank, heads);
        if (bank && second) {
            click(ledger.get(), "Command2");
            saveBank(ledger.get(), "Savings");
        }
        testsupport::checkNumberBox(partyDesk(ledger.get(), bank, QStringLiteral("2")));
    }

    // Head 1 stored, Clear offers 2; the user of assistive technology puts 1 in "Hd ID:" and a new
    // name beside it through the accessibility interface: Save renames head 1, and adds none.
    void aHeadNumberPutThroughTheAccessibilityInterfaceNamesItsHead_data() {
        QTest::addColumn<testsupport::Accessibly>("way");
        QTest::newRow("its editable text") << testsupport::Accessibly::EditableText;
        QTest::newRow("its value") << testsupport::Accessibly::Value;
    }
    // Text put in through the accessibility interface does not come from key presses, so it needs
    // its own proof that it counts as typed by the user.
    void aHeadNumberPutThroughTheAccessibilityInterfaceNamesItsHead() {
        QFETCH(testsupport::Accessibly, way);
        const std::unique_ptr<QWidget> ledger = openWithParties(false, {{1, QStringLiteral("Power Bills")}});
        click(ledger.get(), "Command2");
        QCOMPARE(child<QLineEdit>(ledger.get(), "Text1")->text(), QStringLiteral("2"));
        testsupport::putAccessibly(ledger.get(), "Text1", "1", way);
        testsupport::putAccessibly(ledger.get(), "Text2", "Power and Gas Bills", way);
        // The number of messages is kept and compared after Save, as a successful rename is
        // expected to say nothing.
        const qsizetype said = m_ws->ui.messages.size();
        click(ledger.get(), "Command1");
        QCOMPARE(m_ws->ui.messages.size(), said);
        // One row, still numbered 1: neither a second head under the offered 2 nor the old name
        // may be left.
        QCOMPARE(testsupport::textRows({"select EHD, HName from ExpHead order by EHD", {}}), QStringList{"1|Power and Gas Bills"});
    }

    // Delete confirmed after another desk deleted the party: nothing was left to delete, and the
    // screen says so, naming the party the question was about; made anew under its number
    // meanwhile, the other party is kept and named. A number typed once the party is gone names
    // none, said before any question.
    void aPartyDeletedWhileAskedIsSaidSo_data() {
        testsupport::addGoneRows({testsupport::goneRowsOf("bank", "Bank 1", "City", "Enter a valid Bank  please"),
                                  testsupport::goneRowsOf("expense head", "Expense head 1", "Fuel", "Enter a valid ExpHead  please")});
    }
    // The party is number 1 in both rows, matching the names given to goneRowsOf: City for the
    // bank and Fuel for the head.
    void aPartyDeletedWhileAskedIsSaidSo() {
        QFETCH(int, screen);
        const bool bank = screen == 0;
        const std::unique_ptr<QWidget> ledger = openWithParties(bank);
        testsupport::checkGone(partyDesk(ledger.get(), bank, QStringLiteral("1")));
    }

    // Delete confirmed on the master tab after another desk posted a voucher naming the party:
    // the lines are counted with the party held, and the party stays.
    void aPartyNamedByAVoucherPostedMeanwhileIsKept_data() {
        QTest::addColumn<bool>("bank");
        QTest::newRow("bank") << true;
        QTest::newRow("expense head") << false;
    }
    // The voucher arrives between the question and the answer, so lines counted before asking
    // would be out of date. The delete has to count again once confirmed.
    void aPartyNamedByAVoucherPostedMeanwhileIsKept() {
        QFETCH(bool, bank);
        const int title = bank ? frame::BankAccount : frame::SalaryExpenseAccount;
        const std::unique_ptr<QWidget> ledger = openWithParties(bank);
        type(ledger.get(), "Text1", "1");
        // Runs the callback while the question is open, which places the other desk's posting
        // exactly between click and answer.
        testsupport::WhileAsked asked(m_ws->ui, [&] {
            QVERIFY(testsupport::atOtherDesk([&](db::Connection &desk) {
                        // A balanced voucher: 50 debited to party 1 on its title and 50 credited
                        // to cash, which has no party and so carries 0.
                        return masterAt(bank, desk)->postVoucher({{title, {}, 1, "paid in", db::Money::fromUnits(50), {}},
                                                                  {frame::CashAccount, {}, 0, "cash", {}, db::Money::fromUnits(50)}},
                                                                 frame::SaveContext::fromSession());
                    }).isSaved());
        });
        m_ws->ui.answers << ui::Answer::Yes;
        click(ledger.get(), "Command3");
        QCOMPARE(m_ws->ui.lastMessage(), bank ? QStringLiteral("Bank Can not be deleted. Some records are attached to the Bank.")
                                              : QStringLiteral("Exp Head Can not be deleted. Some records are attached to the Exp Head."));
        QCOMPARE(conn().scalar(bank ? "select count(*) from Bank" : "select count(*) from ExpHead").toInt(), 1);
    }

    // Saves two heads with the code box emptied each time. With no head stored yet, Fuel gets 1
    // and Rent 2, so finding Rent under 2 shows that the number moves on.
    void anExpenseHeadWithoutANumberTakesTheNext() {
        auto expenses = open<accounts::frmExpenses>();
        conn().execute("insert into Account_Sections (SecID, ActNo) values (?, ?)", {frame::ExpensesLedgerSection, frame::SalaryExpenseAccount});
        click(expenses.get(), "Command2");
        // The section was tied to its title only after the screen opened, so the title's number
        // and name are put into the boxes by hand.
        child<QLineEdit>(expenses.get(), "Text12")->setText(QString::number(frame::SalaryExpenseAccount));
        child<QLineEdit>(expenses.get(), "Text13")->setText("Salary Expense");
        for (const char *name : {"Fuel", "Rent"}) {
            child<QLineEdit>(expenses.get(), "Text1")->clear();
            type(expenses.get(), "Text2", QString::fromLatin1(name));
            click(expenses.get(), "Command1");
        }
        QCOMPARE(conn().scalar("select HName from ExpHead where EHD = 2").toString(), QStringLiteral("Rent"));
    }

    // Clear belongs to the heads tab but sits on the same screen as a voucher already posted. It
    // must not make that voucher ready to be saved a second time.
    void anExpenseVoucherPostsOnceEvenAfterClear() {
        conn().execute("insert into Account_Sections (SecID, ActNo) values (?, ?)", {frame::ExpensesLedgerSection, frame::SalaryExpenseAccount});
        conn().execute("insert into ExpHead (EHD, AccTID, HName) values (4, ?, 'Fuel')", {frame::SalaryExpenseAccount});
        auto expenses = open<accounts::frmExpenses>();
        typePartyAgainstCash(expenses.get(), 4, "300");
        click(expenses.get(), "CmdSave");
        const QString token = conn().scalar("select min(RNDT) from AccTransactions").toString();
        QCOMPARE(token.size(), 20);
        // The descriptions are compared letter for letter with what the screen writes into the
        // journal, so a change of wording there has to be made here too.
        const QStringList voucher{
            posted(frame::SalaryExpenseAccount, 4, frame::Loc::ExpensesLedger, token, "300.00", "0.00", "Expese Account debited (4      Fuel )"),
            posted(frame::CashAccount, 0, frame::Loc::ExpensesLedger, token, "0.00", "300.00",
                   "Account is Credit against the Expense Account (4      Fuel )")};
        QCOMPARE(testsupport::postings(JournalColumns), voucher);

        click(expenses.get(), "Command2");   // Clear on the heads tab
        // Only cmd_Reset, which starts a new voucher, brings the button back.
        QVERIFY(!child<QPushButton>(expenses.get(), "CmdSave")->isEnabled());
        click(expenses.get(), "cmd_Reset");
        QVERIFY(child<QPushButton>(expenses.get(), "CmdSave")->isEnabled());
        // The same two lines with the same token: neither Clear nor Reset posted anything more.
        QCOMPARE(testsupport::postings(JournalColumns), voucher);
    }
};

// Makes the application object the widgets need and runs the slots. The moc include after it is
// needed because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestLedgerScreens)
#include "tst_frmBank.moc"
