// The two Sehat Card report screens as a person uses them: the list reloads on the search, the
// position and a step of the count's arrows (not on a typed count); the printed list ignores
// the search; an empty case sheet is refused; frmSCRep2's opening defaults, its date boxes and
// the discharge frame following the status.
#include <QTest>

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "frame/widgets/flexgrid.h"
#include "inpatient/screens/frmSCRep.h"
#include "inpatient/screens/frmSCRep2.h"
#include "platform/report/preview.h"
#include "sehatfixture.h"
#include "support/screen.h"
#include "support/sheetread.h"
#include "support/testdb.h"
#include "support/workstation.h"

using namespace inpatient;
using testsupport::child;

namespace {

// Returns the first button with exactly this caption. Callers use the pointer at once, so the
// warning is the clue when a caption has changed.
QPushButton *button(QWidget *screen, const QString &text) {
    for (QPushButton *b : screen->findChildren<QPushButton *>())
        if (b->text() == text) return b;
    qWarning("no button %s", qPrintable(text));
    return nullptr;
}

// Unlike button(), gives null without a warning when no caption matches.
QRadioButton *option(QWidget *screen, const QString &text) {
    for (QRadioButton *b : screen->findChildren<QRadioButton *>())
        if (b->text() == text) return b;
    return nullptr;
}

// On this screen the case number stands in column 1. Row 0 is the heading and is skipped, so an
// empty grid gives an empty list.
QStringList listed(QWidget *screen) {
    auto *grid = child<frame::FlexGrid>(screen, QStringLiteral("MSF1"));
    QStringList out;
    for (int r = 1; r < grid->Rows(); ++r) out << grid->TextMatrix(r, 1);
    return out;
}

}  // namespace

class TestFrmScRep : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;

private slots:
    // Repeated for every test function. The fixed clock matters to the frmSCRep2 test, whose
    // expected opening dates are all reckoned from 10 March 2024.
    void init() {
        testdb::fresh();
        ws.emplace(QDateTime(sehatcases::Mar10, QTime(9, 0)));
        sehatcases::seedCases();
    }
    void cleanup() { ws.reset(); }

    // One screen is carried through all the steps, so each step starts from what the last one
    // left; the resets to "All" and to an empty search are part of the test.
    void listFollowsSearchPositionAndCount() {
        frmSCRep s;
        // The order counts here as well. The shared seed also holds GEN-4 and SC-5, which this
        // list must leave out.
        QCOMPARE(listed(&s), (QStringList{"SC-2", "SC-1", "SC-3"}));
        QCOMPARE(child<QLabel>(&s, QStringLiteral("Label1"))->text(), QStringLiteral("Records Displayed:  3"));

        option(&s, QStringLiteral("Pending"))->click();
        QCOMPARE(listed(&s), QStringList{"SC-2"});
        // Back to all three cases, so that the search below is tried on the full list and not on
        // SC-2 alone.
        option(&s, QStringLiteral("All"))->click();

        testsupport::type(&s, QStringLiteral("Text1"), QStringLiteral("Ch"));
        QCOMPARE(listed(&s), QStringList{"SC-3"});
        QCOMPARE(child<QLabel>(&s, QStringLiteral("Label1"))->text(), QStringLiteral("Records Displayed:  1"));

        // The printed list covers the cases of the position, whatever was searched.
        button(&s, QStringLiteral("Report"))->click();
        report::PreviewWindow *w = report::previewWindow(QStringLiteral("rptScRep1"));
        QVERIFY(w);
        QCOMPARE(w->document().texts(QStringLiteral("Text2")), (QStringList{"SC-2", "SC-1", "SC-3"}));
        QCOMPARE(w->document().texts(QStringLiteral("lblPosition")), QStringList{"Position : All ,    (Last 1 Records )"});
        // Without clearing the search the list would stay at SC-3, and the count steps below could
        // not show any difference.
        testsupport::type(&s, QStringLiteral("Text1"), QString());

        // A typed count waits for the next reload; a step of the arrows reloads at once.
        auto *count = child<QSpinBox>(&s, QStringLiteral("Text2"));
        // The opening count is far above the three seeded cases, so it has cut nothing off so far.
        QCOMPARE(count->value(), 50);
        // setValue() sends valueChanged() just as typing does, so the three rows still listed
        // afterwards show that the reload does not hang on that signal.
        count->setValue(1);
        QCOMPARE(listed(&s).size(), 3);
        // The arrows and the arrow keys go through stepBy(). It raises the count from 1 to 2, and
        // the reload then keeps the first two cases of the list.
        count->stepBy(1);
        QCOMPARE(listed(&s), (QStringList{"SC-2", "SC-1"}));
    }

    void detailReportOfTheSelectedCase() {
        frmSCRep s;
        auto *grid = child<frame::FlexGrid>(&s, QStringLiteral("MSF1"));
        // Row 1 is SC-2 in the list's order, so row 2 selects SC-1, which the report must then
        // show.
        grid->setRow(2);
        button(&s, QStringLiteral("Detailed Rep 2"))->click();
        report::PreviewWindow *w = report::previewWindow(QStringLiteral("rptScRepDet"));
        QVERIFY(w);
        QCOMPARE(w->document().texts(QStringLiteral("txtPRNO")), QStringList{"SC-1"});
        QCOMPARE(w->document().texts(QStringLiteral("sumNet")), QStringList{"13,350"});
        QCOMPARE(w->document().texts(QStringLiteral("lblProfit")), QStringList{"150"});
    }

    void emptyCaseSheetIsRefused() {
        frmSCRep s;
        // The case sheet follows the search, unlike the printed list, so a name that nobody has
        // leaves it without rows.
        testsupport::type(&s, QStringLiteral("Text1"), QStringLiteral("nobody"));
        button(&s, QStringLiteral("Excel Report"))->click();
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Zero records to export"));
        // The refusal must leave the screen usable, so every button is checked and not just the
        // one pressed.
        for (const QString &b : {"Report", "Detailed Rep 1", "Detailed Rep 2", "Excel Report", "Close"}) QVERIFY(button(&s, b)->isEnabled());
    }

    // The case sheet in the grid's order, its fifteen columns after the case's own four.
    void caseSheetExport() {
        // No search is typed, so the sheet covers the three cases of the opening list, with SC-2
        // in row 2 and SC-1 in row 3.
        frmSCRep s;
        button(&s, QStringLiteral("Excel Report"))->click();
        // The workstation records the URL the screen asks to open, which is how the test finds the
        // written file.
        QCOMPARE(ws->ui.openedUrls.size(), 1);
        const testsupport::Sheet sheet = testsupport::readSheet(ws->ui.openedUrls.last().toLocalFile());
        QVERIFY(sheet.ok);
        // One heading row and three cases.
        QCOMPARE(sheet.rowCount(), 4);
        QStringList header;
        // Gathers nineteen headings; mid(4) below drops the case's own four and leaves the fifteen
        // to compare, in order.
        for (int c = 1; c <= 19; ++c) header << sheet.cell(testsupport::columnLetters(c) + QStringLiteral("1")).text;
        QCOMPARE(header.mid(4), SehatCardReports::caseSheetColumns());
        QCOMPARE(sheet.cell(QStringLiteral("B3")).text, QStringLiteral("SC-1"));
        // The doctor's share is reckoned on this net amount: 40% of 15200 is the 6080 expected
        // next.
        QCOMPARE(sheet.cell(QStringLiteral("R3")).text, QStringLiteral("15200"));  // Net Amount
        QCOMPARE(sheet.cell(QStringLiteral("T3")).text, QStringLiteral("6080"));   // Dr Share 40%
        QVERIFY(button(&s, QStringLiteral("Excel Report"))->isEnabled());
    }

    // The sheet's medicines are what each invoice and return charged the case, as its ledger and
    // the receivable hold them: two invoices of a 12.50 line charged 13 each, a return of 5.
    void caseSheetMedicinesAreWhatTheInvoicesCharged() {
        using namespace sehatcases;
        // The ledger side of the case: 13 + 13 - 5 = 21, the figure the sheet has to reach from
        // the invoices.
        add({QStringLiteral("SC-6"), QStringLiteral("Farah"), Mar10, 1, 2, {}, QStringLiteral("Normal Delivery"), 18000, 1000},
            {{11, 108, QStringLiteral("Medicine Invoice"), QStringLiteral("13")},
             {11, 108, QStringLiteral("Medicine Invoice"), QStringLiteral("13")},
             {12, 108, QStringLiteral("Medicine (Returned)"), QStringLiteral("-5")}});
        // The invoice heads hold the charged 13 while their lines below hold 12.5. Adding up lines
        // would give 12.5 + 12.5 - 5 = 20, so the expected 21 tells the two ways apart.
        conn().execute(QStringLiteral("insert into InvM (InvNo, RNDT, PRNO, dat, Net) values (2, 'T3', 'SC-6', ?, 13), (3, 'T4', 'SC-6', ?, 13)"),
                       {Mar10, Mar10});
        conn().execute(QStringLiteral("insert into Invoice (InvNo, SNO, Code, Net) values (2, 1, 'A1', 12.5), (3, 1, 'A1', 12.5)"));
        // A return is stored as a positive 5 here but as -5 in the ledger, so the sheet has to
        // subtract it. Its InvNo 2 is separate from invoice 2, which lives in InvM.
        conn().execute(QStringLiteral("insert into InvR (InvNo, RNDT, PRNO, dat, Net) values (2, 'T5', 'SC-6', ?, 5)"), {Mar10});
        conn().execute(QStringLiteral("insert into InvoiceR (InvNo, SNO, Code, Net) values (2, 1, 'A1', 5)"));
        frmSCRep s;
        // Narrows the sheet to this one case, which puts it in row 2, right under the heading.
        testsupport::type(&s, QStringLiteral("Text1"), QStringLiteral("SC-6"));
        button(&s, QStringLiteral("Excel Report"))->click();
        const testsupport::Sheet sheet = testsupport::readSheet(ws->ui.openedUrls.last().toLocalFile());
        QVERIFY(sheet.ok);
        QCOMPARE(sheet.cell(QStringLiteral("B2")).text, QStringLiteral("SC-6"));
        QCOMPARE(sheet.cell(QStringLiteral("I2")).text, QStringLiteral("21"));     // Medicine Gross: 13 + 13 - 5
        QCOMPARE(sheet.cell(QStringLiteral("R2")).text, QStringLiteral("16179"));  // Net Amount: 16,200 - 21
    }

    // The order of the clicks matters: the discharge box is ticked and stays ticked, because the
    // check on the hidden frame near the end needs it that way.
    void report2OpeningAndFrames() {
        frmSCRep2 s;
        QVERIFY(option(&s, QStringLiteral("Discharged"))->isChecked());
        auto *admission = child<QCheckBox>(&s, QStringLiteral("Check1"));
        auto *discharge = child<QCheckBox>(&s, QStringLiteral("Check2"));
        QVERIFY(admission->isChecked());
        QVERIFY(!discharge->isChecked());
        // 2024 is a leap year: 30 days back from 1 March passes the 29 days of February and ends
        // on 31 January.
        QCOMPARE(child<QDateEdit>(&s, QStringLiteral("DTP1"))->date(), QDate(2024, 1, 31));  // 1 March less 30 days
        QCOMPARE(child<QDateEdit>(&s, QStringLiteral("DTP2"))->date(), sehatcases::Mar10);
        QCOMPARE(child<QDateEdit>(&s, QStringLiteral("DTP3"))->date(), sehatcases::Mar1);
        QVERIFY(!child<QDateEdit>(&s, QStringLiteral("DTP3"))->isEnabled());
        discharge->click();
        QVERIFY(child<QDateEdit>(&s, QStringLiteral("DTP3"))->isEnabled());
        // The admission range stays off from here on, so the report printed at the end is narrowed
        // by the status alone.
        admission->click();
        QVERIFY(!child<QDateEdit>(&s, QStringLiteral("DTP1"))->isEnabled());

        auto *dischargeFrame = child<QGroupBox>(&s, QStringLiteral("Frame2"));
        QVERIFY(!dischargeFrame->isHidden());
        // The frame is judged by isHidden(), since the test never shows the screen and isVisible()
        // would be false either way.
        option(&s, QStringLiteral("Presently Admitted"))->click();
        QVERIFY(dischargeFrame->isHidden());
        // Ticked but hidden with "Presently Admitted": the discharge range has no effect.
        QVERIFY(!s.BuildPatientListQueries().discharge);
        button(&s, QStringLiteral("Report"))->click();
        report::PreviewWindow *w = report::previewWindow(QStringLiteral("rptScRep2"));
        QVERIFY(w);
        // GEN-4 is an admitted patient in the seed too, but must not appear in this report.
        QCOMPARE(w->document().texts(QStringLiteral("Text3")), (QStringList{"SC-2", "SC-5"}));
        QCOMPARE(w->document().texts(QStringLiteral("lblStatus")), QStringList{"Status:  Admitted "});
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestFrmScRep)
#include "tst_frmSCRep.moc"
