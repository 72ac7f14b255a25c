// The banded engine on its rendered document: page breaks, repeated page headers, groups,
// totals, page numbers, receipts that grow with their lines, label stock and value formats.
#include <QTest>

#include "platform/report/report.h"
#include "platform/report/textfit.h"

using namespace report;

namespace {

// A small page makes the arithmetic of a break visible: 100 x 100 mm with 10 mm margins,
// page header and footer of 10 mm leave 60 mm for the body, six 10 mm rows.
Layout smallPage(double reportFooter = 0) {
    PageSetup page = PageSetup::a4(10);
    page.paper = QSizeF(100, 100);
    Layout r("rptTest", "Test", page);
    r.pageHeader(10).label("PH", "Heading", {0, 0, 80, 10});
    r.detail(10).text("Text1", "Name", {0, 0, 50, 10}).text("Text2", "Amount", {50, 0, 30, 10}).format("0.00").right();
    r.pageFooter(10).label("PF", "Page {page} of {pages}", {0, 0, 80, 10});
    if (reportFooter > 0) r.reportFooter(reportFooter).sum("Total", "Amount", {50, 0, 30, reportFooter}).format("0.00");
    return r;
}

Table rows(int n) {
    Table t({"Name", "Amount"});
    for (int i = 1; i <= n; ++i) t.append({QStringLiteral("Row %1").arg(i), i});
    return t;
}

QStringList pageFooters(int pages) {
    QStringList out;
    for (int p = 1; p <= pages; ++p) out << QStringLiteral("Page %1 of %2").arg(p).arg(pages);
    return out;
}

// Groups on a small page: header, detail and footer 10 mm each; six bands fit a page.
Layout groupedPage() {
    PageSetup page = PageSetup::a4(10);
    page.paper = QSizeF(100, 100);
    Layout r("rptGroups", "Groups", page);
    r.pageHeader(10).label("PH", "Heading", {0, 0, 80, 10});
    r.groupHeader("Section6", 10, {"Cmp"}).text("GH", "Cmp", {0, 0, 80, 10});
    r.detail(10).text("Text1", "Name", {0, 0, 50, 10}).text("Text2", "Qty", {50, 0, 30, 10});
    r.groupFooter("Section7", 10).sum("GSum", "Qty", {50, 0, 30, 10}).format("#,##0").count("GCount", {0, 0, 20, 10});
    r.pageFooter(10).label("PF", "Page {page} of {pages}", {0, 0, 80, 10});
    r.reportFooter(10).sum("RSum", "Qty", {50, 0, 30, 10}).format("#,##0.00").count("RCount", {0, 0, 20, 10});
    return r;
}

// "A:3,B:2" -> rows of company A (3 rows) then B (2 rows); quantities 1, 2, 3, ... in order.
Table groupRows(const QString &pattern) {
    Table t({"Cmp", "Name", "Qty"});
    int q = 0;
    for (const QString &part : pattern.split(u',', Qt::SkipEmptyParts)) {
        const QStringList kv = part.split(u':');
        for (int i = 0; i < kv[1].toInt(); ++i) {
            ++q;
            t.append({kv[0], QStringLiteral("%1-%2").arg(kv[0]).arg(i + 1), q});
        }
    }
    return t;
}

}  // namespace

class TestReport : public QObject {
    Q_OBJECT

private slots:
    void pagination_data() {
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<double>("reportFooter");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("lastRowPage");   // -1: no rows
        QTest::addColumn<int>("footerPage");    // -1: no report footer
        QTest::newRow("empty data: headers and footers only") << 0 << 8.0 << 1 << -1 << 0;
        QTest::newRow("rows fill the page exactly") << 6 << 0.0 << 1 << 0 << -1;
        QTest::newRow("one row more starts page two") << 7 << 0.0 << 2 << 1 << -1;
        QTest::newRow("report footer does not fit") << 6 << 8.0 << 2 << 0 << 1;
        QTest::newRow("two full pages") << 12 << 0.0 << 2 << 1 << -1;
    }
    void pagination() {
        QFETCH(int, rowCount);
        QFETCH(double, reportFooter);
        QFETCH(int, pages);
        QFETCH(int, lastRowPage);
        QFETCH(int, footerPage);
        const Document doc = render(smallPage(reportFooter), rows(rowCount));
        QCOMPARE(doc.pageCount(), pages);
        // Every page repeats the page header at the top and carries its own footer.
        QCOMPARE(doc.texts("PH").size(), pages);
        for (int p = 0; p < pages; ++p) QCOMPARE(doc.pageTexts(p).first(), QStringLiteral("Heading"));
        QCOMPARE(doc.texts("PF"), pageFooters(pages));
        QCOMPARE(doc.texts("Text1").size(), rowCount);
        if (lastRowPage >= 0) QCOMPARE(doc.pageOf("Text1", rowCount - 1), lastRowPage);
        QCOMPARE(doc.pageOf("Total"), footerPage);
        if (footerPage >= 0) {
            const double sum = rowCount * (rowCount + 1) / 2.0;
            QCOMPARE(doc.texts("Total"), QStringList{QString::number(sum, 'f', 2)});
        }
        // No band crosses into the page footer's room.
        for (const Primitive *p : doc.items("Text1")) QVERIFY(p->rect.bottom() <= 80.0 + 1e-6);
    }

    void groups_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("groupSums");
        QTest::addColumn<QStringList>("groupCounts");
        QTest::addColumn<QString>("reportSum");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QList<int>>("footerPages");
        QTest::addColumn<QList<int>>("headerPages");
        // Header + 5 rows fill page one: the group's footer goes to page two, under the page header.
        QTest::newRow("break on the last row of a page") << "A:5,B:1" << QStringList{"15", "6"} << QStringList{"5", "1"} << "21.00"
                                                         << 2 << QList<int>{1, 1} << QList<int>{0, 1};
        // B's header would fit as the page's last band, but not with its first row: both move.
        QTest::newRow("group header stays with its first row") << "A:3,B:2" << QStringList{"6", "9"} << QStringList{"3", "2"} << "15.00"
                                                               << 2 << QList<int>{0, 1} << QList<int>{0, 1};
        QTest::newRow("one group") << "A:2" << QStringList{"3"} << QStringList{"2"} << "3.00" << 1 << QList<int>{0} << QList<int>{0};
        QTest::newRow("no rows") << "" << QStringList{} << QStringList{} << "0.00" << 1 << QList<int>{} << QList<int>{};
    }
    void groups() {
        QFETCH(QString, data);
        QFETCH(QStringList, groupSums);
        QFETCH(QStringList, groupCounts);
        QFETCH(QString, reportSum);
        QFETCH(int, pages);
        QFETCH(QList<int>, footerPages);
        QFETCH(QList<int>, headerPages);
        const Document doc = render(groupedPage(), groupRows(data));
        QCOMPARE(doc.texts("GSum"), groupSums);
        QCOMPARE(doc.texts("GCount"), groupCounts);
        QCOMPARE(doc.texts("RSum"), QStringList{reportSum});
        QCOMPARE(doc.pageCount(), pages);
        QCOMPARE(doc.texts("PF"), pageFooters(pages));
        for (int i = 0; i < footerPages.size(); ++i) QCOMPARE(doc.pageOf("GSum", i), footerPages[i]);
        for (int i = 0; i < headerPages.size(); ++i) QCOMPARE(doc.pageOf("GH", i), headerPages[i]);
        for (int p = 0; p < pages; ++p) QCOMPARE(doc.pageTexts(p).first(), QStringLiteral("Heading"));
    }

    // Sums of money and quantities are exact, take text from the database as numbers and
    // skip empty values; page footers total their own page.
    void totals_data() {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("total");
        QTest::newRow("cents do not drift") << QVariantList{0.1, 0.2, 0.3, 10.05} << "0.00" << "10.65";
        QTest::newRow("text and empty values") << QVariantList{"12.50", QVariant(), "7.25", ""} << "#,##0.00" << "19.75";
        QTest::newRow("thousands") << QVariantList{999999, 1, 250000} << "#,##0" << "1,250,000";
        QTest::newRow("negative") << QVariantList{-5.5, 2} << "0.00" << "-3.50";
    }
    void totals() {
        QFETCH(QVariantList, values);
        QFETCH(QString, format);
        QFETCH(QString, total);
        Layout r("rptTotals", "Totals", PageSetup::a4());
        r.detail(5).text("Text1", "V", {0, 0, 30, 5});
        r.pageFooter(5).sum("PageSum", "V", {0, 0, 30, 5}).format(format);
        r.reportFooter(5).sum("Function1", "V", {0, 0, 30, 5}).format(format).count("Rows", {40, 0, 20, 5});
        Table t({"V"});
        for (const QVariant &v : values) t.append({v});
        const Document doc = render(r, t);
        QCOMPARE(doc.texts("Function1"), QStringList{total});
        QCOMPARE(doc.texts("PageSum"), QStringList{total});
        QCOMPARE(doc.texts("Rows"), QStringList{QString::number(values.size())});
    }

    void pageSumsArePerPage() {
        Layout r = smallPage();
        r.pageFooter(10).sum("PageSum", "Amount", {50, 0, 30, 10}).format("0");
        const Document doc = render(r, rows(8));  // 1..6 on page one, 7..8 on page two
        QCOMPARE(doc.texts("PageSum"), (QStringList{"21", "15"}));
    }

    // Nested data: group rows own their detail rows by related columns, up to three levels;
    // a group without details still prints its header and footer.
    void nestedGroups() {
        Layout r("rptNested", "Nested", PageSetup::a4());
        r.groupHeader("Section6", 6).text("Head", "Title", {0, 0, 60, 6});
        r.groupHeader("Section8", 6).text("Voucher", "VNo", {0, 0, 30, 6});
        r.detail(5).text("Text1", "Title", {0, 0, 60, 5}).text("Text2", "Amt", {60, 0, 20, 5});
        r.groupFooter("Section9", 5).sum("VSum", "Amt", {60, 0, 20, 5}).format("0");
        r.groupFooter("Section7", 5).sum("HSum", "Amt", {60, 0, 20, 5}).format("0");
        r.reportFooter(5).sum("All", "Amt", {60, 0, 20, 5}).format("0");

        Table heads({"HID", "Title"});
        heads.append({1, "Cash"});
        heads.append({2, "Bank"});
        heads.append({3, "Empty"});
        Table vouchers({"HID", "VNo"});
        vouchers.append({2, 20});
        vouchers.append({1, 10});
        vouchers.append({1, 11});
        Table lines({"VNo", "Title", "Amt"});  // "Title" repeats a parent column's name
        lines.append({10, "paid", 5});
        lines.append({11, "paid", 7});
        lines.append({10, "paid", 1});
        lines.append({20, "fee", 100});
        Data d(heads);
        d.nest(vouchers, {{"HID", "HID"}}).nest(lines, {{"VNo", "VNo"}});

        const Document doc = render(r, d);
        QCOMPARE(doc.texts("Head"), (QStringList{"Cash", "Bank", "Empty"}));
        QCOMPARE(doc.texts("Voucher"), (QStringList{"10", "11", "20"}));
        QCOMPARE(doc.texts("Text1"), (QStringList{"paid", "paid", "paid", "fee"}));  // the child's own column
        QCOMPARE(doc.texts("Text2"), (QStringList{"5", "1", "7", "100"}));
        QCOMPARE(doc.texts("VSum"), (QStringList{"6", "7", "100"}));
        QCOMPARE(doc.texts("HSum"), (QStringList{"13", "100", "0"}));
        QCOMPARE(doc.texts("All"), QStringList{"113"});
    }

    void nestingMustMatchTheGroups() {
        Layout r("rptNested", "Nested", PageSetup::a4());
        r.detail(5).text("Text1", "A", {0, 0, 20, 5});
        Data d(Table({"A"}));
        d.nest(Table({"A"}), {{"A", "A"}});
        QVERIFY_THROWS_EXCEPTION(Error, render(r, d));
    }

    // A Code 39 symbol prints under its bars the capitals the bars hold; a value it cannot
    // hold is the layout's error, not an empty space; no value at all is an empty space.
    void barCodeText_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("printed");  // "error" when rendering fails
        QTest::newRow("capitals") << "PANA500" << "PANA500";
        QTest::newRow("lower case") << "pana-500" << "PANA-500";
        QTest::newRow("colon") << "AB:12" << "error";
        QTest::newRow("no value") << "" << "";
    }
    void barCodeText() {
        QFETCH(QString, value);
        QFETCH(QString, printed);
        Layout r("rptLabel", "Label", PageSetup::a4());
        r.detail(20).barcode("Bar", "Code", {0, 0, 60, 20}).withText();
        Table t({"Code"});
        t.append({value});
        if (printed == "error") {
            QVERIFY_THROWS_EXCEPTION(Error, render(r, t));
            return;
        }
        const QList<const Primitive *> bars = render(r, t).items("Bar");
        QCOMPARE(bars.size(), printed.isEmpty() ? 0 : 1);
        if (!printed.isEmpty()) QCOMPARE(bars[0]->text, printed);
    }

    void missingColumnIsAnError() {
        Layout r("rptBad", "Bad", PageSetup::a4());
        r.detail(5).text("Text1", "NoSuchColumn", {0, 0, 20, 5});
        QVERIFY_THROWS_EXCEPTION(Error, render(r, rows(1)));
    }

    // A thermal receipt is one page as long as its content.
    void receiptGrowsWithItsLines_data() {
        QTest::addColumn<int>("lines");
        QTest::newRow("one line") << 1;
        QTest::newRow("five lines") << 5;
        QTest::newRow("sixty lines, longer than A4") << 60;
    }
    void receiptGrowsWithItsLines() {
        QFETCH(int, lines);
        Layout r("rptReceipt", "Receipt", PageSetup::roll(80, 3));
        r.reportHeader(20).label("Label3", "I N V O I C E", {0, 0, 74, 8}).center();
        r.pageHeader(5).label("Label10", "Name", {0, 0, 40, 5});
        r.detail(4.5).text("Text2", "Name", {0, 0, 50, 4.5}).text("Text7", "Amount", {50, 0, 24, 4.5}).format("0.00").right();
        r.reportFooter(10).label("Label13", "T O T A L :", {0, 0, 40, 6}).sum("Function1", "Amount", {50, 0, 24, 6}).format("0.00");
        r.pageFooter(5).label("LbWH", "Note", {0, 0, 74, 5});
        const Document doc = render(r, rows(lines));
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(doc.pages[0].size.width(), 80.0);
        QCOMPARE(doc.pages[0].size.height(), 3 + 20 + 5 + 4.5 * lines + 10 + 5 + 3);
        QCOMPARE(doc.texts("Text2").size(), lines);
        // The note closes the roll, after the total.
        QVERIFY(doc.items("LbWH").first()->rect.top() > doc.items("Function1").first()->rect.top());
    }

    // Label stock: fixed cells filled across, then down, then on a new sheet.
    void labels_data() {
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("count");
        QTest::newRow("two across, part of a sheet") << 2 << 7;
        QTest::newRow("three across, two sheets") << 3 << 14;
    }
    void labels() {
        QFETCH(int, across);
        QFETCH(int, count);
        const int down = 4;
        const QSizeF cell(60, 30);
        Layout r("rptLabels", "Labels", PageSetup::labels(across, down, cell, 3, 2, QSizeF(210, 297), 8));
        r.detail(30).text("Text1", "Name", {2, 2, 56, 6}).barcode("Bar", "Name", {2, 9, 56, 15});
        Table t({"Name"});
        for (int i = 0; i < count; ++i) t.append({QStringLiteral("ITEM%1").arg(i)});
        const Document doc = render(r, t);
        const int perSheet = across * down;
        QCOMPARE(doc.pageCount(), (count + perSheet - 1) / perSheet);
        const QList<const Primitive *> names = doc.items("Text1");
        QCOMPARE(names.size(), count);
        for (int i = 0; i < count; ++i) {
            const int onSheet = i % perSheet;
            QCOMPARE(doc.pageOf("Text1", i), i / perSheet);
            QCOMPARE(names[i]->text, QStringLiteral("ITEM%1").arg(i));
            QCOMPARE(names[i]->rect.left(), 8 + (onSheet % across) * (60 + 3) + 2);
            QCOMPARE(names[i]->rect.top(), 8 + (onSheet / across) * (30 + 2) + 2);
        }
        // Every label carries bars inside its own cell.
        const QList<const Primitive *> bars = doc.items("Bar");
        QCOMPARE(bars.size(), count);
        for (const Primitive *b : bars) {
            QVERIFY(!b->bars.isEmpty());
            for (const QRectF &bar : b->bars) QVERIFY(b->rect.adjusted(-0.01, -0.01, 0.01, 0.01).contains(bar));
        }
    }

    void wrappedTextGrowsItsBand() {
        Layout r("rptNotes", "Notes", PageSetup::a4());
        r.detail(6).text("Text1", "Note", {0, 0, 40, 6}).freeText().text("Text2", "No", {50, 0, 10, 6});
        Table t({"Note", "No"});
        t.append({QString("word ").repeated(60), 1});
        t.append({"short", 2});
        const Document doc = render(r, t);
        const QList<const Primitive *> notes = doc.items("Text1");
        QVERIFY(notes[0]->rect.height() > 20);
        // The next row starts below the whole grown note.
        QVERIFY(notes[1]->rect.top() >= notes[0]->rect.bottom() - 1e-6);
        QCOMPARE(notes[1]->rect.height(), 6.0);
    }

    // A free text longer than a page holds fills what is left of its page and goes on at the
    // top of the next ones, under their page headers and above their footers; every line of it
    // is printed once, in order, within its column, and the row's other fields print once.
    void aFreeTextLongerThanAPageGoesOnOverTheNextPages() {
        Layout r = smallPage();
        r.section(sections::Detail).control("Text1").freeText = true;
        Table t({"Name", "Amount"});
        QStringList words;
        for (int i = 1; i <= 150; ++i) words << QStringLiteral("result%1").arg(i);
        const QString result = words.join(u' ');
        t.append({"short", 1});
        t.append({result, 2});
        t.append({"after", 3});
        const Document doc = render(r, t);
        QVERIFY(doc.pageCount() >= 3);
        QString printed;
        for (int page = 0; page < doc.pageCount(); ++page) {
            for (const Primitive &p : doc.pages[page].items) {
                if (p.control != "Text1" || p.text == "short" || p.text == "after") continue;
                printed += (printed.isEmpty() ? "" : " ") + p.text;
                // Below the page header, above the page footer, every line within the column.
                QVERIFY2(p.rect.top() >= 20 - 1e-6 && p.rect.bottom() <= 80 + 1e-6, qPrintable(QString::number(p.rect.bottom())));
                QCOMPARE(p.rect.height(), p.lineHeight * p.lines.size());
                for (const QString &line : p.lines) QVERIFY(textWidth(line, p.font) <= 50);
            }
            QCOMPARE(doc.pageTexts(page).first(), QStringLiteral("Heading"));
        }
        QCOMPARE(printed.simplified(), result);
        QCOMPARE(doc.texts("Text2"), (QStringList{"1.00", "2.00", "3.00"}));
        // The next row follows the end of the long one on its last page.
        const Primitive *last = nullptr;
        for (const Primitive *p : doc.items("Text1"))
            if (p->text != "after") last = p;
        QCOMPARE(doc.pageOf("Text1", int(doc.items("Text1").size()) - 1), doc.pageCount() - 1);
        QVERIFY(doc.items("Text1").last()->rect.top() >= last->rect.bottom() - 1e-6);
    }

    // A field that grows pushes down what the layout drew below it, and the frame around both
    // reaches down to hold them; what stands beside it stays where it is.
    void aGrownFieldPushesDownWhatStandsBelowIt() {
        Layout r("rptSlip", "Slip", PageSetup::a4());
        r.pageHeader(20)
            .box("Frame", {0, 0, 190, 20})
            .label("LbName", "..", {20, 1, 60, 5}).shrink()
            .label("LbPrNo", "202612-00001", {100, 1, 40, 5})
            .label("LbAge", "34 Y", {20, 7, 30, 5})
            .line("Rule", 0, 13, 190, 13)
            .label("LbDep", "Medicine", {20, 14, 60, 5});
        r.control("LbName").caption = QStringLiteral("Muhammad Abdul Rehman Khan ").repeated(6).trimmed();
        const Document doc = render(r, Table({"x"}));
        const Primitive &name = *doc.items("LbName").first();
        QVERIFY(name.lines.size() > 1);
        QCOMPARE(name.font.size, TextLeastSize);
        QCOMPARE(name.text, r.control("LbName").caption);
        const double grown = name.rect.height() - 5;
        QVERIFY(grown > 0);
        QCOMPARE(doc.items("LbPrNo").first()->rect.top(), 11.0);
        QCOMPARE(doc.items("LbAge").first()->rect.top(), 17 + grown);
        QCOMPARE(doc.items("Rule").first()->rect.top(), 23 + grown);
        QCOMPARE(doc.items("LbDep").first()->rect.top(), 24 + grown);
        QCOMPARE(doc.items("Frame").first()->rect.bottom(), 30 + grown);
    }

    void hiddenControlsAndSectionsPrintNothing() {
        Layout r = smallPage();
        r.control("PH").visible = false;
        r.section(sections::PageFooter).visible = false;
        const Document doc = render(r, rows(3));
        QVERIFY(doc.texts("PH").isEmpty());
        QVERIFY(doc.texts("PF").isEmpty());
        QCOMPARE(doc.texts("Text1").size(), 3);
    }

    void formats_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two decimals, half away from zero") << QVariant(2.675) << "0.00" << "2.68";
        QTest::newRow("negative half") << QVariant(-2.5) << "0" << "-3";
        QTest::newRow("thousands") << QVariant(1234567.891) << "#,##0.00" << "1,234,567.89";
        QTest::newRow("negative thousands") << QVariant(-1234567) << "#,##0" << "-1,234,567";
        QTest::newRow("rounding carries into a new group") << QVariant(999.995) << "#,##0.00" << "1,000.00";
        QTest::newRow("rounds to zero, no sign") << QVariant(-0.004) << "0.00" << "0.00";
        QTest::newRow("no leading zero") << QVariant(0.5) << "#.00" << ".50";
        QTest::newRow("beyond whole-number range") << QVariant(1e20) << "#,##0" << "100,000,000,000,000,000,000";
        QTest::newRow("text holding a number") << QVariant("1500") << "#,##0" << "1,500";
        QTest::newRow("text that is no number") << QVariant("n/a") << "0.00" << "n/a";
        QTest::newRow("empty value") << QVariant() << "0.00" << "";
        QTest::newRow("date") << QVariant(QDate(2024, 3, 5)) << "dd-MMM-yyyy" << "05-Mar-2024";
        QTest::newRow("date as stored text") << QVariant("2024-03-05") << "dd-MMM-yyyy" << "05-Mar-2024";
        QTest::newRow("old month letters") << QVariant("2024-11-30") << "dd-mmm-yy" << "30-Nov-24";
        QTest::newRow("month and year") << QVariant(QDate(2025, 1, 31)) << "MMM-yyyy" << "Jan-2025";
        QTest::newRow("time of a stored moment") << QVariant("2024-03-05 14:30:00") << "hh:mm AM/PM" << "02:30 PM";
        QTest::newRow("no format") << QVariant(12.5) << "" << "12.5";
    }
    void formats() {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QCOMPARE(formatValue(value, format), shown);
    }

    // A one-line text wider than its box: a figure is drawn smaller, as large as it fits and
    // never cut; a bound value shrinks down to its least size, a caption only when its layout
    // lets it; what still does not fit wraps at that size, its row growing, or, in a band that
    // cannot grow (a page footer), ends in an ellipsis.
    void overlongTextsShrinkWrapOrEndInAnEllipsis_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("bound");     // a text box showing a column, else a label
        QTest::addColumn<double>("least");   // the layout's least size, 0 when it sets none
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("shown");  // "as is", "smaller", "whole past its box", "wraps", "ellipsis"
        const QString name = QStringLiteral("Muhammad Abdul Rehman Siddiqui");
        const QString detail = sections::Detail, footer = sections::PageFooter;
        QTest::newRow("a figure that fits") << "1,234.50" << 20.0 << false << 0.0 << detail << "as is";
        QTest::newRow("a grand total one digit too wide") << "1,527,104.23" << 20.0 << false << 0.0 << detail << "smaller";
        QTest::newRow("a bound total one digit too wide") << "1,527,104.23" << 20.0 << true << 0.0 << detail << "smaller";
        QTest::newRow("a negative figure") << "-9999999.99" << 16.0 << false << 0.0 << detail << "smaller";
        QTest::newRow("a figure in brackets") << "(9,999,999.99)" << 18.0 << false << 0.0 << detail << "smaller";
        QTest::newRow("a figure under the layout's own least size") << "1,527,104.23" << 20.0 << false << 8.0 << detail << "whole past its box";
        QTest::newRow("a figure too long for any size") << QString(40, u'9') << 10.0 << true << 0.0 << detail << "whole past its box";
        QTest::newRow("a figure in a page footer") << "1,527,104.23" << 20.0 << true << 0.0 << footer << "smaller";
        QTest::newRow("a caption") << name << 45.0 << false << 0.0 << detail << "wraps";
        QTest::newRow("a caption that may shrink") << name << 45.0 << false << 6.0 << detail << "smaller";
        QTest::newRow("a caption that may shrink, not enough") << name << 20.0 << false << 8.0 << detail << "wraps";
        QTest::newRow("figures among words") << "Rs. 1,527,104.23" << 20.0 << false << 0.0 << detail << "wraps";
        QTest::newRow("a bound name") << name << 45.0 << true << 0.0 << detail << "smaller";
        QTest::newRow("a bound name too long for its least size") << name << 20.0 << true << 0.0 << detail << "wraps";
        QTest::newRow("a name too long for any size, in a page footer") << name.repeated(3) << 45.0 << true << 0.0 << footer << "ellipsis";
        QTest::newRow("a caption in a page footer") << name << 45.0 << false << 0.0 << footer << "ellipsis";
        QTest::newRow("a caption that may shrink, in a page footer") << name << 45.0 << false << 6.0 << footer << "smaller";
    }
    void overlongTextsShrinkWrapOrEndInAnEllipsis() {
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(bool, bound);
        QFETCH(double, least);
        QFETCH(QString, section);
        QFETCH(QString, shown);
        Layout r("rptFit");
        r.detail(5);
        Section &s = section == sections::Detail ? r.detail(5) : r.pageFooter(5);
        if (bound) s.text("Label1", "Value", {10, 0, width, 5});
        else s.label("Label1", text, {10, 0, width, 5});
        s.bold().right();
        if (least > 0) s.shrink(least);
        s.label("Label2", "9,999,999.99", {100, 0, 60, 5}).bold().right();
        Table t({"Value"});
        t.append({text});
        const Document doc = render(r, t);
        const Primitive &p = *doc.items("Label1").first();
        QCOMPARE(p.rect.width(), width);
        QCOMPARE(p.elided, shown == "ellipsis");
        if (shown == "ellipsis") {
            // As much of the start of the text as the box holds, on the lines it holds, then the
            // sign that there is more; the box keeps its height.
            QVERIFY(p.text.endsWith(Ellipsis));
            QVERIFY(text.simplified().startsWith(p.text.chopped(1)));
            QVERIFY(p.text.size() > 10);
            QCOMPARE(p.rect.height(), 5.0);
            QVERIFY(p.lineHeight * p.lines.size() <= 5);
        } else {
            QCOMPARE(p.lines.size() > 1, shown == "wraps");
            QCOMPARE(p.text, text);
        }
        const double drawn = textWidth(p.text, p.font);
        if (shown == "as is") QCOMPARE(p.font.size, 9.0);
        if (shown == "wraps" || shown == "ellipsis") {
            QCOMPARE(p.font.size, least > 0 ? least : bound ? TextLeastSize : 9.0);
            const QStringList lines = p.lines.isEmpty() ? QStringList{p.text} : p.lines;
            for (const QString &line : lines) QVERIFY2(textWidth(line, p.font) <= width - 0.5, qPrintable(line));
        }
        if (shown == "wraps") {
            // Every character once, in order; the row holds every line.
            QCOMPARE(p.lines.join(QString()).remove(u' '), QString(text).remove(u' '));
            QVERIFY(p.rect.height() >= p.lineHeight * p.lines.size() - 1e-6);
        }
        if (shown == "smaller") {
            // It keeps clear of the box's edge, so that it never touches the next column's figure.
            QVERIFY2(drawn <= width - 0.5, qPrintable(QStringLiteral("%1 mm at %2 pt").arg(drawn).arg(p.font.size)));
            QVERIFY(p.font.size < 9 && p.font.size >= (least > 0 ? least : bound ? TextLeastSize : NumberLeastSize));
            // As large as fits: a tenth of a point more would not.
            Font larger = p.font;
            larger.size += 0.1;
            QVERIFY(textWidth(text, larger) > width - 0.6);
        }
        if (shown == "whole past its box") {
            QCOMPARE(p.font.size, least > 0 ? least : NumberLeastSize);
            QVERIFY(drawn > width);
        }
        // Its neighbour in the same font keeps its size.
        QCOMPARE(doc.items("Label2").first()->font.size, 9.0);
        QVERIFY(p.font.bold);
    }

    // A text's own line breaks print as lines, in a row that grows to hold them; a page number
    // in a caption is not taken for the data's "{page}".
    void lineBreaksAndBracesInTheData() {
        Layout r = smallPage();
        Table t({"Name", "Amount"});
        t.append({"first line\nsecond line", 1});
        t.append({"{page} of {pages}", 2});
        const Document doc = render(r, t);
        const Primitive &broken = *doc.items("Text1").first();
        QCOMPARE(broken.lines, (QStringList{"first line", "second line"}));
        QCOMPARE(doc.texts("Text1").last(), QStringLiteral("{page} of {pages}"));
        QCOMPARE(doc.texts("PF"), pageFooters(1));
    }

    void controlsKeepTheirStoredOrder() {
        Layout r("rptOrder");
        r.detail(5).text("Text2", {40, 0, 10, 5}).label("Label1", "x", {0, 0, 5, 5}).text("Text1", {0, 0, 10, 5});
        QStringList names;
        for (const Control &c : r.section("section1").controls()) names << c.name;
        QCOMPARE(names, (QStringList{"Text2", "Label1", "Text1"}));
        QVERIFY_THROWS_EXCEPTION(Error, r.control("NoSuchControl"));
        QCOMPARE(r.control("text1").name, QStringLiteral("Text1"));  // any case
    }
};

QTEST_MAIN(TestReport)
#include "tst_report.moc"
