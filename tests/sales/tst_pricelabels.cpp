// The price labels on both backends: the rows one, two and three to a row give for the copies
// of each slot, the text line by the two ticks, codes in capitals, a code that names no item,
// another workstation's rows, the settings rows, and a label page read back from PDF.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "frame/core/session.h"
#include "frame/data/dataaccess.h"
#include "frame/printing/reportrunner.h"
#include "platform/barcode/barcode.h"
#include "platform/report/painter.h"
#include "sales/pricelabels.h"
#include "sales/salereportdata.h"
#include "support/pdftext.h"
#include "support/testdb.h"

using namespace sales;

// QTest passes data columns through QVariant, so the slot list type has to be declared to the meta
// type system before addColumn and QFETCH can use it. The macro specialises a Qt template and must
// stay outside the namespaces.
Q_DECLARE_METATYPE(QList<sales::LabelSlot>)

namespace {

db::Connection &conn() { return db::mainConnection(); }

// This workstation's label rows as "<SNO>:<code>|<code>|-" (a blank label as "-").
QStringList labelRows(int perRow) {
    // Each list names the columns of General that hold the codes of one row, from left to right. A
    // perRow outside 1 to 3 finds an empty list here and leaves the select without its code
    // columns.
    static const QMap<int, QStringList> codes{{1, {"A1"}}, {2, {"D1", "E1"}}, {3, {"G1", "H1", "Des"}}};
    QStringList out;
    // Sorting by SNO lets callers compare whole lists by position. A gap in the numbers stays
    // visible because SNO is part of the text.
    db::Result r = conn().query(QStringLiteral("select SNO, %1 from General where CompN = 'DESK1' order by SNO").arg(codes[perRow].join(u',')));
    while (r.next()) {
        QStringList cells;
        // Column 0 is SNO, so the codes start at 1. Null and empty text both become "-", so the
        // tests do not tell them apart.
        for (int c = 1; c <= perRow; ++c) cells << (r.value(c).toString().isEmpty() ? QStringLiteral("-") : r.value(c).toString());
        out << r.value(0).toString() + u':' + cells.join(u'|');
    }
    return out;
}

}  // namespace

// Most cases write labels through PriceLabels and then read General with plain SQL, so a mistake
// in writing cannot be hidden by a matching one in reading.
class TestPriceLabels : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this before each data row as well as each plain test, so no case sees label rows
    // or settings left by another.
    void init() {
        testdb::fresh();
        // The checks select from General by the literal 'DESK1', so this name must stay the same
        // as theirs.
        frame::session().computerName = QStringLiteral("DESK1");
        frame::session().settings.headerName = QStringLiteral("CITY HOSPITAL");
        salereport::itemsAndDoctors();
        // The code is stored in small letters on purpose: lowerCaseCodeInCapitals needs a stored
        // code that differs from its capitals.
        conn().execute("insert into Stock (Code, Name, cmp, PType, Retail, OpQty, OpBonus, Qty, Bonus, MinQty, ReqQty) "
                       "values ('pan5', 'Panadol', 1, 1, 12.5, 0, 0, 0, 0, 0, 0)");
    }

    // With one label to a row the numbers run on without gaps. With two or three, each slot starts
    // a new row, and a slot with a code moves the number on by copies / perRow + 1 in whole
    // numbers, so an exact multiple leaves a gap. A slot without a code moves it by nothing.
    void rowsByLabelsPerRow_data() {
        QTest::addColumn<int>("perRow");
        QTest::addColumn<QList<LabelSlot>>("slotList");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("one: 7 of A and 2 of B numbered 1 to 9")
            << 1 << QList<LabelSlot>{{"A1", 7}, {"B2", 2}, {}}
            << QStringList{"1:A1", "2:A1", "3:A1", "4:A1", "5:A1", "6:A1", "7:A1", "8:B2", "9:B2"};
        QTest::newRow("one: copies 0 add no label") << 1 << QList<LabelSlot>{{"A1", 0}, {"B2", 1}, {"C3", 0}} << QStringList{"1:B2"};
        QTest::newRow("two: 5 of A and 2 of B") << 2 << QList<LabelSlot>{{"A1", 5}, {"B2", 2}, {}}
                                                << QStringList{"1:A1|A1", "2:A1|A1", "3:A1|-", "4:B2|B2"};
        // A1 fills row 1 but takes 2 / 2 + 1 = 2 numbers, and the empty slot takes none, so C3
        // lands on 3.
        QTest::newRow("two: third slot on a row of its own") << 2 << QList<LabelSlot>{{"A1", 2}, {}, {"C3", 1}}
                                                             << QStringList{"1:A1|A1", "3:C3|-"};
        // A1 writes no row but still takes 0 / 2 + 1 = 1 number, so B2 starts at 2.
        QTest::newRow("two: copies 0 add no label") << 2 << QList<LabelSlot>{{"A1", 0}, {"B2", 1}, {"C3", 0}} << QStringList{"2:B2|-"};
        QTest::newRow("three: 4 copies") << 3 << QList<LabelSlot>{{"A1", 4}, {}, {}} << QStringList{"1:A1|A1|A1", "2:A1|-|-"};
        // A1 takes 3 / 3 + 1 = 2 numbers, which puts B2 on 3; B2 takes 1 / 3 + 1 = 1, which puts
        // C3 on 4.
        QTest::newRow("three: every slot") << 3 << QList<LabelSlot>{{"A1", 3}, {"B2", 1}, {"C3", 2}}
                                           << QStringList{"1:A1|A1|A1", "3:B2|-|-", "4:C3|C3|-"};
    }
    void rowsByLabelsPerRow() {
        QFETCH(int, perRow);
        QFETCH(QList<LabelSlot>, slotList);
        QFETCH(QStringList, rows);
        PriceLabels().write(slotList, perRow, {});
        QCOMPARE(labelRows(perRow), rows);
        // A second print replaces the first.
        PriceLabels().write(slotList, perRow, {});
        QCOMPARE(labelRows(perRow), rows);
    }

    void textLineByTicks_data() {
        QTest::addColumn<bool>("name");
        QTest::addColumn<bool>("price");
        QTest::addColumn<QString>("retail");
        QTest::addColumn<QString>("line");
        // The price is plain number text: no trailing zeros of the cents.
        QTest::newRow("name and price") << true << true << "100.20" << "Amoxil  Rs. 100.2";
        QTest::newRow("name") << true << false << "100.20" << "Amoxil";
        QTest::newRow("price") << false << true << "12.50" << "Rs. 12.5";
        QTest::newRow("price in whole rupees") << false << true << "100.00" << "Rs. 100";
        QTest::newRow("price under a rupee") << false << true << "0.05" << "Rs. 0.05";
        QTest::newRow("price to the cent") << true << true << "99.99" << "Amoxil  Rs. 99.99";
        // With both ticks off the line is one blank, not empty text; the stored value is compared
        // with its trimmed form, which is empty.
        QTest::newRow("neither") << false << false << "100.20" << " ";
    }
    void textLineByTicks() {
        QFETCH(bool, name);
        QFETCH(bool, price);
        QFETCH(QString, retail);
        QFETCH(QString, line);
        const LabelText ticks{.productName = name, .retailPrice = price};
        QCOMPARE(PriceLabels::textLine(QStringLiteral("Amoxil"), db::Money::fromString(retail), ticks), line);
        // The item gets the same name and price that textLine was given, so the written row must
        // carry the same line.
        conn().execute("update Stock set Retail = ?, Name = 'Amoxil' where Code = 'A1'", {db::Money::fromString(retail).toVariant()});
        PriceLabels().write({{"A1", 1}, {}, {}}, 1, ticks);
        // Stored as text is stored, without trailing blanks.
        QCOMPARE(frame::ReadRow({QStringLiteral("select Des from General where CompN = 'DESK1'"), {}}, 1)[0].toString(), line.trimmed());
    }

    // Code 39 has no lower case: the bars always carry capitals; the one-per-row label prints the
    // code as stored.
    void lowerCaseCodeInCapitals_data() {
        QTest::addColumn<int>("perRow");
        // The first column holds the text for the bars, between the asterisks that Code 39 uses as
        // start and stop signs; the second holds the code printed for reading.
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("printed");
        QTest::newRow("one") << 1 << "Typ, A1" << "*PAN5* pan5";
        QTest::newRow("two") << 2 << "F1, D1" << "*PAN5* PAN5";
        QTest::newRow("three") << 3 << "F1, G1" << "*PAN5* PAN5";
    }
    void lowerCaseCodeInCapitals() {
        QFETCH(int, perRow);
        QFETCH(QString, columns);
        QFETCH(QString, printed);
        // The blanks around the code check that it is trimmed before the item is looked up.
        PriceLabels().write({{" pan5 ", 1}, {}, {}}, perRow, {});
        const frame::Row row = frame::ReadRow({QStringLiteral("select %1 from General where CompN = 'DESK1'").arg(columns), {}}, 2);
        QCOMPARE(row[0].toString() + u' ' + row[1].toString(), printed);
        // The printed label encodes the capitals.
        reports::ReportRequest r = PriceLabels().report(perRow, QStringLiteral("CITY HOSPITAL"), true);
        const report::Document doc = frame::RunReport(r);
        const QList<const report::Primitive *> bars = doc.items(QStringLiteral("Text1"));
        // A failed QCOMPARE leaves the test function, so bars[0] below is never read from an empty
        // list.
        QCOMPARE(bars.size(), 1);
        // The expected bars are encoded without the asterisks and fitted to the label's own
        // rectangle, so the drawn pattern is compared and not just its text.
        QCOMPARE(bars[0]->bars, barcode::encode(barcode::Kind::Code39, QStringLiteral("PAN5")).fit(bars[0]->rect).bars);
        // The code under the bars as the layout prints it.
        QCOMPARE(doc.texts(perRow == 1 ? "Text2" : perRow == 2 ? "Text5" : "Text7"), QStringList{printed.section(u' ', 1)});
    }

    void unknownCodeStopsThePrint() {
        PriceLabels().write({{"A1", 1}, {}, {}}, 2, {});
        try {
            // The good slot comes first and asks for two copies. Had it been written before ZZ9
            // was refused, row 1 would read "A1|A1" instead of the earlier "A1|-".
            PriceLabels().write({{"A1", 2}, {"ZZ9", 1}, {}}, 2, {});
            QFAIL("a code without an item printed");
        } catch (const UnknownLabelItem &e) {
            QCOMPARE(e.code, QStringLiteral("ZZ9"));
            QVERIFY(QString::fromStdString(e.what()).contains(QStringLiteral("\"ZZ9\"")));
        }
        // Nothing of the refused print was written.
        QCOMPARE(labelRows(2), QStringList{"1:A1|-"});
    }

    void otherWorkstationsRowsUntouched() {
        // This row has the number that DESK1's first label will get, so rows must be told apart by
        // CompN and not by SNO alone.
        conn().execute("insert into General (SNO, A1, CompN) values (1, 'KEEP', 'DESK2')");
        PriceLabels().write({{"A1", 2}, {}, {}}, 1, {});
        QCOMPARE(frame::ReadRow({QStringLiteral("select count(*), max(A1) from General where CompN = 'DESK2'"), {}}, 2)[1].toString(),
                 QStringLiteral("KEEP"));
        QCOMPARE(labelRows(1), (QStringList{"1:A1", "2:A1"}));
    }

    void settingsRows() {
        PriceLabels labels;
        LabelSettings s = labels.settings();
        QCOMPARE(s.heading, QString());  // a new database keeps no heading
        QCOMPARE(s.perRow, 1);
        labels.saveHeading(QStringLiteral("  Pharmacy Labels  "));
        labels.saveHeading(QStringLiteral("   "));  // a blank heading is not kept
        // Only tick 10 is set to true, so productName, the one tick expected to be true, must come
        // from it.
        labels.saveTick(9, false);
        labels.saveTick(10, true);
        labels.saveTick(11, false);
        labels.savePerRow(3);
        // The settings are a copy taken when read, so they are fetched again after the saves.
        s = labels.settings();
        QCOMPARE(s.heading, QStringLiteral("Pharmacy Labels"));
        QCOMPARE(s.printHeading, false);
        QCOMPARE(s.productName, true);
        QCOMPARE(s.retailPrice, false);
        QCOMPARE(s.perRow, 3);
        // A null in the stored row must fall back to one label per row, as in a new database.
        conn().execute("update DefOptions set Valu1 = null where SNO = 14");
        QCOMPARE(labels.settings().perRow, 1);
    }

    void searchAndRetail() {
        // Panadol also contains an "a" but is not expected, so the typed text has to match from
        // the start.
        frame::Recordset rs = frame::OpenRecordset(PriceLabels::search(QStringLiteral("A")));
        QStringList found;
        while (rs.next()) found << rs.value(0).toString() + u' ' + rs.value(4).toString();
        QCOMPARE(found, QStringList{"A1 Getz"});
        // Brufen does not start with "b2", so it is found by its code, whatever the case typed.
        rs = frame::OpenRecordset(PriceLabels::search(QStringLiteral("b2")));
        QVERIFY(rs.next());
        QCOMPARE(rs.value(1).toString(), QStringLiteral("Brufen"));
        QCOMPARE(PriceLabels().retail(QStringLiteral("C3")), std::optional<db::Money>(db::Money::fromString("30.00")));
        QVERIFY(!PriceLabels().retail(QStringLiteral("ZZ")));
    }

    // One page of two-per-row labels, printed and read back: prices as plain number text.
    void labelPageReadBackFromPdf() {
        PriceLabels labels;
        labels.write({{"A1", 3}, {"C3", 1}, {}}, 2, {.productName = true, .retailPrice = true});
        const report::Document doc = frame::RunReport(labels.report(2, QStringLiteral("CITY HOSPITAL"), true));
        QCOMPARE(doc.pageCount(), 1);
        // Three copies of A1 fill two rows and C3 takes a third, which gives one left-hand heading
        // for each row.
        QCOMPARE(doc.texts("LbName1").size(), 3);
        QTemporaryDir dir;
        report::writePdf(doc, dir.filePath(QStringLiteral("labels.pdf")));
        const QString text = testsupport::pdfText(dir.filePath(QStringLiteral("labels.pdf")));
        // The lookahead refuses a further digit or point, so "100.20" would not count.
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("Amoxil\\s+Rs\\. 100\\.2(?![\\d.])"))), 3);
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("Calpol\\s+Rs\\. 30(?![\\d.])"))), 1);
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bA1\\b"))), 3);
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bC3\\b"))), 1);
        // Three rows with two headings each make six, though only four labels carry a code.
        QCOMPARE(text.count(QStringLiteral("CITY HOSPITAL")), 6);
        // Without the tick the headings are not printed.
        const report::Document plain = frame::RunReport(labels.report(2, QStringLiteral("CITY HOSPITAL"), false));
        QVERIFY(plain.texts("LbName1").isEmpty());
    }
};

QTEST_MAIN(TestPriceLabels)
#include "tst_pricelabels.moc"
