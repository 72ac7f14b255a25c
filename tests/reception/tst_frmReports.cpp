// The reception's reports screen driven by its controls: the rights at opening, the staff
// list's category, type and designation cascade with its status options and headings, the
// patient list and its two reports, the consultant summary (group order, rows numbered past
// a byte, skipped rows counted, two workstations of one user apart, headings), and the
// admitted-patient summary (out-patient visits and zero sums left out, codes 3 and 18 apart);
// one grouped report printed to PDF and read back.
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <memory>
#include <optional>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screenopen.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/report/painter.h"
#include "platform/report/preview.h"
#include "reception/screens/frmReports.h"
#include "support/allmodules.h"
#include "support/gridcolumn.h"
#include "support/pdftext.h"
#include "support/pickentry.h"
#include "support/previews.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::gridColumn;
using testsupport::previewOf;
using testsupport::type;

namespace {

// Drives the reports screen through its own controls and checks what comes out at three points:
// the grid on the screen, the GenSummary rows a summary run stores, and the text of the previewed
// report. Before each test, init builds a fresh database and a workstation; the test then adds
// ledger lines if it needs them, opens the screen, sets its controls, clicks a button and reads
// the preview back by layout and control name. The ledger has to be in place before the button is
// clicked. The expected lists rest on the exact rows and insertion order of init and
// summaryLedger, so a row added there shifts results in several tests. Cleanup hides the previews,
// so that a test does not read a report left by an earlier one.
db::Connection &conn() { return db::mainConnection(); }

// The layouts cleanup hides after each test. A test that previews another layout needs its name
// added here, or that preview is not hidden.
const QStringList Layouts = {"rptEmployees", "rptPatients", "rptTestAmount", "rptConsulAcc", "rptAdmPatAcc1"};

// Chooses the entry of the screen's list whose name part is `name` as a person does.
void choose(QWidget *screen, const QString &list, const QString &name) {
    // An entry is a key, the separator and the name. Taking everything from the first separator on
    // keeps a name whole even if it holds the separator itself, and trimming drops padding around
    // it.
    testsupport::pickEntry(
        screen, list, [&name](const QString &entry) { return entry.section(frame::EntrySeparator, 1).trimmed() == name; }, name);
}

// Inserts one staff member and returns the generated EID. An act of 1 is what the staff list
// counts as "Working", 0 as "Left". The department is fixed at 1, the one init inserts.
qint64 staff(const QString &name, bool consultant, int cid, int typId, int dgId, int act) {
    return conn().insertReturningKey("insert into Staff (EmpName, isConsultant, CID, TypID, DgID, act, DepID, Gender, DOH) "
                                     "values (?, ?, ?, ?, ?, ?, 1, 'Female', ?)",
                                     {name, consultant ? 1 : 0, cid, typId, dgId, act, QDate(2020, 1, 1)}, "EID");
}

// Returns the generated PID, which visit needs to tie a visit to its patient.
qint64 patient(const QString &name) {
    return conn().insertReturningKey("insert into Patients (PName, Gender, Address, PContactNo) values (?, 'Male', 'Mall Road', '0300')", {name}, "PID");
}

// The visit's serial MSNO is cut from the number itself: "202403-00002" gives 2. Month and date
// come from the date argument, so the caller has to keep the number's prefix and the date in
// agreement. An admitted value of 0 makes an out-patient visit; the admitted summary takes both 1
// and 2.
void visit(const QString &prNo, qint64 pid, qint64 eid, const QDate &date, int admitted) {
    conn().execute("insert into PHistory (PRNO, Mont, MSNO, PID, EID, DepID, Age, RgDate, RTime, admitted) values (?, ?, ?, ?, ?, 1, '40', ?, ?, ?)",
                   {prNo, date.toString("MMM-yyyy"), prNo.section(u'-', 1).toInt(), pid, eid, date, QTime(9, 0), admitted});
}

// One charge of the ledger. The tests fill it by position, so reordering the fields would silently
// swap values of the same type, such as the discount and the sum received.
struct Line {
    QString prNo;
    int loc, account;
    QString details;
    double amount, disc, received;
    QDate date;
    qint64 eid;
};

// Inserts the charges in the order given, in one bulk call. The net sum is not a field of Line but
// is worked out here: an amount of 500 with a discount of 100 is stored with AmountIn 400.
void ledger(const QList<Line> &lines) {
    QList<QVariantList> rows;
    // The values follow the column list below by position; a column added there needs its value at
    // the same place here.
    for (const Line &l : lines) rows << QVariantList{l.prNo, l.loc, l.account, l.details, l.date, l.amount, l.disc, l.amount - l.disc, l.received, l.eid};
    db::insertRows(conn(), "PAccount",
                   {{"PRNO", db::Type::Text}, {"LOC", db::Type::Integer}, {"ActNo", db::Type::Integer}, {"Details", db::Type::Text},
                    {"dat", db::Type::Date}, {"Amount", db::Type::Money}, {"Disc", db::Type::Money}, {"AmountIn", db::Type::Money},
                    {"AmtRec", db::Type::Money}, {"EID", db::Type::Integer}},
                   rows);
}

// GenSummary rows of a workstation as "ID|A1|Details|Nbr|Amount".
QStringList summaryRows(const QString &desk) {
    QStringList out;
    // Sorting by ID shows both the order the rows were numbered in and the gaps that skipped rows
    // left. The desk is a parameter because the same user may hold rows under two computer names.
    db::Result r = conn().query("select ID, A1, Details, Nbr, Amount from GenSummary where FlagID = 0 and CompN = ? order by ID", {desk});
    // Money is written here without grouping, so a stored sum reads "1000.00" where the report's
    // text reads "1,000.00".
    while (r.next())
        out << QStringLiteral("%1|%2|%3|%4|%5").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(),
                                                   db::Money::fromVariant(r.value(4)).toString());
    return out;
}

// The rights open() grants unless a test passes its own.
const QList<Right> Everything = {Right::StaffReport, Right::ReceptionAccountReports, Right::ReceptionReport};
// The names give the day in March 2024, not the serial: Day4 is visit 00002 and Day5 is visit
// 00003.
const QString Day1 = QStringLiteral("202403-00001"), Day4 = QStringLiteral("202403-00002"), Day5 = QStringLiteral("202403-00003"),
              December = QStringLiteral("202312-00001");

}  // namespace

// The fixture is rebuilt for each test, data rows included. The workstation is optional so that
// init can construct it anew and cleanup can end it before the next one starts.
class TestFrmReports : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    // The EIDs of the two consultants, set again by init for each test. The ledger lines refer to
    // them.
    qint64 rahim = 0, saima = 0;

    // The rights are set before the screen is constructed, so they are in force when it applies
    // them at opening. The caller owns the screen, which goes at the end of the test function,
    // before cleanup runs.
    std::unique_ptr<reception::frmReports> open(const QList<Right> &rights = Everything) {
        ws->actAs(7, rights);
        auto w = std::make_unique<reception::frmReports>();
        w->show();
        return w;
    }
    // A click toggles, so a box that is already ticked is left alone. Clicking rather than setting
    // the state makes the screen react as it does to a person.
    static void tick(QCheckBox *box) { if (!box->isChecked()) box->click(); }

    // The consultant summary's ledger: fees, other charges (one received nothing), laboratory
    // tests (one summing to 0, one with an apostrophe), and special diagnostics of three accounts.
    void summaryLedger() {
        // The lines are chosen so that each rule shows in the numbers. What remains after the
        // skipped ones is fees 1000, Dressing 150, CBC 300, Widal's test 200, Chest X-Ray 400 and
        // Ultrasound 900, together 2950. Injection, LFT and ECG must not add to that.
        ledger({{Day1, 1, 113, "Consultation Fee", 500, 0, 500, QDate(2024, 3, 1), rahim},
                {Day4, 1, 113, "Consultation Fee", 500, 0, 500, QDate(2024, 3, 4), saima},
                {Day1, 4, 119, "Dressing", 150, 0, 150, QDate(2024, 3, 1), rahim},
                {Day1, 4, 119, "Injection", 80, 0, 0, QDate(2024, 3, 1), rahim},
                {Day1, 3, 120, "CBC", 300, 0, 300, QDate(2024, 3, 1), rahim},
                {Day1, 3, 120, "LFT", 250, 0, 0, QDate(2024, 3, 2), rahim},
                {Day4, 3, 120, "Widal's test", 200, 0, 200, QDate(2024, 3, 4), saima},
                {Day4, 7, 123, "Chest X-Ray", 400, 0, 400, QDate(2024, 3, 4), saima},
                {Day1, 7, 125, "ECG", 250, 0, 250, QDate(2024, 3, 1), rahim},
                {Day1, 7, 124, "Ultrasound", 900, 0, 900, QDate(2024, 3, 1), rahim}});
    }

private slots:
    // Done once for the whole run, because frame::openScreen finds a screen by its registered
    // name.
    void initTestCase() { testsupport::registerAllScreens(); }
    // Parents go in before the rows that refer to them: department, categories, types and
    // designations, then staff and patients, then visits.
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
        conn().execute("insert into StaffCateg (CID, CategName) values (1, 'Medical'), (2, 'Admin')");
        conn().execute("insert into StaffType (TypID, CID, TypeName) values (10, 1, 'Doctors'), (11, 1, 'Nurses'), (20, 2, 'Clerks')");
        conn().execute("insert into Designations (DgID, CID, TypID, Designation) values (100, 1, 10, 'Physician'), (101, 1, 10, 'Surgeon'), "
                       "(110, 1, 11, 'Sister'), (200, 2, 20, 'Clerk')");
        // The order matters: in a fresh database the four get EIDs 1 to 4, and the staff list
        // tests expect those numbers. Rahim is 1, Saima 2, Nasreen 3, the one who has left, and
        // Javed 4.
        rahim = staff("Dr Rahim", true, 1, 10, 100, 1);
        saima = staff("Dr Saima", true, 1, 10, 101, 1);
        staff("Nasreen", false, 1, 11, 110, 0);
        staff("Javed", false, 2, 20, 200, 1);
        // The percent sign in the third name lets the search test tell a literal "%" from a
        // wildcard, which would match all three patients.
        const qint64 amina = patient("Amina Bibi"), zahid = patient("Zahid Khan"), bashir = patient("Bashir 100%");
        // One out-patient visit, then two admitted ones with the values 1 and 2. The December
        // visit lies before the 60 days the screen opens with, so it shows up only where a test
        // moves the start back or sets no period.
        visit(Day1, amina, rahim, QDate(2024, 3, 1), 0);
        visit(Day4, zahid, saima, QDate(2024, 3, 4), 1);
        visit(Day5, bashir, rahim, QDate(2024, 3, 5), 2);
        visit(December, amina, rahim, QDate(2023, 12, 1), 0);
    }
    void cleanup() {
        for (const QString &name : Layouts) report::hidePreview(name);
        ws.reset();
    }

    void openingAppliesRights_data() {
        QTest::addColumn<QList<Right>>("rights");
        QTest::addColumn<bool>("staffList");
        QTest::addColumn<bool>("accounts");
        QTest::newRow("both") << Everything << true << true;
        // ReceptionReport is granted here too, and the account side still stays closed: that right
        // alone does not open it.
        QTest::newRow("staff only") << QList<Right>{Right::StaffReport, Right::ReceptionReport} << true << false;
        QTest::newRow("accounts only") << QList<Right>{Right::ReceptionAccountReports} << false << true;
    }
    void openingAppliesRights() {
        QFETCH(QList<Right>, rights);
        QFETCH(bool, staffList);
        QFETCH(bool, accounts);
        auto w = open(rights);
        QCOMPARE(child<QPushButton>(w.get(), "WanButton2")->isEnabled(), staffList);
        // isHidden tells whether the grid itself was hidden. isVisible would not do, since it is
        // also false for a grid that merely sits on a tab page not in front.
        QCOMPARE(!child<frame::FlexGrid>(w.get(), "MSEm")->isHidden(), staffList);
        // The button's name is passed as the message, so a failure tells which of the five had the
        // wrong state.
        for (const char *name : {"WanButton1", "WanButton3", "WanButton4", "WanButton5", "WanButton6"})
            QVERIFY2(child<QPushButton>(w.get(), name)->isEnabled() == accounts, name);
        QCOMPARE(!child<frame::FlexGrid>(w.get(), "MSPt")->isHidden(), accounts);
    }

    void opensOnItsEntriesWithSixtyDaysAndUnfilledPatients() {
        ws->actAs(7, Everything);
        frame::OpenOptions o;
        o.tab = 0;
        // Opened by name through the frame, as the program's menus would need it, instead of
        // through open(). The cast gives null if another screen were registered under that name.
        auto *w = qobject_cast<reception::frmReports *>(frame::openScreen(QStringLiteral("frmReports"), o));
        QVERIFY(w);
        // Takes ownership of the screen, so it is deleted at the end even when a check below
        // returns early.
        std::unique_ptr<reception::frmReports> owned(w);
        auto *sst = child<QTabWidget>(w, "SST");
        QCOMPARE(sst->currentIndex(), 0);
        QStringList tabs;
        for (int i = 0; i < sst->count(); ++i) tabs << sst->tabText(i);
        QCOMPARE(tabs, (QStringList{"Employees", "Patients", "Consultant Summary", "Admitted Patient Accounts"}));
        // 60 days before 5 March 2024, over a leap February: 26 days left in January, 29 in
        // February and 5 in March.
        QCOMPARE(child<QDateEdit>(w, "DTP1")->date(), QDate(2024, 1, 5));
        QCOMPARE(child<QDateEdit>(w, "DTP2")->date(), QDate(2024, 3, 5));
        // At most the heading row: the patient grid waits for its button, while the staff grid
        // checked below is filled at opening.
        QCOMPARE(child<frame::FlexGrid>(w, "MSPt")->Rows() <= 1, true);
        QCOMPARE(child<QComboBox>(w, "Combo4")->itemText(0).trimmed(), QString());  // the blank entry leads the patient tab's list
        QCOMPARE(child<QComboBox>(w, "Combo5")->itemText(0).section(frame::EntrySeparator, 1).trimmed(), QStringLiteral("Dr Rahim"));
        // Two entries, since only Rahim and Saima are marked as consultants, and no blank one:
        // "all consultants" is expressed by leaving the box unticked.
        QCOMPARE(child<QComboBox>(w, "Combo5")->count(), 2);
        QCOMPARE(gridColumn(child<frame::FlexGrid>(w, "MSEm"), 1), (QStringList{"1", "2", "3", "4"}));
        // The date boxes follow their "Use Date" box, the lists their "Consultant" box.
        QVERIFY(!child<QDateEdit>(w, "DTC1")->isEnabled() && !child<QComboBox>(w, "Combo5")->isEnabled());
        child<QCheckBox>(w, "Check2")->click();
        child<QCheckBox>(w, "Check1")->click();
        QVERIFY(child<QDateEdit>(w, "DTC1")->isEnabled() && child<QDateEdit>(w, "DTC2")->isEnabled() && child<QComboBox>(w, "Combo5")->isEnabled());
        QVERIFY(!child<QComboBox>(w, "Combo1")->isEditable());
    }

    // An empty category or type leaves that list untouched. For the designation both "" and "-"
    // mean that nothing is chosen; "-" marks the rows where a type was chosen and the designation
    // deliberately left.
    void staffList_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("staffType");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("heading1");
        QTest::addColumn<QString>("heading2");
        QTest::newRow("all") << "" << "" << "" << "Option3" << QStringList{"1", "2", "3", "4"} << "" << "";
        QTest::newRow("on job") << "" << "" << "" << "Option1" << QStringList{"1", "2", "4"} << "" << ", Status : Working";
        QTest::newRow("left") << "" << "" << "" << "Option2" << QStringList{"3"} << "" << ", Status : Left";
        QTest::newRow("category") << "Medical" << "" << "" << "Option3" << QStringList{"1", "2", "3"} << " Category :Medical" << "";
        // The whole cascade: Medical leaves 1, 2 and 3, Doctors 1 and 2, Surgeon only Saima with
        // EID 2.
        QTest::newRow("down to designation") << "Medical" << "Doctors" << "Surgeon" << "Option3" << QStringList{"2"}
                                             << " Category :Medical, Type: Doctors" << " Designation : Surgeon";
        // Choosing a type refills the designations only: the list waits for the next choice.
        QTest::newRow("type alone waits") << "Medical" << "Nurses" << "-" << "Option3" << QStringList{"1", "2", "3"} << " Category :Medical" << "";
        // Nasreen is the only nurse and has left, so type and status together give an empty list.
        // A list still ignoring the type would show 1 and 2.
        QTest::newRow("type then status") << "Medical" << "Nurses" << "-" << "Option1" << QStringList{} << " Category :Medical, Type: Nurses"
                                          << ", Status : Working";
    }
    void staffList() {
        QFETCH(QString, category);
        QFETCH(QString, staffType);
        QFETCH(QString, designation);
        QFETCH(QString, status);
        QFETCH(QStringList, listed);
        QFETCH(QString, heading1);
        QFETCH(QString, heading2);
        auto w = open();
        // The choices go from the top down, because each one fills the list below it; a
        // designation cannot be picked before its type.
        if (!category.isEmpty()) choose(w.get(), "Combo1", category);
        if (!staffType.isEmpty()) {
            choose(w.get(), "Combo2", staffType);
            QVERIFY(child<QComboBox>(w.get(), "Combo3")->count() >= 2);  // the type's designations after the blank entry
        }
        if (designation != "-" && !designation.isEmpty()) choose(w.get(), "Combo3", designation);
        // This click decides whether a waiting type takes effect. In "type alone waits", Option3
        // leaves the list and its heading at the category; in "type then status", Option1 reads
        // the list again with the type included.
        child<QRadioButton>(w.get(), status)->click();
        QCOMPARE(gridColumn(child<frame::FlexGrid>(w.get(), "MSEm"), 1), listed);
        click(w.get(), "WanButton2");
        // The report has to hold the same staff in the same order as the grid, under headings that
        // describe the list shown. An empty list still gives a report, with a count of "0".
        const report::Document &doc = previewOf("rptEmployees");
        QCOMPARE(doc.texts("Text1"), listed);
        QCOMPARE(doc.texts("Label9"), QStringList{heading1});
        QCOMPARE(doc.texts("Label10"), QStringList{heading2});
        QCOMPARE(doc.texts("Function1"), QStringList{QString::number(listed.size())});
    }

    void patientList_data() {
        QTest::addColumn<QString>("consultant");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QStringList>("listed");
        // The start date the screen itself opens with, so rows using it test the default period.
        const QDate sixty(2024, 1, 5);
        QTest::newRow("the last 60 days") << "" << "" << sixty << QStringList{Day1, Day4, Day5};
        QTest::newRow("a consultant") << "Dr Rahim" << "" << sixty << QStringList{Day1, Day5};
        // The typed part lies across the space in "Amina Bibi" and is in lower case, so the match
        // ignores case and is not tied to the start of the name.
        QTest::newRow("a part inside the name") << "" << "ina b" << sixty << QStringList{Day1};
        QTest::newRow("a percent sign is literal") << "" << "%" << sixty << QStringList{Day5};
        // The quote has to reach the database as plain text: the expected result is an empty list,
        // not a failed statement.
        QTest::newRow("an apostrophe finds nothing") << "" << "'" << sixty << QStringList{};
        // Consultant, name and period apply together. Bashir's visit to Dr Rahim drops out by
        // name, and the older visit comes first.
        QTest::newRow("an earlier start") << "Dr Rahim" << "amina" << QDate(2023, 11, 1) << QStringList{December, Day1};
    }
    void patientList() {
        QFETCH(QString, consultant);
        QFETCH(QString, name);
        QFETCH(QDate, from);
        QFETCH(QStringList, listed);
        auto w = open();
        child<QTabWidget>(w.get(), "SST")->setCurrentIndex(1);
        if (!consultant.isEmpty()) choose(w.get(), "Combo4", consultant);
        child<QDateEdit>(w.get(), "DTP1")->setDate(from);
        type(w.get(), "Text1", name);
        QCOMPARE(child<frame::FlexGrid>(w.get(), "MSPt")->Rows() <= 1, true);  // nothing until "Show List"
        click(w.get(), "WanButton3");
        // Column 6 of the grid holds the visit number.
        QCOMPARE(gridColumn(child<frame::FlexGrid>(w.get(), "MSPt"), 6), listed);
        click(w.get(), "WanButton1");
        QCOMPARE(previewOf("rptPatients").texts("Text5"), listed);
    }

    void patientHeadingsHoldTheWholeName() {
        auto w = open();
        choose(w.get(), "Combo4", "Dr Rahim");
        type(w.get(), "Text1", "Amina");  // letter by letter
        // The report is asked for without "Show List" first, so it works from the controls and not
        // from a filled grid.
        click(w.get(), "WanButton1");
        const report::Document &doc = previewOf("rptPatients");
        // The dates were not touched, so these are the opening ones.
        QCOMPARE(doc.texts("Label9"), QStringList{"From Date : 05-Jan-2024 To Date : 05-Mar-2024"});
        QCOMPARE(doc.texts("Label10"), QStringList{"Consultant :Dr Rahim      Name Like : Amina"});
        QCOMPARE(doc.texts("Text2"), QStringList{"Amina Bibi"});
    }

    void amountReportSumsPerDayAndVisit_data() {
        QTest::addColumn<QString>("consultant");
        QTest::addColumn<QStringList>("visits");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QString>("heading");
        // Charges are summed per visit and day. Day1 has 500 + 200 = 700 on 1 March and a separate
        // 250 on 2 March; Day4 has 1000. The totals are amount 1950, discount 100 and net 1850.
        // Day1 is Amina's visit, which shows that the typed name does not narrow the rows.
        QTest::newRow("all, the name not applied") << "" << QStringList{Day1, Day1, Day4} << QStringList{"700.00", "250.00", "1,000.00"}
                                                   << QStringList{"1,950.00", "100.00", "1,850.00"} << "      Name Like : Zahid";
        QTest::newRow("a consultant") << "Dr Saima" << QStringList{Day4} << QStringList{"1,000.00"} << QStringList{"1,000.00", "0.00", "1,000.00"}
                                      << "Consultant :Dr Saima";
    }
    void amountReportSumsPerDayAndVisit() {
        QFETCH(QString, consultant);
        QFETCH(QStringList, visits);
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, totals);
        QFETCH(QString, heading);
        // The December line falls before the opening period, so its 500 must not reach the totals.
        ledger({{Day1, 1, 113, "Consultation Fee", 500, 100, 400, QDate(2024, 3, 1), rahim},
                {Day1, 3, 120, "CBC", 200, 0, 200, QDate(2024, 3, 1), rahim},
                {Day1, 3, 120, "LFT", 250, 0, 250, QDate(2024, 3, 2), rahim},
                {Day4, 1, 113, "Consultation Fee", 1000, 0, 1000, QDate(2024, 3, 4), saima},
                {December, 1, 113, "Consultation Fee", 500, 0, 500, QDate(2023, 12, 1), rahim}});
        auto w = open();
        if (!consultant.isEmpty()) choose(w.get(), "Combo4", consultant);
        type(w.get(), "Text1", "Zahid");
        click(w.get(), "WanButton5");
        const report::Document &doc = previewOf("rptTestAmount");
        QCOMPARE(doc.texts("Text2"), visits);
        QCOMPARE(doc.texts("Text5"), amounts);
        // Amount, discount and net are three separate controls, joined here to compare them in one
        // go.
        QCOMPARE(doc.texts("Function1") + doc.texts("Function2") + doc.texts("Function3"), totals);
        QCOMPARE(doc.texts("Label15"), QStringList{heading});
        QCOMPARE(doc.texts("lblDate"), QStringList{"Reporting Date :    05-Mar-2024"});
    }

    void consultantSummary_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QStringList>("groupTotals");
        // Rows are numbered from 3 in the order read; LFT (0 received) and ECG (account 125) take
        // a number but no row.
        QTest::newRow("all") << "Option4"
                             << QStringList{"3|Fee|Consultation Fee|2|1000.00", "4|OPD|Dressing|1|150.00", "5|Lab Tests|CBC|1|300.00",
                                            "7|Lab Tests|Widal's test|1|200.00", "8|X-Ray|Chest X-Ray|1|400.00",
                                            "10|Special Diagnostics|Ultrasound|1|900.00"}
                             << QStringList{"Fee", "Lab Tests", "OPD", "Special Diagnostics", "X-Ray"}
                             << QStringList{"1,000.00", "500.00", "150.00", "900.00", "400.00"};
        // Numbering starts from 3 for each run whatever the option: CBC takes 3, LFT uses up 4,
        // Widal's test gets 5.
        QTest::newRow("lab tests") << "Option5" << QStringList{"3|Lab Tests|CBC|1|300.00", "5|Lab Tests|Widal's test|1|200.00"}
                                   << QStringList{"Lab Tests"} << QStringList{"500.00"};
        // ECG uses up 4 between the two rows. The stored rows keep the order read, while the
        // report sorts its groups by name, so Special Diagnostics comes before X-Ray there.
        QTest::newRow("special diagnostics") << "Option6"
                                             << QStringList{"3|X-Ray|Chest X-Ray|1|400.00", "5|Special Diagnostics|Ultrasound|1|900.00"}
                                             << QStringList{"Special Diagnostics", "X-Ray"} << QStringList{"900.00", "400.00"};
    }
    void consultantSummary() {
        QFETCH(QString, option);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, groupTotals);
        summaryLedger();
        auto w = open();
        child<QRadioButton>(w.get(), option)->click();
        click(w.get(), "WanButton4");
        // The stored rows are checked before the report, so a failure shows whether the building
        // of the summary or its printing went wrong. Injection, with nothing received, takes no
        // number at all: OPD's Dressing is 4 and CBC follows at 5.
        QCOMPARE(summaryRows("DESK-A"), rows);
        const report::Document &doc = previewOf("rptConsulAcc");
        QCOMPARE(doc.texts("txtA1"), groups);
        QCOMPARE(doc.texts("Function2"), groupTotals);
        QCOMPARE(doc.texts("Label1"), QStringList{"Consultant : All"});
        QCOMPARE(doc.texts("Label2"), QStringList{"From : Start to End "});
        // All four visits of init, December included as no period is set. The count is the same
        // for each option, so it does not depend on the kind of charge chosen.
        QCOMPARE(doc.texts("Label11"), QStringList{"4"});
    }

    void consultantSummaryForOneConsultantAndPeriod() {
        summaryLedger();
        auto w = open();
        // The box comes before its list, and likewise for the dates below, since these controls
        // are disabled until their box is ticked.
        tick(child<QCheckBox>(w.get(), "Check1"));
        choose(w.get(), "Combo5", "Dr Rahim");
        tick(child<QCheckBox>(w.get(), "Check2"));
        child<QDateEdit>(w.get(), "DTC1")->setDate(QDate(2024, 3, 1));
        child<QDateEdit>(w.get(), "DTC2")->setDate(QDate(2024, 3, 3));
        click(w.get(), "WanButton4");
        // Dr Rahim's lines of 1 to 3 March: LFT uses up 6 and ECG 7, so Ultrasound gets 8. The fee
        // counts one line here, as the other belongs to Dr Saima.
        QCOMPARE(summaryRows("DESK-A"), (QStringList{"3|Fee|Consultation Fee|1|500.00", "4|OPD|Dressing|1|150.00", "5|Lab Tests|CBC|1|300.00",
                                                     "8|Special Diagnostics|Ultrasound|1|900.00"}));
        const report::Document &doc = previewOf("rptConsulAcc");
        QCOMPARE(doc.texts("Label1"), QStringList{"Consultant : Dr Rahim (Physician)"});
        QCOMPARE(doc.texts("Label2"), QStringList{"From : 01-Mar-2024  To : 03-Mar-2024"});
        QCOMPARE(doc.texts("Label11"), QStringList{"1"});  // Day5's visit falls after the period
        // 500 + 150 + 300 + 900.
        QCOMPARE(doc.texts("Function3"), QStringList{"1,850.00"});
    }

    void consultantSummaryNumbersPastAByte() {
        QList<Line> lines;
        // The number is padded to three digits so that sorting by text keeps the numeric order:
        // "Test 009" before "Test 010", and "Test 300" last.
        for (int k = 1; k <= 300; ++k) lines << Line{Day1, 3, 120, QStringLiteral("Test %1").arg(k, 3, 10, QLatin1Char('0')), 10, 0, 10, QDate(2024, 3, 1), rahim};
        ledger(lines);
        auto w = open();
        child<QRadioButton>(w.get(), "Option5")->click();
        click(w.get(), "WanButton4");
        db::Result r = conn().query("select count(*), count(distinct ID), min(ID), max(ID) from GenSummary where FlagID = 0");
        QVERIFY(r.next());
        // 300 rows numbered from 3 end at 302. The distinct count would fall below 300 if numbers
        // wrapped round after 255.
        QCOMPARE((QList<int>{r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt(), r.value(3).toInt()}), (QList<int>{300, 300, 3, 302}));
        const report::Document &doc = previewOf("rptConsulAcc");
        QCOMPARE(doc.texts("txtDetails").size(), 300);
        QCOMPARE(doc.texts("txtDetails").last(), QStringLiteral("Test 300"));
        QCOMPARE(doc.texts("Function3"), QStringList{"3,000.00"});
    }

    void oneUserOnTwoWorkstationsKeepsTwoSummaries() {
        summaryLedger();
        auto w = open();
        click(w.get(), "WanButton4");
        const QStringList deskA = summaryRows("DESK-A");
        QCOMPARE(deskA.size(), 6);
        // The same screen stays open while the computer name changes, so the name has to be read
        // at each run and not kept from opening.
        frame::session().computerName = QStringLiteral("DESK-B");
        child<QRadioButton>(w.get(), "Option5")->click();
        click(w.get(), "WanButton4");
        QCOMPARE(summaryRows("DESK-A"), deskA);
        QCOMPARE(summaryRows("DESK-B").size(), 2);
        // The report, too, has to read its own desk's rows: with DESK-A's six still stored, other
        // groups would appear here otherwise.
        QCOMPARE(previewOf("rptConsulAcc").texts("txtA1"), QStringList{"Lab Tests"});
        // A second run replaces the workstation's own rows only.
        click(w.get(), "WanButton4");
        QCOMPARE(summaryRows("DESK-B").size(), 2);
        QCOMPARE(summaryRows("DESK-A"), deskA);
    }

    void admittedSummary_data() {
        QTest::addColumn<bool>("byConsultant");
        QTest::addColumn<bool>("byDate");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QStringList>("details");
        QTest::addColumn<QStringList>("groupAmounts");
        QTest::addColumn<QStringList>("grand");
        QTest::addColumn<QString>("consultantHeading");
        QTest::addColumn<QString>("dateHeading");
        // Both LABORATORY groups carry the same heading but stand for codes 3 and 18, with the bed
        // charges of code 5 between them. The two Blood Sugar lines stay separate and sum to 400.
        // Overall the amount is 300 + 1000 + 400 = 1700, the discount 20 + 100 = 120 and the net
        // 1580.
        QTest::newRow("everything") << false << false << QStringList{"LABORATORY", "Bed Charges", "LABORATORY"}
                                    << QStringList{"CBC", "Bed A-1", "Blood Sugar", "Blood Sugar"}
                                    << QStringList{"300.00", "1,000.00", "400.00"} << QStringList{"1,700.00", "120.00", "1,580.00"} << "" << "";
        // Dr Saima's lines up to 4 March: CBC 300 and Blood Sugar 200 less 20, which gives 500, 20
        // and 480.
        QTest::newRow("one consultant and period") << true << true << QStringList{"LABORATORY", "LABORATORY"} << QStringList{"CBC", "Blood Sugar"}
                                                   << QStringList{"300.00", "200.00"} << QStringList{"500.00", "20.00", "480.00"}
                                                   << "Consultant : Dr Saima" << "From Date : 01-Mar-2024  To : 04-Mar-2024";
    }
    void admittedSummary() {
        QFETCH(bool, byConsultant);
        QFETCH(bool, byDate);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, details);
        QFETCH(QStringList, groupAmounts);
        QFETCH(QStringList, grand);
        QFETCH(QString, consultantHeading);
        QFETCH(QString, dateHeading);
        // The last four lines must leave no trace: Dressing is zero, the two Oxygen lines cancel
        // each other out, and the final CBC belongs to Day1, an out-patient visit.
        ledger({{Day4, 3, 120, "CBC", 300, 0, 300, QDate(2024, 3, 4), saima},
                {Day4, 18, 120, "Blood Sugar", 200, 20, 180, QDate(2024, 3, 4), saima},
                {Day5, 18, 120, "Blood Sugar", 200, 0, 200, QDate(2024, 3, 5), rahim},
                {Day5, 5, 130, "Bed A-1", 1000, 100, 900, QDate(2024, 3, 5), rahim},
                {Day5, 4, 119, "Dressing", 0, 0, 0, QDate(2024, 3, 5), rahim},
                {Day4, 9, 140, "Oxygen", 500, 0, 500, QDate(2024, 3, 4), saima},
                {Day4, 9, 140, "Oxygen", -500, 0, -500, QDate(2024, 3, 4), saima},
                {Day1, 3, 120, "CBC", 300, 0, 300, QDate(2024, 3, 1), rahim}});
        auto w = open();
        child<QTabWidget>(w.get(), "SST")->setCurrentIndex(3);
        if (byConsultant) {
            // As on the consultant tab, the box is ticked before its list or dates are used.
            tick(child<QCheckBox>(w.get(), "Check4"));
            choose(w.get(), "Combo6", "Dr Saima");
        }
        if (byDate) {
            tick(child<QCheckBox>(w.get(), "Check3"));
            child<QDateEdit>(w.get(), "DTA1")->setDate(QDate(2024, 3, 1));
            child<QDateEdit>(w.get(), "DTA2")->setDate(QDate(2024, 3, 4));
        }
        click(w.get(), "WanButton6");
        const report::Document &doc = previewOf("rptAdmPatAcc1");
        QCOMPARE(doc.texts("txtHeading"), groups);
        QCOMPARE(doc.texts("txtDes"), details);
        QCOMPARE(doc.texts("Function1"), groupAmounts);
        QCOMPARE(doc.texts("Function4") + doc.texts("Function5") + doc.texts("Function6"), grand);
        QCOMPARE(doc.texts("Label2"), QStringList{consultantHeading});
        QCOMPARE(doc.texts("Label3"), QStringList{dateHeading});
        QCOMPARE(doc.texts("Label12"), QStringList{"Patient Signature"});
    }

    void groupedReportPrintsToPdf() {
        summaryLedger();
        auto w = open();
        click(w.get(), "WanButton4");
        // Written into the workstation's folder, so the path depends on the workstation init made
        // for this test.
        const QString pdf = ws->folder() + QStringLiteral("consultant.pdf");
        report::writePdf(previewOf("rptConsulAcc"), pdf);
        const QString text = testsupport::pdfText(pdf);
        // "2,950.00" is the total of summaryLedger's counted lines. Widal's test checks that the
        // apostrophe survives from the ledger through the stored row to the printed page.
        for (const char *expected : {"CONSULTANT ACCOUNT", "Consultant : All", "Total Patient Consulted:", "Special Diagnostics", "Widal's test",
                                     "GroupTotal:", "Grand Total:", "2,950.00"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
        // indexOf gives the first place a text occurs, so comparing positions checks the order of
        // the groups on paper.
        QVERIFY(text.indexOf("Fee") < text.indexOf("Lab Tests") && text.indexOf("Lab Tests") < text.indexOf("OPD"));
    }
};

// The widget form of the test main is needed, as the tests open real windows. The moc include
// below it is required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestFrmReports)
#include "tst_frmReports.moc"
