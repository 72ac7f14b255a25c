// The laboratory's account and result reports driven by control name: which results count as
// positive or negative and their shares, the consultant and test filters, the account summary's
// groups and totals, the day grid by head, the menus that open the screen, and the day report
// read back from its PDF. Two desks' runs never mix.
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDateEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "frame/data/generaltable.h"
#include "frame/printing/reportrunner.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexexcel.h"
#include "frame/widgets/flexgrid.h"
#include "laboratory/labreportstore.h"
#include "laboratory/screens/frmLabReport.h"
#include "labreportdata.h"
#include "labscreen.h"
#include "platform/db/money.h"
#include "platform/report/painter.h"
#include "platform/report/preview.h"
#include "support/pdftext.h"
#include "support/previews.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::previewOf;
using labreportdata::conn;
using labreportdata::Line;
using testsupport::child;
using testsupport::click;

namespace {

// Two visits with opposite places in the account period: the first falls in it by its admission,
// the second by its discharge. admittedLedger sets the dates.
const QString Admitted1 = QStringLiteral("202403-00001");
const QString Admitted2 = QStringLiteral("202403-00002");

// The workstation's positive and negative flags as written, "A1:A2/B2" per row, in code order.
QStringList flagsOf(const QString &desk) {
    // Rows are read for one workstation only, so a run filed under another name does not show. The
    // figures are rounded to whole numbers to make the text the same on each database; a row of
    // SUG, 1 and 0 becomes "SUG:1/0".
    db::Result r = conn().query("select A1, A2, B2 from General where CompN = ? order by A1, A2, B2", {desk});
    QStringList rows;
    while (r.next()) rows << QStringLiteral("%1:%2/%3").arg(r.value(0).toString()).arg(qRound(r.value(1).toDouble())).arg(qRound(r.value(2).toDouble()));
    return rows;
}

// Selects by the code behind the entry, not by its text. An unknown code gives index -1, which
// leaves the box without a selection, so the comparison that follows fails and no neighbouring
// entry is used.
void selectEntry(QComboBox *combo, const QVariant &code) { combo->setCurrentIndex(combo->findData(code)); }

// Sets the state of each item, so entries outside the codes are deselected and an earlier
// selection does not linger. An empty list of codes clears the selection.
void selectItems(QListWidget *list, const QVariantList &codes) {
    for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(codes.contains(list->item(i)->data(Qt::UserRole)));
}

// Leaves out the heading row and the first column, and joins the other cells of a row with "|", so
// that one comparison covers the order of rows as well as their content.
QStringList gridRows(const frame::FlexGrid *grid) {
    QStringList rows;
    for (int r = 1; r < grid->Rows(); ++r) {
        QStringList cells;
        for (int c = 1; c < grid->Cols(); ++c) cells << grid->TextMatrix(r, c);
        rows << cells.join(u'|');
    }
    return rows;
}

// An admitted patient's ledger: every kind of line the summary groups.
void admittedLedger() {
    labreportdata::consultant(7, "Dr Nadia");
    // Admitted on 1 March and still in. The next patient came on 20 February and left on 4 March.
    // With a period starting on 27 February, a list by admission shows the first and a list by
    // discharge the second.
    labreportdata::visit(Admitted1, "Saima Bano", "Female", 7, 1, QDate(2024, 3, 1));
    labreportdata::visit(Admitted2, "Umar Ali", "Male", 7, 2, QDate(2024, 2, 20), QDate(2024, 3, 4));
    // The last three figures of a line are amount, discount and net: 2000 less 200 is 1800. The
    // ten lines come to 7350 before and 7050 after discounts, the totals the summary test expects.
    // The two nursing lines share a code and must merge, while the room lines have no code and
    // carry their room in the text.
    for (const Line &l : {Line{6, "5", "Advance", "1000", "0", "1000"}, Line{6, "12", "Nursing", "500", "0", "500"},
                          Line{6, "12", "Nursing", "300", "0", "300"}, Line{5, "", "12 - General Ward", "2000", "200", "1800"},
                          Line{5, "", "Bed 7A Private", "1500", "0", "1500"}, Line{18, "CBC", "Blood count", "400", "0", "400"},
                          Line{19, "X-Ray", "Chest X-Ray", "600", "100", "500"},
                          Line{19, "Special Diagnostics", "Ultrasound", "900", "0", "900"}, Line{3, "SUG", "Sugar", "100", "0", "100"},
                          Line{17, "", "Dressing", "50", "0", "50"}})
        labreportdata::ledger(Admitted1, l);
    // A single line for the other patient, so a summary of his account has exactly one row and any
    // row of the first patient would show at once.
    labreportdata::ledger(Admitted2, {18, "CBC", "Blood count", "400", "0", "400"});
}

}  // namespace

// Each test gets a fresh database and a workstation named DESK-A. The reports write their rows to
// tables shared by the desks and read them back by workstation name, so the tests check both the
// printed document and the rows filed under the name. The expected dates take 5 March 2024 as the
// current day.
class TestFrmLabReport : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;

    // Both rights by default, because the account buttons follow AccountsReport and not
    // LaboratoryReport. The test owns the screen, so it is destroyed when the test ends, before
    // cleanup resets the workstation.
    std::unique_ptr<laboratory::frmLabReport> open(const QList<Right> &rights = {Right::LaboratoryReport, Right::AccountsReport}) {
        return labfixture::openReport<laboratory::frmLabReport>(*ws, rights);
    }

private slots:
    void init() {
        testdb::fresh();
        // This name is the one the run's rows are filed under, so the tests that read the tables
        // have to ask for DESK-A.
        ws.emplace(QStringLiteral("DESK-A"));
    }
    void cleanup() {
        // Previews outlast the screen that opened them. Hiding the three reports used here keeps
        // previewOf from handing a later test an old document.
        for (const char *name : {"rptPNRep", "rptAdmPatAcc2", "rptOPDPatAcc"}) report::hidePreview(QString::fromLatin1(name));
        ws.reset();
    }

    void theMenusOpenItWithTheirTabs() {
        labfixture::signInReportUser(*ws, {Right::LaboratoryReport});
        frame::runCommand(QStringLiteral("mnuGenReports"));
        auto *lab = qobject_cast<laboratory::frmLabReport *>(ws->main()->childScreen(QStringLiteral("frmLabReport")));
        QVERIFY2(lab, qPrintable(ws->ui.lastMessage()));
        QCOMPARE(lab->windowTitle(), QStringLiteral("Laboratory Related reports"));
        QList<bool> shown;
        QTabWidget *tabs = child<QTabWidget>(lab, "SST");
        // Two commands open the same screen with different tabs: the laboratory one shows the
        // first tab, the out-patient one the second and third.
        for (int i = 0; i < 5; ++i) shown << tabs->isTabVisible(i);
        QCOMPARE(shown, (QList<bool>{true, false, false, false, false}));
        // Closed before the second command because both screens go by the name frmLabReport. The
        // next lookup can then find only the screen that command opened.
        lab->closeScreen();

        frame::runCommand(QStringLiteral("mnuGenRep"));
        auto *opd = qobject_cast<laboratory::frmLabReport *>(ws->main()->childScreen(QStringLiteral("frmLabReport")));
        QVERIFY(opd);
        QCOMPARE(opd->windowTitle(), QStringLiteral("OPD Accounts Reports"));
        shown.clear();
        tabs = child<QTabWidget>(opd, "SST");
        for (int i = 0; i < 5; ++i) shown << tabs->isTabVisible(i);
        QCOMPARE(shown, (QList<bool>{false, true, true, false, false}));
        QCOMPARE(tabs->tabText(2), QStringLiteral("OPD Patient Accounts"));
    }

    // --- Positive and negative ------------------------------------------------------------

    void aResultCountsAsAWhole_data() {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("flags");
        QTest::newRow("the word Positive") << "Positive" << "SUG:1/0";
        QTest::newRow("a positive phrase") << "Reactive" << "SUG:1/0";
        // This text contains "Reactive", a positive phrase, yet counts as negative. That works
        // only if the whole result is compared and not a part of it.
        QTest::newRow("a negative phrase") << "Non Reactive" << "SUG:0/1";
        QTest::newRow("the word Negative") << "Negative" << "SUG:0/1";
        // A result that merely begins with Positive counts as neither. The order still gets its
        // row, with both flags at 0.
        QTest::newRow("further text") << "Positive, repeat advised" << "SUG:0/0";
        QTest::newRow("other case") << "rEACTIVE" << "SUG:1/0";
        QTest::newRow("trailing blanks") << "Non Reactive   " << "SUG:0/1";
        // Differs from the stored phrase "Pt's sample +ve" in case only, and its apostrophe must
        // not disturb the comparison.
        QTest::newRow("an apostrophe") << "pt's SAMPLE +VE" << "SUG:1/0";
        QTest::newRow("a typing phrase") << "Seen" << "SUG:0/0";
        QTest::newRow("blank") << "" << "SUG:0/0";
    }
    void aResultCountsAsAWhole() {
        QFETCH(QString, result);
        QFETCH(QString, flags);
        labreportdata::consultant(7, "Dr Nadia");
        labreportdata::test("SUG", "Blood sugar");
        labreportdata::visit(QStringLiteral("202403-00011"), "Saima", "Female", 7);
        // The first argument is the kind of phrase: kind 2 counts as positive, kind 3 as negative,
        // and kind 1 is a typing aid that counts as neither, as the "Seen" row shows.
        labreportdata::phrase(1, "Seen");
        labreportdata::phrase(2, "Reactive");
        labreportdata::phrase(2, "Pt's sample +ve");
        labreportdata::phrase(3, "Non Reactive");
        labreportdata::order(1, "202403-00011", "SUG", result, 7);
        // Stored as an older desk may have left it, trailing blanks and all.
        if (result.endsWith(u' ')) conn().executeDirect(QStringLiteral("update LabTest set Result = '%1'").arg(result));
        // The empty filter restricts neither period, consultant nor tests, so the single order is
        // sure to be taken and its flags depend on the result text alone.
        laboratory::LabReportStore().fillPositiveNegative({}, QStringLiteral("DESK-A"));
        QCOMPARE(flagsOf(QStringLiteral("DESK-A")), QStringList{flags});
    }

    void theReportListsTestsWithTheirShares() {
        labreportdata::consultant(7, "Dr Nadia");
        labreportdata::test("SUG", "Blood sugar");
        labreportdata::test("CBC", "Blood count", "A");
        labreportdata::test("HB", "Haemoglobin");
        labreportdata::visit(QStringLiteral("202403-00011"), "Saima", "Female", 7);
        int n = 0;
        // Two positives and one negative inside the period, the whole basis of the figures checked
        // below.
        for (const char *r : {"Positive", "Positive", "Negative"}) labreportdata::order(++n, "202403-00011", "SUG", r, 7);
        labreportdata::order(++n, "202403-00011", "CBC", "Positive", 7);  // a sheet of many lines: not counted
        labreportdata::order(++n, "202403-00011", "HB", "12.5", 7);       // neither: not listed
        labreportdata::order(++n, "202403-00011", "SUG", "Positive", 7, QDate(2024, 2, 28));  // before the period
        auto s = open();
        // The screen opens with the consultant and date filters on and the test filter off, which
        // also keeps the list of tests disabled.
        QVERIFY(child<QCheckBox>(s.get(), "chkConsultant")->isChecked() && child<QCheckBox>(s.get(), "chkDate")->isChecked() &&
                !child<QCheckBox>(s.get(), "chkTest")->isChecked() && !child<QListWidget>(s.get(), "lstTests")->isEnabled());
        QCOMPARE(child<QDateEdit>(s.get(), "DTPFrom")->date(), QDate(2024, 3, 1));
        QCOMPARE(child<QComboBox>(s.get(), "cmbConsultant")->currentText(), QStringLiteral("Dr Nadia      7"));
        click(s.get(), "cmdPNReport");
        const report::Document &doc = previewOf(QStringLiteral("rptPNRep"));
        QCOMPARE(doc.texts("Text1"), QStringList{"SUG"});
        // Positive, negative and their sum for the one test listed. Had the order of 28 February
        // been counted, this would read 3, 1 and 4.
        QCOMPARE(doc.texts("Text3") + doc.texts("Text4") + doc.texts("Text5"), (QStringList{"2", "1", "3"}));
        // The shares are taken of positives and negatives together: 2 / 3 is 66.67% and 1 / 3 is
        // 33.33%.
        QCOMPARE(doc.texts("Text6") + doc.texts("Text7"), (QStringList{"(66.67%)", "(33.33%)"}));
        QCOMPARE(doc.texts("Function3"), QStringList{"3"});
        QCOMPARE(doc.texts("lblFilter"), QStringList{"From : 01-Mar-2024 To : 05-Mar-2024,   Consultant : Dr Nadia"});
        QCOMPARE(doc.texts("Label1"), QStringList{"Test Result Report Summary"});
    }

    void consultantAndTestsAreMatchedWhole() {
        // The codes are chosen to overlap: 2345 is the end of 12345, and HBSA is the beginning of
        // HBSAG1. A filter that looked for a part of the code would take in the wrong orders.
        labreportdata::consultant(2345, "Dr Four");
        labreportdata::consultant(12345, "Dr Five");
        labreportdata::test("HBSA", "HBs short");
        labreportdata::test("HBSAG1", "Hepatitis B");
        labreportdata::visit(QStringLiteral("202403-00011"), "Saima", "Female", 12345);
        // Of the three orders only this one fits both filters. The second has the other consultant
        // and the third the other test, and both are negative, so either one slipping in would
        // raise the negative count from 0.
        labreportdata::order(1, "202403-00011", "HBSAG1", "Positive", 12345);
        labreportdata::order(2, "202403-00011", "HBSAG1", "Negative", 2345);
        labreportdata::order(3, "202403-00011", "HBSA", "Negative", 12345);
        auto s = open();
        selectEntry(child<QComboBox>(s.get(), "cmbConsultant"), 12345);
        // Ticking the box enables the list; the selection made next would otherwise not count as a
        // filter.
        click(s.get(), "chkTest");
        QListWidget *tests = child<QListWidget>(s.get(), "lstTests");
        QVERIFY(tests->isEnabled());
        selectItems(tests, {QStringLiteral("HBSAG1")});
        QCOMPARE(tests->selectedItems().first()->text(), QStringLiteral("HBSAG1   (Hepatitis B)"));
        click(s.get(), "cmdPNReport");
        const report::Document &doc = previewOf(QStringLiteral("rptPNRep"));
        QCOMPARE(doc.texts("Text1"), QStringList{"HBSAG1"});
        QCOMPARE(doc.texts("Text3") + doc.texts("Text4"), (QStringList{"1", "0"}));
        QCOMPARE(doc.texts("lblFilter"), QStringList{"From : 01-Mar-2024 To : 05-Mar-2024,   Consultant : Dr Five"});
    }

    void twoWorkstationsKeepTheirRuns() {
        labreportdata::consultant(7, "Dr Nadia");
        labreportdata::test("SUG", "Blood sugar");
        labreportdata::test("HB", "Hepatitis");
        labreportdata::visit(QStringLiteral("202403-00011"), "Saima", "Female", 7);
        labreportdata::order(1, "202403-00011", "SUG", "Positive", 7);
        labreportdata::order(2, "202403-00011", "HB", "Negative", 7);
        const laboratory::LabReportStore store;
        // The first two parts of the filter are left open and only the test is given, so each
        // desk's run yields one row that the other's cannot.
        store.fillPositiveNegative({std::nullopt, std::nullopt, {QStringLiteral("SUG")}}, QStringLiteral("DESK-A"));
        store.fillPositiveNegative({std::nullopt, std::nullopt, {QStringLiteral("HB")}}, QStringLiteral("DESK-B"));
        // Read after both runs: the second one must clear no rows but its own before it writes.
        QCOMPARE(flagsOf(QStringLiteral("DESK-A")), QStringList{"SUG:1/0"});
        QCOMPARE(flagsOf(QStringLiteral("DESK-B")), QStringList{"HB:0/1"});
    }

    // --- Account summary ------------------------------------------------------------------

    void theAccountSummaryGroupsEveryLineOnce() {
        admittedLedger();
        auto s = open();
        frame::FlexGrid *patients = child<frame::FlexGrid>(s.get(), "MSFPatients");
        QCOMPARE(child<QDateEdit>(s.get(), "DTPAccFrom")->date(), QDate(2024, 2, 27));
        QCOMPARE(gridRows(patients).size(), 1);  // admitted on 1 March; the other on 20 February
        // Switching to discharge refills the list by another date. The patient admitted on 20
        // February was outside the period before and now appears, as he left on 4 March.
        click(s.get(), "optDischarge");
        QCOMPARE(patients->TextMatrix(1, 1), Admitted2);
        QCOMPARE(patients->TextMatrix(1, 9), QStringLiteral("Discharged"));
        click(s.get(), "optAdmission");
        QCOMPARE(patients->TextMatrix(1, 1), Admitted1);
        QCOMPARE(patients->TextMatrix(1, 9), QStringLiteral("Admitted"));
        // The report is made for the current row of the list, so the row has to be set after the
        // last change of option refilled it.
        patients->setRow(1);
        click(s.get(), "cmdAccReport");
        const report::Document &doc = previewOf(QStringLiteral("rptAdmPatAcc2"));
        QCOMPARE(doc.texts("txtGName"), (QStringList{"ABC", "Room Charges", "Advance", "Nursing", "ABC", "Laboratory Charges",
                                                      "Laboratory Charges", "Special Diagnostics"}));
        // Net amounts in the order of the names above: rooms 1800 + 1500 = 3,300 and nursing 500 +
        // 300 = 800. Together the eight groups make 7,050, the net total of the ledger.
        QCOMPARE(doc.texts("Function3"), (QStringList{"100.00", "3,300.00", "1,000.00", "800.00", "50.00", "400.00", "500.00", "900.00"}));
        // Ten printed details for ten ledger lines, so no line is lost or listed under two groups.
        QCOMPARE(doc.texts("txtDetails").size(), 10);
        // The sum is taken from the ledger itself, with an expression suited to the database in
        // use, to show that the report's total agrees with the account and not just with its own
        // groups.
        db::Result ledger = conn().query("select " + db::dialect::moneySum(conn().backend(), "AmountIn") + " from PAccount where PRNO = ?", {Admitted1});
        QVERIFY(ledger.next());
        QCOMPARE(doc.texts("Function6"), QStringList{QStringLiteral("7,050.00")});
        QCOMPARE(db::Money::fromVariant(ledger.value(0)).toString(), QStringLiteral("7050.00"));
        // The total before discounts: 300 more than the net, from 200 off the ward and 100 off the
        // X-ray.
        QCOMPARE(doc.texts("Function4"), QStringList{"7,350.00"});
        QCOMPARE(doc.texts("lblPRNO"), QStringList{"PRNO : " + Admitted1});
        QCOMPARE(doc.texts("lblPName"), QStringList{"P.Name : Saima Bano"});
        QCOMPARE(doc.texts("lblRepDate"), QStringList{"Rep.Date : 05-Mar-2024"});

        db::Result rooms = conn().query("select Details, RoomID, GCode from TempAAAA where Loc = 5 and UID = 3 and CompN = 'DESK-A' order by Details");
        QStringList roomIds;
        while (rooms.next()) roomIds << rooms.value(0).toString() + u'=' + rooms.value(1).toString() + u'/' + rooms.value(2).toString();
        // The room number is the first run of digits in the line's text, so "12 - General Ward"
        // gives 12 and "Bed 7A Private" gives 7. Both share one group code, which is why they
        // print under a single heading.
        QCOMPARE(roomIds, (QStringList{"12 - General Ward=12/1005", "Bed 7A Private=7/1005"}));
    }

    void oneUsersRunsOnTwoDesksStayApart() {
        admittedLedger();
        const laboratory::LabReportStore store;
        store.accountSummary(Admitted1, {3, QStringLiteral("DESK-A")}, frame::readGrouped);
        // The same user number on another desk, so only the workstation name can keep the two runs
        // apart. The second run must neither remove nor read the first one's rows.
        const report::Data other = store.accountSummary(Admitted2, {3, QStringLiteral("DESK-B")}, frame::readGrouped);
        QCOMPARE(other.child->table.rowCount(), 1);
        db::Result a = conn().query("select distinct PRNO from TempAAAA where UID = 3 and CompN = 'DESK-A'");
        QStringList prNumbers;
        while (a.next()) prNumbers << a.value(0).toString();
        QCOMPARE(prNumbers, QStringList{Admitted1});
        // A workstation without a name still reads back the rows it wrote.
        QCOMPARE(store.accountSummary(Admitted2, {3, QString()}, frame::readGrouped).child->table.rowCount(), 1);
    }

    // --- A day's out-patient charges ------------------------------------------------------

    void theDayGridByHead_data() {
        QTest::addColumn<int>("head");
        QTest::addColumn<QVariantList>("items");
        QTest::addColumn<QStringList>("rows");
        // Columns are the part of the PR number after the hyphen, patient, consultant, amount,
        // discount and net. For 00011 the amount is 100 + 200 = 300, less 10 is 290; the 200 of
        // the day before is not in it.
        QTest::newRow("laboratory") << 120 << QVariantList{} << QStringList{"00011|Saima|Dr Nadia|300|10|290", "00012|Umar|Dr Nadia|150|0|150"};
        QTest::newRow("x-ray") << 123 << QVariantList{} << QStringList{"00012|Umar|Dr Nadia|500|0|500"};
        // Head 0 stands for the extra items, which are picked from the list. The 700 for Echo was
        // not picked, so 00012 shows 300.
        QTest::newRow("two extra items") << 0 << QVariantList{"Ultrasound", "ECG"}
                                         << QStringList{"00011|Saima|Dr Nadia|900|0|900", "00012|Umar|Dr Nadia|300|0|300"};
    }
    void theDayGridByHead() {
        QFETCH(int, head);
        QFETCH(QVariantList, items);
        QFETCH(QStringList, rows);
        labreportdata::consultant(7, "Dr Nadia");
        labreportdata::visit(QStringLiteral("202403-00011"), "Saima", "Female", 7);
        labreportdata::visit(QStringLiteral("202403-00012"), "Umar", "Male", 7);
        conn().execute("insert into SubAccounts (AccTID, SNO, ExpName) values (124, 1, 'Ultrasound'), (124, 2, 'ECG'), (124, 3, 'Echo'), "
                       "(124, 4, 'Nil')");
        const QDate day(2024, 3, 4);
        labreportdata::ledger("202403-00011", {3, "SUG", "Sugar", "100", "10", "90", 120, day});
        labreportdata::ledger("202403-00011", {3, "CBC", "Blood count", "200", "0", "200", 120, day});
        labreportdata::ledger("202403-00011", {3, "CBC", "Blood count", "200", "0", "200", 120, day.addDays(-1)});
        // A different kind of line from the laboratory tests above but under the same head, 120.
        // It belongs in the laboratory rows, because the grid goes by head.
        labreportdata::ledger("202403-00012", {17, "", "Dressing", "150", "0", "150", 120, day});
        labreportdata::ledger("202403-00012", {7, "", "Chest", "500", "0", "500", 123, day});
        labreportdata::ledger("202403-00011", {7, "1", "Ultrasound", "900", "0", "900", 124, day});
        labreportdata::ledger("202403-00012", {7, "2", "ECG", "300", "0", "300", 124, day});
        labreportdata::ledger("202403-00012", {7, "3", "Echo", "700", "0", "700", 124, day});
        auto s = open();
        QComboBox *heads = child<QComboBox>(s.get(), "cmbHead");
        QListWidget *extras = child<QListWidget>(s.get(), "lstItems");
        frame::FlexGrid *dayGrid = child<frame::FlexGrid>(s.get(), "MSFDay");
        QCOMPARE(heads->currentText(), QStringLiteral("120      Lab Tests"));
        QCOMPARE(extras->count(), 4);  // the three items and "Lab Tests"; "Nil" is left out
        // The day is set before the head is chosen, so the grid filled by that choice is already
        // the one for 4 March.
        child<QDateEdit>(s.get(), "DTPDay")->setDate(day);
        selectEntry(heads, head);
        // Only the extra head needs the Show button, since its items have to be picked first. With
        // the other heads the grid fills as soon as the head is chosen, and the list and the
        // button stay hidden.
        if (head == 0) {
            QVERIFY(!extras->isHidden());
            selectItems(extras, items);
            click(s.get(), "cmdShow");
        } else {
            QVERIFY(extras->isHidden() && child<QPushButton>(s.get(), "cmdShow")->isHidden());
        }
        QCOMPARE(gridRows(dayGrid), rows);
        QCOMPARE(dayGrid->TextMatrix(0, 2), QStringLiteral("Patent Name"));
    }

    void extraWithoutItemsAndWithoutPriceList() {
        labreportdata::consultant(7, "Dr Nadia");
        // Without laboratory or X-ray charges in place, one extra item is what the screen has to
        // offer, so the head box holds a single entry and that entry is already chosen.
        conn().execute("insert into SubAccounts (AccTID, SNO, ExpName) values (124, 2, 'ECG')");
        auto s = open();
        QComboBox *heads = child<QComboBox>(s.get(), "cmbHead");
        QCOMPARE(heads->count(), 1);
        QCOMPARE(heads->currentText(), QStringLiteral("0      Extra"));
        click(s.get(), "cmdShow");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("No item selected. Please select an item and then try."));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("No Item"));
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Warning);
        // Two rows, the heading and one below it: the refused request did not fill the grid.
        QCOMPARE(child<frame::FlexGrid>(s.get(), "MSFDay")->Rows(), 2);
    }

    void theDayReportPrintsItsTotals() {
        labreportdata::consultant(7, "Dr Nadia");
        labreportdata::visit(QStringLiteral("202403-00011"), "Saima", "Female", 7);
        labreportdata::visit(QStringLiteral("202403-00012"), "Umar", "Male", 7);
        conn().execute("insert into SubAccounts (AccTID, SNO, ExpName) values (124, 1, 'Ultrasound')");
        // With the next line this gives amounts of 1100 + 2500 = 3,600 and nets of 1000 + 2500 =
        // 3,500, the two totals looked for in the PDF.
        labreportdata::ledger("202403-00011", {3, "SUG", "Sugar", "1100", "100", "1000", 120, QDate(2024, 3, 5)});
        labreportdata::ledger("202403-00012", {3, "SUG", "Sugar", "2500", "0", "2500", 120, QDate(2024, 3, 5)});
        auto s = open();
        click(s.get(), "cmdOPDReport");
        const report::Document &doc = previewOf(QStringLiteral("rptOPDPatAcc"));
        QCOMPARE(doc.texts("Text1"), (QStringList{"1", "2"}));
        const QString pdf = ws->folder() + QStringLiteral("opd.pdf");
        report::writePdf(doc, pdf);
        // The text is read back from the written file, so the check covers the painting of the
        // page and not just the document in memory.
        const QString text = testsupport::pdfText(pdf);
        for (const char *expected : {"OPD PATIENT ACCOUNT", "Date : 05-Mar-2024", "Head : 120", "Lab Tests", "Patient Name", "Net Amount",
                                     "00012", "2,500", "Total :", "3,600", "3,500"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);

        click(s.get(), "cmdExport");
        // The export goes to its own folder below the workstation's. Exactly one workbook is
        // expected, and the progress bar must be hidden again once it is written.
        const QStringList exported = QDir(ws->folder() + frame::ExportFolder).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
        QCOMPARE(exported.size(), 1);
        QVERIFY(!child<QProgressBar>(s.get(), "PB")->isVisible());
    }

    void theAccountButtonsFollowTheirRight() {
        // With the laboratory right alone the result report stays available, while the account
        // report, the out-patient report and the export are disabled.
        auto s = open({Right::LaboratoryReport});
        QVERIFY(child<QPushButton>(s.get(), "cmdPNReport")->isEnabled());
        for (const char *b : {"cmdAccReport", "cmdOPDReport", "cmdExport"}) QVERIFY2(!child<QPushButton>(s.get(), b)->isEnabled(), b);
    }
};

QTEST_MAIN(TestFrmLabReport)
#include "tst_frmLabReport.moc"
