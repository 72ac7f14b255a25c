/*
 * Runs the desk for one Sehat Card case at a time: a search leads to LoadCase, which fills the
 * patient panel, the terms, the invoice and charge tabs and the ledger. The loaded case lives in
 * m_prNo, and the save, payment and print actions work from it or from the current row of a grid
 * filled for it. Two more values are remembered from what was shown, the terms as read and the
 * balance, and go back to the store with a save or a payment. ClearAll gives the empty desk, with
 * saving and receiving disabled until a case is loaded.
 */
#include "inpatient/screens/frmSehatCard.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

#include "frame/core/session.h"
#include "frame/data/receiptstore.h"
#include "frame/printing/receipts.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/useredits.h"
#include "frame/widgets/waitcursor.h"
#include "inpatient/accountofday.h"
#include "inpatient/admission.h"
#include "inpatient/admissionprints.h"
#include "inpatient/sehatcardterms.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "reports/frame/rptInvTherm1.h"
#include "reports/frame/rptInvThermSR.h"

namespace inpatient {

namespace {

constexpr int SehatCardVisit = int(AdmissionType::SehatCard);

// The C locale keeps month names in English whatever the system language. An invalid date, such as
// a discharge that has not happened, shows as blank.
QString shownDate(const QDate &d) { return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")) : QString(); }
QString wholeUnits(db::Money m) { return m.toString(0); }
// Every value other than 1 reads as Discharged, so this is meant for a loaded case and not for the
// 0 of a cleared desk.
QString statusText(int admitted) { return admitted == 1 ? QStringLiteral("Admitted") : QStringLiteral("Discharged"); }

// A row's value in the column of that heading; "" when the grid has no such column.
QString cell(const frame::FlexGrid *grid, int row, const QString &heading) {
    // Row 0 holds the headings. Looking a column up by its heading keeps the callers independent
    // of the column order in the store's queries.
    for (int col = 0; col < grid->Cols(); ++col)
        if (grid->TextMatrix(0, col).compare(heading, Qt::CaseInsensitive) == 0) return grid->TextMatrix(row, col);
    return {};
}

int currentNumber(const frame::FlexGrid *list) {
    const int row = list->Row();
    // 0 stands for no selection: the heading row is current, the grid has no InvNo column, or the
    // cell is not a number. The sale and return prints rely on it to do nothing.
    return row > 0 ? cell(list, row, QStringLiteral("InvNo")).toInt() : 0;
}

// A grid's rows without the row counter, which only some of the desk's grids show.
template <typename Rows>
void fill(const Rows &rows, frame::FlexGrid *grid, bool counter) {
    frame::FillGrid(rows, grid);
    grid->setColWidth(0, counter ? 400 : 0);
    // Moves the selection off the heading, so that the first entry counts as selected and
    // currentNumber finds its number. A selection already on a data row is left alone.
    if (grid->Rows() > 1 && grid->Row() == 0) grid->setRow(1);
}

}  // namespace

frmSehatCard::frmSehatCard(QWidget *parent)
    : Screen(QStringLiteral("frmSehatCard"), QStringLiteral("Sehat Card Management"), parent, Qt::Window) {
    // Creates the widgets that all the connections below use, so it has to come first.
    buildUi();
    connect(txtSearch, &QLineEdit::returnPressed, this, &frmSehatCard::txtSearch_KeyPress);
    // Return and Escape in the result list are handled in eventFilter, which sees the grid's keys
    // only through this.
    grdSearch->installEventFilter(this);
    connect(grdSales, &QTableWidget::currentCellChanged, this, &frmSehatCard::grdSales_RowColChange);
    connect(grdReturns, &QTableWidget::currentCellChanged, this, &frmSehatCard::grdReturns_RowColChange);
    connect(grdLabOrders, &QTableWidget::currentCellChanged, this, &frmSehatCard::grdLabOrders_RowColChange);
    // The net follows the deduction the user types, by whatever way; the desk's own settings of
    // the box come with the net they belong to.
    frame::onUserEdit(txtDeduction, this, [this] { txtDeduction_Change(); });
    connect(cmdSave, &QPushButton::clicked, this, &frmSehatCard::cmdSave_Click);
    connect(cmdReceived, &QPushButton::clicked, this, &frmSehatCard::cmdReceived_Click);
    connect(cmdPrintSale, &QPushButton::clicked, this, &frmSehatCard::cmdPrintSale_Click);
    connect(cmdPrintReturn, &QPushButton::clicked, this, &frmSehatCard::cmdPrintReturn_Click);
    connect(cmdPrintLab, &QPushButton::clicked, this, &frmSehatCard::cmdPrintLab_Click);
    connect(cmdPrintDiagnostics, &QPushButton::clicked, this, &frmSehatCard::cmdPrintDiagnostics_Click);
    connect(cmdPrintOther, &QPushButton::clicked, this, &frmSehatCard::cmdPrintOther_Click);
    connect(cmdAccountReport, &QPushButton::clicked, this, &frmSehatCard::cmdAccountReport_Click);
    for (QPushButton *close : {cmdClose, cmdClose2, cmdClose3}) connect(close, &QPushButton::clicked, this, &Screen::closeScreen);
    frame::guardLoad([this] { ClearAll(); });
}

void frmSehatCard::ClearAll() {
    // The case number goes first: emptying the grids further down can move their current cell and
    // run the row handlers, which should no longer see the old case.
    m_prNo.clear();
    m_termsRead = {};
    m_consultant = 0;
    m_admitted = 0;
    m_shownBalance = {};
    for (QLabel *shown : {lblPRNo, lblRegDate, lblDischargeDate, lblPatientName, lblContact, lblConsultant, lblDepartment, lblStatus})
        shown->clear();
    for (QLineEdit *box : {txtSearch, txtCheque, txtBank, txtRemarks, txtNetCaseAmount}) box->clear();
    // LoadCaseAccount locks these boxes for a case already paid, so they are unlocked for the next
    // one.
    for (QLineEdit *box : {txtCheque, txtBank, txtRemarks}) box->setEnabled(true);
    for (QLabel *total : {lblSaleTotal, lblReturnTotal, lblLabTotal, lblDiagnosticsTotal, lblOtherTotal, lblLedgerNet, lblLedgerReceived,
                          lblLedgerBalance})
        total->setText(QStringLiteral("0"));
    for (frame::FlexGrid *grid : {grdSales, grdSaleLines, grdReturns, grdReturnLines, grdLabOrders, grdLabTests, grdDiagnostics, grdOther, grdLedger})
        grid->setRowCount(0);
    // This number is for display and is read again with each account.
    txtSNo->setText(QString::number(m_store.nextPaymentSerial()));
    txtBalance->setText(QStringLiteral("0.00"));
    txtDate->setText(shownDate(ui::Clock::today()));
    txtCaseAmount->setText(QStringLiteral("0"));
    frame::setBoxText(txtDeduction, QStringLiteral("0"));
    lblToken->clear();  // the payment draws its token when it is recorded
    cmdSave->setEnabled(false);
    cmdReceived->setEnabled(false);
    hideSearch();
}

void frmSehatCard::txtSearch_KeyPress() {
    frame::guard([this] {
        // One match opens at once, several are offered in the result list, and none closes the
        // list while the case already on the desk stays.
        frame::FillGrid(SehatCardStore::search(txtSearch->text()), grdSearch);
        const int found = grdSearch->Rows() - 1;
        if (found == 1) {
            // The number is copied out before hideSearch empties the grid it comes from.
            const QString prNo = cell(grdSearch, 1, QStringLiteral("PRNO"));
            hideSearch();
            LoadCase(prNo);
        } else if (found > 1) {
            grdSearch->setColWidth(0, 0);
            grdSearch->setRow(1);
            fraSearch->show();
            // With the focus in the list, the arrow keys choose a row and Return or Escape reaches
            // eventFilter.
            grdSearch->setFocus();
        } else {
            hideSearch();
        }
    });
}

bool frmSehatCard::eventFilter(QObject *watched, QEvent *event) {
    if (watched == grdSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            grdSearch_Pick();
            // Returning true ends the key here, so neither the grid nor the screen acts on the
            // same Return or Escape.
            return true;
        }
        if (key == Qt::Key_Escape) {
            grdSearch_Leave();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void frmSehatCard::grdSearch_Pick() {
    const int row = grdSearch->Row();
    if (row <= 0) return;
    // Read before grdSearch_Leave, which removes the rows.
    const QString prNo = cell(grdSearch, row, QStringLiteral("PRNO"));
    grdSearch_Leave();
    frame::guard([&] { LoadCase(prNo); });
}

void frmSehatCard::grdSearch_Leave() {
    hideSearch();
    txtSearch->setFocus();
}

void frmSehatCard::hideSearch() {
    grdSearch->setRowCount(0);
    fraSearch->hide();
}

void frmSehatCard::LoadCase(const QString &prNo) {
    // Read before the terms shown below, so this record is never newer than the figures the user
    // sees. It goes back with the save, which can be refused.
    frame::RecordRead termsRead = m_store.readTerms(prNo);
    const std::optional<SehatCase> c = m_store.loadCase(prNo);
    // An unknown number changes nothing on the desk. A caller that wants an empty desk in that
    // case must call ClearAll first, as cmdSave_Click does.
    if (!c) return;
    m_prNo = c->prNo;
    m_termsRead = std::move(termsRead);
    // The token belongs to a payment posted during the previous display, so it must not stay
    // beside another case.
    lblToken->clear();
    m_consultant = c->consultantId;
    // Must be set before LoadCaseAccount, which uses it to decide whether a payment may be
    // received.
    m_admitted = c->admitted;
    lblPRNo->setText(c->prNo);
    lblRegDate->setText(shownDate(c->registered));
    lblDischargeDate->setText(shownDate(c->discharged));
    lblPatientName->setText(c->name);
    lblContact->setText(c->contact);
    lblConsultant->setText(c->consultant);
    lblDepartment->setText(c->department);
    lblStatus->setText(statusText(c->admitted));

    const CaseTerms terms = m_store.terms(m_prNo);
    frame::showAmount(txtCaseAmount, terms.caseAmount);
    // Set as the desk's own value, not as a user edit; the net beside it comes from the stored
    // terms and is not recalculated here.
    frame::setBoxText(txtDeduction, terms.deduction.toString());
    txtNetCaseAmount->setText(wholeUnits(terms.net));

    fillTabs();
    LoadCaseAccount();
    cmdSave->setEnabled(true);
}

void frmSehatCard::fillTabs() {
    fill(SehatCardStore::saleInvoices(m_prNo), grdSales, false);
    // Called directly because the grid's signal reports only a move of the current cell. A new
    // case that leaves the same row current would otherwise keep the previous case's lines.
    showLines(grdSales, grdSaleLines, lblSaleTotal, true);
    fill(SehatCardStore::returnInvoices(m_prNo), grdReturns, false);
    showLines(grdReturns, grdReturnLines, lblReturnTotal, false);
    fill(SehatCardStore::laboratoryOrders(m_prNo), grdLabOrders, false);
    grdLabOrders_RowColChange();
    fill(SehatCardStore::specialDiagnostics(m_prNo), grdDiagnostics, false);
    lblDiagnosticsTotal->setText(wholeUnits(m_store.diagnosticsTotal(m_prNo)));
    fill(SehatCardStore::otherCharges(m_prNo), grdOther, true);
    lblOtherTotal->setText(wholeUnits(m_store.otherChargesTotal(m_prNo)));
}

void frmSehatCard::showLines(frame::FlexGrid *list, frame::FlexGrid *lines, QLabel *total, bool sale) {
    // The list must already be filled, since the invoice comes from its current row. The sale flag
    // picks the matching pair of reads, so the lines and the total belong to the same kind of
    // invoice.
    const int invNo = currentNumber(list);
    fill(sale ? SehatCardStore::saleLines(invNo) : SehatCardStore::returnLines(invNo), lines, false);
    total->setText(wholeUnits(sale ? m_store.saleTotal(invNo) : m_store.returnTotal(invNo)));
}

void frmSehatCard::grdSales_RowColChange() {
    frame::guard([this] { showLines(grdSales, grdSaleLines, lblSaleTotal, true); });
}

void frmSehatCard::grdReturns_RowColChange() {
    frame::guard([this] { showLines(grdReturns, grdReturnLines, lblReturnTotal, false); });
}

void frmSehatCard::grdLabOrders_RowColChange() {
    frame::guard([this] {
        // Laboratory reads take the case number as well as the order number, which is why this tab
        // does not go through showLines.
        const int labNo = currentNumber(grdLabOrders);
        fill(SehatCardStore::laboratoryTests(m_prNo, labNo), grdLabTests, true);
        lblLabTotal->setText(wholeUnits(m_store.laboratoryTotal(m_prNo, labNo)));
    });
}

void frmSehatCard::LoadCaseAccount() {
    // The case's account as the admission desk shows it today: a patient still in his bed has
    // his room charges counted to the day.
    const AccountOfDay account = AccountOfDay::read(m_prNo, ui::Clock::today());
    fill(account.ledgerGrid(), grdLedger, true);
    grdLedger->setColWidth(1, 0);  // SNO
    lblLedgerNet->setText(wholeUnits(account.net()));
    lblLedgerReceived->setText(wholeUnits(account.received()));
    lblLedgerBalance->setText(wholeUnits(account.balance()));
    // The box shows the balance in full, while the ledger label above shows it in whole units.
    txtBalance->setText(account.balance().toString());
    // Remembered so that the payment is posted for the amount the user was shown, not for one
    // worked out again at that moment.
    m_shownBalance = account.balance();
    txtSNo->setText(QString::number(m_store.nextPaymentSerial()));
    // A stored payment fills the boxes and locks them below; without one they are emptied, so
    // nothing typed for an earlier case is carried over.
    const std::optional<StoredPayment> paid = m_store.payment(m_prNo);
    if (paid) {
        txtCheque->setText(paid->cheque);
        txtBank->setText(paid->bank);
        txtRemarks->setText(paid->remarks);
        txtDate->setText(shownDate(paid->date));
    } else {
        for (QLineEdit *box : {txtCheque, txtBank, txtRemarks}) box->clear();
        txtDate->setText(shownDate(ui::Clock::today()));
    }
    for (QLineEdit *box : {txtCheque, txtBank, txtRemarks}) box->setEnabled(!paid);
    // Whether a payment may be received depends on three things: the patient is discharged, the
    // balance, and whether a payment is already stored. It is decided again after each posting
    // because PostCaseReceipt reloads the account.
    cmdReceived->setEnabled(mayReceiveCasePayment({m_admitted == int(AdmissionState::Discharged), account.balance(), paid.has_value()}));
}

void frmSehatCard::txtDeduction_Change() {
    const frame::Reading<db::Money> caseAmount = frame::readAmount(txtCaseAmount);
    const frame::Reading<db::Percent> deduction = frame::readPercent(txtDeduction);
    // If either box cannot be read, for instance halfway through typing, the net goes blank and
    // does not keep an outdated figure.
    txtNetCaseAmount->setText(caseAmount && deduction ? wholeUnits(netCaseAmount(*caseAmount, *deduction)) : QString());
}

void frmSehatCard::cmdSave_Click() {
    frame::guard([this] {
        if (m_prNo.isEmpty()) return;
        // Blank boxes become 0 before they are read. The net is not sent to the store: it is
        // replaced below by the amount the save returns.
        for (QLineEdit *box : {txtCaseAmount, txtDeduction, txtNetCaseAmount})
            if (box->text().trimmed().isEmpty()) frame::setBoxText(box, QStringLiteral("0"));
        const frame::SaveOutcome<db::Money> saved =
            m_store.saveTerms({m_prNo, frame::amountIn(txtCaseAmount), frame::percentIn(txtDeduction), m_termsRead});
        if (const frame::Refusal *refused = saved.refusal()) {
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            // The case as stored now; none: the desk is cleared.
            const QString shown = m_prNo;
            // ClearAll empties m_prNo, and LoadCase takes its argument by reference, so the number
            // has to be held in a local copy.
            ClearAll();
            LoadCase(shown);
            return;
        }
        // The earlier read describes the terms before this save. Without a new one, a second save
        // from the same desk would be compared with outdated terms.
        m_termsRead = m_store.readTerms(m_prNo);
        txtNetCaseAmount->setText(wholeUnits(*saved.saved()));
        ui::message(QStringLiteral("Saved"), QStringLiteral("Saved"), ui::Icon::Information);
    });
}

void frmSehatCard::cmdReceived_Click() {
    if (m_prNo.isEmpty()) return;
    // No is the default answer, so a stray Return does not post a payment.
    if (ui::question(QStringLiteral("Do ypou want to receive the amount?"), QStringLiteral("Amount Recovery"), ui::Buttons::YesNo,
                     ui::Icon::Question, ui::Answer::No) != ui::Answer::Yes)
        return;
    frame::guard([this] { PostCaseReceipt(); });
}

void frmSehatCard::PostCaseReceipt() {
    frame::WaitCursor wait;
    frame::SaveContext ctx = frame::SaveContext::fromSession();
    // The session's context is changed to the admission desk, so the payment is recorded for that
    // desk whatever the session says.
    ctx.cashDesk = frame::CashDesk::Admission;
    const auto outcome = m_store.PostCaseReceipt({m_prNo, txtCheque->text(), txtBank->text(), txtRemarks->text(), m_consultant, m_shownBalance}, ctx);
    if (const frame::Refusal *refused = outcome.refusal()) ui::message(refused->text, refused->title, ui::Icon::Critical);
    // Reloaded after a refusal as well as a success, so the balance, the payment boxes and the
    // Receive button follow what is now stored.
    LoadCaseAccount();
    // The voucher the payment was posted under, as the payment drew it.
    if (const PaidCase *paid = outcome.saved()) lblToken->setText(paid->token);
}

void frmSehatCard::cmdPrintSale_Click() {
    frame::guard([this] {
        const int invNo = currentNumber(grdSales);
        // With no invoice selected the button does nothing and gives no message.
        if (invNo == 0) return;
        const db::Statement lines = frame::receiptLines(frame::ReceiptDocument::Sale, invNo, true);
        frame::PrintSaleReceipt(reports::rptInvTherm1(), lines, lines, true, invNo, SehatCardVisit);
    });
}

void frmSehatCard::cmdPrintReturn_Click() {
    frame::guard([this] {
        const int returnNo = currentNumber(grdReturns);
        if (returnNo == 0) return;
        const db::Statement lines = frame::receiptLines(frame::ReceiptDocument::Return, returnNo, true);
        frame::PrintReturnReceipt(reports::rptInvThermSR(), lines, lines, true, returnNo, SehatCardVisit);
    });
}

void frmSehatCard::cmdPrintDiagnostics_Click() {
    frame::guard([this] { printChargeReceipt(true); });
}

void frmSehatCard::cmdPrintOther_Click() {
    frame::guard([this] { printChargeReceipt(false); });
}

void frmSehatCard::printChargeReceipt(bool diagnostics) {
    if (m_prNo.isEmpty()) return;
    // The store builds the receipt for either kind of charge and returns nothing when there is
    // none to print, which leads to the message and not to an empty report.
    const std::optional<reports::ReportRequest> request = m_store.chargeReceipt(m_prNo, diagnostics, frame::session().settings.printHeadingReports);
    if (!request) {
        ui::message(QStringLiteral("No test record to print."), QStringLiteral("No Record"), ui::Icon::Critical);
        return;
    }
    frame::ShowReport(*request);
}

void frmSehatCard::cmdPrintLab_Click() {
    frame::guard([this] {
        if (m_prNo.isEmpty()) return;
        // An order number of 0 is passed on unchecked, unlike in the sale and return prints; a
        // missing receipt is reported by the message below.
        const std::optional<reports::ReportRequest> request = m_store.laboratoryReceipt(
            m_prNo, currentNumber(grdLabOrders), ui::Clock::today(), frame::session().settings.printHeadingReports);
        if (!request) return ui::message(QStringLiteral("No test record to print."), QStringLiteral("No Record"), ui::Icon::Critical);
        frame::ShowReport(*request);
    });
}

void frmSehatCard::cmdAccountReport_Click() {
    frame::guard([this] { PrintPatientStatement(); });
}

void frmSehatCard::PrintPatientStatement() {
    if (m_prNo.isEmpty()) return;
    // The namespace is needed: inside the class the plain name finds this method, which takes no
    // arguments and hides the free function. No statement means no report and no message.
    const std::optional<reports::ReportRequest> statement =
        inpatient::PrintPatientStatement(m_prNo, ui::Clock::today(), frame::session().settings.printHeadingPrescription);
    if (statement) frame::ShowReport(*statement);
}

}  // namespace inpatient
