// The monthly salary run as a person works it: the month offered, generating it (and again),
// the refusals, closing the month with the box moving on, and the month's salary sheet.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "frame/core/session.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screenopen.h"
#include "platform/db/connection.h"
#include "platform/report/preview.h"
#include "support/screen.h"
#include "staff/salaryrun.h"
#include "support/testdb.h"
#include "support/workstation.h"
#include "closescreens.h"
#include "screenlookup.h"
#include "payrollseed.h"

using frame::Right;
using payrolltest::unitRows;
using testsupport::child;
using testsupport::click;
using stafftest::grant;
using stafftest::shownScreen;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// The screen is opened by its registered name and comes back as a plain QWidget, so the tests
// reach its controls by object name through child() and click().
QWidget *openRun() { return frame::openScreen(QStringLiteral("frmGenerate")); }
QComboBox *monthBox(QWidget *screen) { return child<QComboBox>(screen, "Combo1"); }

// Gives each grid row as "month:closed", top to bottom. Row 0 holds the headings, so reading
// starts at 1. An open March above a closed February comes out as "Mar-2024:0", "Feb-2024:1", so
// comparing the list checks the order as well as the flags.
QStringList months(QWidget *screen) {
    auto *grid = child<frame::FlexGrid>(screen, "MSM");
    QStringList out;
    for (int r = 1; r < grid->Rows(); ++r) out << grid->TextMatrix(r, 3) + ':' + grid->TextMatrix(r, 4);
    return out;
}

}  // namespace

// Each test drives the screen through its buttons, then checks three places: the messages and
// questions recorded in ws->ui, the controls, and the stored rows read with unitRows. QTest runs
// init and cleanup around every test function and every data row, so no row depends on an earlier
// one.
class TestFrmGenerate : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;   // today is 5 March 2024

private slots:
    // The database is made anew first, because the workstation, the rights and the master rows are
    // all set up on top of it. No employee and no month is added here: each test adds its own.
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        grant({Right::StaffSalaryGenerate, Right::StaffSalaryReports});
        stafftest::seedMasters();
    }
    // QTest calls this after a failed test too, so a screen left open by an early return does not
    // reach the next test.
    void cleanup() {
        ws.reset();
        stafftest::closeScreens();
    }

    void theMenuOpensIt() {
        // Acting as this user replaces the rights granted in init, which is why the report button
        // is found disabled below.
        ws->actAs(1, {Right::StaffSalaryGenerate});
        ws->main()->entry("mnuGenSal")->trigger();
        QWidget *shown = shownScreen("frmGenerate");
        QVERIFY(shown);
        QCOMPARE(shown->windowTitle(), QStringLiteral("Salary Generations"));
        QCOMPARE(monthBox(shown)->currentText(), QStringLiteral("Mar-2024"));
        QVERIFY(!child<QPushButton>(shown, "Command3")->isEnabled());   // no salary report right
    }

    void generateAMonthAndAgain() {
        // An odd pay is chosen so that half a month does not divide evenly, which makes the
        // rounding visible in the second run.
        const qint64 eid = payrolltest::addPaidEmployee("Amina", 1001);
        QWidget *screen = openRun();
        click(screen, "Command1");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Salary Update Completed"));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Salary"));
        QVERIFY(!child<QPushButton>(screen, "Command1")->isEnabled());
        QCOMPARE(months(screen), QStringList({"Mar-2024:0"}));
        QCOMPARE(unitRows("select Mont, Pay, Total from MonthSalary where EID = ?", {eid}), QStringList({"Mar-2024|1001|1001"}));

        // Opened again the open month is offered; the adjusted days are paid at the next run.
        conn().execute("update MonthSalary set Dys = 15");
        // Closed as the desk closes it; the workstation's main window stays.
        click(screen, "Command2");
        // The event loop is not running here, so the deferred deletion is delivered by hand.
        // Without it the old widget could still exist when the screen is opened again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        screen = openRun();
        QCOMPARE(monthBox(screen)->currentText(), QStringLiteral("Mar-2024"));
        click(screen, "Command1");
        // 1001 for 15 of 30 days is 500.5, paid as 501. The run has kept the 15 days set on the
        // row and not put them back to 30.
        QCOMPARE(unitRows("select Dys, Pay, Total from MonthSalary where EID = ?", {eid}), QStringList({"15|501|501"}));
        // Two lines after two runs: the second run leaves one accrual pair for the month. Had it
        // added its own, there would be four.
        QCOMPARE(unitRows("select count(*) from AccTransactions where LOC = 13"), QStringList({"2"}));
    }

    void theRefusals_data() {
        QTest::addColumn<bool>("staff");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // The month typed is the one offered, so the missing staff is the sole ground for refusal
        // in this row.
        QTest::newRow("no active staff") << false << "Mar-2024" << "Enter Staff please." << "Staff";
        QTest::newRow("a closed month") << true << "Feb-2024" << "Feb-2024 is closed. Only Mar-2024 can be generated now." << "Salary";
        QTest::newRow("not a month") << true << "March 2024" << "Type the month as Mmm-yyyy, for example Oct-2025." << "Salary";
    }
    void theRefusals() {
        QFETCH(bool, staff);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, title);
        if (staff) payrolltest::addPaidEmployee("Amina", 1000);
        // The last argument is the closed flag. With February closed, March is the month to be
        // generated, in the box as well as in the refusal text.
        payrolltest::addMonth(1, "Feb-2024", 2024, 2, 1);
        QWidget *screen = openRun();
        QCOMPARE(monthBox(screen)->currentText(), QStringLiteral("Mar-2024"));
        monthBox(screen)->setEditText(typed);
        click(screen, "Command1");
        QCOMPARE(ws->ui.lastMessage(), message);
        QCOMPARE(ws->ui.messages.last().title, title);
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        // The one month is the February added above: a refused run stores neither a month nor a
        // salary row, and the button stays enabled for another try.
        QCOMPARE(unitRows("select count(*) from MonthCrt"), QStringList({"1"}));
        QCOMPARE(unitRows("select count(*) from MonthSalary"), QStringList({"0"}));
        QVERIFY(child<QPushButton>(screen, "Command1")->isEnabled());
    }

    void closingMovesTheBoxOn_data() {
        QTest::addColumn<QString>("open");
        QTest::addColumn<int>("monthNo");
        QTest::addColumn<QString>("next");
        QTest::newRow("within the year") << "Mar-2024" << 3 << "Apr-2024";
        // The month after number 12 is number 1 of the following year, so the year has to move on
        // as well.
        QTest::newRow("December to January") << "Dec-2024" << 12 << "Jan-2025";
    }
    void closingMovesTheBoxOn() {
        QFETCH(QString, open);
        QFETCH(int, monthNo);
        QFETCH(QString, next);
        payrolltest::addMonth(1, "Feb-2024", 2024, 2, 1);
        payrolltest::addMonth(2, open, 2024, monthNo, 0);
        QWidget *screen = openRun();
        QCOMPARE(monthBox(screen)->currentText(), open);
        // The answer is queued before the click because the question is asked, and answered, while
        // the click is being handled.
        ws->ui.answers << ui::Answer::No;
        click(screen, "Command4");
        QCOMPARE(ws->ui.questions.last().text, QStringLiteral("Are you sure to close thismonth?"));
        QCOMPARE(ws->ui.questions.last().title, QStringLiteral("Close Month"));
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(months(screen), QStringList({open + ":0", "Feb-2024:1"}));
        ws->ui.answers << ui::Answer::Yes;
        click(screen, "Command4");
        // The flag of the open month goes from 0 to 1 and no row is added: the next month appears
        // in the box alone until it is generated.
        QCOMPARE(months(screen), QStringList({open + ":1", "Feb-2024:1"}));
        QCOMPARE(monthBox(screen)->currentText(), next);
    }

    // The month shown here was closed at another desk before this desk closes it: said so.
    void aMonthClosedMeanwhileIsSaid() {
        payrolltest::addMonth(1, "Mar-2024", 2024, 3, 0);
        QWidget *screen = openRun();
        QCOMPARE(monthBox(screen)->currentText(), QStringLiteral("Mar-2024"));
        // A second connection to the same test database plays the other desk. The screen was
        // opened before the closing and still shows March as open.
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        QVERIFY(staff::SalaryRunStore(second).CloseMonth("Mar-2024"));
        ws->ui.answers << ui::Answer::Yes;
        click(screen, "Command4");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Mar-2024 is not an open salary month: another desk may have closed it meanwhile. Nothing was closed."));
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        // The refusal also reads the months again: the grid shows March closed and the box has
        // moved on, as after a closing made here.
        QCOMPARE(months(screen), QStringList({"Mar-2024:1"}));
        QCOMPARE(monthBox(screen)->currentText(), QStringLiteral("Apr-2024"));
    }

    void theMonthsSalarySheet() {
        const qint64 a = payrolltest::addPaidEmployee("Amina", 1000);
        const qint64 b = payrolltest::addPaidEmployee("Bilal", 2000);
        QWidget *screen = openRun();
        // The sheet prints the stored salary rows, so the month has to be generated before the
        // report button is clicked.
        click(screen, "Command1");
        click(screen, "Command3");
        report::PreviewWindow *preview = report::previewWindow("rptSalary");
        QVERIFY(preview);
        const report::Document &doc = preview->document();
        QCOMPARE(doc.texts("Label2"), QStringList({"Salary Details for the Month of : Mar-2024"}));
        const QString page = doc.pageTexts(0).join(u' ');
        QVERIFY2(page.contains("Amina") && page.contains("Bilal"), qPrintable(page));
        QVERIFY2(page.indexOf(QString::number(a)) < page.indexOf("Bilal"), qPrintable(page));
    }

    void aFailingSheetIsReported() {
        payrolltest::addPaidEmployee("Amina", 1000);
        QWidget *screen = openRun();
        click(screen, "Command1");
        // The table goes after the run has succeeded, so the failure falls on the sheet alone.
        // Backends other than SQLite need "cascade" to drop a table that other objects depend on.
        conn().executeDirect(testdb::backend() == db::Backend::Sqlite ? "drop table MonthSalary" : "drop table MonthSalary cascade");
        click(screen, "Command3");
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Printer"));
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        // Either no preview was made or it exists unshown; both are accepted, as long as no sheet
        // is left in front of the person.
        QVERIFY(!report::previewWindow("rptSalary") || !report::previewWindow("rptSalary")->isVisible());
    }
};

// QTEST_MAIN supplies main() with a QApplication, which widgets need. The .moc include below it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestFrmGenerate)
#include "tst_frmGenerate.moc"
