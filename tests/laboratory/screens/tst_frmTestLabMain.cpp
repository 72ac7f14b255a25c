// Result entry driven by its control names: the load, results saved line after line, the
// announcements counted down on the timer, remarks per test, print flags, previous and next,
// the running numbers of new lines, the 30-day clean-up, and phrase completion in both boxes.
#include <QTest>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screen.h"
#include "frame/widgets/ticker.h"
#include "laboratory/screens/frmTestLabMain.h"
#include "laboratory/gridclicks.h"
#include "laboratory/labscreen.h"
#include "laboratory/laborders.h"
#include "laboratory/ordertestremoval.h"
#include "laboratory/resultreportstandin.h"
#include "platform/ui/clock.h"
#include "reception/labdocument.h"
#include "support/allmodules.h"
#include "support/gridcolumn.h"
#include "support/salescreen.h"
#include "support/savecontext.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/typingways.h"
#include "support/workstation.h"

using frame::Right;
using labfixture::conn;
using labfixture::count;
using labfixture::ResultReportStandIn;
using labfixture::text;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

const QDate Today = testsupport::Workstation::defaultMoment().date();
const QList<Right> AllRights{Right::LaboratoryTestEdit, Right::LaboratoryResultEntry, Right::LaboratoryTestReport};
// Columns of the lines grid.
constexpr int LCode = 3, LDes = 8, LResult = 10, LRemarks = 12, LPrt = 13;

// "code:HSNO.DSNO:result" of the order's lines (or another column), in code, heading, line order.
QStringList stored(int order, const QString &column = "Result") {
    QStringList out;
    db::Result r = conn().query(QStringLiteral("select Code, HSNO, DSNO, %1 from LabTest where InvNo = ? order by Code, HSNO, DSNO").arg(column), {order});
    while (r.next())
        out << QStringLiteral("%1:%2.%3:%4").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString());
    return out;
}

// A blood count of two lines under one heading, beside the catalogue's tests.
void addBloodCount() {
    conn().execute("insert into TMain (SNO, CODE, NAME, HID, POP, Price, AccTID) values (6, 'CBC', 'Complete Blood Count', 1, 'A', 400, 100)");
    conn().execute("insert into THeading (Code, HSNO, Heading, HPNO) values ('CBC', 1, 'Blood', 1)");
    conn().execute("insert into TDes (CODE, HSNO, DSNO, DES, UNIT, RESULT, Range, DPNO) values "
                   "('CBC', 1, 1, 'Haemoglobin', 'g/dL', '', '', 1), ('CBC', 1, 2, 'WBC', '/uL', '', '', 2)");
}

// Omar Farooq's tests: Widal, Haemoglobin and Blood Glucose Random, each of one line.
void addOmarsTests() {
    conn().execute("insert into TMain (SNO, CODE, NAME, HID, POP, Price, AccTID) values "
                   "(7, 'WID', 'Widal', 1, 'C', 300, 100), (8, 'HB', 'Haemoglobin', 1, 'C', 150, 100), (9, 'GLU', 'Blood Glucose Random', 1, 'C', 120, 100)");
    conn().execute("insert into THeading (Code, HSNO, Heading, HPNO) values ('WID', 1, 'Widal', 1), ('HB', 1, 'Haemoglobin', 1), ('GLU', 1, 'Glucose', 1)");
    conn().execute("insert into TDes (CODE, HSNO, DSNO, DES, UNIT, RESULT, Range, DPNO) values "
                   "('WID', 1, 1, 'Typhi O', '', '', '', 1), ('HB', 1, 1, 'Haemoglobin', 'g/dL', '', '13-17', 1), "
                   "('GLU', 1, 1, 'Glucose Random', 'mg/dL', '', '70-140', 1)");
}

// "code:serial" of the order's tests, by serial.
QStringList serials(int order) {
    QStringList out;
    db::Result r = conn().query("select distinct SNO, Code from LabTest where InvNo = ? order by SNO", {order});
    while (r.next()) out << r.value(1).toString() + u':' + r.value(0).toString();
    return out;
}

// Another desk's own save of a result on the order: "code HSNO.DSNO result".
void resultSavedElsewhere(db::Connection &desk, int order, const QString &line) {
    const QString code = line.section(' ', 0, 0);
    const int heading = line.section(' ', 1, 1).section('.', 0, 0).toInt(), dsno = line.section(' ', 1, 1).section('.', 1, 1).toInt();
    const QVariantList at{order, code, heading, dsno};
    const int serial = desk.scalar("select SNO from LabTest where InvNo = ? and Code = ? and HSNO = ? and DSNO = ?", at).toInt();
    const int runNo = desk.scalar("select RnSNO from LabTest where InvNo = ? and Code = ? and HSNO = ? and DSNO = ?", at).toInt();
    laboratory::ResultEntryStore bench(desk);
    QVERIFY(bench.saveResult({order, serial, runNo, code, heading, dsno}, line.section(' ', 2), bench.readTests(order).value(serial)).isSaved());
}

// The reception takes the test off the order with its own save: its ledger row and result lines go.
void testRemovedElsewhere(db::Connection &desk, int order, const QString &code) {
    reception::ChargeDocument document = labdocument::receptionOrder("PR-1", "LAB-VOUCHER-00000001", "Bilal", 3, desk);
    labdocument::load(document, order, desk);
    QVERIFY(labdocument::removeTest(document, code, desk));
    QVERIFY(reception::saveCharges(document, testsupport::saveContext(8, "DESK-B", QDateTime(Today, QTime(10, 0))), desk).isSaved());
}

}  // namespace

class TestResultEntry : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> m_ws;

    std::unique_ptr<laboratory::frmTestLabMain> open(const QList<Right> &rights = AllRights) {
        return labfixture::openAs<laboratory::frmTestLabMain>(*m_ws, rights);
    }
    frame::FlexGrid *lines(QWidget *w) { return child<frame::FlexGrid>(w, "grdLines"); }
    void loadOrder(QWidget *w, int order) { salescreen::typeEnter(w, "txtLabNo", QString::number(order)); }

private Q_SLOTS:
    void initTestCase() {
        testsupport::registerAllModules();
        frame::registerScreen<ResultReportStandIn>(QStringLiteral("frmTestRep"));
    }
    void init() {
        testdb::fresh();
        m_ws.emplace("LAB-1");
        labfixture::seed();
        conn().execute("insert into Dictionary (GRP, Phrase) values (1, 'Negative'), (1, 'Neutrophils'), (2, 'Nil seen'), (1, 'Patient''s own sample')");
    }
    void cleanup() { m_ws.reset(); }

    // The menu, the toolbar and the launcher open both screens for users with their rights.
    void opensFromItsEntries_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<Right>>("rights");
        QTest::newRow("menu: collection point") << "mnuLabColl" << "frmLabSample" << "Lab Sample" << QList<Right>{Right::LabCollectionView};
        QTest::newRow("menu: result entry") << "mnuTestResulEntry" << "frmTestLabMain" << "Result Entry"
                                            << QList<Right>{Right::LaboratoryView, Right::LaboratoryTestEdit};
        QTest::newRow("toolbar: result entry") << "M5" << "frmTestLabMain" << "Result Entry" << QList<Right>{Right::LaboratoryTestEdit};
        QTest::newRow("launcher: result entry") << "WanButton5" << "frmTestLabMain" << "Result Entry"
                                               << QList<Right>{Right::LaboratoryView, Right::LaboratoryTestEdit};
    }
    void opensFromItsEntries() {
        QFETCH(QString, command);
        QFETCH(QString, screen);
        QFETCH(QString, caption);
        QFETCH(QList<Right>, rights);
        m_ws->openMainWindow();
        m_ws->actAs(7, rights);
        frame::runCommand(command);
        QWidget *opened = m_ws->main()->childScreen(screen);
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), caption);
    }

    void noOrders() {
        auto w = open();
        QCOMPARE(text(w.get(), "txtLabNo"), QStringLiteral("0"));
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Test not found."));
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Not Found"));
    }

    // The newest order opens: its patient, its tests, its lines with the first one's result.
    void opensOnTheNewestOrder() {
        labfixture::visit("PR-1", "Amina", Today);
        labfixture::receptionOrder("PR-1", {"A"}, Today);
        const int order = labfixture::receptionOrder("PR-1", {"A", "B"}, Today);
        auto w = open();
        QCOMPARE(text(w.get(), "txtLabNo"), QString::number(order));
        QCOMPARE(text(w.get(), "txtPRNo"), QStringLiteral("PR-1"));
        QCOMPARE(text(w.get(), "txtPName"), QStringLiteral("Amina  : 1"));
        QCOMPARE(text(w.get(), "txtGenderAge"), QStringLiteral("F(30)"));
        QCOMPARE(text(w.get(), "txtPhysician"), QStringLiteral("Dr. Rubina"));
        QCOMPARE(text(w.get(), "txtRDate"), QStringLiteral("05-Mar-2024"));
        QCOMPARE(text(w.get(), "txtTests"), QStringLiteral("Sugar,   Blood count"));
        QCOMPARE(testsupport::gridColumn(lines(w.get()), LDes), (QStringList{"Sugar", "RBC", "HCT", "WBC"}));
        QCOMPARE(text(w.get(), "txtResult"), QStringLiteral("nil"));
        QVERIFY(m_ws->ui.messages.isEmpty());
    }

    // The bench opens order after order: what the saves hold each test to is read with as many
    // statements for an order of three tests as for one of a single test.
    void anOrdersLoadDoesNotGrowWithItsTests() {
        labfixture::visit("PR-1", "Amina", Today);
        const int single = labfixture::receptionOrder("PR-1", {"A"}, Today);
        const int three = labfixture::receptionOrder("PR-1", {"A", "B", "C"}, Today);
        auto w = open();
        const auto statementsToLoad = [&](int order) {
            const qint64 before = conn().statementsRun();
            loadOrder(w.get(), order);
            return conn().statementsRun() - before;
        };
        const qint64 forOne = statementsToLoad(single);
        QCOMPARE(lines(w.get())->Rows() - 1, 1);
        const qint64 forThree = statementsToLoad(three);
        QCOMPARE(lines(w.get())->Rows() - 1, 6);
        QCOMPARE(forThree, forOne);
    }

    // A save writes the result and steps on; on the last line it stays. Ctrl+S in the box and
    // Enter on the button save as the button does.
    void resultSaveStepsOn_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("selected");
        QTest::newRow("first line, button") << 1 << "click" << 2;
        QTest::newRow("first line, Ctrl+S") << 1 << "ctrl+s" << 2;
        QTest::newRow("first line, Enter on the button") << 1 << "enter" << 2;
        QTest::newRow("last line") << 4 << "click" << 4;
    }
    void resultSaveStepsOn() {
        QFETCH(int, from);
        QFETCH(QString, how);
        QFETCH(int, selected);
        labfixture::visit("PR-1", "Amina", Today);
        const int order = labfixture::receptionOrder("PR-1", {"A", "B"}, Today);
        auto w = open();
        labfixture::clickCell(lines(w.get()), from, LDes);
        type(w.get(), "txtResult", "O'Neil 5%");
        if (how == "click") click(w.get(), "cmdSaveResult");
        else if (how == "enter") QTest::keyClick(child<QPushButton>(w.get(), "cmdSaveResult"), Qt::Key_Return);
        else QTest::keyClick(child<QLineEdit>(w.get(), "txtResult"), Qt::Key_S, Qt::ControlModifier);
        QStringList expected{"A:1.1:nil", "B:1.1:b11", "B:1.2:b12", "B:2.1:b21"};
        const QString code = lines(w.get())->TextMatrix(from, LCode);
        const int at = from - 1;
        expected[at] = expected[at].section(':', 0, 1) + ":O'Neil 5%";
        QCOMPARE(stored(order), expected);
        QCOMPARE(count("select count(*) from LabTest where TrackR = 1"), 1);
        QCOMPARE(lines(w.get())->TextMatrix(from, LResult), QStringLiteral("O'Neil 5%"));
        QCOMPARE(lines(w.get())->Row(), selected);
        QCOMPARE(text(w.get(), "txtResult"), lines(w.get())->TextMatrix(selected, LResult));
        QVERIFY(!code.isEmpty());
    }

    // Without the right nothing is written.
    void resultSaveNeedsTheRight() {
        labfixture::visit("PR-1", "Amina", Today);
        const int order = labfixture::receptionOrder("PR-1", {"A"}, Today);
        auto w = open({Right::LaboratoryTestEdit});
        QVERIFY(!child<QPushButton>(w.get(), "cmdSaveResult")->isEnabled());
        QVERIFY(!child<QLineEdit>(w.get(), "txtResult")->isEnabled());
        QTest::keyClick(child<QLineEdit>(w.get(), "txtRemarks"), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(stored(order, "Remarks"), QStringList{"A:1.1:..."});
        QCOMPARE(count("select count(*) from LabTest where TrackR = 1"), 0);
    }

    // Saving a result takes that test's announcement only; the label counts down at the next
    // tick, blinks red and blue while any wait, and hides (ticking every 10 seconds) at 0.
    void announcementsCountDown() {
        labfixture::visit("PR-1", "Amina", Today);
        const int order = labfixture::receptionOrder("PR-1", {"A"}, Today);
        labfixture::addToOrder("PR-1", order, "B", Today);
        labfixture::addToOrder("PR-1", order, "C", Today);
        auto w = open();
        auto *label = child<QLabel>(w.get(), "lblNew");
        ui::Clock::advance(1000);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("New: 2"));
        const QColor first = label->palette().color(QPalette::WindowText);
        ui::Clock::advance(1000);
        const QColor second = label->palette().color(QPalette::WindowText);
        QCOMPARE(QSet<QRgb>({first.rgb(), second.rgb()}), QSet<QRgb>({QColor(Qt::red).rgb(), QColor(0, 0, 192).rgb()}));

        const int rowB = labfixture::rowWith(lines(w.get()), {{LCode, "B"}});
        labfixture::clickCell(lines(w.get()), rowB, LDes);
        click(w.get(), "cmdSaveResult");
        QCOMPARE(count("select count(*) from TestAlert where Code = 'C' and Sav = 1"), 1);
        QCOMPARE(count("select count(*) from TestAlert"), 1);
        QCOMPARE(label->text(), QStringLiteral("New: 2"));
        ui::Clock::advance(1000);
        QCOMPARE(label->text(), QStringLiteral("New: 1"));

        labfixture::clickCell(lines(w.get()), labfixture::rowWith(lines(w.get()), {{LCode, "C"}}), LDes);
        click(w.get(), "cmdSaveResult");
        ui::Clock::advance(1000);
        QVERIFY(!label->isVisible());
        QCOMPARE(w->findChild<frame::Ticker *>("Timer1")->interval(), 10000);
    }

    // What another desk saved or removed of the same test since the screen showed it refuses
    // the save with what changed; nothing of the save is written, and the screen shows the
    // order's lines as stored, on the same line while the order still holds it. Another test of
    // the order saved meanwhile does not stand in the way.
    void anotherDesksChangeRefusesTheSave_data() {
        QTest::addColumn<QString>("meanwhile");  // the second desk's save
        QTest::addColumn<QString>("action");     // the first desk's: "result <line> <typed>", "remarks <typed>", "print <line>"
        QTest::addColumn<QString>("refusal");    // "changed", "deleted", or "" for a save made
        QTest::addColumn<QStringList>("kept");   // the order's results as stored afterwards
        QTest::addColumn<QStringList>("shown");  // Des:Result of the grid's lines afterwards
        QTest::addColumn<QString>("box");        // the result box afterwards
        QTest::newRow("result over a result saved meanwhile") << "CBC 1.1 13.5" << "result Haemoglobin 9.8" << "changed"
                                                              << QStringList{"A:1.1:nil", "CBC:1.1:13.5", "CBC:1.2:"}
                                                              << QStringList{"Sugar:nil", "Haemoglobin:13.5", "WBC:"} << "13.5";
        QTest::newRow("result on a test taken off the order") << "remove CBC" << "result WBC 7000" << "deleted" << QStringList{"A:1.1:nil"}
                                                              << QStringList{"Sugar:nil"} << "nil";
        QTest::newRow("remarks over a result saved meanwhile") << "CBC 1.2 7000" << "remarks Clotted" << "changed"
                                                               << QStringList{"A:1.1:nil", "CBC:1.1:", "CBC:1.2:7000"}
                                                               << QStringList{"Sugar:nil", "Haemoglobin:", "WBC:7000"} << "7000";
        QTest::newRow("print flag on a test taken off the order") << "remove CBC" << "print WBC" << "deleted" << QStringList{"A:1.1:nil"}
                                                                  << QStringList{"Sugar:nil"} << "nil";
        QTest::newRow("another test's result saved meanwhile") << "A 1.1 90" << "result Haemoglobin 9.8" << ""
                                                               << QStringList{"A:1.1:90", "CBC:1.1:9.8", "CBC:1.2:"}
                                                               << QStringList{"Sugar:nil", "Haemoglobin:9.8", "WBC:"} << "";
    }
    void anotherDesksChangeRefusesTheSave() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, action);
        QFETCH(QString, refusal);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, shown);
        QFETCH(QString, box);
        addBloodCount();
        labfixture::visit("PR-1", "Bilal", Today);
        const int order = labfixture::receptionOrder("PR-1", {"A", "CBC"}, Today);
        auto w = open();
        frame::FlexGrid *grid = lines(w.get());
        const QString verb = action.section(' ', 0, 0), line = action.section(' ', 1, 1);
        if (verb != "remarks") labfixture::clickCell(grid, labfixture::rowWith(grid, {{LDes, line}}), LDes);
        else labfixture::clickCell(grid, labfixture::rowWith(grid, {{LDes, "WBC"}}), LDes);

        db::Connection desk2(QStringLiteral("desk2"));
        testdb::open(desk2);
        if (meanwhile.startsWith("remove ")) testRemovedElsewhere(desk2, order, meanwhile.section(' ', 1));
        else resultSavedElsewhere(desk2, order, meanwhile);

        if (verb == "result") {
            type(w.get(), "txtResult", action.section(' ', 2));
            click(w.get(), "cmdSaveResult");
        } else if (verb == "remarks") {
            type(w.get(), "txtRemarks", action.section(' ', 1));
            click(w.get(), "cmdSaveRemarks");
        } else {
            labfixture::doubleClickCell(grid, labfixture::rowWith(grid, {{LDes, line}}), LDes);
        }

        const QString test = QStringLiteral("Complete Blood Count (CBC) of Lab No. %1").arg(order);
        if (refusal == "changed")
            QCOMPARE(m_ws->ui.lastMessage(), test + " was changed at another desk since it was shown (Result). It is shown as stored now: repeat the changes.");
        else if (refusal == "deleted")
            QCOMPARE(m_ws->ui.lastMessage(), test + " was deleted at another desk since it was shown. Nothing was saved.");
        else
            QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        if (!refusal.isEmpty()) QCOMPARE(m_ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(stored(order), kept);
        QCOMPARE(count("select count(*) from LabTest where Remarks = 'Clotted' or PRT = 'N'"), 0);
        QStringList onScreen;
        for (int r = 1; r < grid->Rows(); ++r) onScreen << grid->TextMatrix(r, LDes) + u':' + grid->TextMatrix(r, LResult);
        QCOMPARE(onScreen, shown);
        if (!refusal.isEmpty()) QCOMPARE(text(w.get(), "txtResult"), box);
    }

    // The reception takes another test off the order while the order is open here, and the
    // order's serials move up (Haemoglobin 2 to 1, Glucose 3 to 2): a result, remarks or a print
    // flag typed on a test still on the order lands on that test's own line, shown as stored; one
    // on the test taken off is refused, the lines then shown as stored. Nothing is ever shown as
    // saved that is not stored.
    void anotherTestTakenOffMovesNothing_data() {
        QTest::addColumn<QStringList>("actions");  // "<Des>|result, remarks or print|<typed>", one after the other
        QTest::addColumn<QString>("refusal");      // the last message, "" for none
        QTest::addColumn<QStringList>("kept");     // code:HSNO.DSNO:<column> of the order afterwards
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("shown");    // Des:<column> of the grid afterwards
        QTest::newRow("results on the tests still ordered")
            << QStringList{"Haemoglobin|result|12.5", "Glucose Random|result|95"} << ""
            << QStringList{"GLU:1.1:95", "HB:1.1:12.5"} << "Result"
            << QStringList{"Typhi O:", "Haemoglobin:12.5", "Glucose Random:95"};
        QTest::newRow("a result on the test taken off")
            << QStringList{"Haemoglobin|result|12.5", "Typhi O|result|Positive"} << "deleted"
            << QStringList{"GLU:1.1:", "HB:1.1:12.5"} << "Result" << QStringList{"Haemoglobin:12.5", "Glucose Random:"};
        QTest::newRow("remarks on a test still ordered")
            << QStringList{"Glucose Random|remarks|Fasting"} << "" << QStringList{"GLU:1.1:Fasting", "HB:1.1:..."} << "Remarks"
            << QStringList{"Haemoglobin:...", "Glucose Random:Fasting"};
        QTest::newRow("a print flag on a test still ordered")
            << QStringList{"Haemoglobin|print"} << "" << QStringList{"GLU:1.1:Y", "HB:1.1:N"} << "PRT"
            << QStringList{"Typhi O:Y", "Haemoglobin:N", "Glucose Random:Y"};
        QTest::newRow("a print flag on the test taken off")
            << QStringList{"Typhi O|print"} << "deleted" << QStringList{"GLU:1.1:Y", "HB:1.1:Y"} << "PRT"
            << QStringList{"Haemoglobin:Y", "Glucose Random:Y"};
    }
    void anotherTestTakenOffMovesNothing() {
        QFETCH(QStringList, actions);
        QFETCH(QString, refusal);
        QFETCH(QStringList, kept);
        QFETCH(QString, column);
        QFETCH(QStringList, shown);
        addOmarsTests();
        labfixture::visit("PR-1", "Omar Farooq", Today);
        const int order = labfixture::receptionOrder("PR-1", {"WID", "HB", "GLU"}, Today);
        QCOMPARE(serials(order), (QStringList{"WID:1", "HB:2", "GLU:3"}));
        auto w = open();
        frame::FlexGrid *grid = lines(w.get());
        {
            db::Connection desk2(QStringLiteral("desk2"));
            testdb::open(desk2);
            testRemovedElsewhere(desk2, order, "WID");
        }
        QCOMPARE(serials(order), (QStringList{"HB:1", "GLU:2"}));

        for (const QString &action : actions) {
            const QString line = action.section('|', 0, 0), verb = action.section('|', 1, 1), typed = action.section('|', 2);
            const int row = labfixture::rowWith(grid, {{LDes, line}});
            QVERIFY2(row > 0, qPrintable(line));
            if (verb == "print") {
                labfixture::doubleClickCell(grid, row, LDes);
                continue;
            }
            labfixture::clickCell(grid, row, LDes);
            if (verb == "result") {
                type(w.get(), "txtResult", typed);
                click(w.get(), "cmdSaveResult");
            } else {
                type(w.get(), "txtRemarks", typed);
                click(w.get(), "cmdSaveRemarks");
            }
        }

        if (refusal.isEmpty()) {
            QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        } else {
            QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Widal (WID) of Lab No. %1 was deleted at another desk since it was shown. Nothing was saved.").arg(order));
            QCOMPARE(m_ws->ui.messages.size(), 1);
        }
        QCOMPARE(stored(order, column), kept);
        const int shownColumn = column == "Result" ? LResult : column == "PRT" ? LPrt : LRemarks;
        QStringList onScreen;
        for (int r = 1; r < grid->Rows(); ++r) onScreen << grid->TextMatrix(r, LDes) + u':' + grid->TextMatrix(r, shownColumn);
        QCOMPARE(onScreen, shown);
    }

    // Another desk takes a test off the order while it is shown here: a save refused for it, and
    // the remarks save that reads the lines again, show the order as stored in every part of the
    // screen: "Test Required:" no longer names the test the grid no longer lists, whichever desk
    // took it off and whichever save it was.
    void theWholeOrderIsShownAsStored_data() {
        QTest::addColumn<QString>("takenOffAt");  // "collection point" or "reception"
        QTest::addColumn<QString>("save");        // "result", "remarks" or "print"
        QTest::addColumn<QString>("line");        // the line saved on
        QTest::newRow("result refused, the collection point's deletion") << "collection point" << "result" << "Glucose Random";
        QTest::newRow("remarks refused, the collection point's deletion") << "collection point" << "remarks" << "Glucose Random";
        QTest::newRow("print flag refused, the collection point's deletion") << "collection point" << "print" << "Glucose Random";
        QTest::newRow("result refused, the reception's removal") << "reception" << "result" << "Glucose Random";
        QTest::newRow("remarks saved on a test still ordered") << "collection point" << "remarks" << "Haemoglobin";
    }
    void theWholeOrderIsShownAsStored() {
        QFETCH(QString, takenOffAt);
        QFETCH(QString, save);
        QFETCH(QString, line);
        addOmarsTests();
        labfixture::visit("PR-1", "Omar Farooq", Today);
        const int order = labfixture::receptionOrder("PR-1", {"HB", "GLU", "WID"}, Today);
        auto w = open();
        QCOMPARE(text(w.get(), "txtTests"), QStringLiteral("Haemoglobin,   Blood Glucose Random,   Widal"));
        frame::FlexGrid *grid = lines(w.get());
        const int row = labfixture::rowWith(grid, {{LDes, line}});
        labfixture::clickCell(grid, row, LDes);
        {
            db::Connection desk2(QStringLiteral("desk2"));
            testdb::open(desk2);
            if (takenOffAt == "reception") testRemovedElsewhere(desk2, order, "GLU");
            else QCOMPARE(laboratory::removeOrderedTest({"PR-1", order, "GLU"}, desk2), std::optional<QString>());
        }

        if (save == "result") {
            type(w.get(), "txtResult", "120");
            click(w.get(), "cmdSaveResult");
        } else if (save == "remarks") {
            type(w.get(), "txtRemarks", "Fasting");
            click(w.get(), "cmdSaveRemarks");
        } else {
            labfixture::doubleClickCell(grid, row, LDes);
        }

        if (line == "Glucose Random")
            QCOMPARE(m_ws->ui.lastMessage(),
                     QStringLiteral("Blood Glucose Random (GLU) of Lab No. %1 was deleted at another desk since it was shown. Nothing was saved.").arg(order));
        else
            QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        QStringList shown;
        for (int r = 1; r < grid->Rows(); ++r) shown << grid->TextMatrix(r, LCode);
        QCOMPARE(shown, (QStringList{"HB", "WID"}));
        QCOMPARE(text(w.get(), "txtTests"), QStringLiteral("Haemoglobin,   Widal"));
        QCOMPARE(text(w.get(), "txtPName"), QStringLiteral("Omar Farooq  : %1").arg(count("select PID from Patients")));
    }

    // A save whose line is not on the order, though its test's lines are as read, is refused:
    // nothing is written and nothing is shown as saved.
    void aSaveThatFindsNoLineIsRefused_data() {
        QTest::addColumn<QString>("save");
        QTest::newRow("result") << "result";
        QTest::newRow("print flag") << "print";
    }
    void aSaveThatFindsNoLineIsRefused() {
        QFETCH(QString, save);
        labfixture::visit("PR-1", "Amina", Today);
        const int order = labfixture::receptionOrder("PR-1", {"A"}, Today);
        laboratory::ResultEntryStore store;
        store.NumberNewLines(order);
        const laboratory::TestReads reads = store.readTests(order);
        const int runNo = count("select RnSNO from LabTest where InvNo = ?", {order});
        const laboratory::ResultLineKey elsewhere{order, 1, runNo, "A", 1, 1, "NOT-A-LINE"};
        const auto outcome = save == "result" ? store.saveResult(elsewhere, "90", reads.value(1)) : store.setPrint(elsewhere, false, reads.value(1));
        QVERIFY(!outcome.isSaved());
        QCOMPARE(outcome.refusal()->text, QStringLiteral("Sugar (A) of Lab No. %1 does not hold the line shown. Nothing was saved.").arg(order));
        QCOMPARE(stored(order), QStringList{"A:1.1:nil"});
        QCOMPARE(stored(order, "PRT"), QStringList{"A:1.1:Y"});
        QCOMPARE(count("select count(*) from LabTest where TrackR = 1"), 0);
    }

    // Remarks belong to the whole test: every line of it, and only of it; blank is "...".
    void remarks_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("kept");
        QTest::newRow("blank") << "  " << "click" << "...";
        QTest::newRow("apostrophe, Ctrl+S") << "Patient's own" << "ctrl+s" << "Patient's own";
    }
    void remarks() {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QString, kept);
        labfixture::visit("PR-1", "Amina", Today);
        const int order = labfixture::receptionOrder("PR-1", {"A", "B"}, Today);
        conn().execute("update LabTest set Remarks = 'earlier'");
        auto w = open();
        labfixture::clickCell(lines(w.get()), 3, LDes);
        QCOMPARE(text(w.get(), "txtRemarks"), QStringLiteral("earlier"));
        type(w.get(), "txtRemarks", typed);
        if (how == "click") click(w.get(), "cmdSaveRemarks");
        else QTest::keyClick(child<QLineEdit>(w.get(), "txtRemarks"), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(stored(order, "Remarks"), (QStringList{"A:1.1:earlier", "B:1.1:" + kept, "B:1.2:" + kept, "B:2.1:" + kept}));
    }

    // A double-click switches the one line's print flag, and back.
    void printFlag() {
        labfixture::visit("PR-1", "Amina", Today);
        const int order = labfixture::receptionOrder("PR-1", {"A", "B"}, Today);
        auto w = open();
        labfixture::doubleClickCell(lines(w.get()), 3, LDes);
        QCOMPARE(stored(order, "PRT"), (QStringList{"A:1.1:Y", "B:1.1:Y", "B:1.2:N", "B:2.1:Y"}));
        QCOMPARE(lines(w.get())->TextMatrix(3, LPrt), QStringLiteral("N"));
        labfixture::doubleClickCell(lines(w.get()), 3, LDes);
        QCOMPARE(stored(order, "PRT"), (QStringList{"A:1.1:Y", "B:1.1:Y", "B:1.2:Y", "B:2.1:Y"}));
    }

    // "Save" marks the order done; "Report" opens the result report on it.
    void doneAndReport() {
        labfixture::visit("PR-1", "Amina", Today);
        labfixture::receptionOrder("PR-1", {"A"}, Today);
        const int order = labfixture::receptionOrder("PR-1", {"B"}, Today);
        auto w = open();
        loadOrder(w.get(), 1);
        click(w.get(), "cmdSave");
        QCOMPARE(count("select count(*) from Lab where EDT = 1"), 1);
        QCOMPARE(count("select EDT from Lab where InvNo = 1"), 1);
        ResultReportStandIn::received.clear();
        loadOrder(w.get(), order);
        click(w.get(), "cmdReport");
        QCOMPARE(ResultReportStandIn::received, QVariantList{order});
    }

    // Next stops at the newest number read when the screen opened, previous at 1.
    void previousAndNext_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("shown");
        QTest::newRow("next on the newest") << 3 << "next" << 3;
        QTest::newRow("next below it") << 2 << "next" << 3;
        QTest::newRow("previous on 1") << 1 << "previous" << 1;
        QTest::newRow("previous") << 3 << "previous" << 2;
        QTest::newRow("right arrow in the box") << 2 << "right" << 3;
        QTest::newRow("left arrow in the box") << 2 << "left" << 1;
    }
    void previousAndNext() {
        QFETCH(int, start);
        QFETCH(QString, step);
        QFETCH(int, shown);
        for (const char *pr : {"PR-1", "PR-2", "PR-3"}) {
            labfixture::visit(pr, QStringLiteral("Patient ") + pr, Today);
            labfixture::receptionOrder(pr, {"A"}, Today);
        }
        auto w = open();
        labfixture::visit("PR-4", "Later", Today);
        labfixture::receptionOrder("PR-4", {"A"}, Today);  // newer than the screen knows
        loadOrder(w.get(), start);
        if (step == "next") click(w.get(), "cmdNext");
        else if (step == "previous") click(w.get(), "cmdPrevious");
        else QTest::keyClick(child<QLineEdit>(w.get(), "txtLabNo"), step == "right" ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(text(w.get(), "txtLabNo"), QString::number(shown));
        QCOMPARE(text(w.get(), "txtPRNo"), QStringLiteral("PR-%1").arg(shown));
    }

    // Lines without a running number get one, from 1, in code, heading and line order; numbered
    // lines keep theirs.
    void numberNewLines() {
        labfixture::visit("PR-2", "Bano", Today);
        const int other = labfixture::admissionOrder("PR-2", {"B"}, Today, -1);
        labfixture::visit("PR-1", "Amina", Today);
        const int order = labfixture::receptionOrder("PR-1", {"A"}, Today);
        conn().execute("insert into LabTest (SNO, InvNo, Code, HSNO, DSNO, Result, Remarks, PRT) values "
                       "(2, ?, 'C', 1, 2, '', '...', 'Y'), (2, ?, 'C', 1, 1, '', '...', 'Y'), (3, ?, 'B', 2, 1, '', '...', 'Y')",
                       {order, order, order});
        auto w = open();
        QCOMPARE(stored(order, "RnSNO"), (QStringList{"A:1.1:1", "B:2.1:1", "C:1.1:2", "C:1.2:3"}));
        QCOMPARE(count("select count(*) from LabTest where InvNo = ? and RnSNO is not null", {other}), 0);
    }

    // Announcements of orders dated before the day 30 days ago go when the screen opens.
    void oldAnnouncementsGoAtLoad() {
        labfixture::visit("PR-1", "Amina", Today);
        const int old = labfixture::admissionOrder("PR-1", {"A"}, Today.addDays(-31), -1);
        const int edge = labfixture::admissionOrder("PR-1", {"A"}, Today.addDays(-30), -1);
        auto w = open();
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ?", {old}), 0);
        QCOMPARE(count("select count(*) from TestAlert where InvNo = ?", {edge}), 1);
    }

    // The order's samples, when the visit has any; none: nothing opens.
    void samplesGrid_data() {
        QTest::addColumn<bool>("taken");
        QTest::newRow("samples taken") << true;
        QTest::newRow("none") << false;
    }
    void samplesGrid() {
        QFETCH(bool, taken);
        labfixture::visit("PR-1", "Amina", Today);
        const int first = labfixture::receptionOrder("PR-1", {"A"}, Today);
        const int order = labfixture::receptionOrder("PR-1", {"B"}, Today);
        if (taken)
            conn().execute("insert into LabSample (ID, PRNO, LabNO, Sdate, Sample, TubeNo, Remarks) values "
                           "(1, 'PR-1', ?, ?, 'Blood', 'T-1', '..'), (2, 'PR-1', ?, ?, 'Urine', 'T-2', '..')",
                           {first, Today, order, Today});
        auto w = open();
        click(w.get(), "cmdSamples");
        auto *grid = child<frame::FlexGrid>(w.get(), "grdSamples");
        QCOMPARE(grid->isVisible(), taken);
        if (taken) QCOMPARE(testsupport::gridColumn(grid, 2), QStringList{"Urine"});
        QTest::keyClick(grid, Qt::Key_Escape);
        QVERIFY(!grid->isVisible());
    }

    // The search lists visits with an order: names that start with the text, PR numbers that
    // hold it; Enter loads the chosen order, Esc only closes.
    void patientSearch_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("orders");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("everything, newest visit first") << "" << QStringList{"3", "2", "1"} << int(Qt::Key_Return) << "3";
        QTest::newRow("name start") << "ami" << QStringList{"2", "1"} << int(Qt::Key_Return) << "2";
        QTest::newRow("part of the PR number") << "-00" << QStringList{"3"} << int(Qt::Key_Return) << "3";
        QTest::newRow("apostrophe") << "d'" << QStringList{"3"} << int(Qt::Key_Return) << "3";
        QTest::newRow("Esc") << "ami" << QStringList{"2", "1"} << int(Qt::Key_Escape) << "1";
    }
    void patientSearch() {
        QFETCH(QString, typed);
        QFETCH(QStringList, orders);
        QFETCH(int, key);
        QFETCH(QString, loaded);
        labfixture::visit("PR-1", "Amina", Today);
        labfixture::receptionOrder("PR-1", {"A"}, Today);
        labfixture::visit("PR-2", "Amira", Today);
        labfixture::receptionOrder("PR-2", {"B"}, Today);
        labfixture::visit("X-007", "D'Souza", Today);
        labfixture::receptionOrder("X-007", {"C"}, Today);
        auto w = open();
        loadOrder(w.get(), 1);
        click(w.get(), "cmdSearch");
        auto *frame = child<QWidget>(w.get(), "fraSearch");
        QVERIFY(frame->isVisible());
        type(w.get(), "txtFind", typed);
        auto *grid = child<frame::FlexGrid>(w.get(), "grdFind");
        QCOMPARE(testsupport::gridColumn(grid, 8), orders);
        grid->setRow(1);
        QTest::keyClick(grid, Qt::Key(key));
        QVERIFY(!frame->isVisible());
        QCOMPARE(text(w.get(), "txtLabNo"), loaded);
    }

    // The patient's orders show from two on; a double-click loads another one.
    void earlierOrders() {
        const int pid = labfixture::visit("PR-1", "Amina", Today.addDays(-3));
        labfixture::receptionOrder("PR-1", {"A"}, Today.addDays(-3));
        labfixture::visit("PR-9", "Bano", Today);
        labfixture::receptionOrder("PR-9", {"A"}, Today);
        auto w = open();
        auto *grid = child<frame::FlexGrid>(w.get(), "grdEarlier");
        click(w.get(), "cmdEarlier");
        QVERIFY(!grid->isVisible());
        conn().execute("insert into PHistory (PRNO, PID, RgDate, EID, DepID, Age) values ('PR-2', ?, ?, 3, 1, '30')", {pid, Today});
        const int today = labfixture::receptionOrder("PR-2", {"B"}, Today);
        loadOrder(w.get(), today);
        click(w.get(), "cmdEarlier");
        QVERIFY(grid->isVisible());
        QCOMPARE(testsupport::gridColumn(grid, 3), (QStringList{QString::number(today), "1"}));
        labfixture::doubleClickCell(grid, 2, 3);
        QCOMPARE(text(w.get(), "txtLabNo"), QStringLiteral("1"));
        QCOMPARE(text(w.get(), "txtPRNo"), QStringLiteral("PR-1"));
    }

    // A click on the label lists the waiting tests; a double-click loads that order.
    void alertGridLoadsTheOrder() {
        labfixture::visit("PR-1", "Amina", Today);
        const int order = labfixture::receptionOrder("PR-1", {"A"}, Today);
        labfixture::visit("PR-2", "Bano", Today);
        labfixture::receptionOrder("PR-2", {"A"}, Today);
        labfixture::addToOrder("PR-1", order, "C", Today);
        auto w = open();
        ui::Clock::advance(1000);
        QTest::mouseClick(child<QLabel>(w.get(), "lblNew"), Qt::LeftButton);
        auto *grid = child<frame::FlexGrid>(w.get(), "grdAlerts");
        QVERIFY(grid->isVisible());
        QCOMPARE(testsupport::gridColumn(grid, 3), QStringList{"C"});
        labfixture::doubleClickCell(grid, 1, 3);
        QCOMPARE(text(w.get(), "txtLabNo"), QString::number(order));
        QCOMPARE(text(w.get(), "txtPRNo"), QStringLiteral("PR-1"));
        QTest::mouseClick(w.get(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!grid->isVisible());
    }

    // Suggestions from the first character; the first is taken with Right arrow from the
    // third, replacing only the word at the caret, whole after a capital typed with Shift.
    void phraseCompletion_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("shift");  // the last word begins with Shift and a capital
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("after");
        for (const char *box : {"txtResult", "txtRemarks"}) {
            const QString b = QString::fromLatin1(box);
            QTest::addRow("%s: one character lists", box) << b << "n" << false << 3 << "n";
            QTest::addRow("%s: two take nothing", box) << b << "ne" << false << 2 << "ne";
            QTest::addRow("%s: three take the first", box) << b << "neg" << false << 1 << "Negative ";
            QTest::addRow("%s: only the last word", box) << b << "neu and neu" << false << 1 << "neu and Neutrophils ";
            QTest::addRow("%s: capital with Shift", box) << b << "Neu" << true << 1 << "Neutrophils ";
            QTest::addRow("%s: apostrophe", box) << b << "patient'" << false << 1 << "Patient's own sample ";
            QTest::addRow("%s: percent is literal", box) << b << "n%" << false << 0 << "n%";
        }
    }
    void phraseCompletion() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, shift);
        QFETCH(int, listed);
        QFETCH(QString, after);
        labfixture::visit("PR-1", "Amina", Today);
        labfixture::receptionOrder("PR-1", {"A"}, Today);
        auto w = open();
        auto *edit = child<QLineEdit>(w.get(), box);
        edit->setFocus();
        edit->clear();
        if (shift) {
            QTest::keyClick(edit, Qt::Key_Shift, Qt::ShiftModifier);
            QTest::keyClick(edit, 'N', Qt::ShiftModifier);
            QTest::keyClicks(edit, typed.mid(1));
        } else {
            QTest::keyClicks(edit, typed);
        }
        auto *list = child<QListWidget>(w.get(), "lstPhrases");
        QCOMPARE(list->count(), listed);
        QCOMPARE(list->isVisible(), listed > 0);
        QTest::keyClick(edit, Qt::Key_Right);
        QCOMPARE(edit->text(), after);
    }

    // A double-click takes the chosen phrase from the third character only.
    void phraseDoubleClick_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("two characters") << "ne" << "ne";
        QTest::newRow("three characters") << "neu" << "Neutrophils";
    }
    void phraseDoubleClick() {
        QFETCH(QString, typed);
        QFETCH(QString, after);
        labfixture::visit("PR-1", "Amina", Today);
        labfixture::receptionOrder("PR-1", {"A"}, Today);
        auto w = open();
        auto *edit = child<QLineEdit>(w.get(), "txtRemarks");
        edit->clear();
        QTest::keyClicks(edit, typed);
        auto *list = child<QListWidget>(w.get(), "lstPhrases");
        QListWidgetItem *item = list->findItems("Neutrophils", Qt::MatchExactly).value(0);
        QVERIFY(item);
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(edit->text(), after);
        QCOMPARE(list->isVisible(), after == typed);
    }

    // The suggestions serve the box the user last changed, by whatever way: the word put in
    // lists its phrases, and a double-click takes the chosen one into that box, the other box
    // left as typed.
    void phrasesFollowEveryWayOfTyping_data() {
        QTest::addColumn<testsupport::Typing>("typing");
        for (const auto &[way, typing] : testsupport::replacingWays()) QTest::newRow(way) << typing;
    }
    void phrasesFollowEveryWayOfTyping() {
        QFETCH(testsupport::Typing, typing);
        labfixture::visit("PR-1", "Amina", Today);
        labfixture::receptionOrder("PR-1", {"A"}, Today);
        auto w = open();
        auto *result = child<QLineEdit>(w.get(), "txtResult");
        auto *remarks = child<QLineEdit>(w.get(), "txtRemarks");
        auto *list = child<QListWidget>(w.get(), "lstPhrases");
        result->setFocus();
        result->clear();
        QTest::keyClicks(result, "nil");
        QCOMPARE(list->count(), 1);  // "Nil seen"
        testsupport::replaceText(remarks, typing, "neu");
        QListWidgetItem *item = list->findItems("Neutrophils", Qt::MatchExactly).value(0);
        QVERIFY(item);
        QCOMPARE(list->count(), 1);
        QVERIFY(list->isVisible());
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(remarks->text(), QString("Neutrophils"));
        QCOMPARE(result->text(), QString("nil"));
    }
};

QTEST_MAIN(TestResultEntry)
#include "tst_frmTestLabMain.moc"
