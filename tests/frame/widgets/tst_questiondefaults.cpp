// The default button of the questions asked on the desks and master screens, driven as a user
// does. A question whose Yes deletes, discards unsaved lines or goes on at a loss has No as its
// default: Enter pressed by reflex answers No and leaves everything as it was. A question whose
// Yes only goes on (saving what was typed) keeps Yes.
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "accounts/screens/frmAccHead.h"
#include "accounts/screens/frmBank.h"
#include "accounts/screens/frmSubAcc.h"
#include "frame/ledger/accountids.h"
#include "frame/admin/frmAdmin.h"
#include "frame/core/session.h"
#include "frame/shell/frmLogin2.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "purchasing/screens/frmAdd.h"
#include "purchasing/screens/frmPurch.h"
#include "reception/screens/frmDepartment.h"
#include "reception/screens/frmPatient.h"
#include "sales/screens/frmGeneric.h"
#include "sales/screens/frmInv.h"
#include "sales/screens/frmInvR.h"
#include "stores/screens/frmStockCard.h"
#include "stores/screens/frmStockCard2.h"
#include "stores/screens/frmStockIssue.h"
#include "support/allmodules.h"
#include "support/salefixtures.h"
#include "support/salescreen.h"
#include "support/screen.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;

namespace {

// Fixtures write and the state checks read through this one connection, so a scene is judged by
// what the database holds, not by what the widgets show.
db::Connection &conn() { return db::mainConnection(); }
// Takes the first value of the query as text. It serves single fields as well as counts: the point
// card reads a Qty and the purchasing lists a UnitName, because overwriting a field leaves the row
// count as it was.
QString countOf(const QString &sql) { return conn().scalar(sql).toString(); }

// These lists are given to the acting user before a screen is built. Scenes share them, so
// dropping a right here reaches every scene that names the list; StoreRights, for one, serves both
// the purchase desk and the main-store card.
const QList<Right> CounterRights{Right::PharmacySave, Right::PharmacyReport, Right::PharmacyDiscount};
const QList<Right> StoreRights{Right::MedicineView, Right::StoreSave, Right::StoreEdit, Right::StoreDelete, Right::StoreReport,
                               Right::StoreIssue};
const QList<Right> PharmacyRights{Right::MedicineView, Right::PharmacySave, Right::PharmacyEdit, Right::PharmacyReport};
const QList<Right> AccountRights{Right::AccountsView, Right::AccountsSave, Right::AccountsEdit, Right::AccountsDelete, Right::AccountsReport};

void ctrlDelete(QWidget *box) { QTest::keyClick(box, Qt::Key_Delete, Qt::ControlModifier); }

}  // namespace

// One scene: the screen opened with what it needs, the user's step that asks, and what the
// screen holds (work lines, rows), which an answer of No leaves as it was.
struct Scene {
    // Puts the rows in the database, opens the screen and brings it to the point just before the
    // question. It must raise no question itself, as the test checks that none was asked by the
    // time it returns. The widget it returns is the one handed to ask.
    std::function<QWidget *()> open;
    // Has to raise exactly one question; a second one, or none, fails the test.
    std::function<void(QWidget *)> ask;
    // Read once before ask and once after, and compared as text. It must cover whatever a Yes
    // would change: otherwise a No scene passes without proving anything, and a Yes scene fails.
    std::function<QString()> state;
};
// Lets ui::Answer be a column of the test table: addColumn and QFETCH carry values by meta-type.
// The macro has to stand at global scope, outside the test class.
Q_DECLARE_METATYPE(ui::Answer)

class TestQuestionDefaults : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    // Owns the screen that show() opened; scenes pass around only the bare pointer. It stays empty
    // in the "users and rights" scene, whose screen comes from the workstation's main window.
    std::unique_ptr<QWidget> screen;

    // The user and the counter sign-in are set before T is constructed, so a screen that looks at
    // either while it builds finds them in place. The returned pointer is valid until cleanup, or
    // until another call replaces the screen.
    template <typename T>
    QWidget *show(const QList<Right> &rights) {
        // 7 is the user that init seeds afresh for each row, and the number the stock issue scene
        // writes into its work line.
        ws->actAs(7, rights);
        saletest::signInAtCounter();
        screen = std::make_unique<T>();
        screen->show();
        return screen.get();
    }

    // The sale counter and its return with one line typed, unsaved.
    QWidget *counter(bool isReturn) {
        // The number that patient() returns is typed into Text1 further down, so the visit and the
        // invoice belong to the same patient whatever number the database gave.
        const qint64 pid = saletest::patient("Amina");
        saletest::visit(pid, "202403-00001", saletest::OutPatient);
        saletest::counterItem("A1", "Alpha", 10, 1, "100", "80");
        saletest::counterBatch("A1", "B1", 5, 0, "100", "80");
        // C1 is stocked but not typed here; the "sale: loss" scene types it as the second line
        // that brings up its question.
        saletest::counterItem("C1", "Gamma", 1, 1, "50", "50");
        saletest::counterBatch("C1", "G1", 3, 0, "50", "50");
        QWidget *w = isReturn ? show<sales::frmInvR>(CounterRights) : show<sales::frmInv>(CounterRights);
        salescreen::typeEnter(w, "Text1", QString::number(pid));
        // This line is entered but not saved, which is what the clear, restore and delete scenes
        // need in order to have something to lose.
        salescreen::typeLine(w, "A1", 1, 0);
        return w;
    }
    // The counts are kept apart by slashes instead of being added up, so a row that leaves one
    // table while another gains one still shows. With one row in TempInv and none in the other two
    // it reads 1/0/0; deleting that line would make it 0/0/0.
    static QString saleState() {
        return countOf("select count(*) from TempInv") + u'/' + countOf("select count(*) from TempInvR") + u'/' +
               countOf("select count(*) from InvM");
    }

    // The purchase desk with one line typed, unsaved.
    QWidget *purchase() {
        stocktest::item("AMX", "Amoxil");
        // The item helper is given only a code and a name, so the prices and rates are set here,
        // before the desk opens and the code is typed.
        conn().execute("update Stock set Retail = 100, CDisc = 10, TP = 90, Stax = 1.5, Disc = 10 where Code = 'AMX'");
        conn().execute("insert into Supplier (SID, Name, Address) values (7, 'Ferozsons', 'Lahore')");
        QWidget *w = show<purchasing::frmPurch>(StoreRights);
        salescreen::typeEnter(w, "Text1", "7");
        salescreen::typeEnter(w, "txtCode", "AMX");
        salescreen::typeEnter(w, "txtBatch", "B1");
        // These boxes are passed through without typing, so they keep what they already hold. The
        // walk follows the order of the calls: supplier, code, batch, these four, quantity, bonus
        // and last the discount.
        for (const char *box : {"DTP", "txtRetail", "txtCdisc", "txtTP"}) salescreen::enter(w, QString::fromLatin1(box));
        salescreen::typeEnter(w, "txtQty", "5");
        salescreen::typeEnter(w, "txtBonus", "0");
        salescreen::enter(w, "txtDisc");
        return w;
    }
    // The work lines and the saved purchases, side by side. A No scene needs both unchanged;
    // "purchase: save" needs at least one of them to move.
    static QString purchaseState() { return countOf("select count(*) from TempPurch") + u'/' + countOf("select count(*) from PurchM"); }

    // The lines grid is a flex grid on one desk and a view over typed lines on another.
    static void deleteFirstLine(QWidget *w) {
        // Looked up as QTableView, the base class, so that the same step works for either kind of
        // grid. The row must be current before the key is sent; model rows count from 0, so index
        // (0, 1) lies in the first line.
        auto *grid = child<QTableView>(w, "MSF");
        grid->setCurrentIndex(grid->model()->index(0, 1));
        QTest::keyClick(grid, Qt::Key_Delete);
    }
    // setText fills the box without key events, so Ctrl+Delete is the only key it receives and no
    // other step of line entry is set off by a key.
    static void codeBoxDelete(QWidget *w, const QString &code) {
        auto *box = child<QLineEdit>(w, "txtCode");
        box->setText(code);
        ctrlDelete(box);
    }

    // The name is the tag of the row in enterAnswersTheDefault_data, and the two must match to the
    // letter. Nothing is opened or written here: the caller gets closures and runs them in its own
    // order. They capture this, so they are for use within the running test.
    Scene scene(const QString &name) {
        // Wrapped in lambdas so that the fixtures run only when open is called, and only for the
        // scene chosen.
        const auto sale = [this] { return counter(false); };
        const auto saleReturn = [this] { return counter(true); };
        const auto desk = [this] { return purchase(); };
        if (name == "sale: clear") return {sale, [](QWidget *w) { click(w, "Command5"); }, saleState};
        if (name == "sale: restore unsaved") return {sale, [](QWidget *w) { click(w, "Command11"); }, saleState};
        if (name == "sale: delete line") return {sale, deleteFirstLine, saleState};
        if (name == "sale: delete by code") return {sale, [](QWidget *w) { codeBoxDelete(w, "A1"); }, saleState};
        // Here the asking step is entering a second line, not pressing a button. The count of C1
        // lines is added to the state because the total alone would miss a swap: if C1 took the
        // place of A1, TempInv would still count 1, while the last figure would go from 0 to 1.
        if (name == "sale: loss")
            return {sale, [](QWidget *w) { salescreen::typeLine(w, "C1", 1, 0); }, [] { return saleState() + u'/' + countOf("select count(*) from TempInv where Code = 'C1'"); }};
        if (name == "sale: save") return {sale, [](QWidget *w) { click(w, "Command2"); }, saleState};
        if (name == "sale return: clear") return {saleReturn, [](QWidget *w) { click(w, "Command5"); }, saleState};
        if (name == "sale return: restore unsaved") return {saleReturn, [](QWidget *w) { click(w, "Command11"); }, saleState};
        if (name == "sale return: delete line") return {saleReturn, deleteFirstLine, saleState};
        if (name == "sale return: delete by code") return {saleReturn, [](QWidget *w) { codeBoxDelete(w, "A1"); }, saleState};
        if (name == "purchase: restore unsaved") return {desk, [](QWidget *w) { click(w, "Command8"); }, purchaseState};
        if (name == "purchase: delete line") return {desk, deleteFirstLine, purchaseState};
        if (name == "purchase: delete by code") return {desk, [](QWidget *w) { codeBoxDelete(w, "AMX"); }, purchaseState};
        if (name == "purchase: save") return {desk, [](QWidget *w) { click(w, "Command2"); }, purchaseState};
        if (name == "main-store card: delete item")
            return {[this] {
                        stocktest::item("A1", "Amoxil");
                        QWidget *w = show<stores::frmStockCard>(StoreRights);
                        // The tab is brought forward before the row is chosen, as a user would
                        // have to do to reach the list.
                        child<QTabWidget>(w, "SSTab1")->setCurrentIndex(1);
                        child<frame::FlexGrid>(w, "grdList")->setRow(1);
                        return w;
                    },
                    [](QWidget *w) { click(w, "cmdDelete"); }, [] { return countOf("select count(*) from Stock"); }};
        if (name == "point card: refresh quantity")
            return {[this] {
                        stocktest::item("A1", "Amoxil");
                        stocktest::batch("A1", "B1", 10);
                        stocktest::pointRow(1, "A1");
                        stocktest::issue(1, "A1", "B1", 4);
                        return show<stores::frmStockCard2>(PharmacyRights);
                    },
                    [](QWidget *w) { click(w, "cmdRefresh"); }, [] { return countOf("select Qty from StockIssued where IssID = 1"); }};
        if (name == "generic names: delete")
            return {[this] {
                        conn().execute("insert into GenericNames (GID, GName) values (1, 'Paracetamol')");
                        QWidget *w = show<sales::frmGeneric>({Right::StoreMasterData});
                        // The name chosen in the list, as a double-click takes it into the boxes.
                        auto *names = child<frame::FlexGrid>(w, "MSGn");
                        // The signal is emitted by hand, which spares the test from working out
                        // where the cell lies on the screen. With a single name in the table, row
                        // 1 for setRow and row 0 for the signal both mean that name.
                        names->setRow(1);
                        emit names->cellDoubleClicked(0, 1);
                        return w;
                    },
                    [](QWidget *w) { click(w, "Command3"); }, [] { return countOf("select count(*) from GenericNames"); }};
        if (name == "account title: delete")
            return {[this] {
                        // The head is bound from frame::RevenueHead, so the scene follows that
                        // constant. The state below counts title 300 alone, which keeps any other
                        // titles out of the result.
                        conn().execute("insert into AccTitles (AccTID, AccHID, account_title, account_type, isFix, DefVal) "
                                       "values (300, ?, 'Ambulance', '.', 0, 5)",
                                       {frame::RevenueHead});
                        conn().execute("insert into Account_Sections (SecID, ActNo) values (6, 300)");
                        QWidget *w = show<accounts::frmAccHead>(AccountRights);
                        testsupport::type(w, "Text2", "300");
                        return w;
                    },
                    [](QWidget *w) { click(w, "Command2"); }, [] { return countOf("select count(*) from AccTitles where AccTID = 300"); }};
        if (name == "bank: delete")
            return {[this] {
                        QWidget *w = show<accounts::frmBank>(AccountRights);
                        // The bank is entered through the screen, not inserted by SQL, so its
                        // Command1 has to go through without a question. Only the first pair is
                        // spelled out; the others take their type from it.
                        for (const auto &[box, text] : {std::pair{"Text2", "City"}, {"Text3", "1234"}, {"Text4", "Hospital"}, {"Text11", "555"}})
                            testsupport::type(w, QString::fromLatin1(box), QString::fromLatin1(text));
                        click(w, "Command1");
                        // Brings up bank 1 for deletion, which relies on the bank just saved being
                        // the first in a fresh database.
                        testsupport::type(w, "Text1", "1");
                        return w;
                    },
                    [](QWidget *w) { click(w, "Command3"); }, [] { return countOf("select count(*) from Bank"); }};
        if (name == "stock issue: restore unsaved")
            return {[this] {
                        stocktest::item("PAN", "Panadol");
                        stocktest::batch("PAN", "P1", 100);
                        // The waiting line carries the station name and user number set up in
                        // init, DESK-A and 7. Change either there and this row has to follow.
                        conn().execute("insert into TempIssue (sno, code, Name, Batch, Qty, compN, UID, IssID, IssNo) "
                                       "values (1, 'PAN', 'Panadol', 'P1', 1, 'DESK-A', 7, 2, 1)");
                        QWidget *w = show<stores::frmStockIssue>({Right::StoreIssue});
                        click(w, "cmdRestore");  // a clean screen restores without asking; now it holds unsaved lines
                        return w;
                    },
                    [](QWidget *w) { click(w, "cmdRestore"); }, [] { return countOf("select count(*) from TempIssue"); }};
        if (name == "departments: delete")
            return {[this] {
                        conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine'), (2, 'Eye')");
                        QWidget *w = show<reception::frmDepartment>({Right::MasterRecordsView, Right::MasterRecordsSave, Right::MasterRecordsDelete});
                        // With two departments in the table, a deletion would still leave a row
                        // behind, so the state has to be a count and not a check for an empty
                        // table.
                        child<frame::FlexGrid>(w, "MSD")->setRow(2);
                        return w;
                    },
                    [](QWidget *w) { click(w, "WanButton3"); }, [] { return countOf("select count(*) from Departments"); }};
        if (name == "registration: save new visit")
            return {[this] {
                        conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
                        // The employee is inserted without a number, and the DepReg row then names
                        // employee 1. The scene therefore counts on the fresh database numbering
                        // its first employee 1.
                        conn().execute("insert into Staff (EmpName, isConsultant, CFee, DepID) values ('Dr Rahim', 1, 800, 1)");
                        conn().execute("insert into DepReg (EID, DepID) values (1, 1)");
                        QWidget *w = show<reception::frmPatient>({Right::ReceptionView, Right::ReceptionSave, Right::ReceptionEdit,
                                                                  Right::ReceptionDelete});
                        testsupport::type(w, "Text3", "Amina Bibi");
                        testsupport::type(w, "Text4", "34");
                        testsupport::type(w, "Text35", "3520212345671");
                        // Both tables are counted because the question covers a patient and a
                        // visit: after No, neither may have gained a row.
                        return w;
                    },
                    [](QWidget *w) { click(w, "CmdSave"); }, [] { return countOf("select count(*) from Patients") + u'/' + countOf("select count(*) from PHistory"); }};
        if (name == "purchasing lists: replace stock unit")
            return {[this] {
                        conn().execute("insert into StockUnits (UnID, UnitName) values (1, 'Box')");
                        QWidget *w = show<purchasing::frmAdd>({Right::StoreMasterData, Right::StoreSave, Right::StoreEdit});
                        child<QTabWidget>(w, "SST")->setCurrentIndex(3);
                        // The number goes in before the new name, so that anything the screen
                        // fills in for unit 1 is overwritten by "Carton" and not the other way
                        // round.
                        testsupport::paste(w, "Text21", "1");
                        child<QLineEdit>(w, "Text22")->setText("Carton");
                        return w;
                    },
                    [](QWidget *w) { click(w, "cCommand1"); }, [] { return countOf("select UnitName from StockUnits where UnID = 1"); }};
        if (name == "sub-account price list: delete")
            return {[this] {
                        conn().execute("insert into SubAccounts (AccTID, SNO, ExpName, Amount) values (?, 5, 'Chest PA', 300)", {frame::XRayAccount});
                        QWidget *w = show<accounts::frmSubAcc>(AccountRights);
                        auto *heads = child<QComboBox>(w, "Combo1");
                        // The head is found by the code in its text, not by position, so the scene
                        // does not depend on the order or number of heads listed. If no entry
                        // matched, the selection would stay as it was.
                        for (int i = 0; i < heads->count(); ++i)
                            if (frame::ComboCode(heads->itemText(i)) == frame::XRayAccount) heads->setCurrentIndex(i);
                        auto *items = child<frame::FlexGrid>(w, "GRDS");
                        items->setRow(1);
                        emit items->cellDoubleClicked(0, 1);
                        return w;
                    },
                    [](QWidget *w) { click(w, "cmdDel"); }, [] { return countOf("select count(*) from SubAccounts"); }};
        if (name == "users and rights: delete user")
            return {[this] {
                        testsupport::seedUser(4, "leaver");
                        // This scene goes through login and the main window, unlike those that use
                        // show(). The database update is replaced by one that does nothing, and
                        // this has to happen before start().
                        ws->setDatabaseUpdate([](db::Connection &) {});
                        ws->start();
                        click(ws->login(), "Command888");
                        // The main window's own child, so it is not put into screen, which would
                        // make a second owner delete it.
                        QWidget *admin = ws->main()->childScreen("frmAdmin");
                        testsupport::type(admin, "Text1", "Tesna");
                        click(admin, "Command1");
                        testsupport::paste(admin, "Text2", "4");
                        return admin;
                    },
                    [](QWidget *w) { click(w, "Command5"); }, [] { return countOf("select count(*) from Users where UID = 4"); }};
        // An unknown name gives a scene with empty functions; the test stops at its check of open
        // instead of calling one of them.
        return {};
    }

private slots:
    // Done once for the whole run, before any row opens a screen.
    void initTestCase() { testsupport::registerAllModules(); }
    void init() {
        // Runs before each row, so no scene sees the rows another has written. The database comes
        // first, since seedUser writes into it.
        testdb::fresh();
        ws.emplace("DESK-A");
        testsupport::seedUser(7, "amina");
    }
    void cleanup() {
        screen.reset();
        ws.reset();
    }

    // Each tag picks the scene of the same name, so a new question needs a row here and a branch
    // in scene(). The texts are compared in full, spelling, capitals and punctuation included, so
    // rewording a question in a screen means changing its row too.
    void enterAnswersTheDefault_data() {
        QTest::addColumn<QString>("question");
        QTest::addColumn<ui::Answer>("defaultButton");
        const ui::Answer No = ui::Answer::No, Yes = ui::Answer::Yes;
        QTest::newRow("sale: clear") << "The invoice is not saved. Do you want to refresh?" << No;
        QTest::newRow("sale: restore unsaved") << "The current invoice is not saved. Do you want to load unsaved invoice?" << No;
        QTest::newRow("sale: delete line") << "Do you want to delete this item?" << No;
        QTest::newRow("sale: delete by code") << "Do you want to delete this item from the invoice?" << No;
        QTest::newRow("sale: loss") << "There is loss of Rs: 0.00. Do you want to continue?" << No;
        // One of the two rows that expect Yes, with "purchase: save". For these the check is
        // turned round: Enter has to save, so the state must differ afterwards.
        QTest::newRow("sale: save") << "Do you want to save these records?" << Yes;
        QTest::newRow("sale return: clear") << "The InvoiceR is not saved. Do you want to refresh?" << No;
        QTest::newRow("sale return: restore unsaved") << "The current invoice is not saved. Do you want to load unsaved invoice?" << No;
        QTest::newRow("sale return: delete line") << "Do you want to delete this item?" << No;
        QTest::newRow("sale return: delete by code") << "Do you want to delete this item from the InvoiceR?" << No;
        QTest::newRow("purchase: restore unsaved") << "The current Purchase is not saved. Do you want to load unsaved Purchase?" << No;
        QTest::newRow("purchase: delete line") << "Do you want to delete this item?" << No;
        QTest::newRow("purchase: delete by code") << "Do you want to delete this item from the invoice?" << No;
        QTest::newRow("purchase: save") << "Do you want to save these records?" << Yes;
        QTest::newRow("main-store card: delete item") << "Are you sure to delete the selected Item?" << No;
        QTest::newRow("point card: refresh quantity")
            << "Do you want to recalculate stock quantity?. It will tak few inutes. Do you want to continues?" << No;
        QTest::newRow("generic names: delete") << "Are you sure to delete this generic name?" << No;
        QTest::newRow("account title: delete") << "Do you want to delete this account Title?" << No;
        QTest::newRow("bank: delete") << "do you want to delete the selected Bank?" << No;
        QTest::newRow("stock issue: restore unsaved") << "The current Purch Return is not saved. Do you want to load unsaved Purchase?" << No;
        QTest::newRow("departments: delete") << "Do you want to delete this record?" << No;
        // This save expects No, unlike those of the sale and the purchase, so Enter must leave the
        // patient unregistered.
        QTest::newRow("registration: save new visit") << "Do you want to save this record?" << No;
        // The question shows the name in capitals although the row was inserted as "Box"; the
        // state reads the stored spelling.
        QTest::newRow("purchasing lists: replace stock unit") << "Stock Unit exists with the name BOX. Do you want to replace?" << No;
        QTest::newRow("sub-account price list: delete") << "do you want to delete the selected Exp Head?" << No;
        QTest::newRow("users and rights: delete user") << "Are you sure to delete this user?" << No;
    }
    void enterAnswersTheDefault() {
        QFETCH(QString, question);
        QFETCH(ui::Answer, defaultButton);
        const Scene s = scene(QString::fromLatin1(QTest::currentDataTag()));
        // Catches a tag that has no branch in scene(), before an empty function is called.
        QVERIFY(s.open);
        QWidget *w = s.open();
        // A question raised while the scene was being set up would be mistaken for the one under
        // test. value(0) yields an empty entry when the list is empty, so building the failure
        // message does no harm when all is well.
        QVERIFY2(ws->ui.questions.isEmpty(), qPrintable(ws->ui.questions.value(0).text));
        // Taken after open, so the rows and lines of the setup count as the starting point and
        // only the effect of the answer is measured.
        const QString before = s.state();
        // Switched on only now, so that it applies to the question under test and not to the
        // setup.
        ws->ui.pressEnter = true;
        s.ask(w);
        QCOMPARE(ws->ui.questions.size(), 1);
        QCOMPARE(ws->ui.questions.last().text, question);
        // Checked as well as the state, since either alone could mislead: the right button might
        // be the default while the screen ignores the answer, or nothing might change for some
        // other reason.
        QCOMPARE(ws->ui.questions.last().defaultButton, defaultButton);
        // Enter on a question that defaults to No changes nothing; on one that defaults to Yes it goes on.
        if (defaultButton == ui::Answer::No) QCOMPARE(s.state(), before);
        else QVERIFY(s.state() != before);
    }
};

// Supplies main() with an application object, which the widgets need. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestQuestionDefaults)
#include "tst_questiondefaults.moc"
