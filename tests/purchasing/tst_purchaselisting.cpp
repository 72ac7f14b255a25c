// The purchase report's reads over StockPurchase on both backends: every filter alone and
// together as a table, returns negated, two equal lines counted twice, the totals equal to the
// listed lines, the per-item list, and the printed headers and footer.
#include <QTest>

#include "frame/core/session.h"
#include "frame/data/dataaccess.h"
#include "frame/printing/reportrunner.h"
#include "purchasing/purchaselisting.h"
#include "support/purchasefixtures.h"
#include "support/testdb.h"

using namespace purchasing;
using purchtest::Line;

// Lets a filter travel through the QVariant cells of a test table, which addColumn and QFETCH
// need. The macro has to stand outside any namespace, hence the full type name.
Q_DECLARE_METATYPE(purchasing::PurchaseFilter)

namespace {

// The first and last day of March test that both ends of a date range count, and 1 April falls
// just outside it.
const QDate March1(2024, 3, 1), March15(2024, 3, 15), March20(2024, 3, 20), March31(2024, 3, 31), April1(2024, 4, 1);

// Cards 1 to 4 and return 1; card 1 holds the same line twice.
void purchasesOfMarch() {
    // The order of the calls matters: the expected lists rely on the cards being numbered 1 to 4
    // as they are made, while the return has the number 1 in its own series.
    purchtest::company(1, "Getz");
    purchtest::company(2, "Abbott");
    purchtest::item("A1", "Amoxil", 1);
    // Brufen is the one item of company 2 and also the one Sehat Card item, so the company filter
    // and the stock type filter should find the same two lines, 7 packs for 70.00.
    purchtest::item("B2", "Brufen", 2, 2);
    purchtest::item("C3", "Calpol", 1);
    purchtest::supplier(5, "Zeta Pharma");
    purchtest::supplier(6, "Alpha Traders");
    // Two identical lines on purpose: a listing that merged equal rows would lose 11 packs and
    // 100.40.
    purchtest::card(March1, 5, {{"A1", 10, 1, "100.40"}, {"A1", 10, 1, "100.40"}, {"B2", 5, 0, "50.00"}});
    purchtest::card(March15, 6, {{"C3", 3, 0, "30.25"}});
    purchtest::card(March31, 5, {{"B2", 2, 0, "20.00"}});
    // Entered after card 3 but dated before it, so a list sorted by date shows the return between
    // cards 2 and 3.
    purchtest::purchaseReturn(March20, 5, {{"A1", 2, 0, "20.08"}});
    purchtest::card(April1, 6, {{"A1", 1, 0, "10.00"}});
}

// What a listing adds up to when its rows are summed one by one, to be held against the totals the
// report computes by itself.
struct Listed {
    int rows = 0;
    qint64 units = 0;
    db::Money net;
    QStringList cards;
};

// Reads the detailed layout, which gives a row per purchase line with its card number. The columns
// are fetched by name, so their positions are left to the test of the columns.
Listed readListing(const PurchaseFilter &f) {
    Listed l;
    frame::Recordset rs = frame::OpenRecordset(PurchaseListing::listing(f, ReportLayout::Detailed));
    while (rs.next()) {
        ++l.rows;
        l.cards << rs.value(QStringLiteral("Crd")).toString();
        l.units += rs.value(QStringLiteral("Purch")).toLongLong();
        // The amount goes from text straight into Money, so no floating-point step can blur the
        // cents before they are added.
        l.net += db::Money::fromString(rs.value(QStringLiteral("NetAmt")).toString());
    }
    return l;
}

// Builds a filter inside a table row: it starts from the default filter, with nothing ticked, and
// the function passed in sets just the fields under test.
PurchaseFilter with(std::function<void(PurchaseFilter &)> set) {
    PurchaseFilter f;
    set(f);
    return f;
}

}  // namespace

// Each test reads the same four cards and one return, made anew before it, so the expected figures
// can be worked out from purchasesOfMarch.
class TestPurchaseListing : public QObject {
    Q_OBJECT

private slots:
    // The printed report takes its heading from the session, which outlives a single test. It is
    // set once for the whole class and cleared again at the end.
    void initTestCase() { frame::session().settings.headerName = QStringLiteral("CITY HOSPITAL"); }
    void cleanupTestCase() { frame::session().settings.headerName.clear(); }
    void init() {
        testdb::fresh();
        purchasesOfMarch();
    }

    void filters_data() {
        QTest::addColumn<PurchaseFilter>("filter");
        QTest::addColumn<QStringList>("cards");  // in the listed order (date, then number)
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("net");        // exact sum of the listed amounts
        // Packs are paid plus bonus, with the return taken off: 11 + 11 + 5 + 3 - 2 + 2 + 1 = 31.
        // The amounts come to 290.97 in the same way.
        QTest::newRow("nothing ticked") << PurchaseFilter{} << QStringList{"1", "1", "1", "2", "1", "3", "4"} << qint64(31) << "290.97";
        // Leaves out just card 4 of 1 April: 31 - 1 = 30 packs and 290.97 - 10.00 = 280.97. Losing
        // either end day would drop card 1 or card 3 as well.
        QTest::newRow("dates, both ends in") << with([](auto &f) { f.dates = {{March1, March31}}; })
                                             << QStringList{"1", "1", "1", "2", "1", "3"} << qint64(30) << "280.97";
        QTest::newRow("dates, one day") << with([](auto &f) { f.dates = {{March31, March31}}; }) << QStringList{"3"} << qint64(2) << "20.00";
        // A range given backwards finds nothing; its ends are not swapped.
        QTest::newRow("cards 5 to 3") << with([](auto &f) { f.cards = {{5, 3}}; }) << QStringList{} << qint64(0) << "0.00";
        // The card range applies to returns too, by their own number. Return 1 is outside 2 to 3,
        // so its 2 packs are not taken off.
        QTest::newRow("cards 2 to 3") << with([](auto &f) { f.cards = {{2, 3}}; }) << QStringList{"2", "3"} << qint64(5) << "50.25";
        QTest::newRow("company") << with([](auto &f) { f.company = 2; }) << QStringList{"1", "3"} << qint64(7) << "70.00";
        QTest::newRow("supplier") << with([](auto &f) { f.supplier = 6; }) << QStringList{"2", "4"} << qint64(4) << "40.25";
        // Card 1 twice, the return and card 4: 11 + 11 - 2 + 1 = 21 packs, and 200.80 - 20.08 +
        // 10.00 = 190.72.
        QTest::newRow("item") << with([](auto &f) { f.item = QStringLiteral("A1"); }) << QStringList{"1", "1", "1", "4"} << qint64(21) << "190.72";
        QTest::newRow("item, other case") << with([](auto &f) { f.item = QStringLiteral("a1"); }) << QStringList{"1", "1", "1", "4"} << qint64(21)
                                          << "190.72";
        // Without the return the sums rise by what it took off: 31 + 2 = 33 packs and 290.97 +
        // 20.08 = 311.05.
        QTest::newRow("purchases only") << with([](auto &f) { f.kind = PurchaseKind::Purchases; })
                                        << QStringList{"1", "1", "1", "2", "3", "4"} << qint64(33) << "311.05";
        QTest::newRow("returns only") << with([](auto &f) { f.kind = PurchaseKind::Returns; }) << QStringList{"1"} << qint64(-2) << "-20.08";
        QTest::newRow("general stock") << with([](auto &f) { f.stockType = StockType::General; })
                                       << QStringList{"1", "1", "2", "1", "4"} << qint64(24) << "220.97";
        QTest::newRow("sehat card stock") << with([](auto &f) { f.stockType = StockType::SehatCard; }) << QStringList{"1", "3"} << qint64(7)
                                          << "70.00";
        // The return passes each of these conditions except the kind: it is number 1, of supplier
        // 5 and item A1, dated in March. The Brufen line of card 1 falls out by item, company and
        // stock type.
        QTest::newRow("together") << with([](auto &f) {
            f.dates = {{March1, March31}};
            f.cards = {{1, 3}};
            f.company = 1;
            f.supplier = 5;
            f.item = QStringLiteral("A1");
            f.kind = PurchaseKind::Purchases;
            f.stockType = StockType::General;
        }) << QStringList{"1", "1"} << qint64(22) << "200.80";
    }
    void filters() {
        QFETCH(PurchaseFilter, filter);
        QFETCH(QStringList, cards);
        QFETCH(qint64, units);
        QFETCH(QString, net);
        // One read of the list serves all the checks. The card numbers prove which rows came, in
        // which order, and that the equal lines were both kept.
        const Listed listed = readListing(filter);
        QCOMPARE(listed.cards, cards);
        QCOMPARE(listed.units, units);
        QCOMPARE(listed.net.toString(), net);
        // The totals under the list are the list's own sums, the amount in whole units.
        QCOMPARE(PurchaseListing::unitsTotal(filter), units);
        // The total is rounded once, after adding: 290.97 becomes 291.00. Rounding each line first
        // could give another figure.
        QCOMPARE(PurchaseListing::netTotal(filter), db::Money::fromString(net).roundedToUnits());
    }

    void detailedRowsReadAsListed() {
        frame::Recordset rs = frame::OpenRecordset(PurchaseListing::listing(PurchaseFilter{}, ReportLayout::Detailed));
        QStringList columns;
        for (int c = 0; c < rs.columnCount(); ++c) columns << rs.columnName(c);
        // The order is part of the check, because the reads below go by position.
        QCOMPARE(columns, (QStringList{"Dated", "Crd", "Code", "Name", "Purch", "Disc", "NetAmt"}));
        QVERIFY(rs.next());
        QCOMPARE(rs.value(0).toString(), QStringLiteral("01-03-2024"));
        QCOMPARE(rs.value(2).toString(), QStringLiteral("A1"));
        QCOMPARE(rs.value(3).toString(), QStringLiteral("Amoxil"));
        // Paid and bonus packs appear as one figure, 10 + 1.
        QCOMPARE(rs.value(4).toInt(), 11);
        QCOMPARE(rs.value(6).toString(), QStringLiteral("100.40"));
        // One row was read above, so four more lead to the fifth: three lines of card 1, the line
        // of card 2, then the return.
        for (int i = 0; i < 4; ++i) QVERIFY(rs.next());
        // The return, dated the 20th, with its packs and amount negated.
        QCOMPARE(rs.value(0).toString(), QStringLiteral("20-03-2024"));
        QCOMPARE(rs.value(4).toInt(), -2);
        QCOMPARE(rs.value(6).toString(), QStringLiteral("-20.08"));
    }

    void summarizedPerItem() {
        // With the returns alone, a single item is left, which shows that the sign is kept when
        // lines are added up per item.
        PurchaseFilter returns;
        returns.kind = PurchaseKind::Returns;
        frame::Recordset rs = frame::OpenRecordset(PurchaseListing::listing(returns, ReportLayout::Summarized));
        QVERIFY(rs.next());
        QCOMPARE(rs.value(QStringLiteral("Code")).toString(), QStringLiteral("A1"));
        QCOMPARE(rs.value(QStringLiteral("Purch")).toInt(), -2);
        QCOMPARE(rs.value(QStringLiteral("NetAmt")).toString(), QStringLiteral("-20.08"));
        QVERIFY(!rs.next());

        // All of it: one row per item, the two equal lines of card 1 both counted.
        rs = frame::OpenRecordset(PurchaseListing::listing(PurchaseFilter{}, ReportLayout::Summarized));
        QStringList rows;
        while (rs.next())
            rows << QStringLiteral("%1 %2 %3").arg(rs.value(0).toString(), rs.value(2).toString(), rs.value(3).toString());
        // The items add up to the detailed list's totals: 21 + 7 + 3 = 31 packs, and 190.72 +
        // 70.00 + 30.25 = 290.97.
        QCOMPARE(rows, (QStringList{"A1 21 190.72", "B2 7 70.00", "C3 3 30.25"}));
    }

    void amountsAboveTheOldCastStayExact() {
        // Together with the 30.25 of card 2 this makes 12345709.16, ten digits that all have to
        // survive the sum. The total then drops the 16 cents as it rounds to whole units.
        purchtest::card(April1, 5, {{"C3", 1, 0, "12345678.91"}});
        PurchaseFilter f;
        f.item = QStringLiteral("C3");
        QCOMPARE(readListing(f).net.toString(), QStringLiteral("12345709.16"));
        QCOMPARE(PurchaseListing::netTotal(f).toString(), QStringLiteral("12345709.00"));
    }

    void printedHeaderAndFooter_data() {
        QTest::addColumn<PurchaseFilter>("filter");
        // The layout is held as an int, which the table can store without a further metatype, and
        // is turned back when the row is run.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("labels");  // Label10, 11, 13, 14, 16, 6, 18, units
        QTest::newRow("detailed, nothing ticked")
            << PurchaseFilter{} << int(ReportLayout::Detailed)
            << QStringList{"Date:  All", "Card No #   All ", "Company : All", "Supplier : All", "Name : All, (Type :  All)",
                           "Purchase + P.Return", "291.00", "Units : 31"};
        QTest::newRow("summarized, every filter")
            << with([](auto &f) {
                   f.dates = {{March1, March31}};
                   f.cards = {{1, 3}};
                   f.company = 1;
                   f.supplier = 5;
                   f.item = QStringLiteral("A1");
                   f.kind = PurchaseKind::Purchases;
                   // Item A1 is general stock, so this combination matches no line. The header
                   // must still name each filter, and the footer must print zeros and not stay
                   // blank.
                   f.stockType = StockType::SehatCard;
               })
            << int(ReportLayout::Summarized)
            << QStringList{"From Date : 01-Mar-2024   To Date : 31-Mar-2024", "From Inv No # 1  To Inv No # 3", "Company : 1      GETZ",
                           "Supplier : 5      ZETA PHARMA", "Item Name : A1: Amoxil, (Type :  Sehat Card)", "Purchase Only", "0.00",
                           "Units : 0"};
        QTest::newRow("detailed, returns")
            << with([](auto &f) {
                   f.kind = PurchaseKind::Returns;
                   f.cards = {{1, 1}};
                   // The return's -20.08 is printed as -20.00: a negative total is rounded to
                   // whole units as well, and keeps its sign.
                   f.stockType = StockType::General;
               })
            << int(ReportLayout::Detailed)
            << QStringList{"Date:  All", "From Card No # 1  To Card No # 1", "Company : All", "Supplier : All", "Name : All, (Type :  General)",
                           "P.Return Only", "-20.00", "Units : -2"};
    }
    void printedHeaderAndFooter() {
        QFETCH(PurchaseFilter, filter);
        QFETCH(int, layout);
        QFETCH(QStringList, labels);
        const auto l = ReportLayout(layout);
        // The same three names are passed for each row, even where the filter leaves company,
        // supplier and item open. The label must then still read "All", so the filter decides and
        // not the name.
        reports::ReportRequest request =
            PurchaseListing::report(filter, l, {QStringLiteral("1      Getz"), QStringLiteral("5      Zeta Pharma"), QStringLiteral("Amoxil")},
                                    QDate(2024, 3, 5));
        request.logo = false;
        const report::Document doc = frame::RunReport(request);
        const bool detailed = l == ReportLayout::Detailed;
        // The two layouts print under different document names, and their titles differ just in
        // the number of blanks between the words.
        QCOMPARE(doc.name, detailed ? QStringLiteral("rptPurchRep") : QStringLiteral("rptPurchRep2"));
        QCOMPARE(doc.texts("LbSC"), QStringList{"CITY HOSPITAL"});
        QCOMPARE(doc.texts("Label1"), QStringList{detailed ? "P U R C H A S E    R E P O R T" : "P U R C H A S E   R E P O R T"});
        // Has to stay in the order of the labels column, as the two lists are compared by
        // position. The units stand in a different label in each layout.
        const QStringList names{"Label10", "Label11", "Label13", "Label14", "Label16", "Label6", "Label18", detailed ? "Label22" : "Label20"};
        for (int i = 0; i < names.size(); ++i) QCOMPARE(doc.texts(names.at(i)), QStringList{labels.at(i)});
        // The date comes from the argument, not from the clock, so the text stays the same
        // whenever the test runs.
        QCOMPARE(doc.texts("Label17"), QStringList{"Reporting Date : March 05, 2024"});
        QCOMPARE(doc.texts("Label21"), QStringList{"Amount Total : "});
    }

    void printedDetailLines() {
        PurchaseFilter f;
        // Supplier 6 has card 2 and card 4 with one line each, so each printed field should hold
        // exactly two texts, in date order.
        f.supplier = 6;
        reports::ReportRequest request = PurchaseListing::report(f, ReportLayout::Detailed, {}, QDate(2024, 3, 5));
        request.logo = false;
        const report::Document doc = frame::RunReport(request);
        QCOMPARE(doc.texts("Text1"), (QStringList{"15-03-2024", "01-04-2024"}));
        QCOMPARE(doc.texts("Text2"), (QStringList{"2", "4"}));
        QCOMPARE(doc.texts("Text4"), (QStringList{"Calpol", "Amoxil"}));
        QCOMPARE(doc.texts("Text5"), (QStringList{"3", "1"}));
        QCOMPARE(doc.texts("Text9"), (QStringList{"30.25", "10.00"}));
        const QStringList header = doc.pageTexts(0);
        // The second argument puts the missing caption into the failure message, since the loop
        // alone would not tell which one it was.
        for (const char *caption : {"Dated", "Ref No", "Code", "Item Name", "Qty", "Disc", "Net Amount"}) QVERIFY2(header.contains(caption), caption);
    }

    void pickListsAndLookups() {
        QCOMPARE(PurchaseListing::highestCard(), 4);
        QCOMPARE(PurchaseListing::itemName(QStringLiteral("B2")), QStringLiteral("Brufen"));
        // An unknown code gives an empty name and not an error.
        QCOMPARE(PurchaseListing::itemName(QStringLiteral("ZZ")), QString());
        frame::Recordset rs = frame::OpenRecordset(PurchaseListing::suppliers());
        QStringList names;
        while (rs.next()) names << rs.value(1).toString();
        // The list is in name order, and it holds the supplier "General" besides the two this test
        // data adds.
        QCOMPARE(names, (QStringList{"Alpha Traders", "General", "Zeta Pharma"}));
    }
};

QTEST_MAIN(TestPurchaseListing)
#include "tst_purchaselisting.moc"
