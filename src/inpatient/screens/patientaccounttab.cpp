/*
 * Shows a patient's ledger and takes money against it, either as a recovery during the stay or as
 * the final settlement. RefreshLedger reads the account as of today and keeps its balance in
 * m_balance, from which the amounts of both panels are worked out. Typing a discount or a received
 * amount updates the net balance and the save button through the change slots. After a save the
 * desk is given the receipt token and told that the ledger changed. setChargeControls brings in
 * the desk's state, and mayTakeCash combines it with the visit's.
 */
#include "inpatient/screens/patientaccounttab.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/ledger/opensession.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "inpatient/accountofday.h"
#include "inpatient/finalsettlement.h"
#include "inpatient/screens/admissionscreen.h"
#include "inpatient/screens/admissionreceipts.h"
#include "inpatient/storedcolumns.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "reception/chargesave.h"

namespace inpatient {

using frame::Right;

namespace {

// Columns of the ledger grid after the hidden counter.
namespace ledger {
// These positions must follow the columns that ledgerGrid() delivers: the receipt is printed by
// the serial, and the received amount decides whether a row has a receipt at all.
constexpr int Serial = 1;
constexpr int Received = 7;
}

}  // namespace

// build() has to come first, since reset() writes to the controls. The slots are connected by then
// and run during reset(), but m_enabled is still false, so mayTakeCash stops before it asks the
// desk for its visit.
PatientAccountTab::PatientAccountTab(AdmissionScreen &desk, QWidget *parent) : QWidget(parent), m_desk(desk) {
    setObjectName(QStringLiteral("PatientAccountTab"));
    build();
    reset();
}

void PatientAccountTab::build() {
    frame::Form form(this);
    MsAccount = form.listGrid("MsAccount", "Patient ledger");

    FrameReceipt = form.frame("FrameReceipt", "Recovery");
    frame::Form r = form.within(FrameReceipt);
    txtBalance = r.lineEdit("txtBalance", "Balance:");
    txtBalance->setReadOnly(true);
    txtDiscount = r.lineEdit("txtDiscount", "Discount:");
    txtReceived = r.lineEdit("txtReceived", "Received:");
    txtNetBalance = r.lineEdit("txtNetBalance", "Net Balance:");
    txtNetBalance->setReadOnly(true);
    txtDetails = r.lineEdit("txtDetails", "Details:");
    frame::storeInto({{txtDetails, stored::LedgerDetails}});
    frame::storesNoText({txtDiscount, txtReceived});
    cmdRecovery = r.button("cmdRecovery", "Save Recovery");
    cmdRecovery->setToolTip(QStringLiteral("Save Recovery"));
    auto *receiptGrid = new QGridLayout(FrameReceipt);
    const QList<QLineEdit *> receiptBoxes = {txtBalance, txtDiscount, txtReceived, txtNetBalance, txtDetails};
    // Each box shares a row with its caption, rows 0 to 4, and the save button follows in row 5.
    for (int i = 0; i < receiptBoxes.size(); ++i) {
        receiptGrid->addWidget(frame::Form::captionLabel(receiptBoxes[i]), i, 0);
        receiptGrid->addWidget(receiptBoxes[i], i, 1);
    }
    receiptGrid->addWidget(cmdRecovery, receiptBoxes.size(), 1);

    FrameClearance = form.frame("FrameClearance", "Final Accounts");
    frame::Form s = form.within(FrameClearance);
    chkClearance = s.checkBox("chkClearance", "Account Clearence");
    txtSetBalance = s.lineEdit("txtSetBalance", "Balance:");
    txtSetReceived = s.lineEdit("txtSetReceived", "Received:");
    txtCashBack = s.lineEdit("txtCashBack", "Cash Back:");
    txtSetNetBalance = s.lineEdit("txtSetNetBalance", "Net Balance:");
    cmdFinalAccounts = s.button("cmdFinalAccounts", "Save Final Accounts");
    auto *clearanceGrid = new QGridLayout(FrameClearance);
    clearanceGrid->addWidget(chkClearance, 0, 0, 1, 2);
    const QList<QLineEdit *> settlementBoxes = {txtSetBalance, txtSetReceived, txtCashBack, txtSetNetBalance};
    // The tick box holds row 0, so the boxes start one row lower, in rows 1 to 4. They are
    // read-only because SplitNetBalance works them out from the balance.
    for (int i = 0; i < settlementBoxes.size(); ++i) {
        settlementBoxes[i]->setReadOnly(true);
        clearanceGrid->addWidget(frame::Form::captionLabel(settlementBoxes[i]), i + 1, 0);
        clearanceGrid->addWidget(settlementBoxes[i], i + 1, 1);
    }
    clearanceGrid->addWidget(cmdFinalAccounts, settlementBoxes.size() + 1, 1);

    cmdAccountsPrint = form.button("cmdAccountsPrint", "Accounts Print");
    cmdGroupAccounts = form.button("cmdGroupAccounts", "Group Accounts");
    cmdReceipt = form.button("cmdReceipt", "Receipt");

    auto *side = new QVBoxLayout;
    side->addWidget(FrameReceipt);
    side->addWidget(FrameClearance);
    side->addStretch(1);
    auto *upper = new QHBoxLayout;
    // The ledger gets three parts of the spare width to the panels' one.
    upper->addWidget(MsAccount, 3);
    upper->addLayout(side, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(upper, 1);
    layout->addLayout(frame::Form::buttonRow({cmdAccountsPrint, cmdGroupAccounts, cmdReceipt}));

    // Digits only by keys; the discount is an amount to the cent all the same, since the tab
    // itself brings it down to a balance that may hold cents.
    frame::applyFieldConventions(this, {{.field = txtDiscount, .filter = frame::KeyFilter::DigitsOnly, .kind = frame::Kind::Amount, .next = txtReceived},
                                        {.field = txtReceived, .kind = frame::Kind::WholeAmount, .next = txtDetails},
                                        {.field = txtDetails, .filter = frame::KeyFilter::TextSafe, .next = cmdRecovery}});
    connect(txtReceived, &QLineEdit::textChanged, this, &PatientAccountTab::Received_Change);
    connect(txtDiscount, &QLineEdit::textChanged, this, &PatientAccountTab::Discount_Change);
    // The cap on the discount waits until editing is finished, on Return or when the box loses
    // focus, so a figure is not rewritten while it is being typed.
    connect(txtDiscount, &QLineEdit::editingFinished, this, &PatientAccountTab::Discount_LostFocus);
    connect(cmdRecovery, &QPushButton::clicked, this, &PatientAccountTab::SaveRecovery_Click);
    // clicked comes from the user alone, not from setChecked, so code that changes the tick must
    // call showClearance itself.
    connect(chkClearance, &QCheckBox::clicked, this, &PatientAccountTab::AccountClearence_Click);
    connect(cmdFinalAccounts, &QPushButton::clicked, this, &PatientAccountTab::SaveFinalAccounts_Click);
    // Either signal may come without the other, so both lead to the same slot. It only works out
    // the button's state again, and running twice changes nothing.
    connect(MsAccount, &QTableWidget::itemSelectionChanged, this, &PatientAccountTab::Ledger_RowChanged);
    connect(MsAccount, &QTableWidget::currentCellChanged, this, &PatientAccountTab::Ledger_RowChanged);
    connect(cmdAccountsPrint, &QPushButton::clicked, this, [this] { printStatement(m_desk); });
    connect(cmdGroupAccounts, &QPushButton::clicked, this, [this] { printAccountSummary(m_desk); });
    connect(cmdReceipt, &QPushButton::clicked, this, [this] {
        // Row 0 is the heading, and a row past the end has no serial to print by.
        if (MsAccount->Row() < 1 || MsAccount->Row() >= MsAccount->Rows()) return;
        printGeneralReceipt(m_desk, MsAccount->TextMatrix(MsAccount->Row(), ledger::Serial).toLongLong());
    });
}

void PatientAccountTab::reset() {
    MsAccount->Clear();
    MsAccount->setRows(1);
    // The balance is cleared before the texts, because setting a text that differs runs the change
    // slots, and these calculate from m_balance.
    m_balance = {};
    txtBalance->setText(QStringLiteral("0"));
    txtReceived->setText(QStringLiteral("0"));
    txtDiscount->setText(QStringLiteral("0"));
    txtNetBalance->setText(QStringLiteral("0"));
    // This must follow the reset of the received amount: Received_Change fills empty details with
    // the standard text, which would otherwise stay for the new admission.
    txtDetails->clear();
    untickClearance();
    SplitNetBalance();
    Ledger_RowChanged();
}

bool PatientAccountTab::mayTakeCash() const {
    // All three must hold: the desk has its charge controls on, the patient is still admitted, and
    // the stay is not on a Sehat Card.
    return m_enabled && m_desk.visit().state == AdmissionState::Admitted && !m_desk.isSehatCard();
}

void PatientAccountTab::setChargeControls(bool enabled) {
    // Stored before anything else, since mayTakeCash reads it both here and in the updates at the
    // end.
    m_enabled = enabled;
    const bool cash = mayTakeCash();
    // A disabled frame disables what it contains, so a Sehat Card stay closes the whole panel. For
    // other stays the two money boxes follow the cash condition one by one.
    FrameReceipt->setEnabled(!m_desk.isSehatCard());
    txtReceived->setEnabled(cash);
    txtDiscount->setEnabled(cash);
    // Without the discount right the box is read-only, so its amount can be seen but not typed.
    txtDiscount->setReadOnly(!frame::hasRight(Right::AdmissionDiscount));
    const bool reports = frame::hasRight(Right::AdmissionAccountReports);
    cmdAccountsPrint->setEnabled(reports);
    cmdGroupAccounts->setEnabled(reports);
    updateRecoveryButton();
    SplitNetBalance();
    Ledger_RowChanged();
}

void PatientAccountTab::RefreshLedger() {
    // The room charges of a patient in his bed as they stand today: shown, not written.
    const AccountOfDay account = AccountOfDay::read(m_desk.visit().prNo, ui::Clock::today());
    frame::FillGrid(account.ledgerGrid(), MsAccount);
    MsAccount->setColWidth(0, 600);
    // The widths start at column 1: the serial gets 0 and is hidden, though its text can still be
    // read, and the seventh value, 1000, belongs to the received amount in column 7.
    MsAccount->setColWidths(1, {0, 1200, 3250, 1000, 700, 1000, 1000});
    // Assigned before the boxes are reset, so that the slots those changes run already calculate
    // with the new balance.
    m_balance = account.balance();
    txtBalance->setText(balanceText(m_balance));
    txtReceived->setText(QStringLiteral("0"));
    txtDiscount->setText(QStringLiteral("0"));
    txtNetBalance->setText(balanceText(m_balance));
    SplitNetBalance();
    Ledger_RowChanged();
}

void PatientAccountTab::showNetBalance() {
    const frame::Reading<db::Money> discount = frame::readAmount(txtDiscount), received = frame::readAmount(txtReceived);
    // With a balance of 5000, a discount of 500 and 2000 received, the net is 2500. If either box
    // cannot be read, the net is left empty rather than showing a wrong figure.
    txtNetBalance->setText(discount && received ? balanceText(m_balance - *discount - *received) : QString());
}

// A received amount the box cannot store still lets Save Recovery say so.
void PatientAccountTab::updateRecoveryButton() {
    const frame::Reading<db::Money> received = frame::readAmount(txtReceived);
    cmdRecovery->setEnabled(mayTakeCash() && (!received || *received > db::Money()));
}

void PatientAccountTab::SplitNetBalance() {
    // The settlement posts the balance the tab shows, whatever the receipt panel holds unsaved:
    // "Final Accounts" shows what "Save Final Accounts" posts.
    const db::Money net = m_balance;
    // A balance of 1500 shows 1500 to receive and 0 cash back; a balance of -300 shows 0 to
    // receive and 300 cash back.
    txtSetBalance->setText(balanceText(net));
    txtSetReceived->setText(net > db::Money() ? balanceText(net) : QStringLiteral("0"));
    txtCashBack->setText(net < db::Money() ? balanceText(-net) : QStringLiteral("0"));
    // A settlement takes or returns the whole balance, so what remains is 0 in both cases.
    txtSetNetBalance->setText(QStringLiteral("0"));
    // Settled here only with cash: an admitted General patient who owes or is owed something.
    const bool may = mayTakeCash() && !net.isZero();
    chkClearance->setEnabled(may);
    // A tick left from an earlier state must not keep the settlement open once it is no longer
    // allowed. A permitted tick stays as the user set it.
    if (!may) chkClearance->setChecked(false);
    showClearance(chkClearance->isChecked());
}

void PatientAccountTab::showClearance(bool ticked) {
    for (QLineEdit *box : {txtSetBalance, txtSetReceived, txtCashBack, txtSetNetBalance}) {
        box->setEnabled(ticked);
        if (QLabel *caption = frame::Form::captionLabel(box)) caption->setEnabled(ticked);
    }
    // The tick alone is not enough: the user also needs the right to save admissions.
    cmdFinalAccounts->setEnabled(ticked && frame::hasRight(Right::AdmissionSave));
}

void PatientAccountTab::Received_Change() {
    showNetBalance();
    // Only blank details are filled, so words the user has typed are kept.
    if (txtDetails->text().trimmed().isEmpty()) txtDetails->setText(CashReceivedText);
    updateRecoveryButton();
    SplitNetBalance();
}

// Unlike a change of the received amount, this leaves the details alone.
void PatientAccountTab::Discount_Change() {
    showNetBalance();
    updateRecoveryButton();
    SplitNetBalance();
}

void PatientAccountTab::Discount_LostFocus() {
    // A discount takes off what is owed and no more: with nothing owed (a balance at or below 0)
    // there is nothing to take off, and what the patient is owed is never discounted away.
    const db::Money owed = qMax(db::Money(), m_balance);
    const frame::Reading<db::Money> typed = frame::readAmount(txtDiscount);
    if (!typed) return;  // Save Recovery names the box
    const db::Money allowed = qBound(db::Money(), *typed, owed);
    // Setting the text runs Discount_Change, so the net balance follows the reduced discount.
    if (allowed != *typed) txtDiscount->setText(balanceText(allowed));
}

void PatientAccountTab::Ledger_RowChanged() {
    const int row = MsAccount->Row();
    // The row is checked first, so the cell is read only for a real ledger row. A charge row, with
    // nothing received, has no receipt to print.
    const bool received = row >= 1 && row < MsAccount->Rows() && db::Money::fromString(MsAccount->TextMatrix(row, ledger::Received)) > db::Money();
    cmdReceipt->setEnabled(received && frame::hasRight(Right::AdmissionAccountReports));
}

void PatientAccountTab::SaveRecovery_Click() {
    frame::guard([this] {
        const AdmissionVisit &visit = m_desk.visit();
        const db::Money received = frame::amountIn(txtReceived), discount = frame::amountIn(txtDiscount);
        // A discount by itself is not saved here: zero or less received ends with a message and
        // the focus back in the box.
        if (received <= db::Money()) {
            ui::message(NoRecoveredAmountText, RecoveryTitle, ui::Icon::Information);
            txtReceived->setFocus();
            return;
        }
        if (ui::question(QStringLiteral("Do you want to save the amount?"), RecoveryTitle) == ui::Answer::No) return;
        // The user may have emptied the details since the amount was typed, so the standard text
        // is put in once more before the save.
        if (txtDetails->text().trimmed().isEmpty()) txtDetails->setText(CashReceivedText);
        const frame::SaveOutcome<SavedReceipt> saved = m_store.saveReceipt(
            {visit.prNo, txtDetails->text(), received, discount, m_desk.consultant(), visit.receiptToken},
            frame::SaveContext::fromSession());
        // A refusal ends the slot here, so the saved result further down is read only after a save
        // that went through.
        if (const frame::Refusal *refused = saved.refusal()) {
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            // A discount refused against a balance moved meanwhile: the account as it now stands.
            if (refused->field == DiscountBox) {
                m_desk.ledgerChanged();
                txtDiscount->setFocus();
            } else if (reception::refusedForTheVisit(*refused)) {
                m_desk.showAsStored();
            }
            return;
        }
        // The token goes to the desk first, so that the visit already carries it when the ledger
        // is refreshed and the next receipt is saved.
        m_desk.keepReceiptToken(saved.saved()->token);
        txtDetails->clear();
        m_desk.captionsChanged();
        m_desk.ledgerChanged();
    });
}

void PatientAccountTab::untickClearance() {
    // Changing the tick from code does not run AccountClearence_Click, so the boxes and the button
    // are closed by hand.
    chkClearance->setChecked(false);
    showClearance(false);
}

void PatientAccountTab::AccountClearence_Click() { showClearance(chkClearance->isChecked()); }

void PatientAccountTab::SaveFinalAccounts_Click() {
    frame::guard([this] {
        if (ui::question(QStringLiteral("Do you want to save the final accounts?"), RecoveryTitle) == ui::Answer::No) return;
        // The settlement takes the visit's number and token from the desk, and the balance from
        // m_balance rather than from the text of a box.
        const AdmissionVisit &visit = m_desk.visit();
        // The balance shown is the one settled: the save refuses another.
        const frame::SaveOutcome<Settlement> settled =
            PostFinalSettlement({visit.prNo, m_desk.isSehatCard() ? AdmissionType::SehatCard : AdmissionType::General, m_desk.consultant(),
                                 visit.receiptToken, m_balance},
                                frame::SaveContext::fromSession());
        // Whatever the reason for the refusal, nothing is kept from this attempt and the ledger is
        // brought up to date, so a new try starts from the current balance.
        if (const frame::Refusal *refused = settled.refusal()) {
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            m_desk.ledgerChanged();  // the account as it now stands
            return;
        }
        m_desk.keepReceiptToken(settled.saved()->token);
        m_desk.ledgerChanged();
    });
}

}  // namespace inpatient
