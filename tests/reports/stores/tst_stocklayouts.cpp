// The stock layouts as the item cards print them: each one's rows, captions and totals on the
// rendered document, and the point stock report printed to PDF and read back.
#include <QTest>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "reports/stores/rptIssue.h"
#include "reports/stores/rptStock.h"
#include "reports/stores/rptStockIssued.h"
#include "reports/stores/rptStockOrder.h"
#include "stores/issuereturnstore.h"
#include "stores/issuestore.h"
#include "stores/itemstore.h"
#include "stores/pointstockstore.h"
#include "support/pdftext.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"

using namespace stocktest;

namespace {

// The store's request as the report runner prints it, the layout checked against the one
// the test expects.
report::Document run(const report::Layout &expected, reports::ReportRequest request) {
    // Only the name of the expected layout is used. What gets rendered is the layout inside the
    // request, so without this check a store that picked another layout with similar control names
    // could still satisfy the text comparisons.
    if (request.layout.name() != expected.name()) throw std::runtime_error("the store named another layout");
    request.logo = false;
    return frame::RunReport(request);
}

// Two items at the pharmacy, loose units valued as a fraction of a pack.
void pharmacyStock() {
    // The company comes first because both items refer to it by its number, 7, and the order tests
    // later ask for that company's items.
    company(7, "Getz Pharma");
    item("AMX", "Amoxil", 7);
    item("PAN", "Panadol", 7);
    pointRow(1, "AMX", 10, 0, 0, "Amoxil");
    pointRow(1, "PAN", 10, 0, 0, "Panadol");
    // A row at another point, there to show that reports of point 1 leave it out. The updates
    // below are limited to IssID 1 and do not touch it.
    pointRow(2, "PAN", 10, 0, 0, "Panadol");
    // With 10 units to a pack, 3 packs and 5 units are 3.5 packs, so at Cost 20 the row is worth
    // 70.00. ReqQty 8 against 3 packs in hand makes it due for 5 more.
    conn().execute("update StockIssued set Qty = 3, Units = 5, Cost = 20, Retail = 25, TP = 22, ReqQty = 8 where IssID = 1 and Code = 'AMX'");
    // 2 packs and 5 units are 2.5 packs, worth 100.00 at Cost 40, which brings point 1 to 170.00.
    // ReqQty equals Qty on purpose, the boundary case that orders() relies on.
    conn().execute("update StockIssued set Qty = 2, Units = 5, Cost = 40, Retail = 50, TP = 45, ReqQty = 2 where IssID = 1 and Code = 'PAN'");
}

}  // namespace

class TestStockLayouts : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // The session is shared by the whole program, so the name is set once here and cleared again
    // in cleanupTestCase. pointStock() reads it back from the LbSC control.
    void initTestCase() { frame::session().settings.headerName = QStringLiteral("CITY HOSPITAL"); }
    void cleanupTestCase() { frame::session().settings.headerName.clear(); }
    // Qt Test calls init before every test function and before each data row, so no stock or
    // voucher number carries over from one to the next.
    void init() { testdb::fresh(); }

    void pointStock() {
        pharmacyStock();
        const report::Document doc =
            run(reports::rptStockIssued(), stores::PointStockStore::stockReport(1, QStringLiteral("Pharmacy"), stores::ProductType::All));
        QCOMPARE(doc.texts("LbSC"), QStringList{"CITY HOSPITAL"});
        QCOMPARE(doc.texts("Label14"), QStringList{"Section : Pharmacy, (Type : All)"});
        // Only point 1's two rows print. Panadol appears once although point 2 holds it as well.
        QCOMPARE(doc.texts("Text1"), (QStringList{"AMX", "PAN"}));
        QCOMPARE(doc.texts("Text6"), (QStringList{"10", "10"}));
        QCOMPARE(doc.texts("Text7"), (QStringList{"3", "2"}));
        QCOMPARE(doc.texts("Text8"), (QStringList{"5", "5"}));
        QCOMPARE(doc.texts("Text9"), (QStringList{"70.00", "100.00"}));
        // Each total sums one column over the two rows: 10 + 10 for the pack sizes, 3 + 2 packs, 5
        // + 5 loose units, and 70.00 + 100.00 for the value.
        QCOMPARE(doc.texts("Function1"), QStringList{"20"});
        QCOMPARE(doc.texts("Function2"), QStringList{"5"});
        QCOMPARE(doc.texts("Function3"), QStringList{"10"});
        QCOMPARE(doc.texts("Function4"), QStringList{"170.00"});
    }

    void pointStockOnPaper() {
        pharmacyStock();
        const report::Document doc =
            run(reports::rptStockIssued(), stores::PointStockStore::stockReport(1, QStringLiteral("Pharmacy"), stores::ProductType::General));
        // The directory belongs to the test object and is removed with it, so the file needs no
        // cleaning up.
        const QString file = m_dir.filePath("pointstock.pdf");
        report::writePdf(doc, file);
        const QString text = testsupport::pdfText(file);
        QVERIFY2(text.contains("Section : Pharmacy, (Type : General)"), qPrintable(text));
        // Text read back from a PDF keeps the order of the columns but not their spacing, so any
        // run of white space is accepted between the figures. The row runs Retail, TP, Cost, pack
        // size, packs, units, value.
        QVERIFY2(text.contains(QRegularExpression("AMX\\s+Amoxil\\s+25.00\\s+22.00\\s+20.00\\s+10\\s+3\\s+5\\s+70.00")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Total :\\s+20\\s+5\\s+10\\s+170.00")), qPrintable(text));
        QVERIFY(text.contains("Page 1 of 1"));
    }

    void issuesAndReturns_data() {
        QTest::addColumn<bool>("returned");
        QTest::addColumn<QString>("title");
        // Both rows run the same body and the same layout. The flag picks the store that saves and
        // builds the request, and the title is what tells the two prints apart.
        QTest::newRow("issue") << false << "ISSUE REPORT";
        QTest::newRow("return") << true << "ISSUE RETURN";
    }

    void issuesAndReturns() {
        QFETCH(bool, returned);
        QFETCH(QString, title);
        item("AMX", "Amoxil");
        item("PAN", "Panadol");
        batch("AMX", "A1");
        batch("PAN", "P1");
        // Enough is bought to cover the two issues the return case makes: 2 x 1,200 out of 3,000
        // here, and 2 x 5 out of 20 for Panadol.
        purchase("AMX", "A1", 3000, 0);
        purchase("PAN", "P1", 20, 0);
        const QDate date(2025, 3, 14);
        const QString shown = QStringLiteral("14-Mar-2025");
        // Panadol is entered before Amoxil so that the printed order can be told from an
        // alphabetical one, and 1,200 is large enough to need a thousands separator.
        const stores::PointVoucher issue{2, date, {{"PAN", "Panadol", "P1", 5}, {"AMX", "Amoxil", "A1", 1200}}};
        const frame::SaveContext ctx = frame::SaveContext::fromSession();
        frame::SaveOutcome<stores::SavedVoucher> saved = stores::IssueStore().save(issue, ctx);
        QVERIFY(saved.saved());
        if (returned) {
            QVERIFY(stores::IssueStore().save(issue, ctx).saved());  // a second issue: the return's number differs from the issue's
            // The lines go back in the opposite order to the issue, so a print that read the
            // issue's rows instead of the return's would fail on the order of the codes.
            saved = stores::IssueReturnStore().save({2, date, {{"AMX", "Amoxil", "A1", 1200}, {"PAN", "Panadol", "P1", 5}}}, ctx);
            QVERIFY(saved.saved());
        }
        // The number comes from the last save, so in the return case it is the return voucher's.
        // The report is asked for by this number and must print it again in LbIssNo.
        const qint64 number = saved.saved()->number;
        const reports::ReportRequest request = returned ? stores::IssueReturnStore::returnReport(number, "2      Laboratory", shown)
                                                        : stores::IssueStore::issueReport(number, "2      Laboratory", shown);
        const report::Document doc = run(reports::rptIssue(), request);
        QCOMPARE(doc.texts("Label1"), QStringList{title});
        QCOMPARE(doc.texts("LbPoint"), QStringList{"2      Laboratory"});
        QCOMPARE(doc.texts("LbIssNo"), QStringList{QString::number(number)});
        QCOMPARE(doc.texts("LbDate"), QStringList{"14-Mar-2025"});
        QCOMPARE(doc.texts("Text1"), (QStringList{"1", "2"}));
        QCOMPARE(doc.texts("Text2"), (returned ? QStringList{"AMX", "PAN"} : QStringList{"PAN", "AMX"}));
        QCOMPARE(doc.texts("Text4"), (returned ? QStringList{"1,200", "5"} : QStringList{"5", "1,200"}));
        // The rows print whole quantities while the total carries two decimals: 1,200 + 5 gives
        // 1,205.00.
        QCOMPARE(doc.texts("Function1"), QStringList{"1,205.00"});

        // The layout's own title is the issue's: a return print that did not set it would say so.
        QCOMPARE(reports::rptIssue().control(QStringLiteral("Label1")).caption, QStringLiteral("ISSUE REPORT"));
        const QString file = m_dir.filePath("issue.pdf");
        report::writePdf(doc, file);
        const QString text = testsupport::pdfText(file);
        QVERIFY2(text.contains(title), qPrintable(text));
        // The letters of the total's caption may come back from the PDF with or without gaps,
        // hence the optional white space between them.
        QVERIFY2(text.contains(QRegularExpression("T\\s*O\\s*T\\s*A\\s*L\\s*:\\s+1,205.00")), qPrintable(text));
    }

    void mainStoreList() {
        company(7, "Getz Pharma");
        item("AMX", "Amoxil", 7);
        item("PAN", "Panadol", 7);
        // Stock is counted with its bonus: 10 + 2 = 12 packs, worth 12 x 9.5 = 114.00. That is
        // below MinQty 15, so this item also belongs on the minimum list.
        conn().execute("update Stock set Qty = 10, Bonus = 2, Retail = 12, TP = 10, Disc = 5, Cost = 9.5, MinQty = 15 where Code = 'AMX'");
        // 4 packs at 2.25 are worth 9.00, and 4 is above MinQty 1, so Panadol appears in the full
        // list only.
        conn().execute("update Stock set Qty = 4, Bonus = 0, Retail = 3, TP = 2.5, Disc = 0, Cost = 2.25, MinQty = 1 where Code = 'PAN'");

        report::Document doc = run(reports::rptStock(), stores::ItemStore::listReport(stores::ProductType::All));
        QCOMPARE(doc.texts("Label14"), QStringList{"Type : All"});
        QCOMPARE(doc.texts("Label6"), QStringList{"Disc"});
        QCOMPARE(doc.texts("Text2"), (QStringList{"Amoxil", "Panadol"}));
        QCOMPARE(doc.texts("Text7"), (QStringList{"12", "4"}));  // with the bonus packs
        QCOMPARE(doc.texts("Text8"), (QStringList{"114.00", "9.00"}));
        QCOMPARE(doc.texts("Function1"), QStringList{"16"});
        QCOMPARE(doc.texts("Function2"), QStringList{"123.00"});

        // The same layout serves the minimum list with some captions and columns exchanged: Label6
        // turns from Disc to Qty, and Function1 adds up the minimum, 15, instead of the stock.
        doc = run(reports::rptStock(), stores::ItemStore::minQtyReport());
        QCOMPARE(doc.texts("Label14"), QStringList{"All Items , Minimum Quantity List"});
        QCOMPARE(doc.texts("Label6"), QStringList{"Qty"});
        QCOMPARE(doc.texts("Label8"), QStringList{"MinQty"});
        QCOMPARE(doc.texts("Text1"), QStringList{"AMX"});
        QCOMPARE(doc.texts("Text5"), QStringList{"12.00"});  // paid and bonus packs
        QCOMPARE(doc.texts("Function1"), QStringList{"15"});
    }

    void orders() {
        pharmacyStock();
        // Qty and Bonus together make 4, under MinQty 5, so the item is due. The order tops it up
        // to ReqQty: 20 - 4 = 16.
        conn().execute("update Stock set Qty = 3, Bonus = 1, MinQty = 5, ReqQty = 20 where Code = 'AMX'");
        conn().execute("update Stock set Qty = 5 where Code = 'PAN'");  // above its minimum
        // The number selects the company's items, while the text beside it goes into the caption
        // as given, its inner spaces included.
        report::Document doc = run(reports::rptStockOrder(), stores::ItemStore::orderToCompany(7, "7      Getz Pharma"));
        QCOMPARE(doc.texts("Label1"), QStringList{"STOCK ORDER"});
        QCOMPARE(doc.texts("Label14"), QStringList{"Company: 7      Getz Pharma"});
        QCOMPARE(doc.texts("Label4"), QStringList{"MinQty"});
        QCOMPARE(doc.texts("Text1"), QStringList{"AMX"});
        QCOMPARE(doc.texts("Text3"), QStringList{"5"});
        QCOMPARE(doc.texts("Text4"), QStringList{"16"});
        QCOMPARE(doc.texts("Function1"), QStringList{"16"});

        // At the pharmacy: Amoxil (3 of 8) and Panadol (2 of 2) are due; point 2's row is not.
        doc = run(reports::rptStockOrder(), stores::PointStockStore::orderToStore(1, 7, "Getz Pharma      7"));
        QCOMPARE(doc.texts("Label1"), QStringList{"STOCK ORDER (to Main Store)"});
        QCOMPARE(doc.texts("Label14"), QStringList{"Company : Getz Pharma      7"});
        QCOMPARE(doc.texts("Label4"), QStringList{"Qty"});
        QCOMPARE(doc.texts("Text1"), (QStringList{"AMX", "PAN"}));
        // At a point the order is ReqQty less the whole packs, 8 - 3 = 5, and the 5 loose units do
        // not reduce it. An item exactly at its ReqQty, 2 of 2, is still listed, with 0 to order.
        QCOMPARE(doc.texts("Text4"), (QStringList{"5", "0"}));
        QCOMPARE(doc.texts("Function1"), QStringList{"5"});

        doc = run(reports::rptStock(), stores::PointStockStore::minQtyReport(1, "1     Pharmacy", 7, "Getz Pharma      7"));
        QCOMPARE(doc.texts("Label14"), QStringList{"1     Pharmacy , Company : Getz Pharma      7"});
        QCOMPARE(doc.texts("Label8"), QStringList{"Min Qty"});
        // Both of the pharmacy's rows are listed and valued with their loose units, 70.00 +
        // 100.00.
        QCOMPARE(doc.texts("Function2"), QStringList{"170.00"});
    }
};

QTEST_MAIN(TestStockLayouts)
#include "tst_stocklayouts.moc"
