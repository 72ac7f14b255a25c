// The result cards as the report desk prints them, read on the rendered document: which lines
// reach each card, its header, the print counter, the letterhead and logos by the option and
// the workstation's files, the donor label, the print date; one card read back from PDF.
#include <QTest>

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frame/core/session.h"
#include "frame/widgets/flexgrid.h"
#include "laboratory/labordersfixture.h"
#include "laboratory/screens/frmTestRep.h"
#include "platform/report/painter.h"
#include "platform/report/preview.h"
#include "platform/ui/clock.h"
#include "support/pdftext.h"
#include "support/printedtexts.h"
#include "support/previews.h"
#include "support/salescreen.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/visitheader.h"
#include "support/workstation.h"

using frame::Right;
using labfixture::conn;
using testsupport::child;
using testsupport::click;
using testsupport::joined;

namespace {

// Names under which the four card documents are previewed. print() hides each of them and then
// looks for the one that came up, so a layout missing here would never be found.
const QStringList CardLayouts{"rptSingle", "rptMulti", "rptTestM", "rptTestMLR"};

// Works whether or not the option's row exists: the update reports how many rows it changed, and
// only when that is 0 is row 7 inserted.
void setLetterheadOption(const QVariant &value) {
    if (conn().execute("update DefOptions set Valu2 = ? where SNO = 7", {value}) == 0)
        conn().execute("insert into DefOptions (SNO, Valu2) values (7, ?)", {value});
}

// "clinic", "standard" or "none": the picture the card's Image1 printed.
QString logoOn(const report::Document &doc) {
    // The picture is known by its width alone. The tests write the clinic's file 16 pixels wide
    // and the standard one 8, so a width other than 16 reads as "standard"; an Image1 without a
    // picture is passed over.
    for (const report::Primitive *p : doc.items(QStringLiteral("Image1"))) {
        if (p->image.isNull()) continue;
        return p->image.width() == 16 ? QStringLiteral("clinic") : QStringLiteral("standard");
    }
    return QStringLiteral("none");
}

// Writes a square one-coloured JPG, making its folder first. The side is what logoOn() tells the
// pictures apart by. A failed QVERIFY here leaves only this helper: the failure is recorded, but
// the calling test goes on.
void savePicture(const QString &file, int side, Qt::GlobalColor colour) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(colour);
    QVERIFY(picture.save(file, "JPG"));
}

}  // namespace

// Each test drives one report desk through load() and print() and then reads the document left in
// the preview. What the desk is to find, such as options, pictures and results, is set up before
// the load that should see it.
class TestResultCards : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;
    // Empty until a test first calls desk(), so a test can change the session's settings and the
    // database before the form is built.
    std::unique_ptr<laboratory::frmTestRep> m_desk;

    // Builds the form at the first call and gives the same one afterwards. The rights and the
    // user's name are put into the session before the form is constructed and shown; "amina" is
    // the name the cards are then expected to carry.
    QWidget *desk() {
        if (!m_desk) {
            m_ws->actAs(7, {Right::LaboratoryReport, Right::LaboratoryTestReport});
            frame::session().userName = QStringLiteral("amina");
            m_desk = std::make_unique<laboratory::frmTestRep>();
            m_desk->show();
        }
        return m_desk.get();
    }

    // Types the order's number with Enter as a user would. Option2 is clicked only after that, to
    // narrow the list to new tests; with newOnly false nothing is clicked, so an earlier choice on
    // the same form is not undone here.
    void load(int labNo, bool newOnly = false) {
        salescreen::typeEnter(desk(), "Text1", QString::number(labNo));
        if (newOnly) click(desk(), "Option2");
    }

    // Selects the test in the grid and presses "Report"; gives the card shown.
    const report::Document *print(const QString &code) {
        // Column 3 holds the test's code, and the search begins below row 0. Were a code listed
        // twice, the last of its rows would be selected.
        auto *grid = child<frame::FlexGrid>(desk(), "MSF1");
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 3) == code) grid->setRow(r);
        // When no row matched, the grid still stands on its earlier row, and "Report" would print
        // another test's card. Null is given instead, before anything is pressed or counted.
        if (grid->TextMatrix(grid->Row(), 3) != code) return nullptr;
        // A card left from an earlier print would otherwise be taken for this one's. With the four
        // hidden first, a document found after the click was shown by it.
        for (const QString &layout : CardLayouts) report::hidePreview(layout);
        click(desk(), "cmdReport");
        for (const QString &layout : CardLayouts)
            if (const report::Document *card = testsupport::previewed(layout)) return card;
        return nullptr;
    }

private slots:
    // The seed needs the fresh database, and the option is set after the seed so that its value
    // stands: cards print without letterhead unless a test switches it on. Previews outlast a
    // test, so those of the one before are hidden too.
    void init() {
        testdb::fresh();
        m_ws.emplace();
        for (const QString &layout : CardLayouts) report::hidePreview(layout);
        labfixture::seedAll();
        setLetterheadOption(QStringLiteral("0"));
    }
    // The form goes before the workstation it was opened on, the reverse of the order they were
    // made in.
    void cleanup() {
        m_desk.reset();
        m_ws.reset();
    }

    // "counts" holds the print counter of each of the order's six tests after the print, not just
    // the printed one's. URE starts at 1, printed before; the others start at 0.
    void printsTheCardOfTheTestsLetter_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("newOnly");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("required");
        QTest::addColumn<QString>("remarks");
        QTest::addColumn<QStringList>("counts");
        // CBC: HCT (Null) and WBC (a blank) have no result, MCV is not to be printed; the
        // heading of WBC still prints. Only CBC is counted, not ESR, the order's other A test.
        QTest::newRow("A: one test alone") << "CBC" << false << "rptSingle" << "Red cells|White cells" << "RBC=5.1"
                                           << "BLOOD COUNT" << "fasting sample"
                                           << QStringList{"CBC:1", "ESR:0", "LFT:0", "SUG:0", "URE:1", "WID:0"};
        QTest::newRow("B: the test with unit and range")
            << "LFT" << false << "rptMulti" << "Bilirubin|Enzymes" << "Total bilirubin=0.8 u-Total bilirubin r-Total bilirubin"
            << "Liver profile" << "repeat in a week" << QStringList{"CBC:0", "ESR:0", "LFT:1", "SUG:0", "URE:1", "WID:0"};
        // Choosing SUG prints the order's short tests together, so both counters rise: SUG from 0
        // to 1 and URE from 1 to 2.
        QTest::newRow("C: every short test, printed before or not")
            << "SUG" << false << "rptTestM" << "Chemistry" << "Blood sugar=110 r-Blood sugar u-Blood sugar|Urea=30 r-Urea u-Urea"
            << "BLOOD SUGAR, UREA" << "..." << QStringList{"CBC:0", "ESR:0", "LFT:0", "SUG:1", "URE:2", "WID:0"};
        // URE was printed before, so the grid does not list it and the required tests name only
        // BLOOD SUGAR. The card still carries the Urea line, and its counter still goes from 1 to
        // 2.
        QTest::newRow("C under new only: required tests as the grid lists them")
            << "SUG" << true << "rptTestM" << "Chemistry" << "Blood sugar=110 r-Blood sugar u-Blood sugar|Urea=30 r-Urea u-Urea"
            << "BLOOD SUGAR" << "..." << QStringList{"CBC:0", "ESR:0", "LFT:0", "SUG:1", "URE:2", "WID:0"};
        QTest::newRow("D: long results with their range") << "WID" << false << "rptTestMLR" << "Serology" << "Widal=Negative r-Widal"
                                                          << "WIDAL" << "..." << QStringList{"CBC:0", "ESR:0", "LFT:0", "SUG:0", "URE:1", "WID:1"};
    }
    void printsTheCardOfTheTestsLetter() {
        QFETCH(QString, code);
        QFETCH(bool, newOnly);
        QFETCH(QString, layout);
        QFETCH(QString, groups);
        QFETCH(QString, lines);
        QFETCH(QString, required);
        QFETCH(QString, remarks);
        QFETCH(QStringList, counts);
        load(1, newOnly);
        const report::Document *doc = print(code);
        QVERIFY(doc);
        QCOMPARE(doc->name, layout);
        QCOMPARE(joined(*doc, "txtHeading"), groups);
        QStringList printed;
        // The four lists run side by side, one entry per printed line; rest1 holds the units.
        // value(i) gives an empty text where a list is shorter, so a layout without units or
        // ranges does no harm.
        const QStringList des = doc->texts("txtDes"), results = doc->texts("txtResult"), rest1 = doc->texts("txtUnit"),
                          ranges = doc->texts("txtRange");
        for (int i = 0; i < des.size(); ++i) {
            // Gives "RBC=5.1" on the A card, which is compared without unit or range; the other
            // layouts add theirs below.
            QString line = des[i] + u'=' + results.value(i);
            // In the order the card prints them across.
            if (layout == QLatin1String("rptMulti")) line += u' ' + rest1.value(i) + u' ' + ranges.value(i);
            // Range before unit here, the other way round from rptMulti: "Urea=30 r-Urea u-Urea".
            if (layout == QLatin1String("rptTestM")) line += u' ' + ranges.value(i) + u' ' + rest1.value(i);
            if (layout == QLatin1String("rptTestMLR")) line += u' ' + ranges.value(i);
            printed << line;
        }
        QCOMPARE(printed.join(u'|'), lines);
        QCOMPARE(joined(*doc, "lblReqTests"), required);
        QCOMPARE(joined(*doc, "lblRemarks"), remarks);
        QCOMPARE(joined(*doc, "lblLabNo"), QStringLiteral("1"));
        QCOMPARE(joined(*doc, "lblPName"), QStringLiteral("Saima Bano"));
        QCOMPARE(joined(*doc, "lblRefBy"), QStringLiteral("Dr Nadia"));
        QCOMPARE(joined(*doc, "lblAge") + u'/' + joined(*doc, "lblGender"), QStringLiteral("34 Y/Female"));
        QCOMPARE(joined(*doc, "lblUser"), QStringLiteral("Name : amina"));
        // Read from the database after the print, so a counter raised for a test that was not on
        // the card fails here as well.
        QCOMPARE(labfixture::printCounts(1), counts);
    }

    void theGroupLineOfASingleOrMultiCard_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("group");
        QTest::newRow("A: the test's report group") << "CBC" << "Haematology";
        QTest::newRow("B: the group in brackets") << "LFT" << "(Chemistry)";
    }
    void theGroupLineOfASingleOrMultiCard() {
        QFETCH(QString, code);
        QFETCH(QString, group);
        load(1);
        const report::Document *doc = print(code);
        QVERIFY(doc);
        QCOMPARE(joined(*doc, "lblGroup"), group);
    }

    // Printing one A test leaves the order's other A test among the new ones.
    void aPrintedTestLeavesTheNewOnes() {
        // The first load lists the new tests, the print raises CBC's counter, and the second load
        // reads the list again. CBC is then gone from it, and URE was never in it, its counter
        // already standing at 1.
        load(1, true);
        QVERIFY(print("CBC"));
        load(1, true);
        auto *grid = child<frame::FlexGrid>(desk(), "MSF1");
        QStringList codes;
        for (int r = 1; r < grid->Rows(); ++r) codes << grid->TextMatrix(r, 3);
        QCOMPARE(codes, (QStringList{"ESR", "LFT", "SUG", "WID"}));
    }

    // An invalid option stands for a missing row, which must act like "0". With the letterhead on
    // and no clinic picture, B and C fall back to the standard logo while A and D print none.
    void letterheadAndLogos_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QVariant>("option");
        QTest::addColumn<bool>("labLogo");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<bool>("heading");
        QTest::newRow("A with the laboratory's logo") << "CBC" << QVariant("1") << true << "clinic" << true;
        QTest::newRow("A without it: no logo") << "CBC" << QVariant("1") << false << "none" << true;
        QTest::newRow("B without it: the standard logo") << "LFT" << QVariant("1") << false << "standard" << true;
        QTest::newRow("C without it: the standard logo") << "SUG" << QVariant("1") << false << "standard" << true;
        QTest::newRow("C with the laboratory's logo") << "SUG" << QVariant("1") << true << "clinic" << true;
        QTest::newRow("D without it: no logo") << "WID" << QVariant("1") << false << "none" << true;
        QTest::newRow("B with the option off") << "LFT" << QVariant("0") << true << "none" << false;
        QTest::newRow("D with the option's row missing") << "WID" << QVariant() << true << "none" << false;
    }
    void letterheadAndLogos() {
        QFETCH(QString, code);
        QFETCH(QVariant, option);
        QFETCH(bool, labLogo);
        QFETCH(QString, logo);
        QFETCH(bool, heading);
        if (option.isValid())
            setLetterheadOption(option);
        else
            conn().execute("delete from DefOptions where SNO = 7");
        // Set before load(), whose first call to desk() builds the form.
        frame::session().settings.headerName = QStringLiteral("City Hospital");
        // The standard picture is written in every case, so where "none" is expected it is the
        // card that leaves the logo out, not a file that is lacking.
        savePicture(m_ws->folder() + QStringLiteral("Mono/WLKMono.jpg"), 8, Qt::red);
        if (labLogo) savePicture(m_ws->folder() + QStringLiteral("Mono/ClinicMONO.jpg"), 16, Qt::blue);
        load(1);
        const report::Document *doc = print(code);
        QVERIFY(doc);
        QCOMPARE(logoOn(*doc), logo);
        QCOMPARE(joined(*doc, "LbSC"), heading ? QStringLiteral("City Hospital") : QString());
        QCOMPARE(joined(*doc, "lblClinicalLab"), heading ? QStringLiteral("CLINICAL LAB") : QString());
    }

    void theDonorLabel_data() {
        QTest::addColumn<int>("labNo");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("donor");
        QTest::newRow("a donor's order") << 2 << "Blood Donar Test" << "Donar Name:Donor Ali";
        QTest::newRow("a patient's order") << 3 << "" << "";
    }
    void theDonorLabel() {
        QFETCH(int, labNo);
        QFETCH(QString, mark);
        QFETCH(QString, donor);
        load(labNo);
        const report::Document *doc = print("SUG");
        QVERIFY(doc);
        QCOMPARE(joined(*doc, "lblDonorTest"), mark);
        QCOMPARE(joined(*doc, "lblDonor"), donor);
    }

    // "P.Date" is the day the order was loaded, not the order's day nor the day it prints.
    void thePrintDateIsTheDayOfLoading() {
        // Loaded on 5 March, printed after the clock has moved to the 6th: the card still says the
        // 5th. Only the second load brings the new day.
        load(1);
        ui::Clock::fix(testsupport::Workstation::defaultMoment().addDays(1));
        const report::Document *doc = print("WID");
        QVERIFY(doc);
        QCOMPARE(joined(*doc, "lblPDate"), QStringLiteral("05-Mar-2024"));
        load(1);
        doc = print("WID");
        QVERIFY(doc);
        QCOMPARE(joined(*doc, "lblPDate"), QStringLiteral("06-Mar-2024"));
    }

    // With no test listed (an unknown number) or a test whose layout letter was taken away,
    // "Report" prints nothing and counts nothing.
    void nothingToPrint() {
        // "Report" is clicked directly here, because print() turns back before the click when the
        // code is not in the grid.
        load(99);
        click(desk(), "cmdReport");
        for (const QString &layout : CardLayouts) QVERIFY(!testsupport::previewed(layout));
        load(1);
        // 'X' is none of the four letters the cards go by. The order is loaded again afterwards so
        // that the desk reads the changed catalogue.
        conn().execute("update TMain set POP = 'X' where CODE = 'URE'");
        load(1);
        QVERIFY(!print("URE"));
        QCOMPARE(labfixture::printCounts(1), (QStringList{"CBC:0", "ESR:0", "LFT:0", "SUG:0", "URE:1", "WID:0"}));
    }

    // A result as long as its column holds prints whole on every card: it wraps within its
    // column, its row grows, and what a page cannot hold goes on at the top of the next page,
    // never over the unit, the range or the footer.
    void aLongResultPrintsWholeInItsColumn_data() {
        // "pages" is the least number of pages expected, not the exact one.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("onPaper");  // printed to PDF and read back
        QTest::newRow("B, typed on a line") << "LFT" << "Total bilirubin" << 300 << 1 << false;
        QTest::newRow("B, as long as the column holds") << "LFT" << "Total bilirubin" << 4000 << 2 << true;
        QTest::newRow("A") << "CBC" << "RBC" << 4000 << 2 << false;
        QTest::newRow("C") << "SUG" << "Blood sugar" << 4000 << 2 << false;
        QTest::newRow("D") << "WID" << "Widal" << 4000 << 2 << false;
    }
    void aLongResultPrintsWholeInItsColumn() {
        QFETCH(QString, code);
        QFETCH(QString, line);
        QFETCH(int, length);
        QFETCH(int, pages);
        QFETCH(bool, onPaper);
        // The sentence is 27 characters long. For 300, 300 / 27 + 1 = 12 repeats give 324, cut to
        // 300; without the added one, 11 repeats would give only 297. trimmed() drops a blank the
        // cut might leave at the end.
        const QString result = QStringLiteral("Haemolysed sample, repeat. ").repeated(length / 27 + 1).left(length).trimmed();
        // Exactly one line must change. The value is then read back, so that a text cut short by
        // the column is not mistaken for one cut short by the card.
        QCOMPARE(conn().execute("update LabTest set Result = ? where InvNo = 1 and Code = ? and DSNO = 1 and HSNO = 1", {result, code}), 1);
        QCOMPARE(conn().scalar("select Result from LabTest where InvNo = 1 and Code = ? and DSNO = 1 and HSNO = 1", {code}).toString(), result);
        load(1);
        const report::Document *doc = print(code);
        QVERIFY(doc);
        const QStringList faults = testsupport::printFaults(*doc, "txtResult", result);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY(doc->pageCount() >= pages);
        QVERIFY(doc->texts("txtDes").contains(line));
        // At the card's own size: a free text is not drawn smaller.
        for (const report::Primitive *p : doc->items("txtResult")) QCOMPARE(p->font.size, 9.0);
        if (onPaper) {
            const QStringList missing = testsupport::linesMissingFromPdf(*doc, "txtResult", m_ws->folder() + QStringLiteral("result.pdf"));
            QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
        }
    }

    void aCardReadBackFromPdf() {
        setLetterheadOption(QStringLiteral("1"));
        frame::session().settings.headerName = QStringLiteral("City Hospital");
        load(1);
        const report::Document *doc = print("SUG");
        QVERIFY(doc);
        const QString pdf = m_ws->folder() + QStringLiteral("card.pdf");
        report::writePdf(*doc, pdf);
        const QString text = testsupport::pdfText(pdf);
        for (const char *expected : {"City Hospital", "CLINICAL LAB", "Lab No:", "Patient Name:", "Saima Bano", "Referred By:", "Dr Nadia",
                                     "P.Date:", "05-Mar-2024", "Gndr:", "Req. Tests:", "BLOOD SUGAR, UREA", "Chemistry", "TEST NAME",
                                     "NORMAL RANGE", "UNITS", "Signature of Lab Technologist", "Name : amina", "REMARKS:"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
        const QStringList lines = text.split(u'\n');
        // Gives the first line of the PDF's text that begins with the given words, its runs of
        // blanks reduced to one so that column gaps do not matter. The match minds case, so "Blood
        // sugar" does not find "BLOOD SUGAR, UREA"; with no match the empty text fails the
        // comparison.
        const auto lineWith = [&](const QString &start) {
            for (const QString &l : lines)
                if (l.trimmed().startsWith(start)) return l.simplified();
            return QString();
        };
        QCOMPARE(lineWith("Blood sugar"), QStringLiteral("Blood sugar 110 r-Blood sugar u-Blood sugar"));
        QCOMPARE(lineWith("Urea"), QStringLiteral("Urea 30 r-Urea u-Urea"));
    }
};

// The desk is a widget, so the tests need the full application object this macro makes; the
// guiless one would not do.
QTEST_MAIN(TestResultCards)
#include "tst_resultcards.moc"
