// The three master-list layouts as the particulars screen prints them: rows, the count, the
// balances' sum, the page count in the page header, and the supplier list on paper.
#include <QTest>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "platform/db/connection.h"
#include "platform/report/painter.h"
#include "purchasing/masterliststore.h"
#include "support/pdftext.h"
#include "support/testdb.h"

using purchasing::MasterListStore;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// Fixed, so the printed date can be compared with a literal whatever day the test runs.
const QDate Today(2024, 3, 5);

// The request is taken by value, so switching the logo off changes only this copy.
report::Document run(reports::ReportRequest request) {
    request.logo = false;
    return frame::RunReport(request);
}

}  // namespace

// Each test fills tables with SQL, renders one report through run() and compares the texts printed
// under a control name, in print order.
class TestMasterListLayouts : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // The header name lives in the shared session, so it is set once before the first test and
    // cleared after the last.
    void initTestCase() { frame::session().settings.headerName = QStringLiteral("CITY HOSPITAL"); }
    void cleanupTestCase() { frame::session().settings.headerName.clear(); }
    // Qt Test calls this before each test function, so rows added by one test can't alter the
    // counts of another.
    void init() { testdb::fresh(); }

    void companies() {
        // ID 2 goes in before ID 1, so the expected 1, 2 can't be mere insertion order.
        conn().execute("insert into Company (ID, Name, Address, Contact, ShtName) values (2, 'Getz Pharma', 'Karachi', '021', 'GTZ'), "
                       "(1, 'Abbott', 'Lahore', '042', 'ABT')");
        const report::Document doc = run(MasterListStore::companiesReport(Today));
        QCOMPARE(doc.texts("LbSC"), QStringList{"CITY HOSPITAL"});
        QCOMPARE(doc.texts("Label1"), QStringList{"COMPANIES  LIST"});
        QCOMPARE(doc.texts("lblDate"), QStringList{"Date: 05-Mar-2024"});
        QCOMPARE(doc.texts("Label20"), QStringList{"Page #:  1 of 1"});
        QCOMPARE(doc.texts("Label6"), QStringList{"Short Nm"});
        QCOMPARE(doc.texts("Text1"), (QStringList{"1", "2"}));
        QCOMPARE(doc.texts("Text2"), (QStringList{"Abbott", "Getz Pharma"}));
        QCOMPARE(doc.texts("Text5"), (QStringList{"ABT", "GTZ"}));
        QCOMPARE(doc.texts("Label9"), QStringList{"TOTAL:"});
        QCOMPARE(doc.texts("Function1"), QStringList{"2"});
    }

    void suppliersWithTheirBalances() {
        // Nothing here inserts supplier 0: testdb::fresh() has to leave it in place, named
        // General, for this update to have a row to change.
        conn().execute("update Supplier set Balance = 1234.5 where SID = 0");
        conn().execute("insert into Supplier (SID, Name, Address, Contact, Balance) values (4, 'Medi Traders', 'Lahore', '042', 20000)");
        const report::Document doc = run(MasterListStore::suppliersReport(Today));
        QCOMPARE(doc.texts("Label1"), QStringList{"SUPPLIERS  LIST"});
        QCOMPARE(doc.texts("Text2"), (QStringList{"General", "Medi Traders"}));
        QCOMPARE(doc.texts("Text5"), (QStringList{"1,235", "20,000"}));
        QCOMPARE(doc.texts("Label9"), QStringList{"TOTAL"});
        QCOMPARE(doc.texts("Function1"), QStringList{"2"});
        // 1234.5 + 20000 = 21234.5, printed without decimals and with the half rounded up.
        QCOMPARE(doc.texts("Function2"), QStringList{"21,235"});

        const QString file = m_dir.filePath("suppliers.pdf");
        report::writePdf(doc, file);
        const QString text = testsupport::pdfText(file);
        // Matching a whole row in the extracted text also checks the order of the columns, which
        // the lookups by control name can't show.
        QVERIFY2(text.contains(QRegularExpression("4\\s+Medi Traders\\s+Lahore\\s+042\\s+20,000")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("TOTAL\\s+2\\s+21,235")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Page #:\\s+1 of 1")), qPrintable(text));
    }

    void issuePointsOverTwoPages() {
        // IDs 4 to 70 add 67 rows; the 70 expected below include three that the fresh database
        // already holds, Pharmacy first.
        for (int id = 4; id <= 70; ++id)
            conn().execute("insert into IssuePoints (IssID, IssName, Remarks) values (?, ?, 'ward')", {id, QStringLiteral("Point %1").arg(id)});
        const report::Document doc = run(MasterListStore::issuePointsReport(Today));
        QCOMPARE(doc.pageCount(), 2);
        QCOMPARE(doc.texts("Label1"), QStringList{"ISSUE PONITS LIST"});
        QCOMPARE(doc.texts("Label20"), (QStringList{"Page #:  1 of 2", "Page #:  2 of 2"}));
        QCOMPARE(doc.texts("lblDate").size(), 2);
        QCOMPARE(doc.texts("Text1").size(), 70);
        QCOMPARE(doc.texts("Text2").first(), QStringLiteral("Pharmacy"));
        // The count is printed once for the whole list, not once per page like the date.
        QCOMPARE(doc.texts("Function1"), QStringList{"70"});
    }
};

QTEST_MAIN(TestMasterListLayouts)
#include "tst_masterlistlayouts.moc"
