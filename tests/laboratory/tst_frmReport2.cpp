// The laboratory's test summary and chart reports driven by control name: the tests chart for
// men and women under the criteria (no empty category, its colours, rows and columns swapped),
// the summary's whole shares with the chart as its picture, "Patient + Test" with its cut and its
// refusal, the month and year charts, the menu entry, and one report read back from its PDF.
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "laboratory/screens/frmReport2.h"
#include "laboratory/screens/testchart.h"
#include "labreportdata.h"
#include "labscreen.h"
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
using testsupport::child;
using testsupport::click;

namespace {

using laboratory::TestChart;

// The chart whose view carries that name.
TestChart *chartOf(QWidget *screen, const char *name) {
    // The name belongs to the view inside the chart, so the chart itself is one parent up. A
    // missing view, or a parent of another type, gives a null pointer, and the callers use the
    // result unchecked.
    QWidget *view = testsupport::child<QWidget>(screen, QLatin1String(name));
    return view ? qobject_cast<TestChart *>(view->parentWidget()) : nullptr;
}

// "name:figure/figure" per category, as the chart holds it.
QStringList chartRows(const laboratory::TestChart *chart) {
    // Figures follow the series order and rows the category order, so with Male and Female as
    // series "Blood sugar:1/7" reads one man and seven women. A chart without categories gives an
    // empty list, which is how the tests recognise an empty chart.
    QStringList rows;
    const QStringList categories = chart->categories();
    for (int i = 0; i < categories.size(); ++i) {
        QStringList figures;
        for (int s = 0; s < chart->seriesNames().size(); ++s) figures << QString::number(chart->values(s).value(i));
        rows << categories[i] + u':' + figures.join(u'/');
    }
    return rows;
}

// The match is exact, with no tolerance, so it needs at least one pixel of the pure colour.
// Converting to RGB32 first makes each pixel opaque, since QColor equality also compares alpha. A
// null image has no rows and gives false.
bool hasColour(const QImage &image, const QColor &colour) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixelColor(x, y) == colour) return true;
    return false;
}

// Sugar for one man and seven women, the blood count for two men and a woman, all in March
// under Dr Nadia; one visit per order.
void testsOfMarch() {
    labreportdata::consultant(7, "Dr Nadia");
    labreportdata::consultant(12345, "Dr Zaid");
    labreportdata::test("SUG", "Blood sugar");
    labreportdata::test("CBC", "Blood count", "A");
    // One counter serves as order number, visit number and patient name, so a test can name an
    // order by its place here: 1 is the man's sugar, 2 to 8 the women's, 9 to 11 the blood counts.
    int n = 0;
    auto orderFor = [&](const QString &code, const QString &gender, int admitted = 0, int eid = 7) {
        ++n;
        // Padded to five digits with zeros, so the first visit is 202403-00001 and the last
        // 202403-00011.
        const QString prNo = QStringLiteral("202403-%1").arg(n, 5, 10, QLatin1Char('0'));
        labreportdata::visit(prNo, QStringLiteral("Patient %1").arg(n), gender, eid, admitted);
        labreportdata::order(n, prNo, code, QString(), eid);
    };
    orderFor("SUG", "Male");
    for (int i = 0; i < 7; ++i) orderFor("SUG", "Female");
    // The third argument is the visit's state: 0 is found under out-patients, 1 under admitted and
    // 2 under discharged. Orders 9 and 11 are therefore the admitted ones and order 10 the sole
    // discharged one.
    orderFor("CBC", "Male", 1);
    orderFor("CBC", "Male", 2);
    orderFor("CBC", "Female", 1);
}

}  // namespace

// Each test seeds its rows first and then opens the screen, because the combo boxes are read
// straight after opening. The screen is a local of the test, so it is destroyed before cleanup()
// takes the workstation away.
class TestFrmReport2 : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;

    // Needs the workstation that init() builds. The caller owns the screen and must keep the
    // pointer for as long as it uses any child widget or chart taken from it.
    std::unique_ptr<laboratory::frmReport2> open() {
        return labfixture::openReport<laboratory::frmReport2>(*ws, {Right::LaboratoryReport});
    }

private slots:
    // Qt Test runs this before every test function and again before every data row, so no rows or
    // screen settings carry over from one to the next.
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
    }
    void cleanup() {
        // Previews are found by name, and these are the four names the tests open. The loop goes
        // through all of them whichever test ran, and it also runs after a failed one.
        for (const char *name : {"rptTestDetails", "rptTestSummary", "rptSaleMod", "rptTestDetails2"}) report::hidePreview(QString::fromLatin1(name));
        ws.reset();
    }

    void theMenuEntryOpensIt() {
        // This test signs in and goes through the command instead of open(), so the screen has to
        // turn up as a child of the main window. If it does not, the last message shown becomes
        // the failure text.
        labfixture::signInReportUser(*ws, {Right::LaboratoryReport});
        frame::runCommand(QStringLiteral("mnuChartBased"));
        auto *s = qobject_cast<laboratory::frmReport2 *>(ws->main()->childScreen(QStringLiteral("frmReport2")));
        QVERIFY2(s, qPrintable(ws->ui.lastMessage()));
        QCOMPARE(s->windowTitle(), QStringLiteral("Reports"));
        QCOMPARE(s->findChild<QLabel *>(QStringLiteral("LbSec"))->text(), QStringLiteral("GENERAL REPORTS"));
        QStringList tabs;
        QTabWidget *sst = child<QTabWidget>(s, "SST");
        for (int i = 0; i < sst->count(); ++i) tabs << sst->tabText(i);
        QCOMPARE(tabs, (QStringList{"Lab Test Reports", "Special Diagnostics", "Test Chart", "Patient Chart", "Consultant Revenue"}));
    }

    void theTestsChartForMenAndWomen() {
        testsOfMarch();
        auto s = open();
        // These defaults matter to the later tests: with nothing clicked, a report is already
        // narrowed to the chosen consultant and the period, but not to any test.
        QVERIFY(child<QRadioButton>(s.get(), "optAll")->isChecked() && child<QCheckBox>(s.get(), "chkConsultant")->isChecked() &&
                child<QCheckBox>(s.get(), "chkDate")->isChecked() && !child<QCheckBox>(s.get(), "chkTests")->isChecked());
        QCOMPARE(child<QComboBox>(s.get(), "cmbConsultant")->currentText(), QStringLiteral("7      Dr Nadia"));
        click(s.get(), "cmdShowChart");
        TestChart *chart = chartOf(s.get(), "chtTests");
        // Sugar was seeded first, yet Blood count leads, so the categories do not follow the order
        // of entry.
        QCOMPARE(chartRows(chart), (QStringList{"Blood count:2/1", "Blood sugar:1/7"}));
        QCOMPARE(chart->seriesNames(), (QStringList{"Male", "Female"}));
        QCOMPARE(chart->seriesColour(0), QColor(0, 0, 0));
        QCOMPARE(chart->seriesColour(1), QColor(255, 0, 0));
        click(s.get(), "chtTestsSwap");
        // Swapping transposes the figures: "Male:2/1" is now two blood counts and one sugar, where
        // the first figure pair used to be men and women of one test. The second click must bring
        // the original series back.
        QCOMPARE(chartRows(chart), (QStringList{"Male:2/1", "Female:1/7"}));
        QCOMPARE(chart->seriesNames(), (QStringList{"Blood count", "Blood sugar"}));
        click(s.get(), "chtTestsSwap");
        QCOMPARE(chart->seriesNames(), (QStringList{"Male", "Female"}));
        // A date changed redraws it: the orders of 2 March fall out.
        child<QDateEdit>(s.get(), "DTPFrom")->setDate(QDate(2024, 3, 3));
        // The show button is not pressed again; the date change alone has to empty the chart, and
        // the pointer taken earlier still serves.
        QCOMPARE(chartRows(chart), QStringList{});
    }

    // A consultant of -1 means the consultant criterion is switched off. An empty test leaves the
    // tests criterion alone, while "-" switches it on but matches no code, so nothing in the list
    // is selected.
    void theCriteriaNarrowTheChart_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("consultant");
        QTest::addColumn<QString>("test");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("out-patients") << "optOPD" << 7 << "" << QStringList{"Blood sugar:1/7"};
        QTest::newRow("admitted") << "optAdmitted" << 7 << "" << QStringList{"Blood count:1/1"};
        QTest::newRow("discharged") << "optDischarged" << 7 << "" << QStringList{"Blood count:1/0"};
        // Consultant 2345 is seeded beside 12345, so an id that lost its first digit would show
        // "HBs short:0/1" instead.
        QTest::newRow("a five-digit consultant") << "optAll" << 12345 << "" << QStringList{"Hepatitis B:1/0"};
        // HBSA is seeded beside HBSAG1 for the same reason: a code cut to four characters would
        // pick the other test.
        QTest::newRow("a six-character code") << "optAll" << -1 << "HBSAG1" << QStringList{"Hepatitis B:1/0"};
        // With the criterion on and nothing selected, the chart is not narrowed by test, and all
        // four tests appear.
        QTest::newRow("no test picked") << "optAll" << -1 << "-" << QStringList{"Blood count:2/1", "Blood sugar:1/7", "HBs short:0/1", "Hepatitis B:1/0"};
    }
    void theCriteriaNarrowTheChart() {
        QFETCH(QString, option);
        QFETCH(int, consultant);
        QFETCH(QString, test);
        QFETCH(QStringList, rows);
        testsOfMarch();
        labreportdata::consultant(2345, "Dr Four");
        labreportdata::test("HBSA", "HBs short");
        labreportdata::test("HBSAG1", "Hepatitis B");
        // Numbers 101 and 102 stay clear of the 1 to 11 already used by testsOfMarch().
        labreportdata::visit(QStringLiteral("202403-00101"), "Bilal", "Male", 12345);
        labreportdata::order(101, "202403-00101", "HBSAG1", "", 12345);
        labreportdata::visit(QStringLiteral("202403-00102"), "Hina", "Female", 2345);
        labreportdata::order(102, "202403-00102", "HBSA", "", 2345);
        auto s = open();
        click(s.get(), option);
        // The box starts ticked, so one click clears it.
        if (consultant < 0) click(s.get(), "chkConsultant");
        else {
            QComboBox *consultants = child<QComboBox>(s.get(), "cmbConsultant");
            // The lookup goes by the id stored with the item, not by its text. An id that is not
            // in the list would give index -1 and leave no consultant chosen.
            consultants->setCurrentIndex(consultants->findData(consultant));
        }
        if (!test.isEmpty()) {
            click(s.get(), "chkTests");
            // "Patient + Test" is not offered while the tests criterion is on.
            QVERIFY(!child<QPushButton>(s.get(), "cmdPatientTest")->isEnabled());
            QListWidget *tests = child<QListWidget>(s.get(), "lstTests");
            // Every item is set one way or the other, so a selection already there cannot survive.
            for (int i = 0; i < tests->count(); ++i) tests->item(i)->setSelected(tests->item(i)->data(Qt::UserRole) == test);
        }
        click(s.get(), "cmdShowChart");
        QCOMPARE(chartRows(chartOf(s.get(), "chtTests")), rows);
    }

    void theSummaryCarriesSharesAndTheChart() {
        testsOfMarch();
        auto s = open();
        click(s.get(), "cmdSummary");
        const report::Document &doc = previewOf(QStringLiteral("rptTestSummary"));
        QCOMPARE(doc.texts("Text1"), (QStringList{"CBC", "SUG"}));
        QCOMPARE(doc.texts("Text8"), (QStringList{"1", "2"}));
        // Two of three and one of eight: whole shares, halves away from zero.
        QCOMPARE(doc.texts("Text6"), (QStringList{"67%", "13%"}));
        // Seven of eight is 87.5 and becomes 88, so the sugar line adds up to 101%. Each share is
        // rounded by itself; rounding halves to even would have printed 12% for the men.
        QCOMPARE(doc.texts("Text7"), (QStringList{"33%", "88%"}));
        // The three totals are joined into one comparison: 3 and 8 make the 11 orders seeded.
        QCOMPARE(doc.texts("Function1") + doc.texts("Function2") + doc.texts("Function3"), (QStringList{"3", "8", "11"}));
        QCOMPARE(doc.texts("lblCaption1"), QStringList{" Doctor Name: (7      Dr Nadia) (All)"});
        // No date was set, so this is the period the screen opens with; the seeded orders fall
        // inside it.
        QCOMPARE(doc.texts("lblCaption2"), QStringList{" From: 01-Mar-2024  To: 05-Mar-2024 "});
        const QList<const report::Primitive *> picture = doc.items(QStringLiteral("Image2"));
        QCOMPARE(picture.size(), 1);
        QCOMPARE(picture.first()->section, QStringLiteral("Section5"));
        // The picture is the chart: the women's bars are red.
        QVERIFY(hasColour(picture.first()->image, QColor(255, 0, 0)));

        click(s.get(), "cmdSelected");
        const report::Document &selected = previewOf(QStringLiteral("rptSaleMod"));
        // Text3 holds the men, 2 and 1, and Text4 the women, 1 and 7, each in the order blood
        // count, sugar.
        QCOMPARE(selected.texts("Text3") + selected.texts("Text4"), (QStringList{"2", "1", "1", "7"}));
        QCOMPARE(selected.items(QStringLiteral("Image2")).size(), 1);
    }

    void patientAndTestCutsLongLists() {
        labreportdata::consultant(7, "Dr Nadia");
        labreportdata::test("SUG", "Blood sugar");
        labreportdata::visit(QStringLiteral("202403-00001"), "Saima", "Female", 7);
        labreportdata::visit(QStringLiteral("202403-00002"), "Umar", "Male", 7);
        // The day runs from 1 to 4 March, inside the default period. Ninety names of 11 characters
        // with 89 commas come to 1079 characters, which is meant to overrun the limit.
        for (int n = 1; n <= 90; ++n) labreportdata::order(n, "202403-00001", "SUG", "", 7, QDate(2024, 3, 1 + n % 4));
        labreportdata::order(200, "202403-00002", "SUG", "", 7);
        auto s = open();
        click(s.get(), "cmdPatientTest");
        const report::Document &doc = previewOf(QStringLiteral("rptTestDetails2"));
        QCOMPARE(doc.texts("Text1"), (QStringList{"202403-00001", "202403-00002"}));
        // The stored rows are read directly, one per visit, to check the list's exact length. The
        // second visit has a single order and must keep its name whole, with no comma after it.
        db::Result r = conn().query("select A1, Des from General where UID = 3 and Typ = '3092' order by A1");
        QVERIFY(r.next());
        QCOMPARE(r.value(1).toString().size(), laboratory::TestListLimit);
        QVERIFY(r.value(1).toString().startsWith(QStringLiteral("Blood sugar,Blood sugar,")));
        QVERIFY(r.next());
        QCOMPARE(r.value(1).toString(), QStringLiteral("Blood sugar"));

        // Nothing in the period: refused, and the earlier rows stay.
        child<QDateEdit>(s.get(), "DTPFrom")->setDate(QDate(2024, 1, 1));
        child<QDateEdit>(s.get(), "DTPTo")->setDate(QDate(2024, 1, 31));
        click(s.get(), "cmdPatientTest");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("No Record to display."));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("No Record"));
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
    }

    void theDetailedReportPrints() {
        testsOfMarch();
        auto s = open();
        click(s.get(), "optAdmitted");
        click(s.get(), "cmdDetailed");
        const report::Document &doc = previewOf(QStringLiteral("rptTestDetails"));
        // The lab numbers are the order numbers, so 9 and 11 are the two admitted blood counts,
        // while the serial numbers below still run 1, 2.
        QCOMPARE(doc.texts("Text7"), (QStringList{"9", "11"}));
        QCOMPARE(doc.texts("Text1"), (QStringList{"1", "2"}));  // S.No of the tests printed
        QCOMPARE(doc.texts("Function1"), QStringList{"2"});
        const QString pdf = ws->folder() + QStringLiteral("details.pdf");
        report::writePdf(doc, pdf);
        const QString text = testsupport::pdfText(pdf);
        // The doctor's caption is looked for in two pieces, so the gap between id and name need
        // not come out of the PDF exactly as printed.
        for (const char *expected : {"TEST DETAIL REPORT", "Doctor Name: (7", "Dr Nadia)", "(Admiited)", "Lab No", "Blood count", "TOTAL:"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
    }

    void theMonthAndYearCharts() {
        labreportdata::consultant(7, "Dr Nadia");
        labreportdata::consultant(8, "Dr Omar");
        labreportdata::test("SUG", "Blood sugar");
        labreportdata::test("CBC", "Blood count", "A");
        labreportdata::visit(QStringLiteral("202312-00001"), "Saima", "Female", 7, 0, QDate(2023, 12, 30));
        labreportdata::visit(QStringLiteral("202402-00002"), "Umar", "Male", 7, 0, QDate(2024, 2, 2));
        labreportdata::visit(QStringLiteral("202402-00003"), "Hina", "Female", 8, 0, QDate(2024, 2, 3));
        labreportdata::order(1, "202312-00001", "SUG", "", 7, QDate(2023, 12, 30));
        labreportdata::order(2, "202402-00002", "SUG", "", 7, QDate(2024, 2, 2));
        labreportdata::order(3, "202402-00003", "CBC", "", 8, QDate(2024, 2, 3));
        // Hina's visit carries two orders, so February has three orders but only two visits; the
        // tests chart and the patients chart must therefore differ.
        labreportdata::order(4, "202402-00003", "SUG", "", 8, QDate(2024, 2, 3));
        using labreportdata::Line;
        labreportdata::ledger("202402-00002", Line{7, "1", "Ultrasound", "900", "0", "900", 124, QDate(2024, 2, 2)});
        labreportdata::ledger("202402-00003", Line{19, "X-Ray", "Chest", "500", "0", "500", 124, QDate(2024, 2, 3)});
        labreportdata::ledger("202402-00003", Line{7, "1", "Ultrasound", "900", "0", "900", 124, QDate(2024, 2, 3)});
        for (const auto &[prNo, eid, net, day] : {std::tuple{"202312-00001", 7, "500", QDate(2023, 12, 30)},
                                                  std::tuple{"202402-00002", 7, "450.50", QDate(2024, 2, 2)},
                                                  std::tuple{"202402-00003", 8, "700", QDate(2024, 2, 3)}}) {
            conn().execute("insert into PAccount (PRNO, LOC, EID, Details, dat, Amount, AmountIn) values (?, 4, ?, 'Doctor Fee', ?, ?, ?)",
                           {prNo, eid, day, QString::fromLatin1(net).toDouble(), QString::fromLatin1(net).toDouble()});
        }
        auto s = open();
        QStringList months;
        QComboBox *testMonth = child<QComboBox>(s.get(), "cmbTestMonth");
        for (int i = 0; i < testMonth->count(); ++i) months << testMonth->itemText(i);
        // January has no data and is not listed. The box opens on its first month, so the December
        // figure is checked before any selection.
        QCOMPARE(months, (QStringList{"2023-12", "2024-02"}));
        TestChart *tests = chartOf(s.get(), "chtTest");
        QCOMPARE(chartRows(tests), QStringList{"Blood sugar:1"});
        QCOMPARE(tests->seriesColour(0), QColor(0, 0, 255));
        testMonth->setCurrentIndex(1);
        QCOMPARE(chartRows(tests), (QStringList{"Blood count:1", "Blood sugar:2"}));

        TestChart *special = chartOf(s.get(), "chtSpl");
        QCOMPARE(child<QComboBox>(s.get(), "cmbSplMonth")->currentText(), QStringLiteral("2024-02"));
        // The ledger lines are all from February, so this chart needs no month picked: one Chest
        // line and two Ultrasound lines, counted across both visits.
        QCOMPARE(chartRows(special), (QStringList{"Chest:1", "Ultrasound:2"}));
        QCOMPARE(special->seriesColour(0), QColor(205, 145, 251));

        QComboBox *year = child<QComboBox>(s.get(), "cmbYear");
        TestChart *patients = chartOf(s.get(), "chtPatients");
        QCOMPARE(year->itemText(0), QStringLiteral("2023"));
        year->setCurrentIndex(1);
        QCOMPARE(chartRows(patients), QStringList{"2024-02:2"});
        // Row 1 is the first row below the heading, and its figure must agree with the chart's.
        QCOMPARE(child<frame::FlexGrid>(s.get(), "MSFPatients")->TextMatrix(1, 2), QStringLiteral("2"));
        QCOMPARE(patients->seriesColour(0), QColor(153, 31, 121));

        TestChart *revenue = chartOf(s.get(), "chtConsult");
        child<QComboBox>(s.get(), "cmbConsMonth")->setCurrentIndex(1);
        // December's 500 for Dr Nadia stays out, and 450.50 is shown without its trailing zero.
        QCOMPARE(chartRows(revenue), (QStringList{"Dr Nadia:450.5", "Dr Omar:700"}));
        // One heading row and one row for each of the two consultants.
        QCOMPARE(child<frame::FlexGrid>(s.get(), "MSFConsult")->Rows(), 3);
        QCOMPARE(revenue->seriesColour(0), QColor(132, 195, 28));
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestFrmReport2)
#include "tst_frmReport2.moc"
