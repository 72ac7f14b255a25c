// The salary sheet as a person prints it: which rows each filter keeps, the heading built from
// the filters, the month-range rule of the two month lists, the employee found by number or
// by a part of the name, and the sheet as rendered (also the monthly run's one-month sheet).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screenopen.h"
#include "platform/report/painter.h"
#include "platform/report/preview.h"
#include "staff/salaryreportstore.h"
#include "staff/screens/frmSalaryRep.h"
#include "closescreens.h"
#include "screenlookup.h"
#include "payrollseed.h"
#include "staffseed.h"
#include "support/pdftext.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

using staff::Pick;
using staff::SalaryFilter;
using staff::SalaryReportStore;
using testsupport::child;
using testsupport::click;
using testsupport::type;
using stafftest::shownScreen;

namespace {

// Runs the salary report at three depths against one seeded database: the query and heading
// builders called directly, the screen driven through its widgets, and the rendered document read
// back by control name. The seed gives the rows distinct amounts and months, so expected rows and
// sums can be worked out by hand. The builder tests are table driven, with 0 or an empty text
// meaning a blank filter. The screen tests open the form, pick or type as a user would, then read
// widgets or the shown report. Each test starts from a new database and workstation, so none
// depends on another's rows.
db::Connection &conn() { return db::mainConnection(); }

// Ali Raza (1, Medical, Registrar), Sara Khan (2, Admin, Accountant), Omar Butt (3, left,
// Medical, Staff Nurse); months Dec-2023 to Mar-2024, Mar-2024 open. Ali has every month,
// Sara January to March, Omar December only. Pay 1000 x EID, paid 100 each month.
void seedSheet() {
    stafftest::seedMasters();
    stafftest::addEmployee("Ali Raza");
    stafftest::addEmployee("Sara Khan", 1, 2, 3, 4);
    // The 0 marks Omar as having left. The next number is the category and the last the
    // designation, so category 1 covers Ali and Omar, while designation 3 is Omar alone.
    stafftest::addEmployee("Omar Butt", 0, 1, 2, 3);
    payrolltest::addMonth(1, "Dec-2023", 2023, 12, 1);
    payrolltest::addMonth(2, "Jan-2024", 2024, 1, 1);
    payrolltest::addMonth(3, "Feb-2024", 2024, 2, 1);
    // The closing 0 leaves this month open, the other three being closed. The screen takes its
    // starting month from it.
    payrolltest::addMonth(4, "Mar-2024", 2024, 3, 0);
    const QStringList months{"Dec-2023", "Jan-2024", "Feb-2024", "Mar-2024"};
    // Each month's balance is carried into the next: 900 stays unpaid a month, so January (m = 2)
    // starts with 900 and ends with 1800. The printed totals below rest on these figures.
    for (int m = 1; m <= 4; ++m) payrolltest::addSalary(1, m, months[m - 1], m, 1000, 1000, 100, 900 * (m - 1), 900 * m);
    // Sara starts one month later, so her own count runs one behind the month serial and January
    // opens with nothing carried over. With 1900 left unpaid each month, March ends at 5700.
    for (int m = 2; m <= 4; ++m) payrolltest::addSalary(2, m - 1, months[m - 1], m, 2000, 2000, 100, 1900 * (m - 2), 1900 * (m - 1));
    payrolltest::addSalary(3, 1, "Dec-2023", 1, 3000, 3000, 100, 0, 2900);
}

// The serial indexes the names directly, the empty entry at 0 keeping them aligned, so only 0 to 4
// may be passed. The serials must match those given to addMonth in seedSheet.
Pick month(int serial) {
    const char *names[] = {"", "Dec-2023", "Jan-2024", "Feb-2024", "Mar-2024"};
    return {serial, QString::fromLatin1(names[serial])};
}

// "EID Mont" of each row the sheet would print, in its order.
QStringList sheetRows(const SalaryFilter &filter) {
    QStringList out;
    // The rows are not sorted here, so comparing the list also checks the order the query itself
    // gives.
    db::Result r = conn().query(SalaryReportStore::BuildSalaryQuery(filter));
    while (r.next()) out << r.value(0).toString() + u' ' + r.value(14).toString();
    return out;
}

QWidget *openReport() { return frame::openScreen(QStringLiteral("frmSalaryRep")); }

// Takes the first entry whose trimmed text begins with the given code, such as "2" for January. A
// failure inside returns only from this helper: the test is marked failed, but its caller runs on.
void choose(QWidget *w, const char *list, const QString &startingWith) {
    auto *combo = child<QComboBox>(w, list);
    QVERIFY(combo);
    for (int k = 0; k < combo->count(); ++k)
        if (combo->itemText(k).trimmed().startsWith(startingWith) || (startingWith.isEmpty() && combo->itemText(k).trimmed().isEmpty())) {
            combo->setCurrentIndex(k);
            // Setting the index from code does not send activated, which Qt keeps for a user's
            // choice. It is sent by hand, after the index is set, so that a handler reading the
            // list finds the new entry.
            emit combo->activated(k);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no entry %1 in %2").arg(startingWith, list)));
}

// With no report shown, callers get an empty document instead of a null pointer, so a text
// comparison fails in the ordinary way rather than crashing. A check that expects no texts
// therefore needs a second one proving that a sheet was shown.
const report::Document &shownSheet() {
    static report::Document none;
    const report::Document *shown = stafftest::shownReport(QStringLiteral("rptSalary"));
    return shown ? *shown : none;
}

void pressKey(QWidget *target, Qt::Key key) { QTest::keyClick(target, key); }

}  // namespace

// Qt Test runs init before and cleanup after each test function, and again for each data row. The
// workstation is held in an optional so that it can be built and torn down at those points instead
// of living as long as the test object.
class TestFrmSalaryRep : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

private slots:
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        // Grants the right for the tests that open the screen directly. The menu test sets its own
        // rights through actAs.
        frame::session().rightFlags.set(frame::Right::StaffSalaryReports, true);
        seedSheet();
    }
    void cleanup() {
        ws.reset();
        stafftest::closeScreens();
    }

    void eachFilterKeepsItsRows_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("designation");
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QStringList>("rows");
        const QStringList all{"1 Dec-2023", "1 Jan-2024", "1 Feb-2024", "1 Mar-2024", "2 Jan-2024", "2 Feb-2024", "2 Mar-2024", "3 Dec-2023"};
        QTest::newRow("all blank: every row by employee and month") << 0 << 0 << 0 << 0 << 0 << "" << all;
        QTest::newRow("a year") << 2023 << 0 << 0 << 0 << 0 << "" << QStringList{"1 Dec-2023", "3 Dec-2023"};
        QTest::newRow("January to March")
            << 0 << 2 << 4 << 0 << 0 << "" << QStringList{"1 Jan-2024", "1 Feb-2024", "1 Mar-2024", "2 Jan-2024", "2 Feb-2024", "2 Mar-2024"};
        // From 3 with no end must give February only, not February onwards, so the March rows of
        // Ali and Sara stay out.
        QTest::newRow("a blank To Month is the From Month") << 0 << 3 << 0 << 0 << 0 << "" << QStringList{"1 Feb-2024", "2 Feb-2024"};
        QTest::newRow("a category") << 0 << 0 << 0 << 2 << 0 << "" << QStringList{"2 Jan-2024", "2 Feb-2024", "2 Mar-2024"};
        QTest::newRow("a designation") << 0 << 0 << 0 << 0 << 3 << "" << QStringList{"3 Dec-2023"};
        QTest::newRow("an employee") << 0 << 0 << 0 << 0 << 0 << "2" << QStringList{"2 Jan-2024", "2 Feb-2024", "2 Mar-2024"};
        QTest::newRow("an employee nobody is") << 0 << 0 << 0 << 0 << 0 << "9" << QStringList{};
        // The filters narrow together: serial 4 leaves the March rows of Ali and Sara, and
        // category 1 then drops Sara.
        QTest::newRow("all together") << 2024 << 4 << 4 << 1 << 1 << "1" << QStringList{"1 Mar-2024"};
    }
    void eachFilterKeepsItsRows() {
        QFETCH(int, year);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, category);
        QFETCH(int, designation);
        QFETCH(QString, employee);
        QFETCH(QStringList, rows);
        SalaryFilter f;
        // A blank filter still carries a text here, "0" for the year and "c" and "d" below. The
        // all-blank row expects all eight rows, so a pick must count as blank by its code, not by
        // its text.
        f.year = {year, QString::number(year)};
        // Serial 0 leaves the pick as SalaryFilter makes it, which is how a blank month reaches
        // the query.
        if (from) f.fromMonth = month(from);
        if (to) f.toMonth = month(to);
        f.category = {category, "c"};
        f.designation = {designation, "d"};
        f.employee = employee;
        QCOMPARE(sheetRows(f), rows);
    }

    void theHeadingJoinsItsFiveParts_data() {
        QTest::addColumn<bool>("allSet");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("heading");
        // The parts are year, months, category, designation and employee. The four commas stay
        // even when every part is empty.
        QTest::newRow("all blank") << false << 0 << 0 << ",,,,";
        QTest::newRow("a range") << false << 2 << 4 << ", From :Jan-2024 To : Mar-2024,,,";
        QTest::newRow("a blank To Month") << false << 3 << 0 << ", From :Feb-2024 To : Feb-2024,,,";
        QTest::newRow("every filter") << true << 2 << 4
                                      << "Schsession=2024, From :Jan-2024 To : Mar-2024, Categ : Medical, Desig : Registrar,"
                                         " Emp Name :Ali Raza  ( Registrar )";
    }
    void theHeadingJoinsItsFiveParts() {
        QFETCH(bool, allSet);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, heading);
        SalaryFilter f;
        if (from) f.fromMonth = month(from);
        if (to) f.toMonth = month(to);
        if (allSet) {
            f.year = {2024, "2024"};
            f.category = {1, "Medical"};
            f.designation = {1, "Registrar"};
            f.employee = "1";
            // The heading prints the caption handed to it, so the name and designation are looked
            // up beforehand from the seeded employee 1.
            f.employeeCaption = SalaryReportStore().employeeCaption(1);
        }
        QCOMPARE(SalaryReportStore::heading(f), heading);
    }

    void theMenuOpensTheScreenAtTheOpenMonth() {
        ws->actAs(1, {frame::Right::StaffSalaryReports});
        ws->main()->entry("mnuSalReport")->trigger();
        QWidget *w = shownScreen("frmSalaryRep");
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Salary Reporting"));
        QCOMPARE(child<QComboBox>(w, "Combo2")->currentText(), QString("4      Mar-2024"));
        QCOMPARE(child<QComboBox>(w, "Combo3")->currentText(), QString("4      Mar-2024"));
        QStringList years;
        auto *yearList = child<QComboBox>(w, "Combo1");
        for (int k = 0; k < yearList->count(); ++k) years << yearList->itemText(k).trimmed();
        // The year 2024 has three months but is offered once, after a blank entry that stands for
        // no year filter.
        QCOMPARE(years, (QStringList{"", "2023", "2024"}));
        QVERIFY(child<QWidget>(w, "Command1")->isEnabled());
    }

    void withoutAnOpenMonthTheMonthsStartBlank() {
        // Closes every month, March included, so there is no open month to start from.
        conn().execute("update MonthCrt set Clos = 1");
        QWidget *w = openReport();
        QVERIFY(child<QComboBox>(w, "Combo2")->currentText().trimmed().isEmpty());
        QVERIFY(child<QComboBox>(w, "Combo3")->currentText().trimmed().isEmpty());
    }

    void theRangeNeverRunsBackwards_data() {
        QTest::addColumn<QString>("toBefore");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("toAfter");
        QTest::newRow("blank end follows") << "" << "2" << "2";
        // The end is January (2) when the start moves to February (3), so the end is pulled up to
        // 3. In the next row the end, 4, is already later than 2 and must be left alone.
        QTest::newRow("earlier end follows") << "2" << "3" << "3";
        QTest::newRow("later end stays") << "4" << "2" << "4";
        QTest::newRow("blank start changes nothing") << "3" << "" << "3";
    }
    void theRangeNeverRunsBackwards() {
        QFETCH(QString, toBefore);
        QFETCH(QString, from);
        QFETCH(QString, toAfter);
        QWidget *w = openReport();
        // The end is set first because the choice of the start is what must correct it. The screen
        // opens with both lists at March, so both have to be set.
        choose(w, "Combo3", toBefore);
        choose(w, "Combo2", from);
        QCOMPARE(frame::ComboCode(child<QComboBox>(w, "Combo3")->currentText()), toAfter.toLongLong());
    }

    void enterNamesTheEmployee() {
        QWidget *w = openReport();
        type(w, "Text1", "2x");  // digits only
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("2"));
        pressKey(child<QLineEdit>(w, "Text1"), Qt::Key_Return);
        QCOMPARE(child<QLabel>(w, "Label4")->text(), QString("Sara Khan  ( Accountant )"));
    }

    void theSearchListTakesARowOrIsDropped() {
        QWidget *w = openReport();
        auto *list = child<frame::FlexGrid>(w, "MSS");
        type(w, "Text13", "a");  // Ali Raza, Sara Khan (active); Omar Butt has left
        QVERIFY(list->isVisible());
        // Row 0 holds the headings, so three rows mean two employees.
        QCOMPARE(list->Rows(), 3);
        QCOMPARE(list->TextMatrix(2, 2), QString("Sara Khan"));
        child<QRadioButton>(w, "Option5")->click();
        // Changing the option searches again with the text already typed: everyone gives three
        // names, and those who left gives Omar alone.
        QCOMPARE(list->Rows(), 4);
        child<QRadioButton>(w, "Option4")->click();
        QCOMPARE(list->Rows(), 2);
        QCOMPARE(list->TextMatrix(1, 2), QString("Omar Butt"));
        list->setFocus();
        list->setRow(1);
        pressKey(list, Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("3"));
        QCOMPARE(child<QLabel>(w, "Label4")->text(), QString("Omar Butt  ( Staff Nurse )"));
        QVERIFY(!list->isVisible());

        type(w, "Text13", "Sa");
        QVERIFY(list->isVisible());
        list->setFocus();
        pressKey(list, Qt::Key_Escape);
        QVERIFY(!list->isVisible());
        // Escape only drops the list. The employee taken earlier, 3, stays chosen.
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("3"));
    }

    void theSheetAsPrinted() {
        QWidget *w = openReport();
        choose(w, "Combo2", "2");
        choose(w, "Combo3", "3");
        // Category 1 also covers Omar, but his only row is December, outside the range, so just
        // Ali's two rows remain.
        choose(w, "Combo4", "1");
        click(w, "Command1");
        const report::Document &doc = shownSheet();
        QCOMPARE(doc.pageCount(), 1);
        QVERIFY(doc.pages[0].landscape);
        QCOMPARE(doc.texts("Label2"), QStringList{", From :Jan-2024 To : Feb-2024, Categ : Medical,,"});
        QCOMPARE(doc.texts("Label3"), QStringList{"S ALARY SHEET"});
        QCOMPARE(doc.texts("Label4"), QStringList{"Reporting Date : 05-Mar-2024"});
        QCOMPARE(doc.texts("Text1"), (QStringList{"1", "1"}));
        QCOMPARE(doc.texts("Text2"), (QStringList{"Ali Raza", "Ali Raza"}));
        QCOMPARE(doc.texts("Text16"), (QStringList{"Jan-2024", "Feb-2024"}));
        QCOMPARE(doc.texts("Text7"), (QStringList{"30", "30"}));
        // Ali's balance carried in is 900 for January and 1800 for February, which add up to the
        // 2700 checked below.
        QCOMPARE(doc.texts("Text13"), (QStringList{"900", "1800"}));  // previous balance
        QCOMPARE(doc.texts("Function3"), QStringList{"2000"});           // Pay
        QCOMPARE(doc.texts("Function9"), QStringList{"2000"});           // Total
        QCOMPARE(doc.texts("Function12"), QStringList{"2700"});          // Previous
        QCOMPARE(doc.texts("Function13"), QStringList{"200"});           // Paid
        // The closing balances of the two rows, 1800 and 2700, are added together.
        QCOMPARE(doc.texts("Function14"), QStringList{"4500"});          // Balance

        // The category set blank again leaves its part out of the next heading.
        choose(w, "Combo4", "");
        click(w, "Command1");
        QCOMPARE(shownSheet().texts("Label2"), QStringList{", From :Jan-2024 To : Feb-2024,,,"});
        // Without the category Sara's January and February rows come in, after both of Ali's
        // because the order is by employee first.
        QCOMPARE(shownSheet().texts("Text1"), (QStringList{"1", "1", "2", "2"}));
    }

    void anEmployeeNobodyIsPrintsAnEmptySheetWithTheLastName() {
        QWidget *w = openReport();
        type(w, "Text1", "1");
        QTest::keyClick(child<QLineEdit>(w, "Text1"), Qt::Key_Return);
        // No Enter follows, so the caption found for 1 stays while the number to filter by is
        // already 9.
        type(w, "Text1", "9");
        click(w, "Command1");
        QVERIFY(shownSheet().texts("Text1").isEmpty());
        // Besides the name, this proves that a sheet was really shown, as the empty fallback
        // document has no heading.
        QVERIFY(shownSheet().texts("Label2").join("").endsWith(" Emp Name :Ali Raza  ( Registrar )"));
    }

    void theMonthlyRunPrintsOneMonth() {
        // Called without opening the screen: the month's name alone picks the rows and gives a
        // heading of its own. December holds Ali and Omar, so the pay adds up to 1000 + 3000 =
        // 4000.
        staff::printSalaryReport(QStringLiteral("Dec-2023"));
        const report::Document &doc = shownSheet();
        QCOMPARE(doc.texts("Label2"), QStringList{"Salary Details for the Month of : Dec-2023"});
        QCOMPARE(doc.texts("Text1"), (QStringList{"1", "3"}));
        QCOMPARE(doc.texts("Function3"), QStringList{"4000"});

        QTemporaryDir dir;
        report::writePdf(doc, dir.filePath("sheet.pdf"));
        const QString text = testsupport::pdfText(dir.filePath("sheet.pdf"));
        QVERIFY2(text.contains("S ALARY SHEET"), qPrintable(text));
        // The pattern accepts whatever spacing the text extraction leaves between the columns, and
        // the word boundary keeps a longer number beginning with 3000 from matching.
        QVERIFY2(text.contains(QRegularExpression("Omar Butt\\s+3000\\b")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Gr\\. Pay\\s+Previous\\s+Paid\\s+Balance\\s+Month")), qPrintable(text));
    }
};

QTEST_MAIN(TestFrmSalaryRep)
#include "tst_frmSalaryRep.moc"
