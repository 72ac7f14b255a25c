// The purchase return desk driven by its control names: what differs from the purchase desk
// (rights, options, the first batch in stock, no recount on look-up, the full expiry in the
// workstation's short date form, the same-group list without its count, both status bars
// emptied by a commit, a reset that goes on past a failing step), the batch check while typing
// and at the commit, the save with its card and restore, a failed save, the printed card.
#include <QTest>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include "frame/shell/commands.h"
#include "frame/ledger/accountids.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "platform/report/preview.h"
#include "purchasing/screens/frmPurch.h"
#include "purchasing/screens/frmPurchRet.h"
#include "purchasing/screens/supplierbalances.h"
#include "purchasing/supplieraccountstore.h"
#include "purchasing/screens/carddeskview.h"
#include "purchasing/screens/cardcolumns.h"
#include "purchasing/purchasesave.h"
#include "stores/quantityprocs.h"
#include "support/allmodules.h"
#include "support/faults.h"
#include "support/otherdesk.h"
#include "support/savecontext.h"
#include "support/screen.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using purchasing::frmPurchRet;
using stocktest::conn;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// The default rights of open(). A test about a missing right passes a shorter list.
const QList<Right> ClerkRights{Right::StoreSave, Right::StoreReport, Right::StorePurchaseReturn, Right::PharmacySupplierAccounts};
// User and Desk together mark the unsaved lines kept in TempPR, which the batch check test looks
// up by both.
constexpr int User = 7;
const QString Desk = QStringLiteral("STORE-PC");

// Typing fills a box; it is the Return key that runs the look-up or check of that box and moves
// on.
void enter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }

// AMX: batch B1 sold out, batch B2 of 10 paid and 2 bonus packs bought.
void stock() {
    // B1 expires before B2 but holds nothing, so a look-up going by expiry alone would pick the
    // wrong batch. B2's retail of 110 differs from the item's 100, which shows whose price a line
    // took.
    stocktest::item("AMX", "Amoxil");
    conn().execute("update Stock set Retail = 100, CDisc = 10, TP = 90, Stax = 0, Disc = 10, Cost = 67.5 where Code = 'AMX'");
    stocktest::batch("AMX", "B1", 0, 0, QDate(2026, 1, 31));
    stocktest::batch("AMX", "B2", 0, 0, QDate(2027, 6, 30));
    conn().execute("update BatchExpiry set Retail = 110 where Code = 'AMX' and Batch = 'B2'");
    stocktest::purchase("AMX", "B2", 10, 2);
    // The batches were entered with zero counts, so both the item and the batch are recounted
    // after the purchase. B2 then stands at 10 + 2 = 12 packs, the limit the batch check works
    // against.
    stores::UpdateQty({.ITC = "AMX"});
    stores::UpdateBatchQtyM({.ITC = "AMX", .BTC = "B2"});
    conn().execute("insert into Supplier (SID, Name, Address) values (7, 'Ferozsons', 'Lahore')");
}

}  // namespace

// Each test starts from the stock above, opens the desk through open(), enters a line with
// pickSupplier() and typeLine(), and then checks three places: the grid and labels, the messages
// collected by the workstation, and the tables. An unsaved line lives in TempPR; a saved one in
// PRetM and PReturn, with its postings in AccTransactions.
class TestFrmPurchRet : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;
    // Taken when the test object is made, before init() changes the default, so that cleanup() can
    // put the machine's own locale back.
    QLocale m_locale;

    using View = purchasetest::CardDeskView<frmPurchRet>;

    View open(const QList<Right> &rights = ClerkRights) {
        // The rights must be in force before the desk is built, and messages from the opening are
        // dropped so that later counts start from none.
        m_ws->actAs(User, rights);
        View w(std::make_unique<frmPurchRet>());
        m_ws->ui.clear();
        return w;
    }

    static void pickSupplier(const View &w) {
        type(w.get(), "Text1", "7");
        enter(w->Text1);
    }

    // A line typed box by box after the code look-up pre-filled the batch.
    static void typeLine(const View &w, const QString &qty, const QString &bonus = "0", const QString &code = "AMX") {
        // Return in the code box runs the look-up, which fills batch, expiry and prices anew.
        // Anything a test typed into those boxes before calling this is lost.
        type(w.get(), "txtCode", code);
        enter(w->txtCode);
        enter(w->txtBatch);
        enter(w->txtRetail);
        enter(w->txtCdisc);
        enter(w->txtTP);
        type(w.get(), "txtQty", qty);
        // The first batch check runs here, before the bonus has been typed, so it can judge the
        // paid packs alone.
        enter(w->txtQty);
        type(w.get(), "txtBonus", bonus);
        enter(w->txtBonus);
        // Return in the last box commits the line. The boxes are gone through to the end even
        // after a refusal at the quantity, so a line can be refused a second time here.
        enter(w->txtDisc);
    }

private Q_SLOTS:
    // Runs once, ahead of all tests, whereas init() runs again for each test and each data row.
    void initTestCase() { testsupport::registerAllModules(); }
    void init() {
        testdb::fresh();
        m_ws.emplace(Desk);
        // Needs the fresh database, and comes before any desk is opened so that look-ups find the
        // batches.
        stock();
        // The workstation's short dates as day, month and year unless a test says otherwise.
        QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    }
    void cleanup() {
        m_ws.reset();
        QLocale::setDefault(m_locale);
    }

    void theEntriesOpenTheReturnDesk_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("menu: Purchase Return") << "mnuPReturn";
        QTest::newRow("drop-down: Purchase Return") << "S4";
    }
    void theEntriesOpenTheReturnDesk() {
        QFETCH(QString, command);
        testsupport::seedUser(User, "clerk", ClerkRights);
        m_ws->actAs(User, ClerkRights);
        frame::runCommand(command);
        QVERIFY2(m_ws->main()->childScreen(QStringLiteral("frmPurchRet")), qPrintable(m_ws->ui.lastMessage()));
    }

    void whatDiffersFromThePurchaseDesk() {
        // The list leaves out StoreReport and PharmacySupplierAccounts, and Command7 and Command8
        // are disabled for it.
        auto w = open({Right::StoreSave, Right::StorePurchaseReturn});
        QCOMPARE(w->windowTitle(), QStringLiteral("Purchase Return"));
        QCOMPARE(w->LbSec->text(), QStringLiteral("PURCHASE  RETURN"));
        QCOMPARE(w->Option2->text(), QStringLiteral("On Debit"));
        QVERIFY(w->Option2->isChecked());
        // The return desk has no such control, so the view's pointer stays null; Command9 does
        // exist here but is hidden.
        QVERIFY(!w->DTP);
        QVERIFY(w->Command9->isHidden());
        QVERIFY(w->Command6->isEnabled());    // "R" needs no right here
        QVERIFY(!w->Command7->isEnabled());
        QVERIFY(!w->Command8->isEnabled());
    }

    void theCodeLookUpTakesTheFirstBatchInStock() {
        auto w = open();
        type(w.get(), "txtCode", "AMX");
        enter(w->txtCode);
        QCOMPARE(w->txtBatch->text(), QStringLiteral("B2"));
        QCOMPARE(w->txtExpDate->text(), QStringLiteral("30/06/2027"));
        // The batch's own retail, not the 100 of the item.
        QCOMPARE(w->txtRetail->text(), QStringLiteral("110.00"));
        QCOMPARE(w->SB1Panel(7)->text(), QStringLiteral("Qty : 12"));  // B2's 10 paid and 2 bonus packs
        // An unknown batch takes today plus 36 months.
        type(w.get(), "txtBatch", "NEW");
        // Today is 5 March 2024 in this test. The expiry follows the typed batch at once, without
        // Return.
        QCOMPARE(w->txtExpDate->text(), QStringLiteral("05/03/2027"));
    }

    // Issues count on the paid packs: B2 issued down to its 2 bonus packs still holds them, is
    // offered first and counts them in "Qty :".
    void aBatchHoldingBonusPacksAloneIsInStock() {
        // B3 holds 5 packs and expires later. B2 has 0 paid and 2 bonus packs left, so a look-up
        // going by paid packs would skip to B3. The panel counts the item over both batches: 2 + 5
        // = 7.
        stocktest::batch("AMX", "B3", 0, 0, QDate(2028, 1, 31));
        stocktest::purchase("AMX", "B3", 5, 0);
        stocktest::issue(1, "AMX", "B2", 10);
        // The purchase and the issue were entered straight into the tables, so the item and both
        // batches need a recount before the desk reads them.
        stores::UpdateQty({.ITC = "AMX"});
        for (const char *b : {"B2", "B3"}) stores::UpdateBatchQtyM({.ITC = "AMX", .BTC = b});
        auto w = open();
        type(w.get(), "txtCode", "AMX");
        enter(w->txtCode);
        QCOMPARE(w->txtBatch->text(), QStringLiteral("B2"));
        QCOMPARE(w->SB1Panel(7)->text(), QStringLiteral("Qty : 7"));
    }

    void anItemWithNothingInStockOffersNoBatch() {
        stocktest::item("PAN", "Panadol");
        stocktest::batch("PAN", "P1");   // nothing bought of it
        auto w = open();
        pickSupplier(w);
        type(w.get(), "txtCode", "PAN");
        enter(w->txtCode);
        // P1 exists but holds nothing, so batch and expiry stay empty. The commit must then refuse
        // the line and leave the first grid row blank.
        QCOMPARE(w->txtBatch->text(), QString());
        QCOMPARE(w->txtExpDate->text(), QString());
        typeLine(w, "1", "0", "PAN");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Enter  Batch and Expiry Please."));
        QCOMPARE(w->MSF->TextMatrix(1, purchasing::col::Code), QString());
    }

    void anExpiryThatIsNoDateIsRefused() {
        auto w = open();
        pickSupplier(w);
        type(w.get(), "txtCode", "AMX");
        enter(w->txtCode);
        // Typed after the look-up, over the good date it had filled in. The boxes are then gone
        // through by hand, because typeLine() would run the look-up again and bring 30/06/2027
        // back.
        type(w.get(), "txtExpDate", "30/02/2027");
        for (QLineEdit *box : {w->txtBatch, w->txtRetail, w->txtCdisc, w->txtTP}) enter(box);
        type(w.get(), "txtQty", "4");
        for (QLineEdit *box : {w->txtQty, w->txtBonus, w->txtDisc}) enter(box);
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Enter  Batch and Expiry Please."));
        QCOMPARE(w->MSF->TextMatrix(1, purchasing::col::Code), QString());
    }

    void theLookUpsLeaveTheItemsCountAsItIs_data() {
        QTest::addColumn<bool>("fromSearch");
        QTest::newRow("code box") << false;
        QTest::newRow("search grid") << true;
    }
    void theLookUpsLeaveTheItemsCountAsItIs() {
        QFETCH(bool, fromSearch);
        stocktest::item("AMC", "Amoclav");
        // A count that is plainly off from the 12 packs in stock. A look-up that recounted the
        // item would turn 99 back into 12, and the last check would see it.
        conn().execute("update Stock set Qty = 99 where Code = 'AMX'");
        auto w = open();
        w->show();   // the search grid takes a row only while it is on screen
        type(w.get(), "txtCode", fromSearch ? "Amo" : "AMX");
        enter(w->txtCode);
        if (fromSearch) {
            QVERIFY(!w->Frame4->isHidden());
            w->DGp2->setRow(2);   // by name: Amoclav, Amoxil
            enter(w->DGp2);
        }
        QCOMPARE(w->txtCode->text(), QStringLiteral("AMX"));
        QCOMPARE(w->txtBatch->text(), QStringLiteral("B2"));
        QCOMPARE(w->txtExpDate->text(), QStringLiteral("30/06/2027"));
        QCOMPARE(conn().scalar("select Qty from Stock where Code = 'AMX'").toInt(), 99);
    }

    void theSameGroupListShowsNoCount() {
        stocktest::item("AMC", "Amoclav");
        stocktest::item("ZTH", "Zithromax");
        // The search for "Amo" finds two of the three items. The group brings in the third, so the
        // rows grow from 3 to 4, heading included.
        conn().execute("update Stock set GID = 5 where Code in ('AMX', 'AMC', 'ZTH')");
        auto w = open();
        w->show();
        type(w.get(), "txtCode", "Amo");
        enter(w->txtCode);
        QCOMPARE(w->DGp2->Rows(), 3);
        QTest::keyClick(w->DGp2, Qt::Key_F7);
        QCOMPARE(w->DGp2->Rows(), 4);   // the group, Zithromax with them
        QCOMPARE(w->SB1Panel(7)->text(), QString());
    }

    // A full date in the workstation's short form, the year in four digits; a restored line shows
    // it the same way, and the day shown is the day saved.
    void theExpiryIsTheWorkstationsShortDate_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en_GB") << "en_GB" << "30/06/2027";
        QTest::newRow("en_US: month first, year widened") << "en_US" << "6/30/2027";
        QTest::newRow("de_DE") << "de_DE" << "30.06.2027";
    }
    void theExpiryIsTheWorkstationsShortDate() {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        // Replaces the default set in init(), and must come before the desk is opened and formats
        // its first date.
        QLocale::setDefault(QLocale(locale));
        auto w = open();
        pickSupplier(w);
        typeLine(w, "4");
        QCOMPARE(w->MSF->TextMatrix(1, purchasing::col::Expiry), shown);
        // Command5 clears the desk and Command8 brings the unsaved line back, so the second look
        // at the grid checks the restored text and not the typed one.
        click(w.get(), "Command5");
        click(w.get(), "Command8");
        QCOMPARE(w->MSF->TextMatrix(1, purchasing::col::Expiry), shown);
        // The answer is queued before the click, because the save asks its question while the
        // click is still running.
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "Command2");
        QVERIFY2(!w->Command2->isEnabled(), qPrintable(m_ws->ui.lastMessage()));
        // The text changes with the locale but the stored day must not. A date read back by
        // another form than the one it was shown in would end up here as another day or none.
        QCOMPARE(db::toDate(conn().scalar("select Expiry from PReturn")), QDate(2027, 6, 30));
    }

    void aResetGoesOnPastAFailingStep() {
        auto w = open();
        pickSupplier(w);
        typeLine(w, "4");
        QCOMPARE(w->MSF->TextMatrix(1, purchasing::col::Code), QStringLiteral("AMX"));
        // The card number and the token cannot be read.
        conn().executeDirect("alter table PRetM rename to PRetMGone");
        click(w.get(), "Command5");
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Error"));
        QCOMPARE(w->MSF->TextMatrix(1, purchasing::col::Code), QString());
        QCOMPARE(w->Text1->text(), QString());
        QCOMPARE(w->Label3->text(), QStringLiteral("0"));
        QVERIFY(w->Command2->isEnabled());
    }

    void theBatchCheck_data() {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("bonus");
        QTest::addColumn<int>("refusals");   // on Enter in txtQty and again at the commit, or at the commit only
        // B2 holds 12 packs. 12 passes both checks; 13 fails on Return in txtQty and again at the
        // commit; 12 and 2 bonus passes the first check, which sees 12, and fails at the commit,
        // where 14 are counted.
        QTest::newRow("twelve packs go back") << "12" << "0" << 0;
        QTest::newRow("thirteen: on Enter and at the commit") << "13" << "0" << 2;
        QTest::newRow("twelve and two bonus: at the commit") << "12" << "2" << 1;
    }
    void theBatchCheck() {
        QFETCH(QString, qty);
        QFETCH(QString, bonus);
        QFETCH(int, refusals);
        auto w = open();
        // Shows that the bar does hold key hints at first; without this, finding it empty after
        // the commit would prove nothing.
        QCOMPARE(w->SB1Panel(1)->text(), QStringLiteral("Save  = F5"));
        pickSupplier(w);
        typeLine(w, qty, bonus);
        if (refusals == 0) {
            QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
            QCOMPARE(w->MSF->TextMatrix(1, purchasing::col::Batch), QStringLiteral("B2"));
            // The commit has also stored the line for this user and desk, ready to be restored.
            QCOMPARE(conn().scalar("select count(*) from TempPR where UID = ? and compN = ?", {User, Desk}).toInt(), 1);
            // The commit empties both bars, SB1's key hints included.
            for (int k = 1; k <= 7; ++k) {
                QVERIFY2(w->SB1Panel(k)->text().isEmpty(), qPrintable(w->SB1Panel(k)->text()));
                QVERIFY2(w->SB2Panel(k)->text().isEmpty(), qPrintable(w->SB2Panel(k)->text()));
            }
            return;
        }
        QCOMPARE(m_ws->ui.messages.size(), refusals);
        QCOMPARE(m_ws->ui.messages.first().text, QStringLiteral("The given Batch of item has Qty : 12. Please re-verify and try again."));
        QCOMPARE(m_ws->ui.messages.first().title, QStringLiteral("Less Qty"));
        // A refused line reaches neither the grid nor TempPR, so there is nothing a later restore
        // could bring back.
        QCOMPARE(w->MSF->TextMatrix(1, purchasing::col::Code), QString());
        QCOMPARE(conn().scalar("select count(*) from TempPR").toInt(), 0);
    }

    void aSavedReturnPrintsAndLeavesNothingToRestore() {
        auto w = open();
        pickSupplier(w);
        typeLine(w, "4");
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "Command2");
        QCOMPARE(conn().scalar("select count(*) from PRetM").toInt(), 1);
        // The 4 packs have left the batch: 12 - 4 = 8, paid and bonus together.
        QCOMPARE(conn().scalar("select Qty + Bon from BatchExpiry where Code = 'AMX' and Batch = 'B2'").toInt(), 8);
        QCOMPARE(db::toDate(conn().scalar("select Expiry from PReturn")), QDate(2027, 6, 30));
        // The batch's retail 110 less 10 % gives the trade price 99; less 10 % again, 4 packs: 356.40.
        QCOMPARE(w->Label3->text(), QStringLiteral("356.00"));
        QVERIFY(!w->Command2->isEnabled());

        click(w.get(), "Command3");
        // The same report name serves more than one kind of card, so the heading in Label3 is what
        // tells a return.
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptPurch"));
        QVERIFY(preview);
        const report::Document &printed = preview->document();
        QCOMPARE(printed.texts("Label3"), QStringList{"PURCHASE RETURN"});
        QCOMPARE(printed.texts("Text2"), QStringList{"AMX"});
        QCOMPARE(printed.texts("Label14"), QStringList{w->Text4->text()});

        // The save has used up the stored lines, so a restore must find none; otherwise the same
        // return could be entered twice.
        click(w.get(), "Command8");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record does not exist"));
    }

    // The return desk shows Shifa Traders owed 1,215 and takes 1 pack of B2 at 81.00 "On Debit";
    // meanwhile the supplier accounts post a payment of 1,000 to him. The payment is no change to
    // anything the return names: it saves, and what it leaves him is the journal's 134 wherever
    // his balance shows, the desk, its ledger print, the purchase desk and the supplier balances.
    void aPaymentPostedMeanwhileIsCountedNotRefused() {
        conn().execute("insert into Supplier (SID, Name, Address) values (21, 'Shifa Traders', 'Multan')");
        purchasing::PurchaseLine bought;
        bought.code = QStringLiteral("AMX");
        bought.name = QStringLiteral("Amoxil");
        bought.batch = QStringLiteral("B2");
        bought.expiry = QDate(2027, 6, 1);
        // Retail 100 less 10 %: the trade price 90, and 81.00 a pack less 10 % again.
        bought.retail = db::Money::fromCents(10000);
        bought.companyDiscount = purchasing::Percent::fromDouble(10);
        bought.tradePrice = db::Money::fromCents(9000);
        bought.discount = purchasing::Percent::fromDouble(10);
        // 15 packs at 81.00 make the 1,215 he is owed.
        bought.qty = 15;
        const purchasing::PurchaseCard owed{QStringLiteral("21"), QStringLiteral("INV-1"), purchasing::PaymentMode::Credit, {bought}};
        // Saved by another user at another desk before the return desk opens, so the 1,215 is
        // already there when the supplier is picked.
        QVERIFY(purchasing::savePurchase(owed, testsupport::saveContext(8, QStringLiteral("DESK-2"), QDateTime(QDate(2025, 3, 1), QTime(9, 0))), conn())
                    .isSaved());

        auto w = open();
        type(w.get(), "Text1", "21");
        enter(w->Text1);
        QCOMPARE(w->Text3->text(), QStringLiteral("1215"));
        typeLine(w, "1");
        // One pack comes to 81.00 and not to the 89.10 that the fixture's retail of 110 would
        // give, as the purchase just saved for B2 carries a retail of 100.
        QCOMPARE(w->Label3->text(), QStringLiteral("81.00"));
        QVERIFY(w->Option2->isChecked());
        // Runs on its own connection while the return desk stays open with 1,215 on display. The
        // voucher balances: 1,000 taken off the payable account and 1,000 out of cash.
        const bool paid = testsupport::atOtherDesk([](db::Connection &c) {
            const frame::VoucherLines payment{{frame::PayableAccount, "Account Payable", 21, "paid", db::Money::fromCents(100000), {}, {}},
                                              {frame::CashAccount, "Cash", 21, "cash", {}, db::Money::fromCents(100000), {}}};
            return purchasing::SupplierAccountStore(c)
                .postVoucher(payment, testsupport::saveContext(9, QStringLiteral("ACCOUNTS"), QDateTime(QDate(2025, 3, 1), QTime(9, 5))))
                .isSaved();
        });
        QVERIFY(paid);
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "Command2");
        QCOMPARE(conn().scalar("select count(*) from PRetM").toInt(), 1);
        QVERIFY2(!w->Command2->isEnabled(), qPrintable(m_ws->ui.lastMessage()));
        // 1,215 - 1,000 - 81 = 134. A save working from the figure on display would leave 1,134
        // and lose the payment.
        QCOMPARE(w->Text3->text(), QStringLiteral("134"));
        QCOMPARE(w->Label1_1->text(), QStringLiteral("New Balance"));
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Balance from Supplier where SID = 21")).toString(), QStringLiteral("134.00"));
        // The running sum in the journal must agree with the balance kept on the supplier's own
        // row.
        QCOMPARE(db::Money::fromVariant(conn().scalar("select CSum from AccTransactions where LOC = 10 and AccTID = 104")).toString(),
                 QStringLiteral("134.00"));

        // "R": his ledger runs 1,215, 215, 134.
        click(w.get(), "Command6");
        report::PreviewWindow *ledger = report::previewWindow(QStringLiteral("PartyDetail"));
        QVERIFY(ledger);
        QStringList running;
        // The loop takes each text by value because remove() changes it in place. The separators
        // go first, so that "1,215.00" can be read as money.
        for (QString text : ledger->document().texts("Text3")) running << db::Money::fromString(text.remove(u',')).toString();
        QCOMPARE(running, (QStringList{"1215.00", "215.00", "134.00"}));
        QCOMPARE(ledger->document().texts("Label7"), QStringList{"Final Balance Rs : 134"});
        ledger->close();

        // The purchase desk picking him shows the same.
        purchasetest::CardDeskView<purchasing::frmPurch> purchase(std::make_unique<purchasing::frmPurch>());
        type(purchase.get(), "Text1", "21");
        enter(purchase->Text1);
        QCOMPARE(purchase->Text3->text(), QStringLiteral("134"));

        // And the supplier balances.
        purchasing::ShowSupplierBalances();
        report::PreviewWindow *balances = report::previewWindow(QStringLiteral("rptSuppBal"));
        QVERIFY(balances);
        const report::Document &listed = balances->document();
        // Text1 and Text6 are taken as parallel lists, one entry per supplier, so his place in the
        // first finds his balance in the second.
        const int row = listed.texts("Text1").indexOf(QStringLiteral("21"));
        QVERIFY(row >= 0);
        QCOMPARE(db::Money::fromString(listed.texts("Text6").value(row).remove(u',')).toString(), QStringLiteral("134.00"));
        balances->close();
    }

    void aFailedSaveLeavesNothingAndSaveStaysOn() {
        auto w = open();
        pickSupplier(w);
        typeLine(w, "4");
        // The postings of a return carry LOC 10, so the save breaks at its journal entry and the
        // other tables show whether it was undone as a whole.
        testsupport::failInsertsWhen(QStringLiteral("AccTransactions"), QStringLiteral("new.LOC = 10"));
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "Command2");
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Error"));
        // The clerk can try again: the button stays on, and the line is still in TempPR while
        // card, card lines and batch count are as they were before the click.
        QVERIFY(w->Command2->isEnabled());
        QCOMPARE(conn().scalar("select count(*) from PRetM").toInt(), 0);
        QCOMPARE(conn().scalar("select count(*) from PReturn").toInt(), 0);
        QCOMPARE(conn().scalar("select Qty + Bon from BatchExpiry where Code = 'AMX' and Batch = 'B2'").toInt(), 12);
        QCOMPARE(conn().scalar("select count(*) from TempPR").toInt(), 1);
    }

    void theAButtonOpensTheSupplierAccounts() {
        auto w = open();
        // Enabled here because the default rights include PharmacySupplierAccounts.
        click(w.get(), "Command7");
        QVERIFY(m_ws->main()->childScreen(QStringLiteral("frmSuppAcc")));
    }
};

QTEST_MAIN(TestFrmPurchRet)
#include "tst_frmPurchRet.moc"
