// The sale report's reads over StockSale2 and QStockSaleSummary on both backends: every
// filter alone as a table (dates and times at their edges), returns negated, Sehat Card lines
// counted 0, a patient with two visits counted once, the totals equal to the listed rows, the
// invoice summary and the company summary ignoring the choices they do not apply, and the
// printed headers and footers.
#include <QTest>

#include "frame/core/session.h"
#include "frame/data/dataaccess.h"
#include "frame/printing/reportrunner.h"
#include "sales/salelisting.h"
#include "sales/salereportdata.h"
#include "support/testdb.h"

using namespace sales;

// Qt Test keeps a table column by its metatype, so SaleFilter is declared here for
// addColumn<SaleFilter> and QFETCH below. The macro specialises a Qt template and therefore stands
// at global scope with the type's full name.
Q_DECLARE_METATYPE(sales::SaleFilter)

namespace {

// Moments of 2024, at midnight unless a time is given: at(3, 1) is the first second of 1 March. An
// upper bound needs its time spelled out, since at(3, 31) alone would cut off what was sold later
// that day.
QDateTime at(int month, int day, int h = 0, int m = 0, int s = 0) { return QDateTime(QDate(2024, month, day), QTime(h, m, s)); }

// Builds a filter inside one expression: it starts from the default SaleFilter, which stands for
// nothing ticked, and the callback changes just the fields under test.
SaleFilter with(std::function<void(SaleFilter &)> set) {
    SaleFilter f;
    set(f);
    return f;
}

// The sums start at zero, so a filter that matches no line compares as 0 packs and 0.00, the same
// figures the totals query is held to.
struct Listed {
    QStringList rows;  // "<SType><InvNo> <Code>"
    qint64 packs = 0;
    db::Money net;
    db::Money profit;
};

// Walks the listing in the order the query gives, so comparing the rows checks the sorting along
// with the selection. Amounts pass through Money as text, which keeps 200.40 + 50.25 + 150.00 -
// 100.20 + 0.00 + 30.00 = 330.45 exact.
Listed readDetailed(const SaleFilter &f) {
    Listed l;
    frame::Recordset rs = frame::OpenRecordset(SaleListing::listing(f, SaleLayout::Detailed));
    while (rs.next()) {
        // Sales and returns are numbered separately, so S1 and R1 both exist; without the type
        // letter the two would look alike.
        l.rows << rs.value(QStringLiteral("SType")).toString() + rs.value(QStringLiteral("InvNo")).toString() + u' ' +
                      rs.value(QStringLiteral("Code")).toString();
        l.packs += rs.value(QStringLiteral("Sale")).toLongLong();
        l.net += db::Money::fromString(rs.value(QStringLiteral("NetAmt")).toString());
        l.profit += db::Money::fromString(rs.value(QStringLiteral("profit")).toString());
    }
    return l;
}

QStringList columnsOf(const db::Statement &s) {
    frame::Recordset rs = frame::OpenRecordset(s);
    rs.next();
    QStringList columns;
    for (int c = 0; c < rs.columnCount(); ++c) columns << rs.columnName(c);
    return columns;
}

}  // namespace

// Where it can, a test takes the same figures by two routes, the rows added up here and the totals
// query or printed report, and requires them to agree. The expected values rest on the fixture's
// six lines: S1 A1 is 2 packs for 200.40, S1 B2 1 for 50.25, S2 A1 1 for 150.00, R1 A1 -1 for
// -100.20, S3 C3 3 for 0.00 and S4 C3 1 for 30.00. Changing the fixture means working these sums
// out again.
class TestSaleListing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { frame::session().settings.headerName = QStringLiteral("CITY HOSPITAL"); }
    // Qt Test calls init before a plain test and before every row of a data table, so an invoice
    // added by one test is gone for the next, and number 5 is free again.
    void init() {
        testdb::fresh();
        salereport::marchSales();
    }

    void filters_data() {
        QTest::addColumn<SaleFilter>("filter");
        QTest::addColumn<QStringList>("rows");  // in the listed order: date, time, number
        QTest::addColumn<qint64>("packs");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("profit");
        QTest::newRow("nothing ticked") << SaleFilter{} << QStringList{"S1 A1", "S1 B2", "S2 A1", "R1 A1", "S3 C3", "S4 C3"} << qint64(7)
                                        << "330.45" << "63.00";
        // March drops S4 C3 alone, which can be checked by hand: 7 - 1 = 6 packs, 330.45 - 30.00 =
        // 300.45 and 63.00 - 3.00 = 60.00.
        QTest::newRow("March, whole days") << with([](auto &f) { f.moments = {{at(3, 1), at(3, 31, 23, 59, 59)}}; })
                                           << QStringList{"S1 A1", "S1 B2", "S2 A1", "R1 A1", "S3 C3"} << qint64(6) << "300.45" << "60.00";
        // Both bounds are inclusive to the second: S2 is sold at 23:59:59 on 15 March and S3 at
        // 00:00:00 on 31 March, so each sits exactly on a bound. Date and time must be compared as
        // one moment; taken apart, no time lies between 23:59:59 and 00:00:00 and the list would
        // be empty.
        QTest::newRow("times at both edges") << with([](auto &f) { f.moments = {{at(3, 15, 23, 59, 59), at(3, 31, 0, 0, 0)}}; })
                                             << QStringList{"S2 A1", "R1 A1", "S3 C3"} << qint64(3) << "49.80" << "10.00";
        // The sale at 23:59:59 falls outside an end one second earlier. With no line left the
        // totals must still be 0 and 0.00, not the null that an SQL sum over no rows gives.
        QTest::newRow("one second short") << with([](auto &f) { f.moments = {{at(3, 15, 0, 0, 0), at(3, 15, 23, 59, 58)}}; })
                                          << QStringList{} << qint64(0) << "0.00" << "0.00";
        QTest::newRow("invoices 2 to 3") << with([](auto &f) { f.invoices = {{2, 3}}; }) << QStringList{"S2 A1", "S3 C3"} << qint64(4)
                                         << "150.00" << "30.00";
        QTest::newRow("company") << with([](auto &f) { f.company = 2; }) << QStringList{"S1 B2"} << qint64(1) << "50.25" << "10.00";
        // A line follows the doctor of the visit it was sold under, not the patient's other visit.
        // The rows for doctors 12 and 11 therefore split the list without overlap: 150.00 + 180.45
        // = 330.45 and 1 + 6 = 7 packs. A join on the patient alone would list lines under both.
        QTest::newRow("doctor of the second visit") << with([](auto &f) { f.doctor = 12; }) << QStringList{"S2 A1"} << qint64(1) << "150.00"
                                                    << "30.00";
        QTest::newRow("doctor of the first visit") << with([](auto &f) { f.doctor = 11; })
                                                   << QStringList{"S1 A1", "S1 B2", "R1 A1", "S3 C3", "S4 C3"} << qint64(6) << "180.45"
                                                   << "33.00";
        QTest::newRow("item, other case") << with([](auto &f) { f.item = QStringLiteral("a1"); }) << QStringList{"S1 A1", "S2 A1", "R1 A1"}
                                          << qint64(2) << "250.20" << "50.00";
        // This row and the next split the list in two: 430.65 - 100.20 = 330.45 and 8 - 1 = 7
        // packs.
        QTest::newRow("sales only") << with([](auto &f) { f.kind = SaleKind::Sales; })
                                    << QStringList{"S1 A1", "S1 B2", "S2 A1", "S3 C3", "S4 C3"} << qint64(8) << "430.65" << "83.00";
        QTest::newRow("returns only") << with([](auto &f) { f.kind = SaleKind::Returns; }) << QStringList{"R1 A1"} << qint64(-1) << "-100.20"
                                      << "-20.00";
        // The stock type goes by the goods and not by the patient: S3 C3 is the Sehat Card
        // patient's line, yet it is listed here under general stock.
        QTest::newRow("general stock") << with([](auto &f) { f.stockType = SaleStockType::General; })
                                       << QStringList{"S1 A1", "S2 A1", "R1 A1", "S3 C3", "S4 C3"} << qint64(6) << "280.20" << "53.00";
        QTest::newRow("sehat card stock") << with([](auto &f) { f.stockType = SaleStockType::SehatCard; }) << QStringList{"S1 B2"} << qint64(1)
                                          << "50.25" << "10.00";
    }
    // Holds the detailed list, its totals and the grouped list to one set of figures, so a filter
    // applied in one query and missed in another shows up as a mismatch.
    void filters() {
        QFETCH(SaleFilter, filter);
        QFETCH(QStringList, rows);
        QFETCH(qint64, packs);
        QFETCH(QString, net);
        QFETCH(QString, profit);
        const Listed listed = readDetailed(filter);
        QCOMPARE(listed.rows, rows);
        QCOMPARE(listed.packs, packs);
        QCOMPARE(listed.net.toString(), net);
        QCOMPARE(listed.profit.toString(), profit);
        // The totals under the list are the list's own sums, amounts in whole units.
        const SaleTotals t = SaleListing::totals(filter, SaleLayout::Detailed);
        QCOMPARE(t.packs, std::optional<qint64>(packs));
        // The sum is rounded once, after adding. For the sales alone 430.65 becomes 431.00, while
        // rounding the lines first would give 200 + 50 + 150 + 0 + 30 = 430.
        QCOMPARE(t.net, db::Money::fromString(net).roundedToUnits());
        QCOMPARE(t.second, db::Money::fromString(profit).roundedToUnits());
        // The grouped list holds the same lines per item.
        frame::Recordset rs = frame::OpenRecordset(SaleListing::listing(filter, SaleLayout::Grouped));
        qint64 groupedPacks = 0;
        db::Money groupedNet;
        // Grouping may merge several lines of an item into one row, so the rows cannot be compared
        // one to one and the check rests on the sums.
        while (rs.next()) {
            groupedPacks += rs.value(QStringLiteral("Sale")).toLongLong();
            groupedNet += db::Money::fromString(rs.value(QStringLiteral("NetAmt")).toString());
        }
        QCOMPARE(groupedPacks, packs);
        QCOMPARE(groupedNet.toString(), net);
    }

    // Names and order are both fixed here because the checks below read by index, where Sale is 6,
    // profit 8 and NetAmt 9; a column moved in the select would shift what they look at.
    void listedColumnsAndRows() {
        QCOMPARE(columnsOf(SaleListing::listing({}, SaleLayout::Detailed)),
                 (QStringList{"Dated", "InvNo", "SType", "Code", "Name", "InvTime", "Sale", "Unt1", "profit", "NetAmt"}));
        QCOMPARE(columnsOf(SaleListing::listing({}, SaleLayout::Grouped)),
                 (QStringList{"SType", "Code", "Name", "Sale", "Units", "Profit", "NetAmt"}));
        QCOMPARE(columnsOf(SaleListing::listing({}, SaleLayout::InvoiceSummary)),
                 (QStringList{"SType", "InvNo", "EID", "EmpName", "Dat", "InvTime", "GTotal", "DiscAmt", "NetTotal"}));
        frame::Recordset rs = frame::OpenRecordset(SaleListing::listing({}, SaleLayout::Detailed));
        QVERIFY(rs.next());
        QCOMPARE(rs.value(0).toString(), QStringLiteral("01-03-2024"));
        QCOMPARE(rs.value(4).toString(), QStringLiteral("A1 name"));
        QCOMPARE(db::toTime(rs.value(5)), QTime(9, 0));
        // One row has been read already, so three more steps land on the fourth line of the list,
        // R1 A1.
        for (int i = 0; i < 3; ++i) QVERIFY(rs.next());
        // The return, its packs and amounts negated.
        QCOMPARE(rs.value(2).toString(), QStringLiteral("R"));
        QCOMPARE(rs.value(6).toInt(), -1);
        QCOMPARE(rs.value(9).toString(), QStringLiteral("-100.20"));
        QVERIFY(rs.next());
        // The Sehat Card patient's line counts nothing.
        QCOMPARE(rs.value(3).toString(), QStringLiteral("C3"));
        // The packs of this line still count; it is the profit and the amount that are zero.
        QCOMPARE(rs.value(6).toInt(), 3);
        QCOMPARE(rs.value(8).toString(), QStringLiteral("0.00"));
        QCOMPARE(rs.value(9).toString(), QStringLiteral("0.00"));
    }

    // Two equal lines of one invoice are two lines sold.
    void equalLinesCountTwice() {
        const qint64 pid = frame::ReadRow({QStringLiteral("select PID from Patients where PName = 'Amina'"), {}}, 1)[0].toLongLong();
        // The new invoice follows S4 and gets number 5, which the filter below picks alone. Its
        // lines agree in code, quantity and price, so a query that removes duplicates would list
        // one row and 50.25 instead of 100.50.
        salereport::invoice({2024, 4, 2}, {8, 0}, pid, QStringLiteral("PR-1"), {{"B2", 1, 0, "50.25"}, {"B2", 1, 0, "50.25"}});
        const Listed l = readDetailed(with([](auto &f) { f.invoices = {{5, 5}}; }));
        QCOMPARE(l.rows, (QStringList{"S5 B2", "S5 B2"}));
        QCOMPARE(l.net.toString(), QStringLiteral("100.50"));
    }

    // A row here is a whole document, so S3 stands at 90.00 although its detailed line is 0.00.
    // Rows go by number with the sale before the return, which puts R1 of 20 March ahead of S2 of
    // 15 March. Net and gross differ by S2 alone: 150.00 against 140.00, hence 421.00 against
    // 411.00.
    void invoiceSummaryIgnoresItemChoices_data() {
        QTest::addColumn<SaleFilter>("filter");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("gross");
        QTest::newRow("nothing ticked") << SaleFilter{} << QStringList{"S1 251.00", "R1 -100.00", "S2 140.00", "S3 90.00", "S4 30.00"}
                                        << "411.00" << "421.00";
        // Were these choices applied, S1 would be the one document left, since B2 is sold on no
        // other.
        QTest::newRow("stock type, company and item ignored") << with([](auto &f) {
            f.stockType = SaleStockType::SehatCard;
            f.company = 2;
            f.item = QStringLiteral("B2");
        }) << QStringList{"S1 251.00", "R1 -100.00", "S2 140.00", "S3 90.00", "S4 30.00"} << "411.00" << "421.00";
        QTest::newRow("doctor, visit of the document") << with([](auto &f) { f.doctor = 12; }) << QStringList{"S2 140.00"} << "140.00"
                                                       << "150.00";
        // Start and end are the same second, so the return made at noon passes because both ends
        // are inclusive.
        QTest::newRow("returns, dates") << with([](auto &f) {
            f.kind = SaleKind::Returns;
            f.moments = {{at(3, 20, 12, 0, 0), at(3, 20, 12, 0, 0)}};
        }) << QStringList{"R1 -100.00"} << "-100.00" << "-100.00";
    }
    void invoiceSummaryIgnoresItemChoices() {
        QFETCH(SaleFilter, filter);
        QFETCH(QStringList, rows);
        QFETCH(QString, net);
        QFETCH(QString, gross);
        frame::Recordset rs = frame::OpenRecordset(SaleListing::listing(filter, SaleLayout::InvoiceSummary));
        QStringList listed;
        while (rs.next())
            listed << rs.value(0).toString() + rs.value(1).toString() + u' ' + rs.value(QStringLiteral("NetTotal")).toString();
        QCOMPARE(listed, rows);
        const SaleTotals t = SaleListing::totals(filter, SaleLayout::InvoiceSummary);
        QCOMPARE(t.net.toString(), net);
        // The field second changes meaning with the layout: it is the profit for the detailed list
        // and the gross here. The pack count stays empty instead of 0.
        QCOMPARE(t.second.toString(), gross);
        QVERIFY(!t.packs);
    }

    // A row holds the company's id, its name, the net less the profit, and the net: for Getz
    // 280.20 - 53.00 = 227.20. Rows go by name, so Abbott comes first despite its higher id. The
    // kind and the doctor do apply, as the last two checks show.
    void companySummaryIgnoresStockCompanyItemAndInvoices() {
        const auto rows = [](const SaleFilter &f) {
            frame::Recordset rs = frame::OpenRecordset(SaleListing::companyRows(f));
            QStringList out;
            while (rs.next())
                out << QStringLiteral("%1 %2 %3 %4").arg(rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                                                         rs.value(3).toString());
            return out;
        };
        const QStringList all{"2 Abbott 40.25 50.25", "1 Getz 227.20 280.20"};
        QCOMPARE(rows({}), all);
        // Applied, each of these would change the result: general stock or company 1 drops Abbott,
        // while item C3 or invoice 4 leaves 30.00 of Getz.
        QCOMPARE(rows(with([](auto &f) {
                     f.stockType = SaleStockType::General;
                     f.company = 1;
                     f.item = QStringLiteral("C3");
                     f.invoices = {{4, 4}};
                 })),
                 all);
        QCOMPARE(rows(with([](auto &f) { f.kind = SaleKind::Returns; })), QStringList{"1 Getz -80.20 -100.20"});
        QCOMPARE(rows(with([](auto &f) { f.doctor = 12; })), QStringList{"1 Getz 120.00 150.00"});
    }

    // The labels must stand in the order in which the test method builds its names: five common
    // ones, two more for the detailed and grouped layouts, and three totals for the detailed one.
    void printedHeadersAndFooters_data() {
        QTest::addColumn<SaleFilter>("filter");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("labels");  // Label10, 11, 14, 6, 17, then the layout's own
        QTest::newRow("detailed, nothing ticked")
            << SaleFilter{} << int(SaleLayout::Detailed)
            << QStringList{"Date:  All", "Inv No #   All ", "Doctors : All", "Sale and Return", "Reporting Date : April 05, 2024",
                           "Company : All", "Name : All, (Type :  All)", "330.00", "63", "Units : 7"};
        // The totals are zero because the filters together leave no line: S1 A1 was sold at 09:00,
        // before 13:05, S2 A1 has doctor 12, R1 is a return and S3 holds another item.
        QTest::newRow("detailed, every filter")
            << with([](auto &f) {
                   f.moments = {{at(3, 1, 13, 5, 0), at(3, 31, 23, 59, 59)}};
                   f.invoices = {{1, 3}};
                   f.company = 1;
                   f.doctor = 11;
                   f.item = QStringLiteral("A1");
                   f.kind = SaleKind::Sales;
                   f.stockType = SaleStockType::General;
               })
            << int(SaleLayout::Detailed)
            << QStringList{"From Date : 01-Mar-2024   To Date : 31-Mar-2024 (From : 01:05:00  PM)", "From Inv No # 1  To Inv No # 3",
                           "Doctor : 11      DR KHAN", "Sale Only", "Reporting Date : April 05, 2024", "Company : GETZ      1",
                           "Item Name : A1: Amoxil, (Type :  General)", "0.00", "0", "Units : 0"};
        QTest::newRow("grouped, returns")
            << with([](auto &f) { f.kind = SaleKind::Returns; }) << int(SaleLayout::Grouped)
            << QStringList{"Date:  All", "Inv No #   All ", "Doctors : All", "Return Only", "Reporting Date : April 05, 2024",
                           "Company : All", "Name : All, (Type :  All)"};
        // This layout has no label for the item, so the stock type is printed behind the reporting
        // date, even though it does not narrow the rows.
        QTest::newRow("invoice summary")
            << with([](auto &f) { f.stockType = SaleStockType::SehatCard; }) << int(SaleLayout::InvoiceSummary)
            << QStringList{"Date:  All", "Inv No #   All ", "Doctors : All", "Sale and Return",
                           "Reporting Date : April 05, 2024, (Type :  Sehat Card)"};
    }
    void printedHeadersAndFooters() {
        QFETCH(SaleFilter, filter);
        QFETCH(int, layout);
        QFETCH(QStringList, labels);
        const auto l = SaleLayout(layout);
        // The filter holds ids and codes, so the caller supplies the names to print. The date is
        // an argument too, which keeps the label independent of the day the test runs.
        reports::ReportRequest request = SaleListing::report(
            filter, l, {QStringLiteral("Getz      1"), QStringLiteral("11      Dr Khan"), QStringLiteral("Amoxil")}, QDate(2024, 4, 5));
        request.logo = false;
        const report::Document doc = frame::RunReport(request);
        QCOMPARE(doc.name, l == SaleLayout::Detailed ? QStringLiteral("rptSale")
                           : l == SaleLayout::Grouped ? QStringLiteral("rptSale2")
                                                      : QStringLiteral("rptSaleInvSum"));
        QCOMPARE(doc.texts("Label1"), QStringList{"S A L E   R E P O R T"});
        QStringList names{"Label10", "Label11", "Label14", "Label6", "Label17"};
        if (l != SaleLayout::InvoiceSummary) names << "Label13" << "Label16";
        if (l == SaleLayout::Detailed) names << "Label18" << "Label20" << "Label22";
        QCOMPARE(names.size(), labels.size());
        // Comparing with a list of one also fails when a label is missing or is printed twice.
        for (int i = 0; i < names.size(); ++i) QCOMPARE(doc.texts(names.at(i)), QStringList{labels.at(i)});
        QCOMPARE(doc.texts("Label21"), QStringList{"Amount Total :"});
    }

    // The footer's sums are the printed rows' sums; the gross is the net less the profit.
    void printedDetailAndSums() {
        reports::ReportRequest request = SaleListing::report({}, SaleLayout::Detailed, {}, QDate(2024, 4, 5));
        request.logo = false;
        const report::Document doc = frame::RunReport(request);
        QCOMPARE(doc.texts("Text1"), (QStringList{"01-Mar-2024", "01-Mar-2024", "15-Mar-2024", "20-Mar-2024", "31-Mar-2024", "01-Apr-2024"}));
        QCOMPARE(doc.texts("Text7"), (QStringList{"S", "S", "S", "R", "S", "S"}));
        // Net less profit, line by line: 200.40 - 40.00 = 160.40 for the first, -100.20 + 20.00 =
        // -80.20 for the return. Together they make the 267.45 below.
        QCOMPARE(doc.texts("Text10"), (QStringList{"160.40", "40.25", "120.00", "-80.20", "0.00", "27.00"}));
        QCOMPARE(doc.texts("Function2"), QStringList{"267.45"});
        QCOMPARE(doc.texts("Function3"), QStringList{"7"});
        QCOMPARE(doc.texts("Function4"), QStringList{"5"});
        const QStringList header = doc.pageTexts(0);
        for (const char *caption : {"Dated", "Ref No", "Type", "Code", "Item Name", "Qty", "Units", "Profit", "Net Amount", "Gross", "Time"})
            QVERIFY2(header.contains(caption), caption);

        reports::ReportRequest summary = SaleListing::companySummary({}, {}, QDate(2024, 4, 5));
        summary.logo = false;
        const report::Document company = frame::RunReport(summary);
        QCOMPARE(company.texts("Label1"), QStringList{"C O M P A N Y  S A L E   R E P O R T"});
        QCOMPARE(company.texts("Text4"), (QStringList{"Abbott", "Getz"}));
        // The company report must end on the detailed report's sums: 40.25 + 227.20 = 267.45 and
        // 50.25 + 280.20 = 330.45.
        QCOMPARE(company.texts("Function1"), QStringList{"267.45"});
        QCOMPARE(company.texts("Function2"), QStringList{"330.45"});
        QCOMPARE(company.texts("Label11"), QStringList{"Doctors : All"});
    }

    // Amounts above the nine-digit cast of old stay exact.
    void largeAmountsStayExact() {
        const qint64 pid = frame::ReadRow({QStringLiteral("select PID from Patients where PName = 'Amina'"), {}}, 1)[0].toLongLong();
        salereport::invoice({2024, 4, 2}, {8, 0}, pid, QStringLiteral("PR-1"), {{"B2", 1, 0, "12345678.91"}});
        const Listed l = readDetailed(with([](auto &f) { f.item = QStringLiteral("B2"); }));
        // S1's 50.25 and the new 12345678.91 make 12345729.16, which the totals round to
        // 12345729.00.
        QCOMPARE(l.net.toString(), QStringLiteral("12345729.16"));
        QCOMPARE(SaleListing::totals(with([](auto &f) { f.item = QStringLiteral("B2"); }), SaleLayout::Detailed).net.toString(),
                 QStringLiteral("12345729.00"));
    }

    // A company's text is name then id, a doctor's is id then name. The id also comes as a field
    // of its own, so a caller need not parse the text. An unknown item code gives an empty name.
    void pickListsAndLookups() {
        QCOMPARE(SaleListing::highestInvoice(), 4);
        QCOMPARE(SaleListing::itemName(QStringLiteral("B2")), QStringLiteral("Brufen"));
        QCOMPARE(SaleListing::itemName(QStringLiteral("ZZ")), QString());
        const QList<PickEntry> companies = SaleListing::companies();
        QCOMPARE(companies.size(), 2);
        QCOMPARE(companies[0].text, QStringLiteral("Abbott      2"));
        QCOMPARE(companies[0].id, 2);
        // Inactive consultants first.
        const QList<PickEntry> doctors = SaleListing::doctors();
        QCOMPARE(doctors.size(), 2);
        QCOMPARE(doctors[0].text, QStringLiteral("12      Dr Ali"));
        QCOMPARE(doctors[1].id, 11);
    }
};

QTEST_MAIN(TestSaleListing)
#include "tst_salelisting.moc"
