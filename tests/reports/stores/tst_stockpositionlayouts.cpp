// The equipment lists and the item ledgers as printed: their rows, captions and totals on the
// rendered document, and an equipment listing printed to PDF and read back.
#include <QTest>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "platform/report/painter.h"
#include "stores/equipmentstore.h"
#include "stores/equipmentvouchersave.h"
#include "stores/stockreportrequests.h"
#include "support/pdftext.h"
#include "support/savecontext.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"

using stores::EquipMove;

namespace {

// Takes its own copy of the request, so switching the logo off does not reach the caller's. No
// layout is named here: the captions compared in each test show which one was printed.
report::Document run(reports::ReportRequest request) {
    request.logo = false;
    return frame::RunReport(request);
}

// A fixed day after the last movement below, so the reporting date in the captions does not depend
// on when the tests run.
const QDate today(2025, 3, 15);

// Needs an empty database: the movements below refer to the items and sections by the numbers 1
// and 2, in the order they are saved here. Bed is 1 and Chair 2, Ward is 1 and Theatre 2.
void equipment() {
    stores::EquipmentStore s;
    s.saveItem(std::nullopt, "Bed", "Electric");
    s.saveItem(std::nullopt, "Chair", "");
    s.saveSection(std::nullopt, "Ward");
    s.saveSection(std::nullopt, "Theatre");
    // Saves one voucher of a single line, stamped nine o'clock on its own date, and checks that
    // the save went through. The item name is left empty because the reports are expected to show
    // it from the item number.
    auto line = [](EquipMove m, qint64 fid, qint64 qty, qint64 section, const QDate &d) {
        QVERIFY(stores::saveEquipVoucher({.kind = m, .date = d, .section = section, .lines = {{.fid = fid, .name = {}, .qty = qty}}},
                                         testsupport::saveContext(1, QStringLiteral("DESK-A"), QDateTime(d, QTime(9, 0))), db::mainConnection())
                    .isSaved());
    };
    // Purchases come first, since the issues draw on them, and carry section 0 because goods
    // bought go to the store and not to a section.
    line(EquipMove::Purchase, 1, 10, 0, QDate(2025, 3, 1));
    line(EquipMove::Purchase, 2, 4, 0, QDate(2025, 3, 1));
    line(EquipMove::Issue, 1, 4, 1, QDate(2025, 3, 2));
    line(EquipMove::Issue, 2, 3, 2, QDate(2025, 3, 3));
    // A return brings a bed from the Ward back into the store: 10 - 4 + 1 leaves 7 there.
    line(EquipMove::Return, 1, 1, 1, QDate(2025, 3, 4));
    // A withdrawal takes its beds from the section and leaves the store's count alone, so the Ward
    // ends with 4 - 1 - 2 = 1 while the store stays at 7.
    line(EquipMove::Withdrawal, 1, 2, 1, QDate(2025, 3, 5));
}

}  // namespace

class TestStockPositionLayouts : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { frame::session().settings.headerName = QStringLiteral("CITY HOSPITAL"); }
    void cleanupTestCase() { frame::session().settings.headerName.clear(); }
    // A fresh database for each test also restarts the numbering that equipment() depends on.
    void init() { testdb::fresh(); }

    void equipmentSummaries() {
        equipment();
        const report::Document all = run(stores::equipmentsReport(today));
        QCOMPARE(all.texts("Label3"), QStringList{"Equipmwnt Name"});
        // value(0) yields an empty string when the control printed nothing, so the comparison
        // fails cleanly instead of reading past the list.
        QCOMPARE(all.texts("lblDate").value(0), QStringLiteral("Reporting Date : 15-Mar-2025"));
        QCOMPARE(all.texts("Text2"), (QStringList{"Bed", "Chair"}));
        // Chair was saved without a description, and the list prints two dots in its place.
        QCOMPARE(all.texts("Text3"), (QStringList{"Electric", ".."}));
        // Bed has 10 - 4 + 1 = 7 in the store and Chair 4 - 3 = 1. The 2 beds withdrawn from the
        // Ward do not enter this sum.
        QCOMPARE(all.texts("Text4"), (QStringList{"7", "1"}));   // in the store
        QCOMPARE(all.texts("Text5"), (QStringList{"10", "4"}));  // purchased
        QCOMPARE(all.texts("Text6"), (QStringList{"4", "3"}));   // issued
        QCOMPARE(all.texts("Text7"), (QStringList{"1", "0"}));   // returned

        // The name is passed with spaces around it to show that the caption prints it trimmed. The
        // section itself is chosen by its number.
        const report::Document ward = run(stores::sectionEquipmentReport(1, " Ward ", today));
        QCOMPARE(ward.texts("lblSub"), QStringList{"Section : Ward"});
        QCOMPARE(ward.texts("Text2"), QStringList{"Bed"});
        QCOMPARE(ward.texts("Text4"), QStringList{"1"});  // 4 issued, 1 returned, 2 withdrawn
        QCOMPARE(ward.texts("Text7"), QStringList{"2"});
    }

    void voucherListings() {
        equipment();
        // An empty choice sets no period and no item, so the issues of both sections are listed, 4
        // + 3 = 7 pieces.
        const report::Document issued = run(stores::equipTransactionReport(EquipMove::Issue, {}, today));
        QCOMPARE(issued.texts("Label1"), QStringList{"Equipment Issued"});
        QCOMPARE(issued.texts("Text1"), (QStringList{"02-Mar-2025", "03-Mar-2025"}));
        QCOMPARE(issued.texts("Text7"), (QStringList{"Ward", "Theatre"}));
        QCOMPARE(issued.texts("Function1"), QStringList{"7"});

        // The filter works by the item number; the name is there for the caption only. The total
        // of 10 shows that the 4 chairs bought on the same day are left out.
        stores::EquipReportChoice onlyBed{.filter = {.from = QDate(2025, 3, 1), .to = QDate(2025, 3, 31), .item = 1}, .itemName = "Bed"};
        const report::Document bought = run(stores::equipTransactionReport(EquipMove::Purchase, onlyBed, today));
        QCOMPARE(bought.texts("Label1"), QStringList{"Equipment Purchase"});
        QCOMPARE(bought.texts("lblSub"), QStringList{"From : 01-Mar-2025  To : 31-Mar-2025      Item Name : Bed"});
        QCOMPARE(bought.texts("Function1"), QStringList{"10"});
        QVERIFY(bought.texts("Label8").isEmpty());  // no section column

        const QString file = m_dir.filePath("withdrawn.pdf");
        report::writePdf(run(stores::equipTransactionReport(EquipMove::Withdrawal, {}, today)), file);
        const QString text = testsupport::pdfText(file);
        QVERIFY2(text.contains("Equipment Withdrawal"), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("05-Mar-2025\\s+1\\s+Bed\\s+2\\s+1\\s+1\\s+Ward")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("TOTAL:\\s+2")), qPrintable(text));
    }

    void itemLedgers() {
        using namespace stocktest;
        item("A", "Aspirin", 1, 10);
        // The point opens with 2 packs and 5 units at 10 units to a pack, which is 25 units.
        pointRow(1, "A", 10, 2, 5);
        batch("A", "B1");
        // 3 packs leave the main store, taking it from 10 to 7, and arrive at the point, raising
        // it to 5 packs and 5 units.
        issue(1, "A", "B1", 3);
        // Selling 1 pack and 7 units breaks a pack, as only 5 units are loose: 55 - 17 = 38 units,
        // which print as 3 packs and 8 units.
        sale("A", "B1", 1, 7);
        const stores::LedgerOwner me{1, "DESK"};
        // The ledger has to be built before its report is run. Both are given the same owner,
        // which ties the print to the rows this call prepared.
        QVERIFY(stores::buildMainStoreLedger({.code = "A", .from = QDate(2024, 5, 1), .to = QDate(2024, 5, 31)}, me));
        const report::Document main =
            run(stores::mainStoreLedgerReport(me, "A", "Aspirin", QDate(2024, 5, 1), QDate(2024, 5, 31)));
        QCOMPARE(main.texts("Label1"), QStringList{"STOCK POSITION"});
        QCOMPARE(main.texts("Label14"), QStringList{"Item : A / Aspirin"});
        QCOMPARE(main.texts("Label15"), QStringList{"From : 01-05-2024 To : 31-05-2024"});
        QCOMPARE(main.texts("Text3"), (QStringList{"Opening", "Stock Issue"}));
        QCOMPARE(main.texts("Text8"), (QStringList{"10", "7"}));

        // Building the point's ledger also returns the closing stock, which the report needs for
        // its last line. It may come back empty, so it is checked before it is dereferenced.
        const auto closing = stores::buildPointLedger({.code = "A", .point = 1}, me);
        QVERIFY(closing);
        const report::Document point = run(stores::pointLedgerReport(me, "A", "Aspirin", *closing));
        QCOMPARE(point.texts("Text3"), (QStringList{"Opening", "Issued", "Sale"}));
        QCOMPARE(point.texts("lblClosing"), QStringList{"Closing Stock :  Qty =3,  Units =8"});
        QCOMPARE(point.texts("Function1"), QStringList{"5"});  // packs in
        QCOMPARE(point.texts("Function2"), QStringList{"5"});  // units in
        QCOMPARE(point.texts("Function3"), QStringList{"1"});  // packs out
        QCOMPARE(point.texts("Function4"), QStringList{"7"});  // units out
    }

    // "Present Report" of a point values 3 packs and 5 units at cost 20, 10 to a pack, at 70;
    // a ticked empty item code still names the item in the header.
    void presentStockAndPeriodHeaders() {
        using namespace stocktest;
        company(100000, "Medico");
        item("A", "Aspirin", 100000);
        pointRow(1, "A", 10, 0, 0, "Aspirin");
        // No condition is needed, as the fresh database holds this one point row. Its value is 20
        // x 3.5 packs = 70.00.
        conn().execute("update StockIssued set Qty = 3, Units = 5, Cost = 20");
        const report::Document point = run(stores::presentStockReport({.store = 1, .storeName = "Pharmacy", .company = {}, .companyName = "All"}));
        QCOMPARE(point.texts("Label14"), QStringList{"Section : Pharmacy,     Company : All"});
        QCOMPARE(point.texts("Text9"), QStringList{"70.00"});
        // Store -1 asks for the main store together with every section, as the title confirms. The
        // company filter keeps Medico's item, and its value still prints as 70.00.
        const report::Document all = run(stores::presentStockReport({.store = -1, .storeName = {}, .company = 100000, .companyName = "Medico"}));
        QCOMPARE(all.texts("Label1"), QStringList{"Main Store + All Other Sections"});
        QCOMPARE(all.texts("Text9"), QStringList{"70.00"});

        // The item is ticked but the filter names none, so the caption ends right after "Item Code
        // : ". Nothing is purchased in this test; only the captions matter.
        const report::Document purch = run(stores::stockListReport(
            {.list = stores::StockList::Purchase, .filter = {.from = QDate(2025, 2, 1), .to = QDate(2025, 2, 28)}, .itemTicked = true,
             .companyName = "All Companies", .pointName = {}}));
        QCOMPARE(purch.texts("Label1"), QStringList{"STOCK PURCHASE"});
        QCOMPARE(purch.texts("Label15"), QStringList{"From : 01-Feb-2025  To : 28-Feb-2025,    Item Code : "});
    }
};

QTEST_MAIN(TestStockPositionLayouts)
#include "tst_stockpositionlayouts.moc"
