// The registration screen's "Lab Test" tab driven as a receptionist does: the search and its
// pick list, the add and delete refusals, the save with its order list, and the reload.
#include <QTest>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <optional>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/data/settingsstore.h"
#include "frame/ledger/accountids.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/form.h"
#include "laboratory/cataloguestore.h"
#include "laboratory/ordertestremoval.h"
#include "laboratory/resultentrystore.h"
#include "platform/db/connection.h"
#include "platform/print/printers.h"
#include "platform/report/preview.h"
#include "reception/labcatalogue.h"
#include "reception/laborder.h"
#include "reception/screens/frmPatient.h"
#include "reception/screens/laboratoryview.h"
#include "support/benchresult.h"
#include "support/gridtyping.h"
#include "support/postings.h"
#include "support/otherdesk.h"
#include "support/pdftext.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/typingways.h"
#include "support/workstation.h"
#include "support/titlemadeanew.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

db::Connection &conn() { return db::mainConnection(); }
int count(const QString &sql, const QVariantList &params = {}) { return conn().scalar(sql, params).toInt(); }

const QList<Right> AllReception = {Right::ReceptionView,   Right::ReceptionSave,   Right::ReceptionEdit,
                                   Right::ReceptionDelete, Right::ReceptionReport, Right::ReceptionDiscount};

void seedDesk() {
    conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
    conn().execute("insert into Staff (EmpName, isConsultant, CFee, DepID) values ('Dr Rahim', 1, 200, 1)");
    conn().execute("insert into DepReg (EID, DepID) values (1, 1)");
    labcatalogue::seed();
}

void pressKey(QWidget *w, Qt::Key key) { QTest::keyClick(w, key); }

reception::LaboratoryView *labTab(reception::frmPatient *w) { return child<reception::LaboratoryView>(w, "LabTab"); }
frame::GridView *testLines(reception::frmPatient *w) { return child<frame::GridView>(w, "MsTest"); }
QListWidget *orderList(reception::frmPatient *w) { return child<QListWidget>(w, "List1"); }

// The line of test `code` made the grid's current one, as a click on it does.
void chooseTest(reception::frmPatient *w, const QString &code) {
    frame::GridView *grid = testLines(w);
    for (int row = 1; row < grid->Rows(); ++row)
        if (grid->TextMatrix(row, 1) == code) grid->setRow(row);
}

}  // namespace

class TestLabTab : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

    std::unique_ptr<reception::frmPatient> openPatient() {
        ws->actAs(7, AllReception);
        auto screen = std::make_unique<reception::frmPatient>();
        screen->resize(1200, 760);
        screen->show();
        screen->activateWindow();
        QTest::qWaitForWindowActive(screen.get());
        return screen;
    }
    // A registered visit with the "Lab Test" tab chosen; gives its PR number.
    QString registerVisit(reception::frmPatient *w) {
        type(w, "Text3", "Amina Bibi");
        click(w, "CmdSave");
        child<QTabWidget>(w, "SST")->setCurrentIndex(1);
        return conn().scalar("select PRNO from PHistory order by SNO desc limit 1").toString();
    }
    // Searches the code and adds the test found (or the first picked).
    void addTest(reception::frmPatient *w, const QString &code, const QString &discount = "0") {
        type(w, "Text16", code);
        pressKey(child<QLineEdit>(w, "Text16"), Qt::Key_Return);
        auto *list = child<frame::GridView>(w, "MSTList");
        if (list->isVisible()) {
            for (int row = 1; row < list->Rows() && list->TextMatrix(list->Row(), 1) != code; ++row) pressKey(list, Qt::Key_Down);
            pressKey(list, Qt::Key_Return);
        }
        type(w, "Text23", discount);
        click(w, "WanButton9");
    }
    static QStringList gridCodes(reception::frmPatient *w) {
        QStringList codes;
        frame::GridView *grid = testLines(w);
        for (int row = 1; row < grid->Rows(); ++row) codes << grid->TextMatrix(row, 1);
        return codes;
    }

private slots:
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        seedDesk();
    }
    void cleanup() { ws.reset(); }

    void theTabsControls() {
        auto w = openPatient();
        reception::LaboratoryView *tab = labTab(w.get());
        QCOMPARE(child<QTabWidget>(w.get(), "SST")->tabText(1), QString("Lab Test"));
        QVERIFY(tab->isAncestorOf(child<QLineEdit>(w.get(), "Text22")));
        const QList<QPair<QString, QString>> captions = {{"Text16", "Code:"}, {"Text17", "Test Name:"}, {"Text18", "Price:"},
                                                         {"Text23", "Disc:"}, {"Text22", "Lab #"},      {"Text13", "TOTAL:"}};
        for (const auto &[name, caption] : captions) {
            QLabel *label = frame::Form::captionLabel(child<QWidget>(w.get(), name));
            QVERIFY2(label && label->text() == caption, qPrintable(name));
        }
        QCOMPARE(orderList(w.get())->toolTip(), QString("Double Click to Edit the Invoice"));
        QCOMPARE(child<QPushButton>(w.get(), "WanButton3")->text(), QString("Save"));
        QCOMPARE(child<QPushButton>(w.get(), "WanButton3")->toolTip(), QString("Save the above tasks"));
        QCOMPARE(child<QPushButton>(w.get(), "WB11")->toolTip(), QString("Delete the selected test in list above"));
        QCOMPARE(child<QPushButton>(w.get(), "WanButton10")->toolTip(), QString("Clear the above list"));
        QCOMPARE(child<QComboBox>(w.get(), "Combo6")->currentText(), QString("100     Medical Services"));
        // A new visit: the expected order number, and no charging before the visit is saved.
        QCOMPARE(child<QLineEdit>(w.get(), "Text22")->text(), QString("1"));
        QVERIFY(tab->orderIsNew());
        QVERIFY(!child<QPushButton>(w.get(), "WanButton9")->isEnabled());
        registerVisit(w.get());
        QVERIFY(child<QPushButton>(w.get(), "WanButton9")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w.get(), "Text16"));
    }

    // One test found fills the boxes; several show the pick list, where Enter takes the current
    // row and Escape goes back to the code box. The price is locked when the catalogue has one.
    void searchAndPick_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");  // code|name|price|price locked
        QTest::newRow("one test") << "B" << 0 << 0 << "B|Blood count|300|1";
        QTest::newRow("a code that starts another name, Enter") << "alb" << 2 << int(Qt::Key_Return) << "ALBU|Albumin|150|1";
        QTest::newRow("picked down the list, no price") << "alb" << 2 << int(Qt::Key_Down) << "ALB|Alkaline|0|0";
        QTest::newRow("Escape") << "alb" << 2 << int(Qt::Key_Escape) << "alb||0|0";
        QTest::newRow("nothing found") << "zz" << 0 << 0 << "zz||0|0";
    }
    void searchAndPick() {
        QFETCH(QString, typed);
        QFETCH(int, listed);
        QFETCH(int, key);
        QFETCH(QString, shown);
        auto w = openPatient();
        registerVisit(w.get());
        auto *code = child<QLineEdit>(w.get(), "Text16");
        auto *price = child<QLineEdit>(w.get(), "Text18");
        auto *list = child<frame::GridView>(w.get(), "MSTList");
        type(w.get(), "Text16", typed);
        pressKey(code, Qt::Key_Return);
        QCOMPARE(list->isVisible(), listed > 0);
        if (listed > 0) {
            QCOMPARE(list->Rows() - 1, listed);
            QCOMPARE(QApplication::focusWidget(), list);
            if (key == Qt::Key_Down) {
                pressKey(list, Qt::Key_Down);
                key = Qt::Key_Return;
            }
            pressKey(list, Qt::Key(key));
            QVERIFY(!list->isVisible());
        }
        const QString got = QStringList{code->text(), child<QLineEdit>(w.get(), "Text17")->text(), price->text(), price->isReadOnly() ? "1" : "0"}.join('|');
        QCOMPARE(got, shown);
        QCOMPARE(QApplication::focusWidget(),
                 shown.section('|', 1, 1).isEmpty() ? static_cast<QWidget *>(code) : child<QWidget>(w.get(), "WanButton9"));
    }

    // A price put in by whatever way shows its net, and the line added charges what was shown.
    void aPricePutAnyWayShowsItsNet_data() {
        QTest::addColumn<testsupport::Typing>("typing");
        for (const auto &[way, typing] : testsupport::replacingWays()) QTest::newRow(way) << typing;
    }
    void aPricePutAnyWayShowsItsNet() {
        QFETCH(testsupport::Typing, typing);
        auto w = openPatient();
        registerVisit(w.get());
        type(w.get(), "Text16", "alb");
        pressKey(child<QLineEdit>(w.get(), "Text16"), Qt::Key_Return);
        auto *list = child<frame::GridView>(w.get(), "MSTList");
        pressKey(list, Qt::Key_Down);
        pressKey(list, Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(w.get(), "Text16")->text(), QString("ALB"));  // no catalogue price
        type(w.get(), "Text23", "50");
        testsupport::replaceText(child<QLineEdit>(w.get(), "Text18"), typing, "250");
        QCOMPARE(child<QLineEdit>(w.get(), "Text24")->text(), QString("200"));
        click(w.get(), "WanButton9");
        chooseTest(w.get(), "ALB");
        const frame::GridView *grid = testLines(w.get());
        QCOMPARE(grid->TextMatrix(grid->Row(), 5), QString("200.00"));  // Net
    }

    // The add refuses in the Part's order, each with its text and title; a duplicate needs a Yes.
    void addRefusals_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("lines");
        QTest::newRow("unknown code") << "XYZ" << "0" << "The Test with Code : XYZ' does not exist. Please enter correct code." << "Invalid test" << 1;
        QTest::newRow("discount above the price") << "B" << "400" << "Discount should not be greater that total price." << "Discount??" << 1;
        QTest::newRow("duplicate, No") << "A" << "0" << "This test is already entered. Do you want to add another test?" << "Duplicate" << 1;
        QTest::newRow("duplicate, Yes") << "A" << "0" << "This test is already entered. Do you want to add another test?" << "Duplicate" << 2;
        QTest::newRow("duplicate in other case") << "a" << "0" << "This test is already entered. Do you want to add another test?" << "Duplicate" << 1;
    }
    void addRefusals() {
        QFETCH(QString, code);
        QFETCH(QString, discount);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, lines);
        auto w = openPatient();
        registerVisit(w.get());
        addTest(w.get(), "A");
        QCOMPARE(gridCodes(w.get()), QStringList{"A"});
        ws->ui.clear();
        ws->ui.answers << (lines == 2 ? ui::Answer::Yes : ui::Answer::No);
        if (code == "B") addTest(w.get(), code, discount);
        else {
            type(w.get(), "Text16", code);
            type(w.get(), "Text23", discount);
            click(w.get(), "WanButton9");
        }
        const QList<testsupport::Shown> shown = ws->ui.messages + ws->ui.questions;
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, text);
        QCOMPARE(shown.first().title, title);
        QCOMPARE(testLines(w.get())->Rows() - 1, lines);
        // Each line has its own serial and, once the save drew them, its own token.
        click(w.get(), "WanButton3");
        QCOMPARE(count("select count(distinct TmpRNDT) + count(distinct SNO) from TempLabAcc"), 2 * lines);
    }

    // Saved through the tab: the order takes its number, the list shows it, the charges and the
    // result lines are written; a reload from the list brings the same lines back.
    void saveAndReload() {
        auto w = openPatient();
        const QString prNo = registerVisit(w.get());
        reception::LaboratoryView *tab = labTab(w.get());
        addTest(w.get(), "A");
        // After a test is added the clear button has the focus: Enter there goes back to the code.
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w.get(), "WanButton10"));
        pressKey(child<QWidget>(w.get(), "WanButton10"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w.get(), "Text16"));
        addTest(w.get(), "B", "50");
        QCOMPARE(child<QLineEdit>(w.get(), "Text13")->text(), QString("350.00"));
        QVERIFY(!tab->isSaved());
        click(w.get(), "WanButton3");
        QVERIFY(ws->ui.messages.isEmpty());
        QVERIFY(tab->isSaved());
        QVERIFY(!tab->orderIsNew());
        const int order = conn().scalar("select InvNo from Lab where PRNO = ?", {prNo}).toInt();
        QCOMPARE(child<QLineEdit>(w.get(), "Text22")->text(), QString::number(order));
        QCOMPARE(orderList(w.get())->count(), 1);
        QCOMPARE(orderList(w.get())->item(0)->text(), QString::number(order));
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 3 and LabNO = ?", {prNo, order}), 2);
        QCOMPARE(count("select count(*) from LabTest where InvNo = ?", {order}), 4);
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ? and LOC = 3 and LabNo = ?", {prNo, order}), 4);

        // A second order of the visit, then the first chosen again from the list.
        click(w.get(), "WanButton8");
        QVERIFY(tab->orderIsNew());
        QCOMPARE(testLines(w.get())->Rows() - 1, 0);
        addTest(w.get(), "C");
        click(w.get(), "WanButton3");
        QCOMPARE(orderList(w.get())->count(), 2);
        orderList(w.get())->setCurrentRow(0);
        tab->List1_DblClick();
        QCOMPARE(tab->orderNumber(), order);
        QCOMPARE(gridCodes(w.get()), (QStringList{"A", "B"}));
        QVERIFY(!tab->orderIsNew());
    }

    // The tests are charged to the title "Account Head:" shows; another desk deleted it meanwhile
    // and made another under its number: refused naming both, nothing charged. Only renamed, it
    // is the title shown and the order is saved.
    void theTestsAreChargedOnlyToTheTitleShown_data() {
        QTest::addColumn<bool>("madeAnew");
        QTest::newRow("made anew") << true;
        QTest::newRow("renamed") << false;
    }
    void theTestsAreChargedOnlyToTheTitleShown() {
        QFETCH(bool, madeAnew);
        auto w = openPatient();
        const QString prNo = registerVisit(w.get());
        addTest(w.get(), "A");
        const int title = labcatalogue::LabAccount;
        const QString shown = child<QComboBox>(w.get(), "Combo6")->currentText().section(' ', 1).trimmed();
        QVERIFY(!shown.isEmpty());
        testsupport::titleRenamedOrMadeAnew(title, madeAnew);
        ws->ui.clear();
        click(w.get(), "WanButton3");
        if (!madeAnew) {
            QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
            QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 3", {prNo}), 1);
            return;
        }
        QCOMPARE(ws->ui.lastMessage(),
                 QStringLiteral("Account title %1 %2 was deleted at another desk; %1 is now Radiology. Nothing was saved.").arg(title).arg(shown));
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 3", {prNo}), 0);
        QCOMPARE(count("select count(*) from Lab where PRNO = ?", {prNo}), 0);
    }

    // A new visit draws no voucher token: the first save of its tests draws the one their rows
    // and pairs share, and later saves of the order charge under it. The work rows the receipt
    // reads follow the lines through a removal and a save.
    void theVoucherAndTheWorkRowsFollowTheSaves() {
        auto w = openPatient();
        const QString prNo = registerVisit(w.get());
        auto *voucherLabel = child<QLabel>(w.get(), "LbRNDT2");
        QCOMPARE(voucherLabel->text(), QString());
        addTest(w.get(), "A");
        addTest(w.get(), "B");
        click(w.get(), "WanButton3");
        const QString voucher = conn().scalar("select min(RNDT) from PAccount where PRNO = ? and LOC = 3", {prNo}).toString();
        QCOMPARE(voucher.size(), 20);
        QCOMPARE(voucherLabel->text(), voucher);
        addTest(w.get(), "C");
        testLines(w.get())->setRow(2);
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "WB11");
        click(w.get(), "WanButton3");
        QCOMPARE(gridCodes(w.get()), (QStringList{"A", "C"}));
        QCOMPARE(count("select count(distinct RNDT) from AccTransactions where PRNo = ? and LOC = 3", {prNo}), 1);
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 3 and RNDT = ?", {prNo, voucher}), 2);
        const auto rows = [](const QString &sql, const QVariantList &params) {
            QStringList out;
            db::Result r = conn().query(sql, params);
            while (r.next()) out << QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString()}.join(u'|');
            return out;
        };
        const QStringList ledger = rows("select RefNO, CODE, TmpRNDT from PAccount where PRNO = ? and LOC = 3 order by RefNO", {prNo});
        QCOMPARE(ledger.size(), 2);
        QCOMPARE(rows("select SNO, Code, TmpRNDT from TempLabAcc where CompN = 'DESK-A' and Desk = 1 and PRNO = ? order by SNO", {prNo}), ledger);
    }

    // Printing the saved order is no change to it: every later print goes out too, shown or
    // printed at once in the copies set, and each raises the print count again.
    void printingAgain_data() {
        QTest::addColumn<bool>("direct");
        QTest::addColumn<bool>("chosenFromTheList");
        QTest::newRow("shown") << false << false;
        QTest::newRow("printed at once, two copies") << true << false;
        QTest::newRow("the order chosen again from the list") << true << true;
    }
    void printingAgain() {
        QFETCH(bool, direct);
        QFETCH(bool, chosenFromTheList);
        if (direct) {
            frame::SettingsStore settings;
            settings.setOption(5, "Valu2", "1");
            settings.setOption(7, "Valu1", "2");
        }
        report::hidePreview("rptRecThermOPD");
        auto w = openPatient();
        const QString prNo = registerVisit(w.get());
        addTest(w.get(), "A");
        click(w.get(), "WanButton3");
        if (chosenFromTheList) {
            click(w.get(), "WanButton8");
            orderList(w.get())->setCurrentRow(0);
            labTab(w.get())->List1_DblClick();
            QCOMPARE(gridCodes(w.get()), QStringList{"A"});
        }
        ws->ui.clear();
        for (int print = 1; print <= 3; ++print) {
            click(w.get(), "WanButton14");
            QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
            report::PreviewWindow *preview = report::previewWindow("rptRecThermOPD");
            QCOMPARE(preview && preview->isVisible(), !direct);
            const QStringList files = QDir(print::pdfFolder()).entryList({"*.pdf"}, QDir::Files);
            QCOMPARE(files.size(), direct ? print : 0);
            if (direct)
                for (const QString &file : files) QCOMPARE(testsupport::pdfPages(print::pdfFolder() + u'/' + file).size(), 2);
            QCOMPARE(count("select Prints from PAccount where PRNO = ? and LOC = 3", {prNo}), print);
            if (preview) preview->hide();
        }
        report::hidePreview("rptRecThermOPD");
    }

    // A test of the saved order deleted meanwhile at the collection point: Print refuses as the
    // save would, and the tab reads the order again, so that it shows and totals what is stored;
    // the next Print prints that.
    void aPrintOfTestsChangedElsewhereIsRefused() {
        report::hidePreview("rptRecThermOPD");
        auto w = openPatient();
        const QString prNo = registerVisit(w.get());
        addTest(w.get(), "A");
        addTest(w.get(), "B", "50");
        click(w.get(), "WanButton3");
        QCOMPARE(child<QLineEdit>(w.get(), "Text13")->text(), QString("350.00"));
        const int order = labTab(w.get())->orderNumber();
        QCOMPARE(laboratory::removeOrderedTest({prNo, order, "B"}), std::nullopt);
        ws->ui.clear();
        click(w.get(), "WanButton14");
        QCOMPARE(ws->ui.lastMessage(), reception::ChargesChangedElsewhereText);
        QVERIFY(!report::previewWindow("rptRecThermOPD") || !report::previewWindow("rptRecThermOPD")->isVisible());
        QCOMPARE(count("select coalesce(max(Prints), 0) from PAccount where PRNO = ? and LOC = 3", {prNo}), 0);
        QCOMPARE(gridCodes(w.get()), QStringList{"A"});
        QCOMPARE(child<QLineEdit>(w.get(), "Text13")->text(), QString("100.00"));
        ws->ui.clear();
        click(w.get(), "WanButton14");
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        report::PreviewWindow *preview = report::previewWindow("rptRecThermOPD");
        QVERIFY(preview && preview->isVisible());
        QCOMPARE(count("select Prints from PAccount where PRNO = ? and LOC = 3", {prNo}), 1);
        QCOMPARE(count("select count(*) from TempLabAcc where CompN = 'DESK-A' and Desk = 1 and PRNO = ?", {prNo}), 1);
        report::hidePreview("rptRecThermOPD");
    }

    // A discount typed in the grid: above the price it is refused and the kept one returns;
    // otherwise net and total follow, and the save charges the new net.
    void discountInTheGrid_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("total");
        QTest::newRow("above the price") << "350" << "Extra Large Discount." << "300.00" << "400.00";
        QTest::newRow("within the price") << "50" << "" << "250.00" << "350.00";
    }
    void discountInTheGrid() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, net);
        QFETCH(QString, total);
        auto w = openPatient();
        registerVisit(w.get());
        frame::GridView *grid = testLines(w.get());
        addTest(w.get(), "A");
        addTest(w.get(), "B");
        ws->ui.clear();
        QVERIFY(testsupport::typeIntoCell(grid, 2, 4, typed));
        QCOMPARE(ws->ui.lastMessage(), message);
        if (!message.isEmpty()) QCOMPARE(ws->ui.messages.last().title, QString("Extra L Disc"));
        QCOMPARE(grid->TextMatrix(2, 5), net);
        QCOMPARE(child<QLineEdit>(w.get(), "Text13")->text(), total);
        click(w.get(), "WanButton3");
        QCOMPARE(db::Money::fromVariant(conn().scalar("select AmountIn from PAccount where CODE = 'B'")).toString(), net);
    }

    // The delete refuses a line of a closed session and a test with a result, and asks first.
    void deleteRefusals_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("left");
        QTest::newRow("an earlier session") << "closed" << "Cannot delete record of previous session." << 1;
        QTest::newRow("a result entered") << "result" << "The test result is already entered. Cannot be deleted." << 1;
        QTest::newRow("asked, No") << "no" << "Do you want to delete the selected test entry?" << 1;
        QTest::newRow("asked, Yes") << "yes" << "Do you want to delete the selected test entry?" << 0;
    }
    void deleteRefusals() {
        QFETCH(QString, state);
        QFETCH(QString, text);
        QFETCH(int, left);
        auto w = openPatient();
        registerVisit(w.get());
        frame::GridView *grid = testLines(w.get());
        addTest(w.get(), "A");
        click(w.get(), "WanButton3");
        if (state == "closed") {
            conn().execute("update AccSessions set Act = 0 where SecID = 1");
            conn().execute("insert into AccSessions (SnID, SecID, Act) values (2, 1, 1)");
            click(w.get(), "CmdClear");  // the screen reads the open session again
            w->LoadRecord(QVariantList{conn().scalar("select max(SNO) from PHistory")});
        }
        if (state == "result") conn().execute("update LabTest set TrackR = 1");
        ws->ui.clear();
        ws->ui.answers << (state == "yes" ? ui::Answer::Yes : ui::Answer::No);
        grid->setRow(1);
        click(w.get(), "WB11");
        const QList<testsupport::Shown> shown = ws->ui.messages + ws->ui.questions;
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, text);
        QCOMPARE(shown.first().title, QString("Delete"));
        QCOMPARE(grid->Rows() - 1, left);
        if (state == "yes") {
            // The charges follow at the save.
            click(w.get(), "WanButton3");
            QCOMPARE(count("select count(*) from PAccount where LOC = 3"), 0);
        }
    }

    // A test taken out of the test list while it stands on the tab is refused at the save, by
    // name, with nothing charged; removed from the lines, the rest saves with its result lines.
    void aTestLeftTheCatalogueIsNotCharged() {
        auto w = openPatient();
        const QString prNo = registerVisit(w.get());
        addTest(w.get(), "A");
        addTest(w.get(), "B");
        addTest(w.get(), "C");
        QVERIFY(laboratory::CatalogueStore().deleteTest("C", frame::Shown::typedAlone()).removed);
        ws->ui.clear();
        click(w.get(), "WanButton3");
        QCOMPARE(ws->ui.messages.size(), 1);
        QCOMPARE(ws->ui.messages.first().text, QString("The test \"Urine\" is no longer in the test list. Remove it from the list and save again."));
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 3", {prNo}), 0);
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ? and LOC = 3", {prNo}), 0);
        QCOMPARE(count("select count(*) from Lab where PRNO = ?", {prNo}), 0);
        QVERIFY(!labTab(w.get())->isSaved());

        chooseTest(w.get(), "C");
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "WB11");
        click(w.get(), "WanButton3");
        QVERIFY(labTab(w.get())->isSaved());
        const int order = conn().scalar("select InvNo from Lab where PRNO = ?", {prNo}).toInt();
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 3 and LabNO = ?", {prNo, order}), 2);
        QCOMPARE(count("select count(*) from LabTest where InvNo = ?", {order}), 4);
    }

    // A test deleted on the tab while the bench saves its result: the save removes nothing and
    // says which test kept its result, the journal stays as it was, and the tab shows the order
    // as stored, the result with it.
    void aResultEnteredAfterTheDeleteKeepsItsTest() {
        auto w = openPatient();
        const QString prNo = registerVisit(w.get());
        addTest(w.get(), "A");
        addTest(w.get(), "C");
        click(w.get(), "WanButton3");
        const int order = labTab(w.get())->orderNumber();
        const QStringList journal = testsupport::postings("LabNo = ?", {order}, {"RSNO", "DR", "CR", "Description"});
        chooseTest(w.get(), "C");
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "WB11");
        QCOMPARE(gridCodes(w.get()), QStringList{"A"});
        QVERIFY(testsupport::resultSavedAtTheBench(order, "C", "pale"));
        ws->ui.clear();
        click(w.get(), "WanButton3");
        QCOMPARE(ws->ui.messages.size(), 1);
        QCOMPARE(ws->ui.messages.first().text, reception::ResultEnteredMeanwhileText.arg("Urine"));
        QCOMPARE(ws->ui.messages.first().title, QString("Delete"));
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 3 and LabNO = ?", {prNo, order}), 2);
        QCOMPARE(count("select count(*) from LabTest where InvNo = ? and Code = 'C' and Result = 'pale' and TrackR = 1", {order}), 1);
        QCOMPARE(count("select count(*) from LabTest where InvNo = ?", {order}), 3);
        QCOMPARE(testsupport::postings("LabNo = ?", {order}, {"RSNO", "DR", "CR", "Description"}), journal);
        QCOMPARE(gridCodes(w.get()), (QStringList{"A", "C"}));
        QCOMPARE(child<QLineEdit>(w.get(), "Text13")->text(), QString("300.00"));
    }

    // A test taken off a stored order and added again in one save is announced to the laboratory
    // and released by the save, as a test added without a removal is: it reaches the bench's
    // "New" list once, under the serial its result lines carry. The removed line's own
    // announcement, where it had one, goes with it.
    void aTestAddedAgainIsAnnounced_data() {
        QTest::addColumn<QStringList>("ordered");     // the order as first saved
        QTest::addColumn<QStringList>("addedAfter");  // added to the stored order and saved (announced)
        QTest::addColumn<QString>("removed");         // taken off once the visit is loaded again
        QTest::addColumn<QString>("added");
        QTest::newRow("added again, saved with the order") << QStringList{"A", "C"} << QStringList{} << "C" << "C";
        QTest::newRow("added again, announced before") << QStringList{"A"} << QStringList{"C"} << "C" << "C";
        QTest::newRow("added again under another serial") << QStringList{"C", "A"} << QStringList{} << "C" << "C";
        QTest::newRow("added without a removal") << QStringList{"A", "C"} << QStringList{} << "" << "B";
    }
    void aTestAddedAgainIsAnnounced() {
        QFETCH(QStringList, ordered);
        QFETCH(QStringList, addedAfter);
        QFETCH(QString, removed);
        QFETCH(QString, added);
        auto w = openPatient();
        const QString prNo = registerVisit(w.get());
        for (const QString &code : ordered) addTest(w.get(), code);
        click(w.get(), "WanButton3");
        for (const QString &code : addedAfter) addTest(w.get(), code);
        if (!addedAfter.isEmpty()) click(w.get(), "WanButton3");
        const int order = labTab(w.get())->orderNumber();
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ? and Sav = 1", {order}), int(addedAfter.size()));
        // "Previous visit": the visit and its order loaded as stored.
        click(w.get(), "CmdClear");
        click(w.get(), "WB7");
        QCOMPARE(labTab(w.get())->orderNumber(), order);
        if (!removed.isEmpty()) {
            chooseTest(w.get(), removed);
            ws->ui.answers << ui::Answer::Yes;
            click(w.get(), "WB11");
            QVERIFY(!gridCodes(w.get()).contains(removed));
        }
        addTest(w.get(), added);
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ? and Code = ? and Sav = 0", {order, added}), 1);
        ws->ui.clear();
        click(w.get(), "WanButton3");
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        const int serial = count("select max(SNO) from LabTest where InvNo = ? and Code = ?", {order, added});
        QCOMPARE(serial, int(ordered.size() + addedAfter.size()) - (removed.isEmpty() ? 0 : 1) + 1);
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ? and PRNO = ? and Code = ?", {order, prNo, added}), 1);
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ? and Code = ? and SNO = ? and Sav = 1", {order, added, serial}), 1);
        QCOMPARE(laboratory::ResultEntryStore().alertCount(), 1);
    }

    // A test added to a stored order is announced at once; removed again before a save, its
    // pending announcement goes with it.
    void aRemovedTestTakesItsPendingAlert() {
        auto w = openPatient();
        const QString prNo = registerVisit(w.get());
        addTest(w.get(), "A");
        click(w.get(), "WanButton3");
        addTest(w.get(), "C");
        QCOMPARE(count("select count(*) from TestAlert where PRNO = ? and Code = 'C' and Sav = 0", {prNo}), 1);
        ws->ui.answers << ui::Answer::Yes;
        chooseTest(w.get(), "C");
        click(w.get(), "WB11");
        QCOMPARE(gridCodes(w.get()), QStringList{"A"});
        QCOMPARE(count("select count(*) from TestAlert where PRNO = ? and Code = 'C'", {prNo}), 0);
    }

    // A test added to a stored order and left unsaved takes its pending announcement with it
    // when its line is dropped: the screen cleared, another visit or a new order taken, or the
    // order read again. The saved test's announcement stays.
    void anAbandonedTestTakesItsPendingAlert_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("cleared") << "CmdClear";
        QTest::newRow("the visit before") << "WB7";
        QTest::newRow("the order read again") << "CmdRef";
        QTest::newRow("a new order") << "WanButton8";
    }
    void anAbandonedTestTakesItsPendingAlert() {
        QFETCH(QString, button);
        auto w = openPatient();
        registerVisit(w.get());
        click(w.get(), "CmdClear");
        const QString prNo = registerVisit(w.get());
        addTest(w.get(), "A");
        click(w.get(), "WanButton3");
        const int saved = count("select count(*) from TestAlert where PRNO = ?", {prNo});
        addTest(w.get(), "C");
        QCOMPARE(count("select count(*) from TestAlert where PRNO = ? and Code = 'C' and Sav = 0", {prNo}), 1);
        click(w.get(), button);
        QVERIFY(!gridCodes(w.get()).contains("C"));
        QCOMPARE(count("select count(*) from TestAlert where PRNO = ? and Code = 'C'", {prNo}), 0);
        QCOMPARE(count("select count(*) from TestAlert where PRNO = ?", {prNo}), saved);
    }

    // A test added to a stored order and left unsaved, its screen closed (its pending
    // announcement goes with it) or its desk stopped without a close (it stays pending), then
    // added again on the visit opened anew and saved: the laboratory is told of it once.
    void aTestLeftWithItsScreenIsAnnouncedOnce_data() {
        QTest::addColumn<bool>("closed");  // else the desk stopped: no close at all
        QTest::newRow("the screen closed") << true;
        QTest::newRow("the desk stopped") << false;
    }
    void aTestLeftWithItsScreenIsAnnouncedOnce() {
        QFETCH(bool, closed);
        auto w = openPatient();
        const QString prNo = registerVisit(w.get());
        addTest(w.get(), "A");
        addTest(w.get(), "B");
        click(w.get(), "WanButton3");
        const int order = labTab(w.get())->orderNumber();
        addTest(w.get(), "C");
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ? and Code = 'C' and Sav = 0", {order}), 1);
        if (closed) {
            click(w.get(), "CmdClose");
            QCOMPARE(count("select count(*) from TestAlert where InvNo = ? and Code = 'C'", {order}), 0);
        }
        w.reset();

        auto again = openPatient();
        click(again.get(), "WB7");  // "Previous visit"
        child<QTabWidget>(again.get(), "SST")->setCurrentIndex(1);
        QCOMPARE(labTab(again.get())->orderNumber(), order);
        QCOMPARE(gridCodes(again.get()), (QStringList{"A", "B"}));
        addTest(again.get(), "C");
        ws->ui.clear();
        click(again.get(), "WanButton3");
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ? and PRNO = ? and Code = 'C'", {order, prNo}), 1);
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ? and Code = 'C' and SNO = 3 and Sav = 1", {order}), 1);
        laboratory::ResultEntryStore bench;
        QCOMPARE(bench.alertCount(), 1);
        QStringList listed;
        db::Result r = conn().query(bench.alerts().sql, bench.alerts().params);
        while (r.next()) listed << r.value(0).toString() + u':' + r.value(2).toString();
        QCOMPARE(listed, QStringList{QStringLiteral("%1:C").arg(order)});
    }
};

QTEST_MAIN(TestLabTab)
#include "tst_labtab.moc"
