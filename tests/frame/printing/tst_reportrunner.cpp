// The report runner on both backends: binding by stored order, the letterhead and logo,
// failures that reach the caller, the refresh of an open preview and grouped reports.
#include <QTest>

#include "frame/printing/reportrunner.h"
#include "frame/core/session.h"
#include "platform/db/schema.h"
#include "reports/frame/letterhead.h"
#include "support/pdftext.h"
#include "support/testdb.h"

using namespace report;

namespace {

// "Text2" is a text box, "Label1" a label, "Line1" a line, "Shape1" a box.
Layout slip(const QStringList &detailControls) {
    Layout r("rptRunnerTest", "Runner test", PageSetup::a4());
    r.reportHeader(30)
        .image("Image1", {0, 0, 20, 20})
        .label("LbSC", "stored name", {25, 0, 150, 8})
        .label("LbAdr", "stored address", {25, 8, 150, 6})
        .label("LbPh", "stored phone", {25, 14, 150, 6});
    Section &d = r.detail(6);
    double x = 0;
    for (const QString &name : detailControls) {
        if (name.startsWith("Text")) d.text(name, {x, 0, 30, 6});
        else if (name.startsWith("Label")) d.label(name, "caption", {x, 0, 30, 6});
        else if (name.startsWith("Line")) d.line(name, x, 5, x + 30, 5);
        else d.box(name, {x, 0, 30, 6});
        x += 32;
    }
    return r;
}

const db::Statement FourColumns{QStringLiteral("select A, B, C, D from RunnerRows order by A"), {}};

reports::ReportRequest request(const Layout &layout, const db::Statement &statement, bool heading, bool logo) {
    return {layout, statement, {}, heading, logo};
}

}  // namespace

class TestReportRunner : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    void writeLogo() {
        QDir().mkpath(m_dir.path() + "/Mono");
        QImage logo(40, 40, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        QVERIFY(logo.save(reports::logoFile(), "JPG"));
    }

private slots:
    void init() {
        testdb::fresh();
        db::Schema s;
        s.table("RunnerRows").column("A", db::Type::Text, 10).column("B", db::Type::Text, 10).column("C", db::Type::Text, 10).column("D",
                                                                                                                              db::Type::Text, 10);
        db::applySchema(db::mainConnection(), s);
        db::mainConnection().execute("insert into RunnerRows (A, B, C, D) values (?, ?, ?, ?)", {"a", "b", "c", "d"});
        frame::Session &session = frame::session();
        session.systemPath = m_dir.path() + "/";
        session.settings.headerName = "CITY HOSPITAL";
        session.settings.headerAddress = "Main Road";
        session.settings.headerPhone = "0300-1234567";
        QFile::remove(reports::logoFile());
    }

    void bindsByStoredOrder_data() {
        QTest::addColumn<QStringList>("detail");
        QTest::addColumn<QStringList>("expected");  // "Text2=a": the text box shows that value
        QTest::newRow("stored order Text2, Text3, Text1, Text4") << QStringList{"Text2", "Text3", "Text1", "Text4"}
                                                                 << QStringList{"Text2=a", "Text3=b", "Text1=c", "Text4=d"};
        QTest::newRow("labels, lines and shapes are skipped") << QStringList{"Label1", "Text1", "Line1", "Shape1", "Text2"}
                                                             << QStringList{"Text1=a", "Text2=b", "Label1=caption"};
        QTest::newRow("surplus columns are ignored") << QStringList{"Text1", "Text2"} << QStringList{"Text1=a", "Text2=b"};
    }
    void bindsByStoredOrder() {
        QFETCH(QStringList, detail);
        QFETCH(QStringList, expected);
        const Document doc = frame::RunReport(request(slip(detail), FourColumns, false, false));
        for (const QString &e : expected) {
            const QStringList kv = e.split('=');
            QCOMPARE(doc.texts(kv[0]), QStringList{kv[1]});
        }
        // Nothing beyond the bound columns reaches the page.
        QStringList all;
        for (const Primitive &p : doc.pages[0].items) all << p.text;
        if (detail.size() == 2) {
            QVERIFY(!all.contains("c"));
            QVERIFY(!all.contains("d"));
        }
    }

    // A request its owner reads prints the rows that read gives, bound as a statement's are.
    void theOwnersReadGivesTheRows() {
        reports::ReportRequest r = request(slip({"Text1", "Text2"}), FourColumns, false, false);
        int reads = 0;
        r.read = [&] {
            ++reads;
            Table rows({"N", "A"});
            rows.append({1, "z"});
            rows.append({2, "y"});
            return rows;
        };
        const Document doc = frame::RunReport(r);
        QCOMPARE(reads, 1);
        QCOMPARE(doc.texts("Text1"), (QStringList{"1", "2"}));
        QCOMPARE(doc.texts("Text2"), (QStringList{"z", "y"}));
    }

    void moreTextBoxesThanColumnsRaises() {
        const Layout r = slip({"Text1", "Text2", "Text3", "Text4", "Text5"});
        QVERIFY_THROWS_EXCEPTION(Error, frame::ShowReport(request(r, FourColumns, true, true)));
        QVERIFY(!previewWindow("rptRunnerTest") || !previewWindow("rptRunnerTest")->isVisible());
    }

    void failingStatementRaisesAndKeepsTheWindow() {
        const Layout r = slip({"Text1"});
        frame::ShowReport(request(r, FourColumns, false, false));
        PreviewWindow *w = previewWindow("rptRunnerTest");
        QVERIFY(w && w->isVisible());
        QVERIFY_THROWS_EXCEPTION(db::Error, frame::ShowReport(request(r, {"select A from NoSuchTable", {}}, false, false)));
        QVERIFY(w->isVisible());
        QCOMPARE(w->document().texts("Text1"), QStringList{"a"});
    }

    void letterhead_data() {
        QTest::addColumn<bool>("heading");
        QTest::addColumn<bool>("logo");
        QTest::addColumn<bool>("logoFile");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("logoPrinted");
        QTest::newRow("heading and logo") << true << true << true << "CITY HOSPITAL" << true;
        QTest::newRow("heading off keeps the stored captions, no logo") << false << false << true << "stored name" << false;
        QTest::newRow("logo file missing: no logo, no error") << true << true << false << "CITY HOSPITAL" << false;
    }
    void letterhead() {
        QFETCH(bool, heading);
        QFETCH(bool, logo);
        QFETCH(bool, logoFile);
        QFETCH(QString, name);
        QFETCH(bool, logoPrinted);
        if (logoFile) writeLogo();
        const Document doc = frame::RunReport(request(slip({"Text1"}), FourColumns, heading, logo));
        QCOMPARE(doc.texts("LbSC"), QStringList{name});
        QCOMPARE(doc.texts("LbAdr"), QStringList{heading ? "Main Road" : "stored address"});
        QCOMPARE(doc.texts("LbPh"), QStringList{heading ? "0300-1234567" : "stored phone"});
        QCOMPARE(doc.items("Image1").size(), logoPrinted ? 1 : 0);
    }

    // With the logo option on, a layout without a report header prints, without a logo.
    void logoOptionOnALayoutWithoutReportHeader() {
        writeLogo();
        Layout r("rptNoHeader", "No header", PageSetup::a4());
        r.detail(5).text("Text1", {0, 0, 20, 5});
        const Document doc = frame::RunReport(request(r, FourColumns, false, true));
        QCOMPARE(doc.texts("Text1"), QStringList{"a"});
        QCOMPARE(doc.items("Image1").size(), 0);
    }

    void letterheadNamesIgnoreCase() {
        writeLogo();
        Layout r("rptCase", "Case", PageSetup::a4());
        r.pageHeader(30).image("image1", {0, 0, 20, 20}).label("lbsc", "", {25, 0, 100, 6}).label("LBADR", "", {25, 6, 100, 6}).label("lbPh", "", {25, 12, 100, 6});
        r.detail(5).text("Text1", {0, 0, 20, 5});
        frame::SetPageHeader(r);
        const Document doc = render(r, frame::queryTable(FourColumns));
        QCOMPARE(doc.texts("LbSC"), QStringList{"CITY HOSPITAL"});
        QCOMPARE(doc.texts("lbadr"), QStringList{"Main Road"});
        QCOMPARE(doc.items("Image1").size(), 1);
        // A layout without the letterhead labels cannot take a heading.
        Layout bare("rptBare");
        bare.reportHeader(5);
        QVERIFY_THROWS_EXCEPTION(Error, frame::SetReportHeader(bare));
    }

    // A layout's letterhead made by the shared helper takes the hospital's details and logo;
    // the request's captions land on their controls, and a caption for a control the layout
    // lacks is a layout fault.
    void captionsAndLetterheadHelper() {
        writeLogo();
        Layout r("rptCaptions", "Captions", PageSetup::a4());
        reports::letterhead(r.reportHeader(30)).label("lblDate", "Reporting Date :", {0, 24, 190, 5});
        r.detail(5).text("Text1", {0, 0, 20, 5});
        const Document doc = frame::RunReport({r, FourColumns, {{"lblDate", "Reporting Date :    10-Mar-2025"}}});
        QCOMPARE(doc.texts("lblDate"), QStringList{"Reporting Date :    10-Mar-2025"});
        QCOMPARE(doc.texts("LbSC"), QStringList{"CITY HOSPITAL"});
        QCOMPARE(doc.texts("LbAdr"), QStringList{"Main Road"});
        QCOMPARE(doc.texts("LbPh"), QStringList{"0300-1234567"});
        QCOMPARE(doc.items("Image1").size(), 1);
        QCOMPARE(doc.texts("Text1"), QStringList{"a"});
        QVERIFY_THROWS_EXCEPTION(Error, frame::RunReport({r, FourColumns, {{"lblNoSuch", "x"}}}));
    }

    void rerunRefreshesTheOpenWindow() {
        frame::ShowReport(request(slip({"Text1"}), {"select A from RunnerRows where A = ?", {"a"}}, true, false));
        PreviewWindow *first = previewWindow("rptRunnerTest");
        QVERIFY(first && first->isVisible());
        db::mainConnection().execute("insert into RunnerRows (A, B, C, D) values (?, ?, ?, ?)", {"z", "y", "x", "w"});
        frame::ShowReport(request(slip({"Text1"}), {"select A from RunnerRows where A = ?", {"z"}}, true, false));
        QCOMPARE(previewWindow("rptRunnerTest"), first);
        QCOMPARE(first->document().texts("Text1"), QStringList{"z"});
    }

    // The grouped form: group rows and detail rows of two statements related by columns.
    void groupedReport() {
        db::Schema s;
        s.table("RunnerHeads").column("HID", db::Type::Integer).column("Title", db::Type::Text, 20);
        s.table("RunnerLines").column("HID", db::Type::Integer).column("Title", db::Type::Text, 20).column("Amt", db::Type::Money);
        db::Connection &c = db::mainConnection();
        db::applySchema(c, s);
        c.execute("insert into RunnerHeads (HID, Title) values (?, ?)", {1, "Cash"});
        c.execute("insert into RunnerHeads (HID, Title) values (?, ?)", {2, "Bank"});
        c.execute("insert into RunnerLines (HID, Title, Amt) values (?, ?, ?)", {1, "fee", 10.5});
        c.execute("insert into RunnerLines (HID, Title, Amt) values (?, ?, ?)", {1, "fee", 4.25});
        c.execute("insert into RunnerLines (HID, Title, Amt) values (?, ?, ?)", {2, "cheque", 100});

        Layout r("rptGroupedTest", "Grouped", PageSetup::a4());
        r.reportHeader(20).label("LbSC", "", {0, 0, 100, 6}).label("LbAdr", "", {0, 6, 100, 6}).label("LbPh", "", {0, 12, 100, 6});
        r.groupHeader("Section6", 6).text("Text1", "Title", {0, 0, 60, 6});
        r.detail(5).text("Text2", "Title", {10, 0, 60, 5}).text("Text3", "Amt", {80, 0, 20, 5}).format("0.00");
        r.groupFooter("Section7", 5).sum("Function1", "Amt", {80, 0, 20, 5}).format("0.00");
        r.reportFooter(6).sum("Function2", "Amt", {80, 0, 20, 6}).format("#,##0.00");
        const Data d = frame::LoadGrouped({"select HID, Title from RunnerHeads where HID >= ? order by HID", {1}},
                                          {{{"select HID, Title, Amt from RunnerLines order by Amt", {}}, {{"HID", "HID"}}}});
        frame::SetReportHeader(r);
        const Document doc = frame::ShowGroupedReport(r, d);
        QCOMPARE(doc.texts("LbSC"), QStringList{"CITY HOSPITAL"});
        QCOMPARE(doc.texts("Text1"), (QStringList{"Cash", "Bank"}));
        QCOMPARE(doc.texts("Text2"), (QStringList{"fee", "fee", "cheque"}));
        QCOMPARE(doc.texts("Function1"), (QStringList{"14.75", "100.00"}));
        QCOMPARE(doc.texts("Function2"), QStringList{"114.75"});
        QVERIFY(previewWindow("rptGroupedTest")->isVisible());

        // The same report on paper, read back from its PDF.
        const QString pdf = m_dir.filePath("grouped.pdf");
        writePdf(doc, pdf);
        const QString text = testsupport::pdfText(pdf);
        QVERIFY2(text.contains("CITY HOSPITAL"), qPrintable(text));
        QVERIFY(text.contains(QRegularExpression("cheque\\s+100\\.00")));
        QVERIFY(text.contains("114.75"));
    }
};

QTEST_MAIN(TestReportRunner)
#include "tst_reportrunner.moc"
