// The purchase desk's printed forms: a saved card with its lines and total, and a supplier's
// ledger with its sums and final balance, on the rendered document and read back from PDF.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "purchasing/purchasereports.h"
#include "support/pdftext.h"
#include "support/testdb.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

// Works on its own copy of the request, so the caller's logo setting is left alone.
report::Document run(reports::ReportRequest request) {
    request.logo = false;
    return frame::RunReport(request);
}

// Card 1 of another supplier, card 2 with two lines entered in this order.
void twoCards() {
    // Neither insert gives a card number, yet the lines below refer to cards 1 and 2 through Crd,
    // so C1 has to go in before C2 and the tables must start out fresh.
    conn().execute("insert into PurchM (RNDT, SID) values ('C1', 3)");
    conn().execute("insert into PurchM (RNDT, SID) values ('C2', 7)");
    conn().execute("insert into Purchase (sno, CODE, name, TP, Qty, Bon, Disc, Stax, Net, Crd) values "
                   "(1, 'OTHER', 'Other card', 1, 1, 0, 0, 0, 1, 1), "
                   "(2, 'PAN', 'Panadol', 17.5, 3, 0, 0, 0, 52.5, 2), "
                   "(1, 'AMX', 'Amoxil', 90, 10, 2, 10, 1.5, 825, 2)");
}

// Writes two lines the ledger of supplier 7 must show and two it must leave out: one under another
// AccTID, one of supplier 8. CSum is stored with each line as the running balance: 878 after the
// purchase, then 878 - 300 = 578 after the payment.
void ledgerLines() {
    const char *sql = "insert into AccTransactions (AccTID, PerID, TrDate, Description, DR, CR, CSum, LOC) values (?, ?, ?, ?, ?, ?, ?, 8)";
    conn().execute(sql, {104, 7, QDate(2026, 3, 1), "Acc Payable Credited for purchase of goods Crd # 2", 0, 878, 878});
    conn().execute(sql, {136, 7, QDate(2026, 3, 1), "Purchase of goods Debited for Acc Payable Crd # 2", 878, 0, 0});
    conn().execute(sql, {104, 8, QDate(2026, 3, 2), "Another supplier", 0, 50, 50});
    conn().execute(sql, {104, 7, QDate(2026, 3, 5), "Paid", 300, 0, 578});
}

}  // namespace

// Card and ledger rows come from the two helpers above, while header details such as the
// supplier's name and the date are passed to the report functions by each test.
class TestPurchaseLayouts : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { frame::session().settings.headerName = QStringLiteral("CITY HOSPITAL"); }
    void cleanupTestCase() { frame::session().settings.headerName.clear(); }
    // Runs before each test function; the helpers count on it, since twoCards() needs its cards to
    // be numbered from 1 again.
    void init() { testdb::fresh(); }

    void purchaseCard() {
        twoCards();
        const report::Document doc =
            run(purchasing::purchaseCardReport({"7", "Ferozsons  Lahore", 2, QDate(2026, 3, 10), "INV-9"}));
        QCOMPARE(doc.texts("LbSC"), QStringList{"CITY HOSPITAL"});
        QCOMPARE(doc.texts("Label1"), QStringList{"PURCHASE REPORT"});
        QCOMPARE(doc.texts("Label7"), QStringList{"7 / Ferozsons  Lahore"});
        QCOMPARE(doc.texts("Label14"), QStringList{"2"});
        QCOMPARE(doc.texts("Label15"), QStringList{"10-Mar-2026"});
        QCOMPARE(doc.texts("Label21"), QStringList{"INV-9"});
        QCOMPARE(doc.texts("Text1"), (QStringList{"1", "2"}));  // entry order
        QCOMPARE(doc.texts("Text2"), (QStringList{"AMX", "PAN"}));
        QCOMPARE(doc.texts("Text4"), (QStringList{"90.00", "17.50"}));
        QCOMPARE(doc.texts("Text6"), (QStringList{"2", "0"}));
        QCOMPARE(doc.texts("Text8"), (QStringList{"1.50", "0.00"}));
        QCOMPARE(doc.texts("Text9"), (QStringList{"825.00", "52.50"}));
        // 825 + 52.5 = 877.5; the line of card 1, with a net of 1, would make it 878.50 if it
        // slipped in.
        QCOMPARE(doc.texts("Function1"), QStringList{"877.50"});
    }

    // twoCards() fills cards 1 and 2 only, so card 3 finds no lines; its header must still print.
    void anUnsavedCardPrintsWithoutLines() {
        twoCards();
        const report::Document doc = run(purchasing::purchaseCardReport({"7", "Ferozsons", 3, QDate(2026, 3, 10), "0"}));
        QVERIFY(doc.texts("Text1").isEmpty());
        QCOMPARE(doc.texts("Label14"), QStringList{"3"});
    }

    void supplierLedger() {
        ledgerLines();
        // The balance passed in equals the CSum of the supplier's last line, 578.
        const report::Document doc = run(purchasing::supplierLedgerReport(7, "Supplier : 7 / Ferozsons", db::Money::fromUnits(578),
                                                                          QDate(2026, 3, 10)));
        QCOMPARE(doc.texts("Label12"), QStringList{"SUPPLIER ACCOUNT"});
        QCOMPARE(doc.texts("lblDate"), QStringList{"Reporting Date :    10-Mar-2026"});
        QCOMPARE(doc.texts("Label11"), QStringList{"Supplier : 7 / Ferozsons"});
        // Only this supplier's lines on the payable title, in journal order, each column under its caption.
        QCOMPARE(doc.texts("Text1"), (QStringList{"01-Mar-2026", "05-Mar-2026"}));
        QCOMPARE(doc.texts("Text2"), (QStringList{"Acc Payable Credited for purchase of goods Crd # 2", "Paid"}));
        QCOMPARE(doc.texts("Text4"), (QStringList{"878.00", "0.00"}));
        QCOMPARE(doc.texts("Text7"), (QStringList{"0.00", "300.00"}));
        QCOMPARE(doc.texts("Text3"), (QStringList{"878.00", "578.00"}));
        // A line let through by mistake would show in these sums: supplier 8 would raise the
        // credits to 928, the entry under 136 the debits to 1178.
        QCOMPARE(doc.texts("Function1"), QStringList{"878.00"});
        QCOMPARE(doc.texts("Function2"), QStringList{"300.00"});
        QCOMPARE(doc.texts("Label7"), QStringList{"Final Balance Rs : 578"});
    }

    // Both helpers can fill the same database because they write to separate tables. The PDFs go
    // to the temporary directory, and a failed match prints the extracted text.
    void onPaper() {
        twoCards();
        ledgerLines();
        const QString card = m_dir.filePath("card.pdf");
        report::writePdf(run(purchasing::purchaseCardReport({"7", "Ferozsons", 2, QDate(2026, 3, 10), "INV-9"})), card);
        const QString cardText = testsupport::pdfText(card);
        QVERIFY2(cardText.contains(QRegularExpression("1\\s+AMX\\s+Amoxil\\s+90.00\\s+10\\s+2\\s+10.00\\s+1.50\\s+825.00")), qPrintable(cardText));
        // The optional spaces accept the caption whether the PDF text yields it as one word or
        // letter by letter.
        QVERIFY2(cardText.contains(QRegularExpression("T\\s*O\\s*T\\s*A\\s*L\\s*:\\s+877.50")), qPrintable(cardText));

        const QString ledger = m_dir.filePath("ledger.pdf");
        report::writePdf(run(purchasing::supplierLedgerReport(7, "Supplier : 7 / Ferozsons", db::Money::fromUnits(578), QDate(2026, 3, 10))), ledger);
        const QString ledgerText = testsupport::pdfText(ledger);
        QVERIFY2(ledgerText.contains(QRegularExpression("Date\\s+Entry\\s+Detail\\s+Credit\\s+Debit\\s+C. Sum")), qPrintable(ledgerText));
        // The entry number is matched as any digits because ledgerLines() doesn't set it.
        QVERIFY2(ledgerText.contains(QRegularExpression("05-Mar-2026\\s+\\d+\\s+Paid\\s+0.00\\s+300.00\\s+578.00")), qPrintable(ledgerText));
        QVERIFY2(ledgerText.contains("Final Balance Rs : 578"), qPrintable(ledgerText));
    }
};

QTEST_MAIN(TestPurchaseLayouts)
#include "tst_purchaselayouts.moc"
