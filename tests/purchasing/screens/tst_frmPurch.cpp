// The purchase desk driven by its control names, as a clerk types a card: the supplier pick,
// the entry row with its checks, the work lines and their restore, the save, the printed card
// and the hand-over to the stock-issue screen, which opens with the card's lines; and the entries
// of the main window that open it.
#include <QTest>

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "frame/shell/mainwindowcommands.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screen.h"
#include "platform/report/preview.h"
#include "purchasing/screens/frmPurch.h"
#include "purchasing/screens/carddeskview.h"
#include "purchasing/screens/cardcolumns.h"
#include "stores/itemstore.h"
#include "support/allmodules.h"
#include "support/boxentry.h"
#include "support/chosenrow.h"
#include "support/otherdesk.h"
#include "support/screen.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "support/typingways.h"
#include "support/workstation.h"

using frame::Right;
using purchasing::frmPurch;
using stocktest::conn;
using testsupport::child;
using testsupport::click;
using testsupport::type;
namespace col = purchasing::col;

namespace {

const QList<Right> ClerkRights{Right::StoreSave, Right::StoreReport, Right::StoreIssue, Right::PharmacySupplierAccounts};
constexpr int User = 7;
const QString Desk = QStringLiteral("STORE-PC");

// Another desk's screen as far as the purchase desk sees it: opened by its name, given arguments.
template <const char *Name>
class StandIn : public frame::Screen {
public:
    static inline QVariantList received;
    static inline int opened = 0;
    StandIn() : Screen(QString::fromLatin1(Name), QString::fromLatin1(Name)) { ++opened; }
    void LoadRecord(const QVariantList &arguments) override { received = arguments; }
};
constexpr char SupplierAccountsName[] = "frmSuppAcc";
using SupplierAccountsStandIn = StandIn<SupplierAccountsName>;

void enter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }

void items() {
    stocktest::item("AMX", "Amoxil");
    stocktest::item("PAN", "Panadol");
    stocktest::item("NILX", "NIL");
    conn().execute("update Stock set Retail = 100, CDisc = 10, TP = 90, Stax = 1.5, Disc = 10 where Code = 'AMX'");
    conn().execute("update Stock set Retail = 20, CDisc = 0, TP = 17.5, Stax = 0, Disc = 0 where Code = 'PAN'");
    conn().execute("insert into Supplier (SID, Name, Address) values (7, 'Ferozsons', 'Lahore'), (8, 'Fazal Traders', 'Multan')");
}

int workLines() { return conn().scalar("select count(*) from TempPurch where UID = ? and CompN = ?", {User, Desk}).toInt(); }

}  // namespace

class TestFrmPurch : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    using View = purchasetest::CardDeskView<frmPurch>;

    View open(const QList<Right> &rights = ClerkRights) {
        m_ws->actAs(User, rights);
        return View(std::make_unique<frmPurch>());
    }

    static void pickSupplier(const View &w, const QString &typed) {
        type(w.get(), "Text1", typed);
        enter(w->Text1);
    }

    // A line typed box by box: code, batch, the picker's month, retail, company discount (the
    // trade price follows), quantity, bonus, discount.
    static void typeLine(const View &w, const QString &code, const QString &batch, const QString &qty, const QString &bonus = "0") {
        type(w.get(), "txtCode", code);
        enter(w->txtCode);
        type(w.get(), "txtBatch", batch);
        enter(w->txtBatch);
        enter(w->DTP);
        enter(w->txtRetail);
        enter(w->txtCdisc);
        enter(w->txtTP);
        type(w.get(), "txtQty", qty);
        enter(w->txtQty);
        type(w.get(), "txtBonus", bonus);
        enter(w->txtBonus);
        enter(w->txtDisc);
    }

    void save(const View &w) {
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "Command2");
    }

private Q_SLOTS:
    void initTestCase() {
        testsupport::registerAllModules();
        frame::registerScreen<SupplierAccountsStandIn>(QStringLiteral("frmSuppAcc"));
    }
    void init() {
        testdb::fresh();
        m_ws.emplace(Desk);
        items();
    }
    void cleanup() { m_ws.reset(); }

    void opensOnCreditWithTheExpectedCard() {
        conn().execute("insert into PurchM (RNDT, SID) values ('EARLIER', 7)");
        conn().execute("update DefOptions set Valu1 = 0 where SNO = 3");
        auto w = open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Purchase Section"));
        QCOMPARE(w->LbSec->text(), QStringLiteral("PURCHASE"));
        QVERIFY(w->Option2->isChecked());
        QCOMPARE(conn().scalar("select Valu1 from DefOptions where SNO = 3").toInt(), 1);
        QCOMPARE(w->Text4->text(), QStringLiteral("2"));
        QCOMPARE(w->Text5->text(), QStringLiteral("05-Mar-2024"));
        QCOMPARE(w->Label9->text().size(), 20);
        QCOMPARE(w->Label6->text(), QStringLiteral("S"));
        QCOMPARE(w->MSF->Rows(), 15);
        QCOMPARE(w->MSF->Cols(), 18);
        QVERIFY(w->Command2->isEnabled());
        QVERIFY(!w->Command9->isEnabled());
        w = open({Right::StoreSave});
        QVERIFY(!w->Command3->isEnabled());
        QVERIFY(!w->Command6->isEnabled());
        QVERIFY(!w->Command7->isEnabled());
        QVERIFY(w->Command8->isEnabled());
    }

    void supplierPick_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withSupplierZero");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("listShown");
        QTest::newRow("a code") << "7" << true << "7" << "Ferozsons" << false;
        QTest::newRow("a name, with supplier 0: a list") << "Feroz" << true << "7" << "Ferozsons" << true;
        QTest::newRow("a name alone") << "Feroz" << false << "7" << "Ferozsons" << false;
        QTest::newRow("no name: supplier 0") << "Zed" << true << "0" << "General" << false;
        QTest::newRow("nothing at all") << "Zed" << false << "Zed" << "" << false;
    }
    void supplierPick() {
        QFETCH(QString, typed);
        QFETCH(bool, withSupplierZero);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(bool, listShown);
        if (!withSupplierZero) conn().execute("delete from Supplier where SID = 0");
        conn().execute("insert into AccTransactions (AccTID, PerID, LOC, CR, DR) values (104, 7, 9, 250, 0)");
        auto w = open();
        pickSupplier(w, typed);
        QCOMPARE(!w->Frame2->isHidden(), listShown);
        if (listShown) {
            QCOMPARE(w->DG->Rows(), 3);
            w->DG->setRow(2);
            enter(w->DG);
            QVERIFY(w->Frame2->isHidden());
        }
        QCOMPARE(w->Text1->text(), code);
        QCOMPARE(w->Text2->text(), name);
        if (code == "7") {
            QCOMPARE(w->Text10->text(), QStringLiteral("Lahore"));
            QCOMPARE(w->Text3->text(), QStringLiteral("250"));
        }
        QCOMPARE(w->Label1_1->text(), QStringLiteral("Prev. Balance"));
    }

    void aWholeCardTypedSavedPrintedAndIssued() {
        auto w = open();
        pickSupplier(w, "7");
        type(w.get(), "Text9", "INV-9");
        enter(w->Text9);
        type(w.get(), "txtCode", "AMX");
        enter(w->txtCode);
        QCOMPARE(w->txtName->text(), QStringLiteral("Amoxil"));
        QCOMPARE(w->txtTP->text(), QStringLiteral("90.00"));
        QCOMPARE(w->SB1Panel(6)->text(), QStringLiteral("Retail : 100.00"));
        type(w.get(), "txtBatch", "B9");
        enter(w->txtBatch);
        QVERIFY(!w->DTP->isHidden());
        enter(w->DTP);
        QCOMPARE(w->txtExpDate->text(), QStringLiteral("Mar-2027"));  // a new batch: 36 months ahead
        enter(w->txtRetail);
        enter(w->txtCdisc);
        QCOMPARE(w->txtTP->text(), QStringLiteral("90.00"));
        enter(w->txtTP);
        type(w.get(), "txtQty", "10");
        enter(w->txtQty);
        type(w.get(), "txtBonus", "2");
        enter(w->txtBonus);
        type(w.get(), "txtDisc", "10");
        QCOMPARE(w->txtNet->text(), QStringLiteral("825.00"));
        enter(w->txtDisc);

        const auto *l = w->lines();
        QCOMPARE(l->cell(1, col::Sno), QStringLiteral("1"));
        QCOMPARE(l->cell(1, col::Code), QStringLiteral("AMX"));
        QCOMPARE(l->cell(1, col::Net), QStringLiteral("825.00"));
        QCOMPARE(l->cell(1, col::Cost), QStringLiteral("67.50"));
        QCOMPARE(l->cell(1, col::Crd), QStringLiteral("1"));
        QCOMPARE(w->Label3->text(), QStringLiteral("825.00"));
        QCOMPARE(w->txtSno->text(), QStringLiteral("2"));
        for (QLineEdit *box : {w->txtCode, w->txtBatch, w->txtExpDate, w->txtQty, w->txtStax, w->txtNet}) QVERIFY(box->text().isEmpty());
        QCOMPARE(workLines(), 1);
        QCOMPARE(conn().scalar("select PRCH from TempPurch").toString(), QStringLiteral("INV-9"));
        typeLine(w, "PAN", "P1", "3");  // Enter in the company discount box makes the trade price 20.00
        QCOMPARE(w->Label3->text(), QStringLiteral("885.00"));

        save(w);
        QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("Do you want to save these records?"));
        QCOMPARE(w->Text4->text(), QStringLiteral("1"));
        QCOMPARE(w->Label3->text(), QStringLiteral("885.00"));
        QCOMPARE(w->Text3->text(), QStringLiteral("885"));
        QCOMPARE(w->Label1_1->text(), QStringLiteral("New Balance"));
        QVERIFY(!w->Command2->isEnabled());
        QVERIFY(w->Command9->isEnabled());
        QCOMPARE(conn().scalar("select count(*) from Purchase where Crd = 1").toInt(), 2);
        QCOMPARE(conn().scalar("select CODE from Purchase where Crd = 1 and sno = 1").toString(), QStringLiteral("AMX"));
        QCOMPARE(conn().scalar("select RefNO from PurchM where Crd = 1").toString(), QStringLiteral("INV-9"));
        QCOMPARE(workLines(), 0);

        // A saved card takes no more lines.
        typeLine(w, "PAN", "P2", "1");
        QCOMPARE(w->lines()->lineCount(), 2);
        QCOMPARE(w->Label3->text(), QStringLiteral("885.00"));

        QTest::keyClick(w->txtCode, Qt::Key_F4);  // a saved card prints with F4 without saving again
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptPurch"));
        QVERIFY(preview);
        QCOMPARE(preview->document().texts("Text2"), (QStringList{"AMX", "PAN"}));
        QCOMPARE(preview->document().texts("Function1"), QStringList{"885.00"});
        QCOMPARE(preview->document().texts("Label7"), QStringList{"7 / Ferozsons"});

        // The stock issue opens with the card's lines as a new issue to point 1, packs and bonus
        // packs together.
        m_ws->openMainWindow();
        click(w.get(), "Command9");
        // That screen is read by its controls' names: its point list and its lines grid.
        QWidget *issue = m_ws->main()->childScreen(QStringLiteral("frmStockIssue"));
        QVERIFY2(issue, qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(frame::ComboCode(child<QComboBox>(issue, "Combo1")->currentText()), 1);
        const QAbstractItemModel *issueLines = child<QTableView>(issue, "MSFG")->model();
        const auto issueCell = [issueLines](int r, int c) { return issueLines->index(r - 1, c).data().toString(); };
        QStringList issued;
        for (int r = 1; r <= issueLines->rowCount(); ++r)
            if (!issueCell(r, 0).isEmpty())
                issued << QStringList{issueCell(r, 0), issueCell(r, 1), issueCell(r, 3), issueCell(r, 4)}.join(u':');
        QCOMPARE(issued, (QStringList{"2:PAN:P1:3", "1:AMX:B9:12"}));

        // The heading shows the card last saved; Clear leads to the next expected card.
        m_ws->ui.clear();
        QTest::mouseClick(w->LbSec, Qt::LeftButton);
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("1"));
        click(w.get(), "Command5");
        QVERIFY(w->Command2->isEnabled());
        QVERIFY(!w->Command9->isEnabled());
        QCOMPARE(w->Text4->text(), QStringLiteral("2"));
    }

    void supplierLedgerAndAccounts() {
        conn().execute("insert into AccTransactions (AccTID, PerID, LOC, CR, DR, Description) values (104, 7, 9, 250, 0, 'Opening')");
        auto w = open();
        click(w.get(), "Command6");  // nothing while the supplier box is empty
        QVERIFY(!report::previewWindow(QStringLiteral("PartyDetail")));
        pickSupplier(w, "7");
        click(w.get(), "Command6");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("PartyDetail"));
        QVERIFY(preview);
        QCOMPARE(preview->document().texts("Label11"), QStringList{"Supplier : 7 / Ferozsons"});
        QCOMPARE(preview->document().texts("Label7"), QStringList{"Final Balance Rs : 250"});
        QCOMPARE(preview->document().texts("Text2"), QStringList{"Opening"});
        // The running balance is the line's own, not the value stored before any look.
        QCOMPARE(preview->document().texts("Text3"), QStringList{"250.00"});
        click(w.get(), "Command7");
        QCOMPARE(SupplierAccountsStandIn::opened, 1);
        preview->close();
    }

    void lineRefusals_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("batch");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("no batch") << "AMX" << "" << "1" << "Enter  Batch and Expiry Please." << "Batch";
        QTest::newRow("the same item and batch") << "AMX" << "B1" << "1" << "This Item is already entered." << "Double";
        QTest::newRow("no quantity") << "PAN" << "P1" << "0" << "Enter Quantity Please" << "Quantity";
        QTest::newRow("an unknown item") << "GONE" << "G1" << "1" << "Item with code : GONE does not exist" << "No Item found";
    }
    void theSameGroupListShowsItsCount() {
        conn().execute("update Stock set GID = 5 where Code in ('AMX', 'PAN')");
        auto w = open();
        w->show();   // the search grid acts only while it is on screen
        type(w.get(), "Text6", "Amo");
        QCOMPARE(w->DGp2->Rows(), 2);
        QTest::keyClick(w->DGp2, Qt::Key_F7);
        QCOMPARE(w->DGp2->Rows(), 3);
        QCOMPARE(w->SB1Panel(7)->text(), QStringLiteral("Records : 2"));
    }

    void lineRefusals() {
        QFETCH(QString, code);
        QFETCH(QString, batch);
        QFETCH(QString, qty);
        QFETCH(QString, text);
        QFETCH(QString, title);
        auto w = open();
        pickSupplier(w, "7");
        typeLine(w, "AMX", "B1", "5");
        m_ws->ui.clear();
        // The entry row as a clerk leaves it: the item's boxes filled, then the commit.
        type(w.get(), "txtCode", code);
        if (code != "GONE") enter(w->txtCode);
        type(w.get(), "txtBatch", batch);
        w->txtExpDate->setText(batch.isEmpty() ? QString() : QStringLiteral("Mar-2027"));
        type(w.get(), "txtQty", qty);
        enter(w->txtDisc);
        QVERIFY(!m_ws->ui.messages.isEmpty());
        QCOMPARE(m_ws->ui.messages.first().text, text);
        QCOMPARE(m_ws->ui.messages.first().title, title);
        QCOMPARE(w->lines()->lineCount(), 1);
        QCOMPARE(workLines(), 1);
    }

    // What an entry box shows is what the line stores, or the line is refused naming the box. A
    // second point was once let through and cut off ("12.5.3" stored 12.50), then dropped as typed
    // (12.53), a comma read away ("1,5" a tax of 15.00), and a discount of 150 % made a cost of -50.
    void theEntryRowStoresWhatItShows() {
        auto w = open();
        pickSupplier(w, "7");
        type(w.get(), "txtCode", "AMX");
        enter(w->txtCode);
        type(w.get(), "txtBatch", "B1");
        enter(w->txtBatch);
        enter(w->DTP);
        type(w.get(), "txtRetail", "12.5.3");
        QCOMPARE(w->txtRetail->text(), QStringLiteral("12.5.3"));   // the second point kept, never read away as 12.53
        enter(w->txtRetail);
        m_ws->ui.clear();
        enter(w->txtCdisc);
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Retail: \"12.5.3\" is not a number."));
        type(w.get(), "txtRetail", "12.53");
        enter(w->txtRetail);
        enter(w->txtCdisc);
        QCOMPARE(w->txtTP->text(), QStringLiteral("11.28"));
        enter(w->txtTP);
        type(w.get(), "txtQty", "2");
        enter(w->txtQty);
        enter(w->txtBonus);
        type(w.get(), "txtStax", "1,5");   // the tax box takes any key
        type(w.get(), "txtDisc", "10");
        QCOMPARE(w->txtNet->text(), QString());   // no amount of a line that cannot be stored
        m_ws->ui.clear();
        enter(w->txtDisc);
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("S.Tax: \"1,5\" is not a number."));
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Invalid entry"));
        QCOMPARE(w->lines()->lineCount(), 0);

        type(w.get(), "txtStax", "1,500");   // a comma that groups thousands is taken
        type(w.get(), "txtDisc", "150");
        QCOMPARE(w->txtNet->text(), QString());
        enter(w->txtDisc);
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Disc: a percent is from 0 to 100."));
        QCOMPARE(w->lines()->lineCount(), 0);
        QCOMPARE(workLines(), 0);

        type(w.get(), "txtStax", "1.5");
        type(w.get(), "txtDisc", "100");
        QCOMPARE(w->txtNet->text(), QStringLiteral("3.00"));
        enter(w->txtDisc);
        QCOMPARE(w->lines()->lineCount(), 1);
        QCOMPARE(w->lines()->cell(1, col::Retail), QStringLiteral("12.53"));
        QCOMPARE(w->lines()->cell(1, col::Net), QStringLiteral("3.00"));
        QCOMPARE(w->lines()->cell(1, col::Cost), QStringLiteral("0.00"));
        save(w);
        QCOMPARE(conn().scalar("select count(*) from Purchase where Crd = 1 and Cost < 0").toInt(), 0);
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Retail from Purchase where Crd = 1")).toString(), QStringLiteral("12.53"));
    }

    // A batch holds the same characters typed or pasted: a line break or a blank pasted is not
    // taken, and one that reaches the box through the accessibility interface refuses the line.
    void aBatchHoldsNoBlankOrLineBreak_data() {
        QTest::addColumn<QString>("batch");
        QTest::newRow("a line break") << "P1\nP2";
        QTest::newRow("a blank") << "P1 P2";
        QTest::newRow("a tab") << "P1\tP2";
    }
    void aBatchHoldsNoBlankOrLineBreak() {
        QFETCH(QString, batch);
        auto w = open();
        pickSupplier(w, "7");
        type(w.get(), "txtCode", "AMX");
        enter(w->txtCode);
        if (!testsupport::pasteInto(w->txtBatch, batch)) QSKIP("no clipboard on this platform");
        QCOMPARE(w->txtBatch->text(), QString());
        testsupport::replaceAccessibly(w->txtBatch, batch);
        QCOMPARE(w->txtBatch->text(), batch);
        w->txtExpDate->setText(QStringLiteral("Mar-2027"));
        type(w.get(), "txtQty", "3");
        m_ws->ui.clear();
        enter(w->txtDisc);
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Batch: a code cannot hold blanks, tabs or line breaks."));
        QCOMPARE(w->lines()->lineCount(), 0);
        QCOMPARE(workLines(), 0);
    }

    void saveRefusals_data() {
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<QString>("text");
        QTest::newRow("no supplier") << "" << "Enter Supplier Code Please";
        QTest::newRow("an unknown supplier") << "99" << " Supplier with code 99 does not exist.";
    }
    void saveRefusals() {
        QFETCH(QString, supplier);
        QFETCH(QString, text);
        auto w = open();
        typeLine(w, "AMX", "B1", "5");
        w->Text1->setText(supplier);
        click(w.get(), "Command2");
        QCOMPARE(m_ws->ui.lastMessage(), text);
        QVERIFY(m_ws->ui.questions.isEmpty());
        QVERIFY(w->Command2->isEnabled());
        QCOMPARE(conn().scalar("select count(*) from PurchM").toInt(), 0);
    }

    // The supplier box names a supplier by his whole code, however the code came: more after a
    // code, or a number that is no whole code, names no supplier; the save refuses naming the
    // box and asks nothing, never posting the card to the supplier of its first digits.
    void theSupplierBoxNamesAWholeCode_data() {
        QTest::addColumn<testsupport::Typing>("typing");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        for (const auto &[way, typing] : testsupport::replacingWays()) {
            QTest::addRow("letters after a code, %s", way) << typing << "7abc" << "Supplier: \"7abc\" is not a number.";
            QTest::addRow("a point in a code, %s", way) << typing << "7.5" << "Supplier: only a whole number is taken.";
            QTest::addRow("two codes, %s", way) << typing << "7 8" << "Supplier: \"7 8\" is not a number.";
        }
    }
    void theSupplierBoxNamesAWholeCode() {
        QFETCH(testsupport::Typing, typing);
        QFETCH(QString, text);
        QFETCH(QString, message);
        auto w = open();
        pickSupplier(w, "7");
        typeLine(w, "AMX", "B1", "5");
        testsupport::replaceText(w->Text1, typing, text);
        QCOMPARE(w->Text1->text(), text);
        m_ws->ui.clear();
        m_ws->ui.answers << ui::Answer::Yes;  // asked, the card would be saved
        click(w.get(), "Command2");
        QCOMPARE(m_ws->ui.lastMessage(), message);
        QVERIFY(m_ws->ui.questions.isEmpty());
        QVERIFY(w->Command2->isEnabled());
        QCOMPARE(conn().scalar("select count(*) from PurchM").toInt(), 0);
    }

    // The stock card deletes Q500 while the card is typed (no document uses it yet, so its own
    // screen allows it): the save names the item and writes nothing, no card, no line, no batch,
    // no payable credit; the card stays on the screen to be put right.
    void aCardWhoseItemWasDeletedMeanwhileIsRefused() {
        stocktest::item("Q500", "Quinine 500");
        auto w = open();
        pickSupplier(w, "7");
        typeLine(w, "AMX", "B1", "5");
        typeLine(w, "Q500", "Q1", "4");
        QVERIFY(!testsupport::atOtherDesk([](db::Connection &c) { return stores::ItemStore(c).deleteItem("Q500", frame::Shown::typedAlone()); }));
        save(w);
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Item Q500 does not exist: another desk deleted it. Nothing was saved."));
        for (const char *table : {"PurchM", "Purchase", "BatchExpiry", "AccTransactions", "PurchaseTemp"})
            QCOMPARE(conn().scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toInt(), 0);
        QCOMPARE(conn().scalar("select count(*) from Stock where Code = 'AMX' and Cost is null").toInt(), 1);  // no price of the card written
        QVERIFY(w->Command2->isEnabled());
        QCOMPARE(w->lines()->lineCount(), 2);
        QCOMPARE(workLines(), 2);
    }

    void restoreBringsTheCardBack() {
        auto w = open();
        pickSupplier(w, "7");
        type(w.get(), "Text9", "INV-3");
        for (const char *code : {"AMX", "PAN"}) typeLine(w, code, "B1", "2");
        typeLine(w, "AMX", "B2", "4", "1");
        click(w.get(), "Command5");
        QCOMPARE(w->lines()->lineCount(), 0);
        m_ws->ui.clear();
        click(w.get(), "Command8");
        QVERIFY(m_ws->ui.questions.isEmpty());
        QCOMPARE(w->lines()->lineCount(), 3);
        QCOMPARE(w->lines()->cell(3, col::Code), QStringLiteral("AMX"));  // the first line at the bottom
        QCOMPARE(w->lines()->cell(1, col::Batch), QStringLiteral("B2"));
        QCOMPARE(w->lines()->cell(1, col::Cost), QStringLiteral("64.80"));  // 81 x 4 / 5
        QCOMPARE(w->lines()->cell(1, col::Expiry), QStringLiteral("Mar-2027"));
        QCOMPARE(w->Text1->text(), QStringLiteral("7"));
        QCOMPARE(w->Text2->text(), QStringLiteral("Ferozsons"));
        QCOMPARE(w->Text9->text(), QStringLiteral("INV-3"));
        QCOMPARE(w->Text4->text(), QStringLiteral("1"));
        QCOMPARE(w->Label6->text(), QStringLiteral("N"));
        QCOMPARE(w->txtSno->text(), QStringLiteral("4"));

        // Unsaved lines on the screen: asked first, No keeps them.
        m_ws->ui.answers << ui::Answer::No;
        click(w.get(), "Command8");
        QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("The current Purchase is not saved. Do you want to load unsaved Purchase?"));
        QCOMPARE(w->lines()->lineCount(), 3);

        // Deleting the middle line renumbers grid and work lines alike.
        w->MSF->setRow(2);
        m_ws->ui.answers << ui::Answer::Yes;
        QTest::keyClick(w->MSF, Qt::Key_Delete);
        QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("Do you want to delete this item?"));
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("1"));  // the line's work rows, shown before it goes
        QCOMPARE(w->lines()->lineCount(), 2);
        QCOMPARE(w->lines()->cell(1, col::Sno), QStringLiteral("2"));
        QCOMPARE(w->lines()->cell(2, col::Sno), QStringLiteral("1"));
        db::Result r = conn().query("select sno, Batch from TempPurch order by sno");
        QStringList work;
        while (r.next()) work << r.value(0).toString() + u'/' + r.value(1).toString();
        QCOMPARE(work, (QStringList{"1/B1", "2/B2"}));

        // The first line of a new card drops the old ones.
        click(w.get(), "Command5");
        pickSupplier(w, "8");
        typeLine(w, "PAN", "N1", "1");
        QCOMPARE(workLines(), 1);
        click(w.get(), "Command5");
        click(w.get(), "Command8");
        QCOMPARE(w->lines()->lineCount(), 1);
        QCOMPARE(w->Text1->text(), QStringLiteral("8"));
    }

    // A restored line shows its percentages as the typed line showed them: two places at least,
    // every place typed beyond two kept, so that the saved amounts stay what was typed.
    void restoredPercentagesKeepTheTypedForm_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("companyDiscount");  // typed over the picked one; empty: kept
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("shownCompanyDiscount");
        QTest::addColumn<QString>("shownDiscount");
        QTest::newRow("picked 0 and 0") << "PAN" << "" << "" << "0.00" << "0.00";
        QTest::newRow("picked 10 and 10") << "AMX" << "" << "" << "10.00" << "10.00";
        QTest::newRow("typed whole") << "AMX" << "10" << "5" << "10.00" << "5.00";
        QTest::newRow("typed one place") << "AMX" << "12.5" << "7.5" << "12.50" << "7.50";
        QTest::newRow("typed three places") << "PAN" << "2.125" << "0.375" << "2.125" << "0.375";
    }
    void restoredPercentagesKeepTheTypedForm() {
        QFETCH(QString, code);
        QFETCH(QString, companyDiscount);
        QFETCH(QString, discount);
        QFETCH(QString, shownCompanyDiscount);
        QFETCH(QString, shownDiscount);
        auto w = open();
        pickSupplier(w, "7");
        type(w.get(), "txtCode", code);
        enter(w->txtCode);
        type(w.get(), "txtBatch", "B1");
        enter(w->txtBatch);
        enter(w->DTP);
        enter(w->txtRetail);
        if (!companyDiscount.isEmpty()) type(w.get(), "txtCdisc", companyDiscount);
        enter(w->txtCdisc);
        enter(w->txtTP);
        type(w.get(), "txtQty", "3");
        enter(w->txtQty);
        type(w.get(), "txtBonus", "0");
        enter(w->txtBonus);
        if (!discount.isEmpty()) type(w.get(), "txtDisc", discount);
        enter(w->txtDisc);
        QCOMPARE(w->lines()->lineCount(), 1);
        QCOMPARE(w->lines()->cell(1, col::Disc), shownDiscount);
        const QList<int> shown{col::Sno, col::Code, col::Name, col::Batch, col::Expiry, col::Retail, col::TP,
                               col::Qty, col::Bonus, col::STax, col::Disc, col::Net, col::Cost};
        QStringList typed;
        for (int c : shown) typed << w->lines()->cell(1, c);
        const QString total = w->Label3->text();

        click(w.get(), "Command5");
        click(w.get(), "Command8");
        QCOMPARE(w->lines()->lineCount(), 1);
        QCOMPARE(w->lines()->cell(1, col::CDisc), shownCompanyDiscount);
        QCOMPARE(w->lines()->cell(1, col::Disc), shownDiscount);
        QStringList restored;
        for (int c : shown) restored << w->lines()->cell(1, c);
        QCOMPARE(restored, typed);
        QCOMPARE(w->Label3->text(), total);
    }

    // Each of the three deletes takes its line and that line's work row, the lines after it one
    // number down; only Delete on the grid first shows how many work rows go with the line.
    void eachDeleteTakesItsLine_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("countShown");
        QTest::newRow("Delete on the grid") << "grid" << "Do you want to delete this item?" << true;
        QTest::newRow("Ctrl+Delete in the code box") << "code box" << "Do you want to delete this item from the invoice?" << false;
        QTest::newRow("Ctrl+Delete in the search grid") << "search" << "Do you want to delete this item from the Purchase?" << false;
    }
    void eachDeleteTakesItsLine() {
        QFETCH(QString, where);
        QFETCH(QString, question);
        QFETCH(bool, countShown);
        auto w = open();
        w->show();   // the search grid acts only while it is on screen
        pickSupplier(w, "7");
        typeLine(w, "AMX", "B1", "5");
        typeLine(w, "PAN", "P1", "2");
        typeLine(w, "AMX", "B2", "1");
        m_ws->ui.clear();
        m_ws->ui.answers << ui::Answer::Yes;
        if (where == "grid") {
            w->MSF->setRow(2);   // line 2, Panadol
            QTest::keyClick(w->MSF, Qt::Key_Delete);
        } else if (where == "code box") {
            w->txtCode->setText(QStringLiteral("PAN"));
            QTest::keyClick(w->txtCode, Qt::Key_Delete, Qt::ControlModifier);
        } else {
            type(w.get(), "Text6", "Pan");
            QTest::keyClick(w->DGp2, Qt::Key_Delete, Qt::ControlModifier);
        }
        QCOMPARE(m_ws->ui.questions.size(), 1);
        QCOMPARE(m_ws->ui.questions.first().text, question);
        QCOMPARE(m_ws->ui.messages.size(), countShown ? 1 : 0);
        if (countShown) QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("1"));
        QStringList shown;
        for (int r = 1; r <= w->lines()->lineCount(); ++r)
            shown << w->lines()->cell(r, col::Sno) + u':' + w->lines()->cell(r, col::Code) + u':' + w->lines()->cell(r, col::Batch);
        QCOMPARE(shown, (QStringList{"2:AMX:B2", "1:AMX:B1"}));
        QCOMPARE(w->txtSno->text(), QStringLiteral("3"));
        QCOMPARE(w->Label3->text(), QStringLiteral("495.00"));   // the two Amoxil lines: (81 + 1.50) x 6
        db::Result r = conn().query("select sno, Batch from TempPurch order by sno");
        QStringList work;
        while (r.next()) work << r.value(0).toString() + u'/' + r.value(1).toString();
        QCOMPARE(work, (QStringList{"1/B1", "2/B2"}));
    }

    // Delete on the grid with no line chosen (the grid only focused, or a line typed since the
    // click) says so before any count or question, and every line and work row stays.
    void deleteOnTheGridWithNoLineChosen_data() {
        QTest::addColumn<bool>("clickedBefore");  // a line clicked, then another typed
        QTest::newRow("the grid only focused") << false;
        QTest::newRow("a line typed since the click") << true;
    }
    void deleteOnTheGridWithNoLineChosen() {
        QFETCH(bool, clickedBefore);
        auto w = open();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        pickSupplier(w, "7");
        typeLine(w, "AMX", "B1", "5");
        typeLine(w, "PAN", "P1", "2");
        if (clickedBefore) {
            testsupport::clickRow(w->MSF, 2, col::Code);
            typeLine(w, "AMX", "B2", "1");
        }
        const int lines = w->lines()->lineCount();
        w->MSF->setFocus();  // the grid makes its top row current, not chosen
        QCOMPARE(w->MSF->Row(), 1);
        m_ws->ui.clear();
        QTest::keyClick(w->MSF, Qt::Key_Delete);
        testsupport::checkDeleteTold(m_ws->ui, 0, 0, false);
        QCOMPARE(w->lines()->lineCount(), lines);
        QCOMPARE(workLines(), lines);
    }

    void aLineEditedByItsNumber() {
        auto w = open();
        pickSupplier(w, "7");
        typeLine(w, "AMX", "B1", "5");
        typeLine(w, "PAN", "P1", "2");
        w->txtSno->setReadOnly(false);
        type(w.get(), "txtSno", "1");
        enter(w->txtSno);
        QVERIFY(w->lines()->editing());
        QCOMPARE(w->txtCode->text(), QStringLiteral("AMX"));
        QCOMPARE(w->txtRetail->text(), QStringLiteral("100.00"));  // the line's retail, after the batch look-up
        type(w.get(), "txtQty", "8");
        enter(w->txtDisc);
        QCOMPARE(w->lines()->lineCount(), 2);
        QCOMPARE(w->lines()->cell(2, col::Qty), QStringLiteral("8"));
        QCOMPARE(w->lines()->cell(2, col::Net), QStringLiteral("660.00"));  // (81 + 1.50) x 8
        QCOMPARE(conn().scalar("select Qty from TempPurch where sno = 1").toInt(), 8);
        QCOMPARE(workLines(), 2);
    }

    void aRestoredCardSavesWhatWasTyped() {
        conn().execute("insert into AccTransactions (AccTID, PerID, LOC, CR, DR) values (104, 7, 9, 250, 0)");
        auto w = open();
        pickSupplier(w, "7");
        typeLine(w, "AMX", "B2", "4", "1");
        click(w.get(), "Command5");
        click(w.get(), "Command8");
        QCOMPARE(w->Text3->text(), QStringLiteral("250"));
        save(w);
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Cost from Purchase where Crd = 1")).toString(), QStringLiteral("64.80"));
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Net from Purchase where Crd = 1")).toString(), QStringLiteral("330.00"));
        QCOMPARE(w->Text3->text(), QStringLiteral("580"));
    }

    void twentyRestoredLinesGrowTheGrid() {
        for (int k = 1; k <= 20; ++k)
            conn().execute("insert into TempPurch (sno, code, Name, Batch, ExpDate, Retail, Qty, Bon, TP, Net, Cost, UID, CompN, SID, PRCH) "
                           "values (?, 'AMX', 'Amoxil', ?, ?, 100, 1, 0, 90, 90, 90, ?, ?, 7, '...')",
                           {k, QStringLiteral("B%1").arg(k), QDate(2027, 5, 1), User, Desk});
        auto w = open();
        click(w.get(), "Command8");
        QCOMPARE(w->MSF->Rows(), 21);
        QCOMPARE(w->lines()->lineCount(), 20);
        QCOMPARE(w->Label3->text(), QStringLiteral("1800.00"));
        QCOMPARE(w->txtSno->text(), QStringLiteral("21"));
    }

    void anEmptyRestoreSaysSo() {
        auto w = open();
        click(w.get(), "Command8");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record does not exist"));
    }

    void opensFromItsEntries_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("menu \"Purchase Invoice\"") << "mnuPurchInv";
        QTest::newRow("drop-down \"Purchase \"") << "S3";
        QTest::newRow("launcher \"Stock Purchase\"") << "WanButton2";
    }
    void opensFromItsEntries() {
        QFETCH(QString, command);
        m_ws->openMainWindow();
        m_ws->actAs(User, {Right::StoreSave});
        frame::runCommand(command);
        QVERIFY(m_ws->main()->childScreen(QStringLiteral("frmPurch")));
        QVERIFY(m_ws->ui.messages.isEmpty());
    }

    void theEntriesNeedTheSaveRight() {
        m_ws->openMainWindow();
        m_ws->actAs(User, {Right::StoreReport, Right::MedicineView});
        frame::runCommand(QStringLiteral("mnuPurchInv"));
        QVERIFY(!m_ws->main()->childScreen(QStringLiteral("frmPurch")));
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Permission not granted."));
    }
};

QTEST_MAIN(TestFrmPurch)
#include "tst_frmPurch.moc"
