// The supplier accounts driven by control name: the entries that open it, the supplier
// voucher's lines, refusals and default explanations, Save once per voucher, Reset under the
// save right, and tab 2's running balance on the grid and on the printed ledger.
#include <QTest>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>

#include "accounts/accountsscreen.h"
#include "frame/core/session.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/savecontext.h"
#include "frame/ledger/posting.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/scrollfill.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/report/preview.h"
#include "frame/widgets/voucherentry.h"
#include "purchasing/masterliststore.h"
#include "purchasing/screens/frmSuppAcc.h"
#include "purchasing/supplieraccountstore.h"
#include "support/allmodules.h"
#include "support/otherdesk.h"
#include "support/postings.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// Shortcut to the main connection, used to seed rows and read them back directly, past the screen.
// What a test reads here is what the tables hold, not what a label claims.
db::Connection &conn() { return db::mainConnection(); }
// Amounts go through decimal text, so expected values such as 1234567.90 are compared exactly and
// not as floating point numbers.
db::Money money(const QString &text) { return db::Money::fromString(text); }

// Default rights for open(). Tests of a missing right pass their own shorter list instead.
const QList<Right> everything{Right::AccountsView, Right::AccountsSave, Right::AccountsReport, Right::PharmacySupplierAccounts};
constexpr int Supplier = 7;
// The pick's text is the number, six spaces and the name. It has to agree with Supplier and with
// the row init() inserts, because the pick, the default explanations and the printed heading are
// all compared with this spelling.
const QString supplierEntry = QStringLiteral("7      Medi Co");

// Typing part of the name narrows Combo1, and the check proves that the supplier meant is the one
// picked. A failing QCOMPARE returns from this helper alone: the test is marked failed, but its
// caller carries on.
void pickSupplier(QWidget *screen) {
    type(screen, "Text1", "Medi");
    QCOMPARE(child<QComboBox>(screen, "Combo1")->currentText(), supplierEntry);
}

// Sets up the against side of a line. Option5 comes first, then the head, then the title, so the
// title is searched in whatever list Combo5 holds once the head is set.
void chooseAgainst(QWidget *screen, int head, int title) {
    click(screen, "Option5");
    auto *heads = child<QComboBox>(screen, "Combo4");
    // The spaces belong to the search: head 1 looks for "1" plus six spaces and so cannot match an
    // entry that begins with 12. When nothing matches, findText gives -1 and the combo is left
    // without a selection.
    heads->setCurrentIndex(heads->findText(QString::number(head) + QStringLiteral("      "), Qt::MatchStartsWith));
    auto *titles = child<QComboBox>(screen, "Combo5");
    titles->setCurrentIndex(titles->findText(QString::number(title) + QStringLiteral("      "), Qt::MatchStartsWith));
}

// One line of the voucher: a supplier line, or an against line on cash.
void addLine(QWidget *screen, bool supplierLine, const QString &debit, const QString &credit) {
    // The side is chosen before the amounts are typed and the line added. The against side is
    // fixed to cash here; a test that needs another title calls chooseAgainst itself.
    if (supplierLine) click(screen, "Option4");
    else chooseAgainst(screen, frame::AssetsHead, frame::CashAccount);
    // The text "0" stands for a box left alone, so an ordinary line types into one box and the
    // other is not touched.
    if (debit != QLatin1String("0")) type(screen, "txtDR", debit);
    if (credit != QLatin1String("0")) type(screen, "txtCR", credit);
    // With both amounts "0" neither branch above has typed anything. Typing 5 and then 0 leaves a
    // real 0 in the debit box, which is the state the "both amounts 0" row of refusals wants to
    // add.
    if (debit == QLatin1String("0") && credit == QLatin1String("0")) {   // typed and taken back
        type(screen, "txtDR", "5");
        type(screen, "txtDR", "0");
    }
    click(screen, "cmd_add");
}

// Taken from the test workstation's moment and not from the computer's date, so the expected
// TrDate does not depend on the day the tests run. It is ISO text because postings are compared as
// text.
const QString Today = testsupport::Workstation::defaultMoment().date().toString(Qt::ISODate);
// The journal's columns a supplier voucher writes.
const QStringList JournalColumns{"AccTID", "PerID", "RSNO", "LOC", "RNDT", "DR", "CR", "Description", "UID", "TrDate"};

}  // namespace

// Each test builds its own supplier accounts screen, works it through the control names, then
// compares labels, messages and table rows. The lines under test come either through the voucher
// tab or straight from SQL, the latter when a ledger needs more lines than are worth typing.
class TestFrmSuppAcc : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    // Opens the screen under the given rights and hands its ownership to the test. It dereferences
    // m_ws, so init() must have run; the screen is destroyed when the test function returns,
    // before cleanup() takes the workstation away.
    std::unique_ptr<purchasing::frmSuppAcc> open(const QList<Right> &rights = everything) {
        return accountstest::openAs<purchasing::frmSuppAcc>(*m_ws, rights);
    }

private slots:
    // Qt Test runs this before each test function and again for each data row, so rows of one
    // table never see each other's postings.
    void init() {
        testdb::fresh();
        m_ws.emplace(QStringLiteral("DESK1"));
        // Supplier 7 starts with a stored balance of 250 and no journal lines behind it. The
        // voucher tab shows that 250, while the ledger tests get totals made up purely of the
        // lines they insert themselves.
        conn().execute("insert into Supplier (SID, Name, Balance) values (?, 'Medi Co', 250), (8, 'Pharma Ltd', 0)", {Supplier});
    }
    void cleanup() { m_ws.reset(); }

    // Both entries run the same test, so the menu and the toolbar are held to opening the same
    // screen.
    void theEntriesOpenTheScreen_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("menu: Supplier Ledger") << "mnuSuppL";
        QTest::newRow("toolbar: Supp.Acc") << "M14";
    }
    void theEntriesOpenTheScreen() {
        QFETCH(QString, command);
        testsupport::registerAllModules();
        // The user is seeded and made current before the command runs, since the command checks
        // the rights of whoever is at the workstation.
        testsupport::seedUser(3, "amina", everything);
        m_ws->actAs(3, everything);
        frame::runCommand(command);
        QWidget *opened = m_ws->main()->childScreen(QStringLiteral("frmSuppAcc"));
        // On failure the last message shown is printed, which tells a refused right apart from a
        // screen that did not open for another reason.
        QVERIFY2(opened, qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(opened->windowTitle(), QStringLiteral("Supplier Accounts"));
        QCOMPARE(child<QTabWidget>(opened, "SST")->count(), 3);
    }

    void theMenuEntryNeedsTheSupplierAccountsRight() {
        testsupport::registerAllModules();
        // The general accounts rights, including saving, are not enough: PharmacySupplierAccounts
        // is the one left out, and the entry must refuse for lack of it.
        const QList<Right> accountsOnly{Right::AccountsView, Right::AccountsSave};
        testsupport::seedUser(3, "amina", accountsOnly);
        m_ws->actAs(3, accountsOnly);
        frame::runCommand(QStringLiteral("mnuSuppL"));
        QVERIFY(!m_ws->main()->childScreen(QStringLiteral("frmSuppAcc")));
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Permission not granted."));
    }

    void aBalancedVoucherPostsTwoLinesOnce() {
        auto screen = open();
        pickSupplier(screen.get());
        // This is the stored Balance column from init(), as no journal line exists yet.
        QCOMPARE(child<QLabel>(screen.get(), "Label13")->text(), QStringLiteral("250.00"));
        addLine(screen.get(), true, "1000", "0");
        addLine(screen.get(), false, "0", "1000");
        QCOMPARE(child<QLabel>(screen.get(), "lbl_dr")->text(), QStringLiteral("1,000.00"));
        click(screen.get(), "CmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Transaction Saved."));
        // Both lines under the token the screen shows, the supplier as party and serial.
        const QString token = child<QLabel>(screen.get(), "LbRndt")->text();
        // The expected rows below are built from this label, so its length is checked first. An
        // empty label would otherwise be compared with an equally empty column and pass.
        QCOMPARE(token.size(), 20);
        // Builds an expected row in the order of JournalColumns. The supplier appears twice, as
        // PerID and as RSNO, and 3 is the UID the line is posted under. Changing the column list
        // means changing this order with it.
        const auto posted = [&](int title, const QString &dr, const QString &cr, const QString &text) {
            return testsupport::posted({title, Supplier, Supplier, frame::Loc::SupplierVoucher, token, dr, cr, text, 3, Today});
        };
        const QStringList voucher{posted(frame::PayableAccount, "1000.00", "0.00", "Account Payable debited (7      Medi Co )"),
                                  posted(frame::CashAccount, "0.00", "1000.00", "Account is Credit against the Account Payable (7      Medi Co )")};
        // The whole journal is compared, so a third line or a changed order fails as surely as a
        // wrong amount.
        QCOMPARE(testsupport::postings(JournalColumns), voucher);
        // Tab 1 now lists today's payable line.
        QCOMPARE(child<QLabel>(screen.get(), "Label8")->text(), QStringLiteral("1000"));

        auto *save = child<QPushButton>(screen.get(), "CmdSave");
        QVERIFY(!save->isEnabled());
        // QAbstractButton::click does nothing on a disabled button, so this second press must
        // leave the two posted lines as they were.
        save->click();
        QCOMPARE(testsupport::postings(JournalColumns), voucher);
        // Reset is what ends a saved voucher: it turns Save back on and empties the totals for the
        // next one.
        click(screen.get(), "cmd_Reset");
        QVERIFY(save->isEnabled());
        QCOMPARE(child<QLabel>(screen.get(), "lbl_dr")->text(), QStringLiteral("0.00"));
    }

    // A voucher's save works the supplier's stored balance out again, as the purchase desks do:
    // owing 1,215 from a purchase, a payment of 1,000 leaves 215 beside the pick after the save
    // and after Reset, and stored for every desk that reads it (the viewers, the supplier lists).
    void theBalanceShowsTheVoucherJustSaved() {
        // The purchase is posted straight to the journal with the supplier as party and serial,
        // under a token of its own, so that the voucher saved later is a separate transaction.
        frame::TransactionParams bought;
        bought.RND = QStringLiteral("PURCHASE-TOKEN-00001");
        bought.TrD = testsupport::Workstation::defaultMoment().date();
        bought.PrD = Supplier;
        bought.RSN = Supplier;
        frame::AddTransactions(frame::makePair(bought, frame::PurchasesAccount, frame::PayableAccount, money("1215")));
        // The stored balance is brought to the same 1215 as the journal, replacing the 250 from
        // init(). Working it out again after the payment then gives 1215 - 1000 = 215; a plain
        // subtraction from 250 would not.
        conn().execute("update Supplier set Balance = 1215 where SID = ?", {Supplier});
        auto screen = open();
        pickSupplier(screen.get());
        auto *balance = child<QLabel>(screen.get(), "Label13");
        QCOMPARE(balance->text(), QStringLiteral("1215.00"));
        addLine(screen.get(), true, "1000", "0");
        addLine(screen.get(), false, "0", "1000");
        click(screen.get(), "CmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Transaction Saved."));
        QCOMPARE(balance->text(), QStringLiteral("215.00"));
        // The label and the table are checked apart, because a label could be right while other
        // desks still read an old figure.
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Balance from Supplier where SID = ?", {Supplier})), money("215"));
        click(screen.get(), "cmd_Reset");
        QCOMPARE(balance->text(), QStringLiteral("215.00"));
        // The other supplier, untouched by the voucher, keeps his.
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Balance from Supplier where SID = 8")), db::Money());
    }

    void refusals_data() {
        // Lines are flattened into threes: side, debit, credit. The first row therefore adds a
        // supplier debit of 500 and an against credit of 400.
        QTest::addColumn<QStringList>("lines");   // "s" supplier / "a" against, debit, credit
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("unequal totals") << QStringList{"s", "500", "0", "a", "0", "400"}
                                        << "Transaction is invalid. Credit is not equal to debit. Please re-check." << "Invalid";
        QTest::newRow("an empty list") << QStringList{} << "Please enter some transaction to save." << "No record";
        QTest::newRow("both amounts 0") << QStringList{"s", "0", "0"} << "Please enter valid values of Debit and Credit" << "Accounts";
    }
    void refusals() {
        QFETCH(QStringList, lines);
        QFETCH(QString, message);
        QFETCH(QString, title);
        auto screen = open();
        pickSupplier(screen.get());
        // The bound keeps incomplete threes out. An empty list gives 0 + 2 < 0 and adds nothing;
        // three entries run once at i = 0 and stop at i = 3, where 5 < 3 fails.
        for (int i = 0; i + 2 < lines.size(); i += 3) addLine(screen.get(), lines[i] == "s", lines[i + 1], lines[i + 2]);
        click(screen.get(), "CmdSave");
        // The first message is compared, not the last, because one row can raise several: a line
        // refused when it is added still leaves Save to be clicked afterwards.
        QCOMPARE(m_ws->ui.messages.first().text, message);
        QCOMPARE(m_ws->ui.messages.first().title, title);
        // Whatever the reason for the refusal, the journal must stay empty, including the line of
        // the unequal voucher that was fine by itself.
        QCOMPARE(testsupport::postings(JournalColumns), QStringList());
    }

    void bothAmountsFilledAreRefused() {
        auto screen = open();
        pickSupplier(screen.get());
        type(screen.get(), "txtDR", "5");
        {
            // With the signals of txtDR blocked, its 5 is put back without anything connected to
            // it reacting. Both boxes then hold 5 when the line is added, a state that plain
            // typing is not relied on to produce.
            const QSignalBlocker quiet(child<QLineEdit>(screen.get(), "txtDR"));
            type(screen.get(), "txtCR", "5");
            child<QLineEdit>(screen.get(), "txtDR")->setText("5");
        }
        click(screen.get(), "cmd_add");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Please enter either in Debit or in Credit"));
        // The message alone is not enough; the refused line must not have reached the list either.
        QCOMPARE(screen->findChild<frame::VoucherEntry *>()->lineCount(), 0);
    }

    void aMissingSupplierIsRefused() {
        auto screen = open();
        type(screen.get(), "Text1", "nobody");
        // A text that matches no supplier leaves the pick empty, so there is nothing for the line
        // to fall back on.
        QCOMPARE(child<QComboBox>(screen.get(), "Combo1")->count(), 0);
        type(screen.get(), "txtDR", "5");
        click(screen.get(), "cmd_add");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Please select the a supplier"));
    }

    void theDefaultExplanations_data() {
        QTest::addColumn<bool>("supplierLine");
        QTest::addColumn<bool>("debited");
        QTest::addColumn<QString>("explanation");
        // The spacing is part of the expected text: one, two or three spaces stand before the
        // bracket depending on the row, and the picked entry is followed by one space before the
        // bracket closes.
        QTest::newRow("supplier debited") << true << true << "Account Payable debited (7      Medi Co )";
        QTest::newRow("supplier credited") << true << false << "Account Payable Credited  (7      Medi Co )";
        QTest::newRow("against debited") << false << true << "Account is debited against the Account Payable   (7      Medi Co )";
        QTest::newRow("against credited") << false << false << "Account is Credit against the Account Payable (7      Medi Co )";
    }
    void theDefaultExplanations() {
        QFETCH(bool, supplierLine);
        QFETCH(bool, debited);
        QFETCH(QString, explanation);
        auto screen = open();
        pickSupplier(screen.get());
        // The same 300 is put on either side, so the four rows cover both kinds of line on both
        // sides.
        addLine(screen.get(), supplierLine, debited ? "300" : "0", debited ? "0" : "300");
        // The line is read from the entry list without saving, as the explanation is already
        // filled in when the line is added.
        const frame::VoucherLines posted = screen->findChild<frame::VoucherEntry *>()->lines();
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted[0].explanation, explanation);
        // Here the against line on cash carries the supplier as party too. The bank title is the
        // exception, tested below.
        QCOMPARE(posted[0].party, qint64(Supplier));
        QCOMPARE(posted[0].account, supplierLine ? frame::PayableAccount : frame::CashAccount);
    }

    // A cheque paid to the supplier against the bank title: the screen names no bank, so the
    // bank line names none (as the general voucher's), shown so on the list and posted so,
    // whatever bank shares the supplier's number; the voucher's token ties it to the supplier's
    // line. The cash line still names the supplier.
    void aBankLineNamesNoBank() {
        // The bank is given number 7 on purpose, the same as the supplier. If the bank line kept
        // the supplier as its party, it would read as a line of this bank.
        conn().execute("insert into Bank (BSNO, Name, AccNo, ByName, Contact, AccTID) values (?, 'Metro', '1', 'H', '5', ?)",
                       {Supplier, frame::BankAccount});
        auto screen = open();
        pickSupplier(screen.get());
        addLine(screen.get(), true, "1200", "0");
        // addLine puts its against side on cash, so the bank line is entered step by step.
        chooseAgainst(screen.get(), frame::AssetsHead, frame::BankAccount);
        type(screen.get(), "txtCR", "1200");
        click(screen.get(), "cmd_add");
        const frame::VoucherLines listed = screen->findChild<frame::VoucherEntry *>()->lines();
        QCOMPARE(listed.size(), 2);
        QCOMPARE(listed[1].account, frame::BankAccount);
        QCOMPARE(listed[1].party, qint64(0));
        click(screen.get(), "CmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Transaction Saved."));
        // Fields are joined by a bar. The payable line reads supplier, supplier, 1200 debit; the
        // bank line reads 0, 0, 1200 credit. The serial is cleared along with the party.
        QCOMPARE(testsupport::postings({"AccTID", "PerID", "RSNO", "DR", "CR"}),
                 QStringList({QStringLiteral("%1|%2|%2|1200.00|0.00").arg(frame::PayableAccount).arg(Supplier),
                              QStringLiteral("%1|0|0|0.00|1200.00").arg(frame::BankAccount)}));
        // The model gives the same party to lines typed elsewhere.
        purchasing::SupplierAccountStore store;
        QCOMPARE(store.lineParty(frame::BankAccount, Supplier), qint64(0));
        QCOMPARE(store.lineParty(frame::CashAccount, Supplier), qint64(Supplier));
        // The bank line is handed over with the supplier as its party, which the screen would not
        // do. The store itself has to replace it, so callers other than this screen get the same
        // rule.
        store.postVoucher({{frame::PayableAccount, {}, Supplier, "paid", money("5"), {}}, {frame::BankAccount, {}, Supplier, "cheque", {}, money("5")}},
                          frame::SaveContext::fromSession());
        // Counts over both vouchers, the one saved on the screen and the one posted through the
        // store.
        QCOMPARE(conn().scalar("select count(*) from AccTransactions where AccTID = ? and PerID <> 0", {frame::BankAccount}).toInt(), 0);
    }

    // The supplier a voucher names, deleted on the master lists of another desk while the voucher
    // was typed: nothing is posted (his number, taken by the next supplier, owes nothing), the
    // refusal names him, and no pick of the screen offers him any more.
    void aVoucherForASupplierDeletedMeanwhileIsRefused() {
        // A third supplier is used so that the deletion leaves 7 and 8 in place and the empty pick
        // further down can come from nothing but his absence.
        conn().execute("insert into Supplier (SID, Name, Balance) values (22, 'Noor Traders', 0)");
        auto screen = open();
        type(screen.get(), "Text1", "Noor");
        QCOMPARE(child<QComboBox>(screen.get(), "Combo1")->currentText(), QStringLiteral("22      Noor Traders"));
        addLine(screen.get(), true, "1000", "0");
        addLine(screen.get(), false, "0", "1000");
        // The removal runs on another desk's connection after both lines are typed, so this screen
        // still lists him. The negated result must hold and the count after it confirms that the
        // row is gone.
        QVERIFY(!testsupport::atOtherDesk([](db::Connection &desk) { return purchasing::MasterListStore(desk).remove(purchasing::MasterList::Supplier, 22, frame::Shown::typedAlone()); }));
        QCOMPARE(conn().scalar("select count(*) from Supplier where SID = 22").toInt(), 0);

        click(screen.get(), "CmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Supplier 22 Noor Traders does not exist: another desk deleted it. Nothing was saved."));
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Accounts"));
        QCOMPARE(testsupport::postings(JournalColumns), QStringList());
        // The search text is still "Noor", so once the list is read again nobody matches and the
        // pick is empty.
        QCOMPARE(child<QComboBox>(screen.get(), "Combo1")->count(), 0);
        // The other two picks may still list suppliers, so they are searched for his number
        // instead; a negative index means not found.
        for (const char *pick : {"Combo2", "Combo3"})
            QVERIFY2(child<QComboBox>(screen.get(), QString::fromLatin1(pick))->findText(QStringLiteral("22      "), Qt::MatchStartsWith) < 0, pick);
        // A refused voucher does not count as saved. Save stays on, unlike after a successful
        // save, where it goes off until Reset.
        QVERIFY(child<QPushButton>(screen.get(), "CmdSave")->isEnabled());
    }

    void resetWithoutTheSaveRightKeepsSaveOff() {
        // The rights are the full set without AccountsSave, so the screen opens but may not save.
        auto screen = open({Right::AccountsView, Right::AccountsReport, Right::PharmacySupplierAccounts});
        auto *save = child<QPushButton>(screen.get(), "CmdSave");
        QVERIFY(!save->isEnabled());
        // Reset turns Save on after a saved voucher, and this is the path on which it could switch
        // it on for a user without the right.
        click(screen.get(), "cmd_Reset");
        QVERIFY(!save->isEnabled());
    }

    // A long ledger shows a screenful at once and the rest as the grid scrolls: newest first,
    // each line once, its running balance, and the totals of every line from the start.
    void aLongLedgerFillsAsTheGridScrolls() {
        // One first page, one full further page and a last page of 7 lines, so filling has to go
        // through a complete page and a partial one.
        const int lines = frame::ScrollFill::FirstPage + frame::ScrollFill::NextPage + 7;
        auto screen = open();
        // The lines are dated by the screen's own DT2, which keeps them inside the period it
        // lists.
        const QDate day = child<QDateEdit>(screen.get(), "DT2")->date();
        {
            // One transaction around the loop spares a separate commit for each inserted line.
            db::Transaction tx(conn());
            for (int k = 1; k <= lines; ++k)
                conn().execute("insert into AccTransactions (AccTID, PerID, LOC, TrDate, Description, DR, CR, UID) values (?, ?, 8, ?, ?, 0, 2, 3)",
                               {frame::PayableAccount, Supplier, day, QStringLiteral("bill %1").arg(k)});
            tx.commit();
        }
        auto *tabs = child<QTabWidget>(screen.get(), "SST");
        tabs->setCurrentIndex(2);
        // The grid needs a real size before its scroll bar has a range, so the screen is shown
        // before the list is asked for.
        screen->show();
        type(screen.get(), "Text3", "Medi");
        click(screen.get(), "Command12");
        // With 2 credited on each line the total is twice the number of lines, and it must stand
        // before the remaining lines have been scrolled in.
        QCOMPARE(child<QLabel>(screen.get(), "Label10")->text(), QString::number(2 * lines));
        auto *grid = child<frame::FlexGrid>(screen.get(), "MSR");
        QCoreApplication::processEvents();
        // Row 0 is the heading, so the number of lines is Rows() - 1 here and in the loops below.
        QCOMPARE(grid->Rows() - 1, frame::ScrollFill::FirstPage);
        QCOMPARE(grid->TextMatrix(1, 3), QStringLiteral("bill %1").arg(lines));
        QVERIFY(grid->verticalScrollBar()->maximum() > 0);
        // The limit of 10 scrolls ends the loop when filling stalls; the row count after it then
        // reports the failure instead of the test hanging.
        for (int scrolls = 0; scrolls < 10 && grid->Rows() - 1 < lines; ++scrolls) {
            grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
        }
        QCOMPARE(grid->Rows() - 1, lines);
        // The descriptions are unique, so as many distinct texts as lines means that no page
        // repeated or skipped one at its edge.
        QSet<QString> distinct;
        for (int r = 1; r <= lines; ++r) distinct.insert(grid->TextMatrix(r, 3));
        QCOMPARE(int(distinct.size()), lines);
        QCOMPARE(grid->TextMatrix(lines, 3), QStringLiteral("bill 1"));
        // The bottom row is the oldest line and holds its own 2.00; the top row is the newest and
        // holds the full total. The balance therefore runs upwards through the grid although pages
        // are filled downwards.
        QCOMPARE(money(grid->TextMatrix(lines, 6)).toString(), QStringLiteral("2.00"));
        QCOMPARE(money(grid->TextMatrix(1, 6)).toString(), money(QString::number(2 * lines)).toString());
    }

    // After the supplier's first line changed, "Show List" rewrites only a share of his running
    // balances, yet every line the grid shows, scrolled to the end, carries its new balance,
    // and the printed ledger rewrites and prints the rest.
    void aFirstLineChangedShowsEveryNewBalance() {
        // More lines than one look rewrites, so after the change some balances are still waiting
        // when the grid is filled.
        const int lines = int(purchasing::SupplierAccountStore::LinesRewrittenPerLook) + frame::ScrollFill::NextPage;
        auto screen = open();
        const QDate day = child<QDateEdit>(screen.get(), "DT2")->date();
        {
            db::Transaction tx(conn());
            // Each fourth line debits 1 and the others credit 2, so four lines add 5. Uneven steps
            // show a balance placed one row off.
            for (int k = 1; k <= lines; ++k)
                conn().execute("insert into AccTransactions (AccTID, PerID, LOC, TrDate, Description, DR, CR, UID) values (?, ?, 8, ?, ?, ?, ?, 3)",
                               {frame::PayableAccount, Supplier, day, QStringLiteral("bill %1").arg(k), k % 4 ? 0 : 1, k % 4 ? 2 : 0});
            tx.commit();
        }
        child<QTabWidget>(screen.get(), "SST")->setCurrentIndex(2);
        screen->show();
        type(screen.get(), "Text3", "Medi");
        click(screen.get(), "Command12");
        // The first "Show List" has already run. Raising the oldest credit from 2 to 102 behind
        // the screen's back moves the balance of every later line by 100.
        conn().execute("update AccTransactions set CR = 102 where Description = 'bill 1'");
        click(screen.get(), "Command12");
        auto *grid = child<frame::FlexGrid>(screen.get(), "MSR");
        for (int scrolls = 0; scrolls < 20 && grid->Rows() - 1 < lines; ++scrolls) {
            grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
        }
        QCOMPARE(grid->Rows() - 1, lines);
        QStringList shown, right;
        db::Money running;
        for (int k = 1; k <= lines; ++k) {
            // Works the balances out independently: 102, 104, 106, then 105 after the debit on the
            // fourth line.
            running += k == 1 ? money("102") : k % 4 ? money("2") : money("-1");
            // Prepending turns the oldest-first loop into the grid's newest-first order.
            right.prepend(QStringLiteral("bill %1 %2").arg(k).arg(running.toString()));
        }
        for (int row = 1; row <= lines; ++row) shown << grid->TextMatrix(row, 3) + u' ' + money(grid->TextMatrix(row, 6)).toString();
        QCOMPARE(shown, right);

        click(screen.get(), "Command13");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("PartyDetail"));
        QVERIFY(preview);
        // The printed ledger runs the other way from the grid: its last balance is the final one.
        // Thousands commas are taken out before it is read as money.
        QStringList printed = preview->document().texts("Text3");
        QCOMPARE(printed.size(), lines);
        QCOMPARE(money(printed.last().remove(u',')).toString(), running.toString());
        // No row may be left in PayableRunFrom once the ledger has been printed, that is, no
        // rewriting is still outstanding.
        QCOMPARE(conn().scalar("select count(*) from PayableRunFrom").toInt(), 0);
    }

    void theLedgerTabShowsTheExactRunningBalance() {
        auto screen = open();
        const QDate day = child<QDateEdit>(screen.get(), "DT2")->date();
        // Credits add and debits subtract: 1234567.89, then 1234567.90, 1234567.87 and
        // 11111111.08. The amounts join large figures with single paisas, so any loss of precision
        // shows in the last digits.
        const QStringList credits{"1234567.89", "0.01", "0", "9876543.21"}, debits{"0", "0", "0.03", "0"};
        for (int i = 0; i < credits.size(); ++i)
            conn().execute("insert into AccTransactions (AccTID, PerID, LOC, TrDate, Description, DR, CR, UID) values (?, ?, 8, ?, 'line', ?, ?, 3)",
                           {frame::PayableAccount, Supplier, day, money(debits[i]).toVariant(), money(credits[i]).toVariant()});
        child<QTabWidget>(screen.get(), "SST")->setCurrentIndex(2);
        type(screen.get(), "Text3", "Medi");
        click(screen.get(), "Command12");
        auto *grid = child<frame::FlexGrid>(screen.get(), "MSR");
        QStringList running;
        for (int row = 1; row < grid->Rows(); ++row) running << money(grid->TextMatrix(row, 6)).toString();
        // The same four balances read from the top, newest first.
        QCOMPARE(running, (QStringList{"11111111.08", "1234567.87", "1234567.90", "1234567.89"}));
        // The total is shown without its decimals: 11111111.08 becomes 11111111. The printed final
        // balance does the same, while the lines keep their decimals.
        QCOMPARE(child<QLabel>(screen.get(), "Label10")->text(), QStringLiteral("11111111"));

        click(screen.get(), "Command13");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("PartyDetail"));
        QVERIFY(preview);
        const report::Document &printed = preview->document();
        QCOMPARE(printed.texts("Label7"), QStringList{"Final Balance Rs : 11111111"});
        QCOMPARE(printed.texts("Label11"), QStringList{"Supplier : " + supplierEntry});
        QCOMPARE(printed.texts("Text3").size(), 4);
        // The exact balance reaches the last printed line as well, 8 paisas included.
        QCOMPARE(money(printed.texts("Text3").last().remove(u',')).toString(), QStringLiteral("11111111.08"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestFrmSuppAcc)
#include "tst_frmSuppAcc.moc"
