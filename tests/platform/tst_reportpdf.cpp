// What reaches paper: one PDF per family of layouts (A4, thermal roll, labels) read back as
// text, copies on the PDF printer, the printer path, bar codes and the preview window.
#include <QTest>

#include <QPrinter>

#include "platform/barcode/barcode.h"
#include "platform/print/printers.h"
#include "platform/report/report.h"
#include "support/pdftext.h"

using namespace report;

namespace {

Layout a4List() {
    Layout r("rptPdfA4", "Stock Expiry", PageSetup::a4());
    r.reportHeader(16).label("LbSC", "CITY HOSPITAL", {0, 0, 190, 8}).size(14).bold().center().label("Label14", "Company : All", {0, 9, 190, 6});
    r.pageHeader(7).label("Label1", "Item", {0, 1, 60, 5}).bold().label("Label2", "Expiry", {100, 1, 30, 5}).bold().label("Label3", "Qty", {160, 1, 30, 5}).bold().right().line("Line1", 0, 6.5, 190, 6.5);
    r.detail(5).text("Text1", "Name", {0, 0, 90, 5}).text("Text2", "ExpDate", {100, 0, 30, 5}).format("MMM-yyyy").text("Text3", "Qty", {160, 0, 30, 5}).format("#,##0").right();
    r.pageFooter(6).label("Label20", "Page {page} of {pages}", {140, 0, 50, 5}).right();
    r.reportFooter(8).label("Label9", "Total", {0, 1, 40, 6}).bold().sum("Function1", "Qty", {160, 1, 30, 6}).format("#,##0").right().bold();
    return r;
}

Table expiryRows(int n) {
    Table t({"Name", "ExpDate", "Qty"});
    for (int i = 1; i <= n; ++i) t.append({QStringLiteral("Medicine %1").arg(i, 3, 10, QChar('0')), QDate(2025, 1 + i % 12, 1), i * 100});
    return t;
}

// A receipt on a roll of that width (3 mm margins): 3 + 14 + 5 + 4.5 per line + 8 + 3 mm long.
Layout receipt(double roll = 80) {
    const double w = roll - 6, amount = w - 30;
    Layout r("rptPdfReceipt", "I N V O I C E", PageSetup::roll(roll, 3));
    r.reportHeader(14).label("Label3", "I N V O I C E", {0, 0, w, 7}).size(12).bold().center().label("Label14", "Inv No: 1042", {0, 7, w, 5});
    r.pageHeader(5).label("Label10", "Name", {0, 0, amount - 4, 5}).bold().label("Label20", "Net Amount", {amount, 0, 30, 5}).bold().right();
    r.detail(4.5).text("Text2", "Name", {0, 0, amount, 4.5}).text("Text7", "NT1", {amount, 0, 30, 4.5}).format("0.00").right();
    r.reportFooter(8).label("Label13", "T O T A L :", {0, 1, 40, 6}).bold().sum("Function1", "NT1", {amount, 1, 30, 6}).format("0.00").right().bold();
    return r;
}

Layout labelSheet() {
    Layout r("rptPdfLabels", "Barcode", PageSetup::labels(3, 8, QSizeF(64, 33), 2, 0, QSizeF(210, 297), 6));
    r.detail(33)
        .label("LbName1", "CITY HOSPITAL", {2, 1, 60, 4}).size(7).center()
        .barcode("Text1", "Bar", {4, 6, 56, 14})
        .text("Text2", "Code", {2, 21, 60, 4}).center()
        .text("Text3", "Line", {2, 26, 60, 4}).size(7).center();
    return r;
}

}  // namespace

class TestReportPdf : public QObject {
    Q_OBJECT
    QTemporaryDir m_temp;
    // WELKARA_REPORT_SAMPLES=<folder> keeps the printed samples there, to look at them.
    QDir m_dir{qEnvironmentVariableIsSet("WELKARA_REPORT_SAMPLES") ? qEnvironmentVariable("WELKARA_REPORT_SAMPLES") : m_temp.path()};

private slots:
    void initTestCase() {
        QVERIFY(m_dir.mkpath("."));
        print::setPdfFolder(m_dir.filePath("printed"));
    }

    void a4ReadsBack() {
        const Document doc = render(a4List(), expiryRows(70));
        QCOMPARE(doc.pageCount(), 2);
        const QString file = m_dir.filePath("a4.pdf");
        writePdf(doc, file);
        const QStringList pages = testsupport::pdfPages(file);
        QCOMPARE(pages.size(), 2);
        QVERIFY2(pages[0].contains("CITY HOSPITAL"), qPrintable(pages[0]));
        QVERIFY(pages[0].contains(QRegularExpression("Medicine 001\\s+Feb-2025\\s+100")));
        QVERIFY(pages[0].contains("Page 1 of 2"));
        QVERIFY(pages[1].contains("Item"));  // the page header again
        QVERIFY(pages[1].contains(QRegularExpression("Total\\s+248,500")));
        QVERIFY(pages[1].contains("Page 2 of 2"));
        QVERIFY(!pages[1].contains("CITY HOSPITAL"));
    }

    void thermalReadsBack() {
        Table t({"Name", "NT1"});
        t.append({"Panadol 500mg", 45.5});
        t.append({"Augmentin 625", 310});
        const Document doc = render(receipt(), t);
        const QString file = m_dir.filePath("receipt.pdf");
        writePdf(doc, file);
        const QString text = testsupport::pdfText(file);
        QVERIFY2(text.contains(QRegularExpression("Panadol 500mg\\s+45\\.50")), qPrintable(text));
        // The reader joins letter-spaced words ("T O T A L :" comes back as "TOTAL:").
        QVERIFY(text.contains(QRegularExpression("T ?O ?T ?A ?L ?:\\s+355\\.50")));
        // The page is the roll's width and as long as the receipt.
        const QSizeF size = doc.pages[0].size;
        QCOMPARE(size.width(), 80.0);
        QVERIFY(size.height() < 60);
    }

    void labelsReadBack() {
        Table t({"Bar", "Code", "Line"});
        for (int i = 0; i < 5; ++i) t.append({QStringLiteral("*PAN%1*").arg(i), QStringLiteral("PAN%1").arg(i), QStringLiteral("Panadol  Rs. %1").arg(20 + i)});
        const Document doc = render(labelSheet(), t);
        QCOMPARE(doc.pageCount(), 1);
        const QString file = m_dir.filePath("labels.pdf");
        writePdf(doc, file);
        const QString text = testsupport::pdfText(file);
        // Three across: the first row holds PAN0, PAN1 and PAN2 side by side.
        QVERIFY2(text.contains(QRegularExpression("PAN0\\s+PAN1\\s+PAN2")), qPrintable(text));
        QVERIFY(text.contains(QRegularExpression("PAN3\\s+PAN4")));
        QVERIFY(doc.items("Text1").first()->bars.size() > 10);
    }

    void pdfPrinterWritesEveryCopy() {
        const Document doc = render(a4List(), expiryRows(3));
        const QString file = printDocument(doc, print::pdfPrinterName(), 3);
        QVERIFY(file.startsWith(m_dir.filePath("printed")));
        QCOMPARE(testsupport::pdfPages(file).size(), 3);
        // A second print never overwrites the first.
        QVERIFY(printDocument(doc, print::pdfPrinterName(), 1) != file);
    }

    void printerGetsThePagesAtTheirSize() {
        Table t({"Name", "NT1"});
        t.append({"Panadol", 10});
        const Document doc = render(receipt(), t);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString file = m_dir.filePath("printer.pdf");
        printer.setOutputFileName(file);
        printOn(doc, printer, 2);
        QCOMPARE(testsupport::pdfPages(file).size(), 2);
        QVERIFY(testsupport::pdfText(file).contains(QRegularExpression("Panadol\\s+10\\.00")));
        QCOMPARE(printer.pageLayout().fullRect(QPageLayout::Millimeter).width(), 80.0);
    }

    // A roll is fed at its width: a receipt shorter than the roll is wide still goes out as a
    // portrait page of the roll's width (what CUPS gets as "media" and orientation).
    void shortReceiptIsPortraitAtTheRollsWidth_data() {
        QTest::addColumn<double>("roll");
        QTest::addColumn<QString>("media");
        QTest::newRow("80 mm roll") << 80.0 << "Custom.80x46.5mm";
        QTest::newRow("58 mm roll") << 58.0 << "Custom.58x46.5mm";
    }
    void shortReceiptIsPortraitAtTheRollsWidth() {
        QFETCH(double, roll);
        QFETCH(QString, media);
        Table t({"Name", "NT1"});
        for (const char *name : {"Panadol", "Brufen", "Flagyl"}) t.append({name, 10});
        const Document doc = render(receipt(roll), t);
        QCOMPARE(doc.pages[0].size, QSizeF(roll, 46.5));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_dir.filePath(QStringLiteral("roll%1.pdf").arg(roll)));
        printOn(doc, printer);
        const QPageLayout page = printer.pageLayout();
        QCOMPARE(page.orientation(), QPageLayout::Portrait);
        QCOMPARE(page.pageSize().key(), media);
        QCOMPARE(page.fullRect(QPageLayout::Millimeter).size(), QSizeF(roll, 46.5));
    }

    void landscapeSheetGoesSideways() {
        Layout r("rptWide", "Wide", PageSetup::a4Landscape());
        r.detail(5).text("Text1", "Name", {0, 0, 60, 5});
        Table t({"Name"});
        t.append({"x"});
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_dir.filePath("wide.pdf"));
        printOn(render(r, t), printer);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    }

    void unknownPrinterIsAnError() {
        const Document doc = render(a4List(), expiryRows(1));
        QVERIFY_THROWS_EXCEPTION(Error, printDocument(doc, "No Such Printer 42", 1));
    }

    void barcodes_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        QTest::newRow("font asterisks dropped") << "*PAN500*" << true << "PAN500";
        QTest::newRow("plain code") << "AB-12" << true << "AB-12";
        QTest::newRow("lower case: the capitals the bars hold") << "*pana500*" << true << "PANA500";
        QTest::newRow("empty") << "**" << false << "";
        QTest::newRow("outside the character set") << "Ä§" << false << "";
        QTest::newRow("colon") << "AB:12" << false << "";
    }
    void barcodes() {
        QFETCH(QString, data);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        const barcode::Symbol s = barcode::encode(barcode::Kind::Code39, data);
        QCOMPARE(s.ok(), ok);
        QCOMPARE(s.error.isEmpty(), ok || data == "**");  // no value is no symbol, not an error
        if (!ok) return;
        QCOMPARE(s.text, text);
        // The line under the bars is what they encode: the line itself makes the same bars.
        QCOMPARE(barcode::encode(barcode::Kind::Code39, text).bars, s.bars);
        const QRectF box(10, 20, 50, 12);
        const barcode::Symbol fitted = s.fit(box);
        QCOMPARE(fitted.bars.size(), s.bars.size());
        for (const QRectF &bar : fitted.bars) QVERIFY(box.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(bar));
        // The same data always makes the same bars; other data other bars.
        QCOMPARE(barcode::encode(barcode::Kind::Code39, data).bars, s.bars);
        QVERIFY(barcode::encode(barcode::Kind::Code39, data + "9").bars != s.bars);
    }

    // An overlong text stays in its column, over as many lines as it takes, on a screen and on
    // a fine device alike, while the text beside it in the same font still prints whole.
    void overlongTextStaysInItsColumn_data() {
        QTest::addColumn<double>("dpi");
        QTest::newRow("screen") << 96.0;
        QTest::newRow("printer") << 300.0;
    }
    void overlongTextStaysInItsColumn() {
        QFETCH(double, dpi);
        Layout r("rptPdfClip", "Clip", PageSetup::a4());
        r.detail(6).text("Text1", "Long", {0, 0, 20, 6}).text("Text2", "Short", {60, 0, 40, 6});
        Table t({"Long", "Short"});
        t.append({QString(30, u'W'), "WWW"});
        const Document doc = render(r, t);
        QVERIFY(doc.items("Text1").first()->lines.size() > 1);
        const QImage img = pageImage(doc, 0, dpi);
        // Any ink within a rectangle of the page, in mm (the margins are 10 mm).
        const auto inked = [&](const QRectF &mm) {
            const QRect px = QRectF(mm.topLeft() * dpi / 25.4, mm.size() * dpi / 25.4).toAlignedRect();
            for (int y = px.top(); y <= px.bottom(); ++y)
                for (int x = px.left(); x <= px.right(); ++x)
                    if (img.pixelColor(x, y) != Qt::white) return true;
            return false;
        };
        QVERIFY(inked({10, 10, 20, 6}));
        QVERIFY(!inked({31, 10, 38, doc.items("Text1").first()->rect.height()}));
        QVERIFY(inked({70, 10, 20, 6}));
    }

    void previewPagesAndZooms() {
        const Document doc = render(a4List(), expiryRows(70));
        PreviewWindow *w = showPreview(doc);
        QVERIFY(w->isVisible());
        QCOMPARE(w->objectName(), QStringLiteral("rptPdfA4"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Stock Expiry"));
        w->nextPage();
        QCOMPARE(w->currentPage(), 1);
        w->nextPage();
        QCOMPARE(w->currentPage(), 1);  // stays on the last page
        w->zoomIn();
        QVERIFY(w->zoom() > 1.0);
        // The preview image is the page the printer gets: white paper with ink on it.
        const QImage img = pageImage(doc, 0, 50);
        QCOMPARE(img.width(), qRound(210 * 50 / 25.4));
        QVERIFY(img.pixelColor(img.width() / 2, 3 * 50 / 25.4) == Qt::white);
        // Showing the same layout again reuses its window with the new document.
        const Document shorter = render(a4List(), expiryRows(2));
        QCOMPARE(showPreview(shorter), w);
        QCOMPARE(w->document().pageCount(), 1);
        QCOMPARE(w->currentPage(), 0);
        hidePreview("rptPdfA4");
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
