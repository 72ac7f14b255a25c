// The attendance sheet as a person uses it: which days are working days, the default
// presence of a shown day (never for a day not yet lived), the four marks typed in the day's
// column and written when the cursor leaves the row, the month's rows made once per employee,
// the category filter, and the printed month.
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/screenopen.h"
#include "platform/db/connection.h"
#include "staff/attendancestore.h"
#include "staff/employeestore.h"
#include "staff/holidaystore.h"
#include "platform/ui/clock.h"
#include "staffseed.h"
#include "support/previews.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/textrows.h"
#include "support/workstation.h"
#include "closescreens.h"

using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

db::Connection &conn() { return db::mainConnection(); }

const QString Session = QStringLiteral("2023-24");
const QDate Today(2024, 3, 5);  // the workstation's day, a Tuesday

void addHoliday(const QString &session, int sno, const QDate &from, const QDate &to) {
    conn().execute("insert into Holidays (SchSession, SNO, HolidayName, DatF, Datt) values (?, ?, 'Holiday', ?, ?)", {session, sno, from, to});
}

// Three employees: two medical (one with an apostrophe in his name), one admin; the sheet's
// session offered by a holiday outside March.
void seedStaff() {
    stafftest::seedMasters();
    stafftest::addEmployee("Ali Raza");
    stafftest::addEmployee("Peter D'Souza");
    stafftest::addEmployee("Sara Khan", 1, 2, 3, 4);
    addHoliday(Session, 1, QDate(2023, 12, 25), QDate(2023, 12, 25));
}

QStringList marks(int day) {
    return testsupport::textRows({QStringLiteral("select EID, coalesce(D%1, '-') from StaffAttendance order by EID").arg(day), {}});
}

QWidget *openSheet() { return frame::openScreen(QStringLiteral("frmStaffAtt")); }

void selectDayCell(frame::GridView *grid, int row) {
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row - 1, 7));
}

}  // namespace

class TestStaffAtt : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

private slots:
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"), QDateTime(Today, QTime(9, 0)));
        frame::session().rightFlags.set(frame::Right::StaffAttendance, true);
    }
    void cleanup() {
        ws.reset();
        stafftest::closeScreens();
    }

    void theWorkingDayRule_data() {
        QTest::addColumn<QString>("weekly");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("working");
        // The session's holiday runs 10 to 12 March 2024; another runs backwards, 20 to 18 March.
        QTest::newRow("inside") << "Sunday" << Session << QDate(2024, 3, 11) << false;
        QTest::newRow("first day") << "Friday" << Session << QDate(2024, 3, 10) << false;
        QTest::newRow("last day") << "Sunday" << Session << QDate(2024, 3, 12) << false;
        QTest::newRow("day before") << "Sunday" << Session << QDate(2024, 3, 9) << true;
        QTest::newRow("day after") << "Sunday" << Session << QDate(2024, 3, 13) << true;
        QTest::newRow("another session") << "Sunday" << "2024-25" << QDate(2024, 3, 11) << true;
        QTest::newRow("weekly holiday in capitals") << "FRIDAY" << Session << QDate(2024, 3, 15) << false;
        QTest::newRow("weekly holiday in small letters") << "friday" << Session << QDate(2024, 3, 15) << false;
        QTest::newRow("the day before the weekly holiday") << "friday" << Session << QDate(2024, 3, 14) << true;
        QTest::newRow("inside a holiday that ends before it starts") << "Sunday" << Session << QDate(2024, 3, 19) << true;
    }
    void theWorkingDayRule() {
        QFETCH(QString, weekly);
        QFETCH(QString, session);
        QFETCH(QDate, day);
        QFETCH(bool, working);
        addHoliday(Session, 1, QDate(2024, 3, 10), QDate(2024, 3, 12));
        addHoliday(Session, 2, QDate(2024, 3, 20), QDate(2024, 3, 18));
        QCOMPARE(staff::AttendanceStore().isWorkingDay(session, day, weekly), working);
    }

    void monthAndWeekdayNamesAreEnglish() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        const QString month = staff::attendanceMonth(QDate(2025, 3, 9));
        const QString weekday = staff::weekdayName(QDate(2025, 3, 9));
        QLocale::setDefault(before);
        QCOMPARE(month, QString("March-2025"));
        QCOMPARE(weekday, QString("Sunday"));
    }

    void creatingTheMonthAddsEachActiveEmployeeOnce() {
        seedStaff();
        const qint64 later = stafftest::addEmployee("Late Joiner", 0);
        QWidget *w = openSheet();
        QCOMPARE(child<QPushButton>(w, "Command3")->text(), QString("Create This Month"));
        click(w, "Command3");
        QCOMPARE(ws->ui.lastMessage(), QString("Month Updated."));
        QCOMPARE(ws->ui.messages.last().title, QString("Month Attendance"));
        click(w, "Command3");
        QCOMPARE(testsupport::textRows({"select EID, Name, CategName, Desig, SchSession, Mont from StaffAttendance order by EID", {}}),
                 (QStringList{"1|Ali Raza|Medical|Registrar|2023-24|March-2024", "2|Peter D'Souza|Medical|Registrar|2023-24|March-2024",
                              "3|Sara Khan|Admin|Accountant|2023-24|March-2024"}));
        conn().execute("update Staff set act = 1 where EID = ?", {later});
        click(w, "Command3");
        QCOMPARE(conn().scalar("select count(*) from StaffAttendance").toInt(), 4);
        QCOMPARE(conn().scalar("select count(*) from StaffAttendance where EID = ?", {later}).toInt(), 1);
        // The month's rows were there when the screen opened again.
        QCOMPARE(child<QPushButton>(openSheet(), "Command3")->text(), QString("Update"));
    }

    void showingAWorkingDayMarksBlanksOnce() {
        seedStaff();
        staff::AttendanceStore().createMonth(Session, Today);
        conn().execute("update StaffAttendance set D5 = 'A' where EID = 2");
        conn().execute("update StaffAttendance set D5 = 'S', D4 = 'L' where EID = 3");
        QWidget *w = openSheet();
        QCOMPARE(child<QLabel>(w, "Label11")->text(), QString("Tuesday"));
        QVERIFY(child<QLabel>(w, "Label12")->text().isEmpty());
        QCOMPARE(marks(5), (QStringList{"1|P", "2|A", "3|S"}));
        auto *grid = child<frame::GridView>(w, "GrdSub");
        QCOMPARE(grid->Rows(), 4);
        QCOMPARE(grid->TextMatrix(0, 7), QString("D5"));
        QCOMPARE(grid->TextMatrix(2, 7), QString("A"));
        QCOMPARE(grid->ColWidth(7), 600);
        child<QDateEdit>(w, "DTP")->setDate(QDate(2024, 3, 4));
        QCOMPARE(marks(4), (QStringList{"1|P", "2|P", "3|L"}));
        child<QDateEdit>(w, "DTP")->setDate(Today);
        QCOMPARE(marks(5), (QStringList{"1|P", "2|A", "3|S"}));
    }

    // Today's sheet shown at two desks: the second marks an employee first. The first desk's
    // mark of the same employee does not go over it, whether written as the cursor leaves the
    // row or as the month is printed; its mark of another employee goes in.
    void twoDesksMarkingOneDay_data() {
        QTest::addColumn<int>("otherDesksRow");  // the employee the other desk marks "A"
        QTest::addColumn<bool>("printed");       // the row left by printing the month, not by the cursor
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("stored");
        const QString changed = "The attendance of Employee 1 Ali Raza on 05-Mar-2024 was changed at another desk since it was shown (D5). "
                                "It is shown as stored now: repeat the changes.";
        QTest::newRow("the same employee") << 1 << false << changed << QStringList{"1|A", "2|P", "3|P"};
        QTest::newRow("the same employee, then printed") << 1 << true << changed << QStringList{"1|A", "2|P", "3|P"};
        QTest::newRow("another employee") << 2 << false << "" << QStringList{"1|L", "2|A", "3|P"};
    }
    void twoDesksMarkingOneDay() {
        QFETCH(int, otherDesksRow);
        QFETCH(bool, printed);
        QFETCH(QString, message);
        QFETCH(QStringList, stored);
        seedStaff();
        staff::AttendanceStore().createMonth(Session, Today);
        QWidget *w = openSheet();
        auto *grid = child<frame::GridView>(w, "GrdSub");
        QCOMPARE(marks(5), (QStringList{"1|P", "2|P", "3|P"}));

        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        staff::AttendanceStore otherDesk(second);
        QList<staff::AttendanceRow> sheet = otherDesk.showDay(Session, 0, Today, true, Today);
        sheet[otherDesksRow - 1].mark = QStringLiteral("A");
        QVERIFY(!otherDesk.setMark(sheet[otherDesksRow - 1], Today));

        selectDayCell(grid, 1);
        QTest::keyClicks(grid, "L");
        if (printed)
            click(w, "Command2");
        else
            QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(ws->ui.lastMessage(), message);
        QCOMPARE(marks(5), stored);
        // The first row shows what is stored: the other desk's mark when this one's was refused.
        QCOMPARE(grid->TextMatrix(1, 7), stored.first().section(u'|', 1));
        if (!printed) return;
        // The month prints as stored too.
        QStringList printedMarks;
        for (const QString &row : stored) printedMarks << row.section(u'|', 1);
        QCOMPARE(testsupport::previewOf("rptStaffAtt").texts("Field7"), printedMarks);  // the 5th
    }

    // A mark this desk wrote is what its next mark of the same cell is compared with.
    void aMarkChangedTwiceAtOneDesk() {
        seedStaff();
        staff::AttendanceStore().createMonth(Session, Today);
        QWidget *w = openSheet();
        auto *grid = child<frame::GridView>(w, "GrdSub");
        for (const char *mark : {"L", "A"}) {
            selectDayCell(grid, 1);
            QTest::keyClicks(grid, mark);
            QTest::keyClick(grid, Qt::Key_Down);
        }
        QVERIFY(ws->ui.messages.isEmpty());
        QCOMPARE(marks(5).first(), QString("1|A"));
    }

    void aDayNotYetLivedIsNotMarked() {
        seedStaff();
        staff::AttendanceStore().createMonth(Session, Today);
        QWidget *w = openSheet();
        child<QDateEdit>(w, "DTP")->setDate(QDate(2024, 3, 6));
        QCOMPARE(marks(6), (QStringList{"1|-", "2|-", "3|-"}));
        QCOMPARE(child<frame::GridView>(w, "GrdSub")->Rows(), 4);
    }

    void aHolidayHidesTheDayAndTakesNoMark() {
        seedStaff();
        addHoliday(Session, 2, QDate(2024, 3, 4), QDate(2024, 3, 5));
        staff::AttendanceStore().createMonth(Session, Today);
        QWidget *w = openSheet();
        QCOMPARE(child<QLabel>(w, "Label12")->text(), QString("Holiday"));
        auto *grid = child<frame::GridView>(w, "GrdSub");
        QCOMPARE(grid->ColWidth(7), 0);
        QVERIFY(!(grid->model()->flags(grid->model()->index(0, 7)) & Qt::ItemIsEditable));
        selectDayCell(grid, 1);
        QTest::keyClicks(grid, "A");
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(marks(5), (QStringList{"1|-", "2|-", "3|-"}));
    }

    // The register moves under a sheet already marked: Rafiq leaves on 10 April, Nadia is hired
    // on the 15th. Nobody is marked, shown or printed present outside his employment; "Create
    // This Month" pressed again adds Nadia, clears Rafiq's days after his departure and keeps
    // every mark inside it.
    void marksStayInsideEmployment() {
        ui::Clock::fix(QDateTime(QDate(2024, 4, 16), QTime(9, 0)));  // a Tuesday
        seedStaff();
        staff::HolidayStore().setWeeklyHoliday("Saturday");
        const qint64 rafiq = stafftest::addEmployee("Rafiq Ahmed");  // 4
        QWidget *w = openSheet();
        click(w, "Command3");
        auto *date = child<QDateEdit>(w, "DTP");
        auto *grid = child<frame::GridView>(w, "GrdSub");
        date->setDate(QDate(2024, 4, 9));
        date->setDate(QDate(2024, 4, 12));
        selectDayCell(grid, 4);
        QTest::keyClicks(grid, "L");
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(marks(12), (QStringList{"1|P", "2|P", "3|P", "4|L"}));

        staff::EmployeeStore().deactivate(rafiq, QDate(2024, 4, 10), QString(), frame::RecordRead());
        const qint64 nadia = stafftest::addEmployee("Nadia Khan");  // 5
        conn().execute("update Staff set DOH = ? where EID = ?", {QDate(2024, 4, 15), nadia});
        // Shown again before the month is brought in line: neither is marked on a day outside.
        date->setDate(QDate(2024, 4, 11));
        QCOMPARE(marks(11), (QStringList{"1|P", "2|P", "3|P", "4|-"}));
        QCOMPARE(grid->TextMatrix(4, 2), QString("Rafiq Ahmed"));
        QCOMPARE(grid->TextMatrix(4, 7), QString());

        date->setDate(QDate(2024, 4, 9));
        click(w, "Command3");
        QCOMPARE(marks(9), (QStringList{"1|P", "2|P", "3|P", "4|P", "5|-"}));
        QCOMPARE(marks(12), (QStringList{"1|P", "2|P", "3|P", "4|-", "5|-"}));
        QCOMPARE(marks(16), (QStringList{"1|P", "2|P", "3|P", "4|-", "5|-"}));
        // Nadia's row shows nothing before her hiring and takes no mark typed there.
        QCOMPARE(grid->Rows(), 6);
        QCOMPARE(grid->TextMatrix(5, 2), QString("Nadia Khan"));
        QCOMPARE(grid->TextMatrix(5, 7), QString());
        QVERIFY(!(grid->model()->flags(grid->model()->index(4, 7)) & Qt::ItemIsEditable));
        selectDayCell(grid, 5);
        QTest::keyClicks(grid, "A");
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(marks(9).last(), QString("5|-"));

        date->setDate(QDate(2024, 4, 14));
        QCOMPARE(marks(14), (QStringList{"1|P", "2|P", "3|P", "4|-", "5|-"}));
        date->setDate(QDate(2024, 4, 15));
        QCOMPARE(marks(15), (QStringList{"1|P", "2|P", "3|P", "4|-", "5|P"}));
        QCOMPARE(grid->TextMatrix(5, 7), QString("P"));

        click(w, "Command2");
        const report::Document &doc = testsupport::previewOf("rptStaffAtt");
        QCOMPARE(doc.texts("Field2"), (QStringList{"Ali Raza", "Peter D'Souza", "Sara Khan", "Rafiq Ahmed", "Nadia Khan"}));
        QCOMPARE(doc.texts("Field11"), (QStringList{"P", "P", "P", "P", ""}));  // the 9th
        QCOMPARE(doc.texts("Field12"), (QStringList{"", "", "", "", ""}));       // the 10th, shown by nobody
        QCOMPARE(doc.texts("Field16"), (QStringList{"P", "P", "P", "", ""}));   // the 14th
        QCOMPARE(doc.texts("Field17"), (QStringList{"P", "P", "P", "", "P"}));  // the 15th
    }

    // A row stored with a mark outside the employment (written before the departure was
    // registered) is neither shown nor printed as present, before the month is made again.
    void aMarkOutsideEmploymentIsNeitherShownNorPrinted() {
        ui::Clock::fix(QDateTime(QDate(2024, 4, 16), QTime(9, 0)));
        seedStaff();
        staff::AttendanceStore().createMonth(Session, QDate(2024, 4, 16));
        conn().execute("update StaffAttendance set D11 = 'P', D12 = 'S' where EID = 3");
        staff::EmployeeStore().deactivate(3, QDate(2024, 4, 11), QString(), frame::RecordRead());
        QWidget *w = openSheet();
        auto *grid = child<frame::GridView>(w, "GrdSub");
        child<QDateEdit>(w, "DTP")->setDate(QDate(2024, 4, 12));
        QCOMPARE(grid->TextMatrix(3, 7), QString());
        child<QDateEdit>(w, "DTP")->setDate(QDate(2024, 4, 11));
        QCOMPARE(grid->TextMatrix(3, 7), QString("P"));  // his last day
        const report::Document doc =
            frame::RunReport(staff::AttendanceStore().report(Session, 0, QString(), QDate(2024, 4, 16), "Sunday", QDate(2024, 4, 16), false));
        QCOMPARE(doc.texts("Field13"), (QStringList{"P", "P", "P"}));  // the 11th, his last day
        QCOMPARE(doc.texts("Field14"), (QStringList{"P", "P", ""}));   // the 12th
        QCOMPARE(testsupport::textRows({"select D12 from StaffAttendance where EID = 3", {}}), QStringList{"S"});
    }

    // "Eid" is declared for the 16th and 17th after the 16th was marked: the sheet prints the
    // day as the screen now shows it, a holiday with no mark; taken back, the marks print again.
    void aHolidayDeclaredAfterMarkingPrintsAsTheScreenShowsIt() {
        ui::Clock::fix(QDateTime(QDate(2024, 4, 16), QTime(9, 0)));
        seedStaff();
        QWidget *w = openSheet();
        click(w, "Command3");
        auto *grid = child<frame::GridView>(w, "GrdSub");
        selectDayCell(grid, 3);
        QTest::keyClicks(grid, "A");
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(marks(16), (QStringList{"1|P", "2|P", "3|A"}));

        QWidget *h = frame::openScreen(QStringLiteral("frmManageHoliday"));
        type(h, "Text1", "Eid");
        child<QDateEdit>(h, "DTP1")->setDate(QDate(2024, 4, 16));
        child<QDateEdit>(h, "DTP2")->setDate(QDate(2024, 4, 17));
        click(h, "Command1");
        QCOMPARE(conn().scalar("select count(*) from Holidays where HolidayName = 'Eid'").toInt(), 1);

        auto *date = child<QDateEdit>(w, "DTP");
        date->setDate(QDate(2024, 4, 15));
        date->setDate(QDate(2024, 4, 16));
        QCOMPARE(child<QLabel>(w, "Label12")->text(), QString("Holiday"));
        QCOMPARE(grid->ColWidth(7), 0);
        click(w, "Command2");
        QCOMPARE(testsupport::previewOf("rptStaffAtt").texts("Field18"), (QStringList{"", "", ""}));  // the 16th
        QCOMPARE(testsupport::previewOf("rptStaffAtt").texts("Field17"), (QStringList{"P", "P", "P"}));  // the 15th
        QCOMPARE(marks(16), (QStringList{"1|P", "2|P", "3|A"}));  // kept, should the holiday go

        conn().execute("delete from Holidays where HolidayName = 'Eid'");
        date->setDate(QDate(2024, 4, 15));
        date->setDate(QDate(2024, 4, 16));
        QCOMPARE(grid->TextMatrix(3, 7), QString("A"));
        click(w, "Command2");
        QCOMPARE(testsupport::previewOf("rptStaffAtt").texts("Field18"), (QStringList{"P", "P", "A"}));
    }

    // The weekly holiday is a holiday of the sheet too, whatever was marked on it.
    void theWeeklyHolidayPrintsBlank() {
        seedStaff();
        staff::AttendanceStore().createMonth(Session, Today);
        conn().execute("update StaffAttendance set D3 = 'P', D4 = 'P'");  // Sunday 3 and Monday 4 March
        const report::Document doc = frame::RunReport(staff::AttendanceStore().report(Session, 0, QString(), Today, "sunday", Today, false));
        QCOMPARE(doc.texts("Field5"), (QStringList{"", "", ""}));
        QCOMPARE(doc.texts("Field6"), (QStringList{"P", "P", "P"}));
    }

    void keysInTheGrid_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("A") << 7 << "A" << "A";
        QTest::newRow("L") << 7 << "L" << "L";
        QTest::newRow("S") << 7 << "S" << "S";
        QTest::newRow("small a") << 7 << "a" << "P";
        QTest::newRow("small p after A") << 7 << "Ap" << "A";
        QTest::newRow("another letter") << 7 << "X" << "P";
        QTest::newRow("in the name column") << 2 << "A" << "P";
    }
    void keysInTheGrid() {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        seedStaff();
        staff::AttendanceStore().createMonth(Session, Today);
        QWidget *w = openSheet();
        auto *grid = child<frame::GridView>(w, "GrdSub");
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, column));
        QTest::keyClicks(grid, typed);
        QCOMPARE(marks(5).first(), QString("1|P"));  // nothing written while the cursor stays
        grid->setCurrentIndex(grid->model()->index(0, 7));
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(grid->Row(), 2);
        QCOMPARE(marks(5), (QStringList{"1|" + stored, "2|P", "3|P"}));
    }

    void enterOnTheLastRowStaysThere() {
        seedStaff();
        staff::AttendanceStore().createMonth(Session, Today);
        QWidget *w = openSheet();
        auto *grid = child<frame::GridView>(w, "GrdSub");
        selectDayCell(grid, 3);
        QTest::keyClicks(grid, "L");
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(grid->Row(), 3);
        click(w, "Command1");  // closing writes the row left open
        QCOMPARE(marks(5), (QStringList{"1|P", "2|P", "3|L"}));
    }

    void aCategoryNarrowsListMarksAndReport() {
        seedStaff();
        addHoliday(Session, 2, QDate(2024, 3, 5), QDate(2024, 3, 5));  // the opening day marks nobody
        staff::AttendanceStore().createMonth(Session, Today);
        QWidget *w = openSheet();
        auto *categories = child<QComboBox>(w, "Combo2");
        QCOMPARE(categories->itemText(0).trimmed(), QString());
        categories->setCurrentIndex(2);  // Admin
        child<QDateEdit>(w, "DTP")->setDate(QDate(2024, 3, 4));
        auto *grid = child<frame::GridView>(w, "GrdSub");
        QCOMPARE(grid->Rows(), 2);
        QCOMPARE(grid->TextMatrix(1, 2), QString("Sara Khan"));
        QCOMPARE(marks(4), (QStringList{"1|-", "2|-", "3|P"}));
        QCOMPARE(marks(5), (QStringList{"1|-", "2|-", "3|-"}));
        const report::Document doc = frame::RunReport(staff::AttendanceStore().report(Session, 2, "Admin", Today, "Sunday", Today, false));
        QCOMPARE(doc.texts("Field2"), QStringList{"Sara Khan"});
        QCOMPARE(doc.texts("Label24"), QStringList{"Session : 2023-24, Category : Admin"});
        QCOMPARE(doc.texts("Function1"), QStringList{"1"});
    }

    void theMonthPrintsLandscapeWith31Days() {
        seedStaff();
        const QDate april(2024, 4, 30);
        staff::AttendanceStore().createMonth(Session, april);
        conn().execute("update StaffAttendance set D1 = 'P', D30 = 'A'");
        const report::Document doc = frame::RunReport(staff::AttendanceStore().report(Session, 0, QString(), april, "Sunday", Today, false));
        QCOMPARE(doc.pageCount(), 1);
        QVERIFY(doc.pages.first().landscape);
        QVERIFY(doc.pages.first().size.width() > doc.pages.first().size.height());
        QStringList headings;
        for (int k = 2; k <= 32; ++k) headings << doc.texts(QStringLiteral("Label%1").arg(k + 100));
        QStringList days;
        for (int day = 1; day <= 31; ++day) days << QString::number(day);
        QCOMPARE(headings, days);
        QCOMPARE(doc.texts("Field2"), (QStringList{"Ali Raza", "Peter D'Souza", "Sara Khan"}));
        QCOMPARE(doc.texts("Field3"), (QStringList{"P", "P", "P"}));
        QCOMPARE(doc.texts("Field32"), (QStringList{"A", "A", "A"}));
        QStringList lastDay = doc.texts("Field33");
        lastDay.removeAll(QString());
        QVERIFY2(lastDay.isEmpty(), qPrintable(lastDay.join(',')));
        QCOMPARE(doc.texts("Label3"), QStringList{"Month : April-2024"});
        QCOMPARE(doc.texts("Label99"), QStringList{"TOTAL:"});
        QCOMPARE(doc.texts("Function1"), QStringList{"3"});
    }
};

QTEST_MAIN(TestStaffAtt)
#include "tst_staffatt.moc"
