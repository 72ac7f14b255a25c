// The Sehat Card case desk as the desk uses it: finding a case, what "Received" allows, the case
// terms typed and saved, the payment taken through the screen, the case's lists and their
// totals, and the menu entry that opens it.
#include <QTest>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <memory>
#include <optional>

#include "frame/data/recordread.h"
#include "frame/data/tokens.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screenopen.h"
#include "inpatient/finalsettlement.h"
#include "inpatient/patientaccountstore.h"
#include "inpatient/screens/frmSehatCard.h"
#include "platform/report/document.h"
#include "platform/report/preview.h"
#include "support/allmodules.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/typingways.h"
#include "support/workstation.h"
#include "sehatcase.h"

using namespace sehatcase;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

QString shown(QWidget *w, const char *name) { return child<QLabel>(w, name)->text(); }
QString boxText(QWidget *w, const char *name) { return child<QLineEdit>(w, name)->text(); }
bool enabled(QWidget *w, const char *name) { return child<QWidget>(w, name)->isEnabled(); }
frame::FlexGrid *grid(QWidget *w, const char *name) { return child<frame::FlexGrid>(w, name); }

// A grid's data rows, each "c1|c2|..." from column `from` on.
QStringList gridRows(frame::FlexGrid *g, int from = 1) {
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r) {
        QStringList cells;
        for (int c = from; c < g->Cols(); ++c) cells << g->TextMatrix(r, c);
        out << cells.join(u'|');
    }
    return out;
}

void search(QWidget *w, const QString &text) {
    type(w, "txtSearch", text);
    QTest::keyClick(child<QLineEdit>(w, "txtSearch"), Qt::Key_Return);
}

}  // namespace

class TestFrmSehatCard : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

    std::unique_ptr<inpatient::frmSehatCard> open() {
        ws->actAs(7, {frame::Right::SehatCard});
        auto w = std::make_unique<inpatient::frmSehatCard>();
        w->show();
        return w;
    }

private slots:
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-SC"), QDateTime(Today, QTime(15, 0)));
        wardfixtures::seedWards();
    }
    void cleanup() { ws.reset(); }

    void openingShowsAnEmptyDesk() {
        auto w = open();
        QCOMPARE(boxText(w.get(), "txtSNo"), QStringLiteral("1"));
        QCOMPARE(boxText(w.get(), "txtBalance"), QStringLiteral("0.00"));
        QCOMPARE(boxText(w.get(), "txtDate"), QStringLiteral("05-Mar-2024"));
        QCOMPARE(boxText(w.get(), "txtCaseAmount"), QStringLiteral("0"));
        QCOMPARE(boxText(w.get(), "txtDeduction"), QStringLiteral("0"));
        QCOMPARE(shown(w.get(), "lblToken"), QString());  // drawn by the payment, none before
        QVERIFY(!enabled(w.get(), "cmdSave"));
        QVERIFY(!enabled(w.get(), "cmdReceived"));
        QVERIFY(child<QGroupBox>(w.get(), "fraSearch")->isHidden());
    }

    // One hit loads the case; several show the result grid, where Enter loads the current row
    // and Esc goes back without loading; none leaves the desk as it was.
    void searchLoadsOneAndListsSeveral() {
        const QString amina = admit("Amina Bibi", 1);
        admit("Saba Bibi", 2);
        admit("Hina Bibi", 3, inpatient::AdmissionType::General);
        auto w = open();
        search(w.get(), "amina");
        QCOMPARE(shown(w.get(), "lblPRNo"), amina);
        QCOMPARE(shown(w.get(), "lblPatientName"), QStringLiteral("Amina Bibi"));
        QCOMPARE(shown(w.get(), "lblRegDate"), QStringLiteral("05-Mar-2024"));
        QCOMPARE(shown(w.get(), "lblDischargeDate"), QString());
        QCOMPARE(shown(w.get(), "lblConsultant"), QStringLiteral("Dr Rahim"));
        QCOMPARE(shown(w.get(), "lblDepartment"), QStringLiteral("Medicine"));
        QCOMPARE(shown(w.get(), "lblStatus"), QStringLiteral("Admitted"));
        QVERIFY(enabled(w.get(), "cmdSave"));

        search(w.get(), "zzz");
        QCOMPARE(shown(w.get(), "lblPRNo"), amina);

        search(w.get(), "Bibi");
        auto *results = grid(w.get(), "grdSearch");
        QVERIFY(!child<QGroupBox>(w.get(), "fraSearch")->isHidden());
        QCOMPARE(results->Rows(), 3);  // the general admission is not listed
        QCOMPARE(results->TextMatrix(1, 2), QStringLiteral("Saba Bibi"));  // newest first
        QTest::keyClick(results, Qt::Key_Escape);
        QVERIFY(child<QGroupBox>(w.get(), "fraSearch")->isHidden());
        QCOMPARE(shown(w.get(), "lblPRNo"), amina);

        search(w.get(), "Bibi");
        results->setRow(1);
        QTest::keyClick(results, Qt::Key_Return);
        QCOMPARE(shown(w.get(), "lblPatientName"), QStringLiteral("Saba Bibi"));
        QVERIFY(child<QGroupBox>(w.get(), "fraSearch")->isHidden());
    }

    // "Received" only for a discharged, unpaid case that owes something.
    void receivedEnabling_data() {
        QTest::addColumn<bool>("discharged");
        QTest::addColumn<int>("received");  // besides the day's room charge of 1500
        QTest::addColumn<bool>("paid");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("admitted, owing") << false << 0 << false << false;
        QTest::newRow("discharged, owing") << true << 0 << false << true;
        QTest::newRow("discharged, balance 0") << true << 1500 << false << false;
        QTest::newRow("discharged, balance below 0") << true << 1600 << false << false;
        QTest::newRow("discharged, already paid") << true << 0 << true << false;
    }
    void receivedEnabling() {
        QFETCH(bool, discharged);
        QFETCH(int, received);
        QFETCH(bool, paid);
        QFETCH(bool, enabled);
        const QString pr = admit("Amina Bibi");
        if (discharged) discharge(pr);
        if (received) ledgerRow(pr, 0, received);
        if (paid) paidElsewhere(pr);
        auto w = open();
        search(w.get(), pr);
        QCOMPARE(::enabled(w.get(), "cmdReceived"), enabled);
        QCOMPARE(::enabled(w.get(), "txtCheque"), !paid);
        QCOMPARE(boxText(w.get(), "txtCheque"), paid ? QStringLiteral("CHQ-9") : QString());
        QCOMPARE(shown(w.get(), "lblLedgerBalance"), QString::number(1500 - received));
    }

    // Typing a deduction recomputes the net; a new case amount alone does not, until "Save".
    void caseTermsTypedAndSaved() {
        const QString pr = admit("Amina Bibi");
        auto w = open();
        search(w.get(), pr);
        type(w.get(), "txtCaseAmount", "500");
        type(w.get(), "txtDeduction", "10");
        QCOMPARE(boxText(w.get(), "txtNetCaseAmount"), QStringLiteral("450"));
        type(w.get(), "txtDeduction", "0");
        QCOMPARE(boxText(w.get(), "txtNetCaseAmount"), QStringLiteral("500"));
        type(w.get(), "txtDeduction", "10");
        type(w.get(), "txtCaseAmount", "15");
        QCOMPARE(boxText(w.get(), "txtNetCaseAmount"), QStringLiteral("450"));
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Saved"));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Saved"));
        QCOMPARE(boxText(w.get(), "txtNetCaseAmount"), QStringLiteral("14"));
        QCOMPARE(value("select NetCaseAmt from PHistory where PRNO = ?", {pr}).toDouble(), 14.0);
        QCOMPARE(value("select CaseAmt from PHistory where PRNO = ?", {pr}).toDouble(), 15.0);

        child<QLineEdit>(w.get(), "txtDeduction")->clear();
        click(w.get(), "cmdSave");
        QCOMPARE(boxText(w.get(), "txtDeduction"), QStringLiteral("0"));
        QCOMPARE(value("select NetCaseAmt from PHistory where PRNO = ?", {pr}).toDouble(), 15.0);
        search(w.get(), pr);
        QCOMPARE(boxText(w.get(), "txtCaseAmount"), QStringLiteral("15"));
        QCOMPARE(boxText(w.get(), "txtNetCaseAmount"), QStringLiteral("15"));
    }

    // A deduction is a percent of the case amount, 0 to 100: above that the net would be below
    // nothing, and Save names the box instead of storing it.
    void aDeductionAboveTheWholeIsRefused() {
        const QString pr = admit("Amina Bibi");
        auto w = open();
        search(w.get(), pr);
        type(w.get(), "txtCaseAmount", "500");
        type(w.get(), "txtDeduction", "150");
        QCOMPARE(boxText(w.get(), "txtNetCaseAmount"), QString());
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Deduction %: a percent is from 0 to 100."));
        QCOMPARE(count("select count(*) from PHistory where CaseAmt = 500"), 0);
        type(w.get(), "txtDeduction", "100");
        QCOMPARE(boxText(w.get(), "txtNetCaseAmount"), QStringLiteral("0"));
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Saved"));
        QCOMPARE(value("select NetCaseAmt from PHistory where PRNO = ?", {pr}).toDouble(), 0.0);
    }

    // The net follows a deduction put in by whatever way, and Save stores what the desk shows;
    // the desk's own settings of the box (a load, a Clear) bring the net they belong to.
    void aDeductionPutAnyWayShowsItsNet_data() {
        QTest::addColumn<testsupport::Typing>("typing");
        for (const auto &[way, typing] : testsupport::replacingWays()) QTest::newRow(way) << typing;
    }
    void aDeductionPutAnyWayShowsItsNet() {
        QFETCH(testsupport::Typing, typing);
        const QString pr = admit("Amina Bibi");
        conn().execute("update PHistory set CaseAmt = 800, DedP = 5, NetCaseAmt = 760 where PRNO = ?", {pr});
        auto w = open();
        search(w.get(), pr);
        QCOMPARE(boxText(w.get(), "txtNetCaseAmount"), QStringLiteral("760"));
        type(w.get(), "txtCaseAmount", "500");
        testsupport::replaceText(child<QLineEdit>(w.get(), "txtDeduction"), typing, "10");
        QCOMPARE(boxText(w.get(), "txtNetCaseAmount"), QStringLiteral("450"));
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Saved"));
        QCOMPARE(boxText(w.get(), "txtNetCaseAmount"), QStringLiteral("450"));
        QCOMPARE(value("select NetCaseAmt from PHistory where PRNO = ?", {pr}).toDouble(), 450.0);
        QCOMPARE(value("select DedP from PHistory where PRNO = ?", {pr}).toDouble(), 10.0);
        w->ClearAll();
        QCOMPARE(boxText(w.get(), "txtDeduction"), QStringLiteral("0"));
        QCOMPARE(boxText(w.get(), "txtNetCaseAmount"), QString());
    }

    // The terms typed while another desk saved the case's terms, or deleted the case: Save is
    // refused naming what changed, nothing is written, and the desk shows the case as stored
    // (an empty desk when it is gone).
    void caseTermsChangedElsewhere_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("message");  // {pr}: the PR number
        QTest::addColumn<QString>("shown");    // the case amount afterwards
        QTest::newRow("terms saved") << "update PHistory set CaseAmt = 800, DedP = 5, NetCaseAmt = 760 where PRNO = ?"
                                     << frame::changedRecordText("Case {pr}", {"Case Amount", "Deduction %", "Net Case Amount"}) << "800";
        QTest::newRow("case deleted") << "delete from PHistory where PRNO = ?" << frame::goneRecordText("Case {pr}") << "0";
    }
    void caseTermsChangedElsewhere() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, message);
        const QString pr = admit("Amina Bibi");
        auto w = open();
        search(w.get(), pr);
        type(w.get(), "txtCaseAmount", "500");
        type(w.get(), "txtDeduction", "10");
        wardfixtures::atAnotherDesk(meanwhile, {pr});
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), message.replace("{pr}", pr));
        QCOMPARE(count("select count(*) from PHistory where CaseAmt = 500"), 0);
        QTEST(boxText(w.get(), "txtCaseAmount"), "shown");
        QCOMPARE(shown(w.get(), "lblPRNo"), meanwhile.startsWith("delete") ? QString() : pr);
    }

    // The question defaults to No; No writes nothing; Yes takes the balance and the desk then
    // shows the stored payment read-only.
    void receivedThroughTheScreen() {
        const QString pr = admit("Amina Bibi");
        discharge(pr);
        auto w = open();
        search(w.get(), pr);
        QCOMPARE(shown(w.get(), "lblToken"), QString());
        type(w.get(), "txtBank", "City Bank");
        ws->ui.answers << ui::Answer::No;
        click(w.get(), "cmdReceived");
        QCOMPARE(ws->ui.questions.last().text, QStringLiteral("Do ypou want to receive the amount?"));
        QCOMPARE(ws->ui.questions.last().title, QStringLiteral("Amount Recovery"));
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(count("select count(*) from SehatCard"), 0);

        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdReceived");
        QCOMPARE(value("select BankInfo from SehatCard where PRNO = ?", {pr}), QStringLiteral("City Bank"));
        QCOMPARE(value("select Chno from SehatCard where PRNO = ?", {pr}), QStringLiteral("00000"));
        const QString token = shown(w.get(), "lblToken");  // the voucher the payment was posted under
        QCOMPARE(token.size(), 20);
        QCOMPARE(count("select count(*) from AccTransactions where RNDT = ? and LOC = 20", {token}), 2);
        QCOMPARE(value("select RNDT from PAccount where PRNO = ? and LOC = 20", {pr}), token);
        QCOMPARE(shown(w.get(), "lblLedgerBalance"), QStringLiteral("0"));
        QCOMPARE(shown(w.get(), "lblLedgerReceived"), QStringLiteral("1500"));
        QCOMPARE(boxText(w.get(), "txtBalance"), QStringLiteral("0.00"));
        QCOMPARE(boxText(w.get(), "txtRemarks"), QStringLiteral("...."));
        QCOMPARE(boxText(w.get(), "txtSNo"), QStringLiteral("2"));
        QVERIFY(!enabled(w.get(), "cmdReceived"));
        QVERIFY(!enabled(w.get(), "txtBank"));
        QVERIFY(gridRows(grid(w.get(), "grdLedger"), 2).last().contains(QStringLiteral("Cash Received")));
    }

    // The payment's voucher token is drawn when the payment is recorded, in its transaction: a
    // token another desk stored after the case was loaded is never the payment's too.
    void thePaymentDrawsItsTokenWhenRecorded() {
        const QString pr = admit("Amina Bibi");
        const QString other = admit("Saba Bibi", 2);
        discharge(pr);
        QStringList draws{"SCTOKEN-TAKEN-000001", "SCTOKEN-TAKEN-000001", "SCTOKEN-TAKEN-000001", "SCTOKEN-FREE-0000002"};
        frame::setTokenDraw([&](int length) { return draws.isEmpty() ? QString(length, u'Z') : draws.takeFirst(); });
        const auto drawsAgain = qScopeGuard([] { frame::setTokenDraw({}); });
        auto w = open();
        search(w.get(), pr);
        // Meanwhile another desk posts under the token the first draw gives.
        conn().execute("insert into PAccount (PRNO, LOC, RNDT, dat, Details, Amount, Disc, AmountIn, AmtRec) "
                       "values (?, 6, 'SCTOKEN-TAKEN-000001', ?, 'Cash Received', 0, 0, 0, 0)",
                       {other, Today});
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdReceived");
        QCOMPARE(value("select RNDT from PAccount where PRNO = ? and LOC = 20", {pr}), QStringLiteral("SCTOKEN-FREE-0000002"));
        QCOMPARE(count("select count(*) from AccTransactions where RNDT = 'SCTOKEN-FREE-0000002' and LOC = 20"), 2);
        QCOMPARE(count("select count(*) from AccTransactions where RNDT = 'SCTOKEN-TAKEN-000001'"), 0);
        QCOMPARE(shown(w.get(), "lblToken"), QStringLiteral("SCTOKEN-FREE-0000002"));
    }

    // A payment refused in its transaction is said plainly, and the desk shows what is stored.
    void closedSessionRefusesThePayment() {
        const QString pr = admit("Amina Bibi");
        discharge(pr);
        auto w = open();
        search(w.get(), pr);
        conn().execute("update AccSessions set Act = 0 where SecID = 2");
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdReceived");
        QCOMPARE(ws->ui.lastMessage(), inpatient::NoAdmissionSessionText);
        QCOMPARE(count("select count(*) from SehatCard"), 0);
        QCOMPARE(count("select count(*) from PAccount where LOC = 20"), 0);
        QVERIFY(enabled(w.get(), "cmdReceived"));
    }

    // The payment receives the balance the panel showed: a charge another desk saved after the
    // case was loaded stops it with both figures, writes nothing, and the panel shows the new one.
    void aBalanceChangedSinceShownIsNotReceived() {
        const QString pr = admit("Amina Bibi");
        discharge(pr);
        auto w = open();
        search(w.get(), pr);
        QCOMPARE(boxText(w.get(), "txtBalance"), QStringLiteral("1500.00"));
        ledgerRow(pr, 13, 0, 118, 5, "Medicine Invoice");  // a card sale at the counter meanwhile
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdReceived");
        QCOMPARE(ws->ui.lastMessage(), inpatient::BalanceChangedText.arg("1500", "1513"));
        QCOMPARE(count("select count(*) from SehatCard"), 0);
        QCOMPARE(count("select count(*) from PAccount where LOC = 20"), 0);
        QCOMPARE(count("select count(*) from AccTransactions where LOC = 20"), 0);
        QCOMPARE(boxText(w.get(), "txtBalance"), QStringLiteral("1513.00"));
        QVERIFY(enabled(w.get(), "cmdReceived"));

        // What is shown now is what is received.
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdReceived");
        QCOMPARE(value("select RecAmt from SehatCard where PRNO = ?", {pr}).toDouble(), 1513.0);
        QCOMPARE(boxText(w.get(), "txtBalance"), QStringLiteral("0.00"));
    }

    // The case's lists: sale invoices with the lines and total of the current one, the special
    // diagnostics and the other charges (the package and cash rows left out) with their totals.
    void caseListsAndTotals() {
        const QString pr = admit("Amina Bibi");
        const qint64 pid = value("select PID from PHistory where PRNO = ?", {pr}).toLongLong();
        conn().execute("insert into InvM (InvNo, RNDT, dat, InvTime, PID, PRNO) values (3, 'T3', ?, '10:00:00', ?, ?), (4, 'T4', ?, '11:00:00', ?, ?)",
                       {Today, pid, pr, Today, pid, pr});
        conn().execute("insert into Invoice (SNO, InvNo, Code, Name, Batch, STP, Qty, Units, Disc, Stax, Net) values "
                       "(1, 3, 'P1', 'Panadol', 'B1', 12.5, 4, 0, 0, 0, 50.4), (2, 3, 'P2', 'Brufen', 'B2', 20, 1, 0, 0, 0, 20), "
                       "(1, 4, 'P3', 'Flagyl', 'B3', 7, 1, 0, 0, 0, 7)");
        ledgerRow(pr, 500, 0, 123, 19, "X-Ray Chest");
        ledgerRow(pr, 3000, 0, 124, 19, "CT Scan");
        ledgerRow(pr, 200, 0, 119, 6, "Dressing");
        ledgerRow(pr, 25000, 0, 134, 6, "Package");
        ledgerRow(pr, 0, 100, 107, 6, "Cash Received");
        auto w = open();
        search(w.get(), pr);
        QCOMPARE(gridRows(grid(w.get(), "grdSales")).size(), 2);
        QCOMPARE(gridRows(grid(w.get(), "grdSaleLines"), 3), (QStringList{"Panadol|B1|12.5|4|0|0|0|50.4", "Brufen|B2|20|1|0|0|0|20"}));
        QCOMPARE(shown(w.get(), "lblSaleTotal"), QStringLiteral("70"));
        grid(w.get(), "grdSales")->setRow(2);
        QCOMPARE(gridRows(grid(w.get(), "grdSaleLines"), 3).size(), 1);
        QCOMPARE(shown(w.get(), "lblSaleTotal"), QStringLiteral("7"));
        QCOMPARE(grid(w.get(), "grdReturnLines")->Rows(), 1);
        QCOMPARE(shown(w.get(), "lblReturnTotal"), QStringLiteral("0"));
        QCOMPARE(shown(w.get(), "lblDiagnosticsTotal"), QStringLiteral("3500"));
        QCOMPARE(gridRows(grid(w.get(), "grdOther"), 2), QStringList{"Dressing|200"});
        QCOMPARE(shown(w.get(), "lblOtherTotal"), QStringLiteral("200"));
        QCOMPARE(shown(w.get(), "lblLedgerNet"), QStringLiteral("30200"));  // 1500 + 500 + 3000 + 200 + 25000
        QCOMPARE(shown(w.get(), "lblLedgerBalance"), QStringLiteral("30100"));
    }

    // "Print Receipt" of the other charges: the special-diagnostics roll captioned "Special
    // Charges", without the reporting date; none gives the plain refusal.
    void otherChargesReceipt() {
        const QString pr = admit("Amina Bibi");
        inpatient::SehatCardStore store;
        QVERIFY(!store.chargeReceipt(pr, false, false));
        ledgerRow(pr, 200, 0, 119, 6, "Dressing");
        const std::optional<reports::ReportRequest> r = store.chargeReceipt(pr, false, false);
        QVERIFY(r);
        const report::Document doc = frame::RunReport(*r);
        const QString page = doc.pageTexts(0).join(u'\n');
        QVERIFY(page.contains(QStringLiteral("Special Charges")));
        QVERIFY(!page.contains(QStringLiteral("Process Required")));
        QVERIFY(!page.contains(QStringLiteral("Reporting Date:")));
        QVERIFY(page.contains(QStringLiteral("Dressing")));
        QVERIFY(page.contains(QStringLiteral("SC")));
        QVERIFY(!store.chargeReceipt(pr, true, false));

        auto w = open();
        search(w.get(), pr);
        click(w.get(), "cmdPrintDiagnostics");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("No test record to print."));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("No Record"));
    }

    // The reprints: the laboratory receipt lists every laboratory line of the case under the
    // current order's heading with the "SC" mark; "Account Report" is the patient statement; a
    // sale invoice prints in the Sehat Card form.
    void reprints() {
        const QString pr = admit("Amina Bibi");
        const qint64 pid = value("select PID from PHistory where PRNO = ?", {pr}).toLongLong();
        auto w = open();
        search(w.get(), pr);
        click(w.get(), "cmdPrintLab");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("No test record to print."));
        QVERIFY(!report::previewWindow(QStringLiteral("rptRecTherm")));

        conn().execute("insert into Lab (InvNo, PRNO, dat) values (8, ?, ?), (9, ?, ?)", {pr, Today.addDays(-1), pr, Today});
        conn().execute("insert into LabTest (InvNo, SNO) values (8, 1), (9, 1)");
        ledgerRow(pr, 400, 0, 120, 18, "CBC");
        ledgerRow(pr, 300, 0, 120, 18, "LFT");
        conn().execute("insert into InvM (InvNo, RNDT, dat, InvTime, PID, PRNO, DiscAmount) values (3, 'T3', ?, '10:00:00', ?, ?, 0)",
                       {Today, pid, pr});
        conn().execute("insert into Invoice (SNO, InvNo, Code, Name, Batch, STP, Qty, Units, Disc, Stax, Net) values "
                       "(1, 3, 'P1', 'Panadol', 'B1', 12.5, 4, 0, 0, 0, 50)");
        search(w.get(), pr);
        QCOMPARE(grid(w.get(), "grdLabOrders")->Rows(), 3);
        click(w.get(), "cmdPrintLab");
        report::PreviewWindow *lab = report::previewWindow(QStringLiteral("rptRecTherm"));
        QVERIFY(lab);
        const QString labPage = lab->document().pageTexts(0).join(u'\n');
        for (const QString &expected : {QStringLiteral("CBC"), QStringLiteral("LFT"), QStringLiteral("Lab # : 8"), QStringLiteral("04-Mar-2024"),
                                        QStringLiteral("05-Mar-2024"), QStringLiteral("PID # : ") + QString::number(pid), QStringLiteral("A-1")})
            QVERIFY2(labPage.contains(expected), qPrintable(expected));
        QCOMPARE(lab->document().texts(QStringLiteral("Label25")), QStringList{QStringLiteral("SC")});

        click(w.get(), "cmdAccountReport");
        report::PreviewWindow *statement = report::previewWindow(QStringLiteral("rptPAccounts"));
        QVERIFY(statement);
        const QString statementText = statement->document().pageTexts(0).join(u'\n');
        QVERIFY(statementText.contains(QStringLiteral("Amina Bibi")));
        QVERIFY(statementText.contains(QStringLiteral("LFT")));
        QVERIFY(statementText.contains(QStringLiteral("2,200")) || statementText.contains(QStringLiteral("2200")));

        click(w.get(), "cmdPrintSale");
        report::PreviewWindow *sale = report::previewWindow(QStringLiteral("rptInvTherm1"));
        QVERIFY(sale);
        const QString saleText = sale->document().pageTexts(0).join(u'\n');
        QVERIFY(saleText.contains(QStringLiteral("Panadol")));
        QCOMPARE(sale->document().texts(QStringLiteral("Label2")), QStringList{QStringLiteral("SC")});
    }

    void theMenuEntryOpensTheDesk() {
        testsupport::registerAllScreens();
        ws->actAs(7, {frame::Right::SehatCard});
        std::unique_ptr<QWidget> screen(frame::openScreen(QStringLiteral("frmSehatCard")));
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Sehat Card Management"));
        QVERIFY(qobject_cast<inpatient::frmSehatCard *>(screen.get()));
    }
};

QTEST_MAIN(TestFrmSehatCard)
#include "tst_frmSehatCard.moc"
