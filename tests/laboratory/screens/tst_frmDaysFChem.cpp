// The chemical ledger as the laboratory reads it: opened on either tab from its two entries,
// posting the pending consumption once before it counts, the formula of a test opened for
// editing, and the days report numbered in name order.
#include <QTest>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "laboratory/screens/frmDaysFChem.h"
#include "platform/report/painter.h"
#include "platform/report/preview.h"
#include "support/allmodules.h"
#include "support/gridcolumn.h"
#include "support/pdftext.h"
#include "support/previews.h"
#include "support/screen.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Right;
using namespace stocktest;
using testsupport::previewed;
using testsupport::child;
using testsupport::gridColumn;

namespace {

void test(const QString &code, const QString &name) {
    conn().execute("insert into TMain (SNO, CODE, NAME, Price) values (1, ?, ?, 100)", {code, name});
}

// T1 "Urea" uses R1 "Buffer" and R2 "Acid"; T2 "Glucose" uses R2. R1 has 4 packs of 10 units
// at the laboratory, R2 6 packs of 1; both tests are done 5 times a day.
void laboratoryStock() {
    test("T1", "Urea");
    test("T2", "Glucose");
    item("R1", "Buffer");
    item("R2", "Acid");
    pointRow(2, "R1", 10, 4, 0, "Buffer");
    pointRow(2, "R2", 1, 6, 0, "Acid");
    pointBatch(2, "R1", "B1", 4);
    pointBatch(2, "R2", "B1", 6);
    conn().execute("update StockIssued set Qty = OpQty where IssID = 2");
    conn().execute("update BatchExpIssued set Qty = OpQty where IssID = 2");
    const auto line = [](const char *t, int sno, const char *chemical, int perUnit, int perTest) {
        conn().execute("insert into TestChemicals (sno, CODE, PCode, QtyPU, PerTest, UNT, PerDay) values (?, ?, ?, ?, ?, 'ml', 5)",
                       {sno, QString::fromLatin1(t), QString::fromLatin1(chemical), perUnit, perTest});
    };
    line("T1", 1, "R1", 10, 10);   // a unit a test
    line("T1", 2, "R2", 100, 50);  // half a unit a test
    line("T2", 1, "R2", 100, 50);
}

void charge(const QString &test) {
    conn().execute("insert into PAccount (PRNO, LOC, CODE, ChmT, dat, Amount) values ('202603-00001', 3, ?, 0, ?, 100)", {test, QDate(2026, 3, 10)});
}

}  // namespace

class TestFrmDaysFChem : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;

private slots:
    void initTestCase() { testsupport::registerAllModules(); }
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("LAB1"));
        ws->actAs(7, {Right::LaboratoryReport, Right::LaboratoryTestSave, Right::LaboratoryTestReport});
        report::hidePreview(QStringLiteral("rptDaysFChem"));
        laboratoryStock();
    }
    void cleanup() { ws.reset(); }

    void opensOnTheEntrysTab_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("tab");
        QTest::newRow("days count") << "mnuDaysForm" << 0;
        QTest::newRow("formula view") << "mnuFormVw" << 1;
    }
    void opensOnTheEntrysTab() {
        QFETCH(QString, entry);
        QFETCH(int, tab);
        ws->openMainWindow();
        ws->actAs(7, {Right::LaboratoryTestSave});
        ws->main()->entry(entry)->trigger();
        QVERIFY(!ws->main()->childScreen("frmDaysFChem"));
        ws->actAs(7, {Right::LaboratoryReport});
        ws->main()->entry(entry)->trigger();
        QWidget *screen = ws->main()->childScreen("frmDaysFChem");
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Chemical Ledger"));
        QCOMPARE(child<QTabWidget>(screen, QStringLiteral("SST"))->currentIndex(), tab);
    }

    // Two Urea and one Glucose pending: one voucher before the figures are read (R1 2 units; R2
    // a unit for the Urea and half a unit made one for the Glucose), none when opened again.
    void openingPostsThePendingTestsOnce() {
        charge("T1");
        charge("T1");
        charge("T2");
        {
            laboratory::frmDaysFChem w;
            auto *days = child<frame::FlexGrid>(&w, QStringLiteral("grdDays"));
            QCOMPARE(gridColumn(days, 2), (QStringList{"Acid", "Buffer"}));
            QCOMPARE(gridColumn(days, 3), (QStringList{"4", "3"}));  // packs left
            QCOMPARE(gridColumn(days, 4), (QStringList{"0", "8"}));  // loose units left
            // Acid: 400 ml over 2 x 5 x 50 ml a day; Buffer: 380 ml over 5 x 10 ml.
            QCOMPARE(gridColumn(days, 13), (QStringList{"1", "8"}));
        }
        QCOMPARE(intAt("select count(*) from ConsM"), 1);
        QCOMPARE(intAt("select count(*) from PAccount where ChmT = 0"), 0);
        laboratory::frmDaysFChem again;
        QCOMPARE(intAt("select count(*) from ConsM"), 1);
    }

    // The tests with a formula; a click shows that test's formula; "Edit Formula" opens the
    // formula screen with it loaded.
    void editFormulaOpensTheTestsFormula() {
        ws->openMainWindow();
        ws->main()->entry("mnuFormVw")->trigger();
        QWidget *ledger = ws->main()->childScreen("frmDaysFChem");
        auto *tests = child<frame::FlexGrid>(ledger, QStringLiteral("grdTests"));
        auto *formula = child<frame::FlexGrid>(ledger, QStringLiteral("grdFormula"));
        QCOMPARE(gridColumn(tests, 2), (QStringList{"Glucose", "Urea"}));
        QCOMPARE(gridColumn(formula, 2), QStringList{"R2"});
        tests->setRow(2);
        emit tests->cellClicked(2, 1);
        QCOMPARE(gridColumn(formula, 2), (QStringList{"R1", "R2"}));

        child<QPushButton>(ledger, QStringLiteral("cmdEdit"))->click();
        QWidget *editor = ws->main()->childScreen("frmTestChemicals");
        QVERIFY(editor);
        QCOMPARE(child<QLineEdit>(editor, QStringLiteral("txtTest"))->text(), QStringLiteral("T1"));
        QCOMPARE(child<QLineEdit>(editor, QStringLiteral("txtTestName"))->text(), QStringLiteral("Urea"));
        auto *lines = child<frame::GridView>(editor, QStringLiteral("MSFG"));
        QCOMPARE(lines->TextMatrix(1, 1), QStringLiteral("R2"));
        QCOMPARE(lines->TextMatrix(2, 1), QStringLiteral("R1"));
    }

    void theReportNumbersChemicalsByName() {
        conn().execute("update TestChemicals set PerDay = 0 where PCode = 'R2'");
        laboratory::frmDaysFChem w;
        child<QPushButton>(&w, QStringLiteral("cmdReport"))->click();
        const report::Document *doc = previewed(QStringLiteral("rptDaysFChem"));
        QVERIFY(doc);
        QCOMPARE(doc->texts("txtSrNo"), (QStringList{"1", "2"}));
        QCOMPARE(doc->texts("txtName"), (QStringList{"Acid", "Buffer"}));
        const QString pdf = ws->folder() + QStringLiteral("days.pdf");
        report::writePdf(*doc, pdf);
        QStringList lines;
        for (const QString &l : testsupport::pdfText(pdf).split(u'\n'))
            if (l.contains(QStringLiteral("S.No.")) || l.contains(QStringLiteral("Buffer")) || l.contains(QStringLiteral("Acid"))) lines << l.simplified();
        // Acid is used by no test a day: no days to tell.
        QCOMPARE(lines, (QStringList{"S.No. Code Name of Chemical Qty Units Pack Per Day App. Days", "1 R2 Acid 6 0 1 0", "2 R1 Buffer 4 0 10 5 8"}));
    }
};

QTEST_MAIN(TestFrmDaysFChem)
#include "tst_frmDaysFChem.moc"
