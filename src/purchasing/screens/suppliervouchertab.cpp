/*
 * Collects the lines of a supplier voucher and posts them together. Each Add turns the chosen
 * side, the picked supplier and the typed details into one line of the shared voucher entry; Save
 * hands all its lines to the store, then calls the owner's callback. After a successful post
 * m_posted blocks another Save until Reset clears the lines and starts a new voucher. SetUp() has
 * to be called to fill the heads and put the tab in its starting mode, as the constructor only
 * builds and connects.
 */
#include "purchasing/screens/suppliervouchertab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/core/session.h"
#include "frame/data/dataaccess.h"
#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/journallisting.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/voucherentry.h"
#include "platform/ui/ui.h"
#include "purchasing/screens/supplierpick.h"
#include "purchasing/supplieraccountstore.h"

namespace purchasing {

namespace {

const QString accountsTitle = QStringLiteral("Accounts");

// The focus is set after the message, so that it lands on the control to be corrected once the
// message is gone.
void refuse(const QString &text, QWidget *focus) {
    ui::message(text, accountsTitle, ui::Icon::Warning);
    focus->setFocus();
}

bool mayPost() { return frame::session().has(frame::Right::AccountsSave); }

}  // namespace

SupplierVoucherTab::SupplierVoucherTab(const SupplierAccountStore &store, std::function<void()> afterSave)
    : m_store(store), m_afterSave(std::move(afterSave)) {
    // Gives the widget pointers their values, so it has to run before the connections below use
    // them.
    build();
    followSearchBox(m_store, Text1, Combo1);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { frame::guard([&] { showBalance(); }); });
    // clicked comes only from the user, not from setChecked(), so code that switches the option
    // must call SetEntryMode() itself, as SetUp() does.
    connect(Option4, &QRadioButton::clicked, this, &SupplierVoucherTab::SetEntryMode);
    connect(Option5, &QRadioButton::clicked, this, &SupplierVoucherTab::SetEntryMode);
    connect(Combo4, &QComboBox::currentIndexChanged, this, [this] {
        frame::guard([&] { frame::FillSubAccounts(Combo4, Combo5, frame::titlesOfHead); });
    });
    connect(cmd_add, &QPushButton::clicked, this, &SupplierVoucherTab::cmd_add_Click);
    connect(cmd_Remove, &QPushButton::clicked, this, [this] { entry->RemoveLedgerLine(); });
    connect(cmd_clear, &QPushButton::clicked, this, [this] { entry->clearDetails(); });
    connect(CmdSave, &QPushButton::clicked, this, &SupplierVoucherTab::CmdSave_Click);
    connect(cmd_Reset, &QPushButton::clicked, this, &SupplierVoucherTab::cmd_Reset_Click);
}

void SupplierVoucherTab::build() {
    frame::Form form(this);
    Option4 = form.option("Option4", QStringLiteral("Supplier Entry"));
    Option5 = form.option("Option5", QStringLiteral("Against Entry"));
    Text1 = form.lineEdit("Text1", "Search Supp:");
    Combo1 = form.comboBox("Combo1", "Supp. Name:");
    Label13 = form.label("Label13", QStringLiteral("0"), QStringLiteral("Supplier balance"));
    Text5 = form.lineEdit("Text5", "TrID:");
    LbRndt = form.label("LbRndt", QString(), QStringLiteral("Voucher token"));
    Combo4 = form.comboBox("Combo4", "Main Head:");
    Combo5 = form.comboBox("Combo5", "Sub Account:");
    Text6 = form.lineEdit("Text6", "Details:");
    txtDR = form.lineEdit("txtDR", "Debit:");
    txtCR = form.lineEdit("txtCR", "Credit:");
    cmd_add = form.button("cmd_add", QStringLiteral("Add"));
    cmd_Remove = form.button("cmd_Remove", QStringLiteral("Remove"));
    cmd_clear = form.button("cmd_clear", QStringLiteral("Clear"));
    CmdSave = form.button("CmdSave", QStringLiteral("Save"));
    cmd_Reset = form.button("cmd_Reset", QStringLiteral("Reset"));
    Command5 = form.button("Command5", QStringLiteral("Close"));
    // Takes pointers to the boxes and the Add button, so those are made above it. The explanation
    // may stay empty, because cmd_add_Click() writes one.
    entry = new frame::VoucherEntry(this, {.explanation = Text6, .debit = txtDR, .credit = txtCR, .add = cmd_add, .partyColumn = true,
                                           .explanationEnablesAdd = false, .partyCaption = QStringLiteral("SID")});
    Combo1->setEditable(false);
    // A number for display only: CmdSave_Click() does not pass it to postVoucher().
    Text5->setReadOnly(true);

    auto *options = new QHBoxLayout;
    options->addWidget(Option4);
    options->addWidget(Option5);
    options->addStretch();
    auto *supplier = new QFormLayout;
    frame::Form::addRow(supplier, Text1);
    auto *pick = new QHBoxLayout;
    pick->addWidget(Combo1, 1);
    pick->addWidget(Label13);
    supplier->addRow(frame::Form::captionLabel(Combo1), pick);
    frame::Form::addRow(supplier, Text5);
    supplier->addRow(QStringLiteral("Voucher:"), LbRndt);
    auto *against = new QFormLayout;
    frame::Form::addRow(against, Combo4);
    frame::Form::addRow(against, Combo5);
    auto *lists = new QHBoxLayout;
    lists->addLayout(supplier, 1);
    lists->addLayout(against, 1);
    auto *details = new QFormLayout;
    frame::Form::addRow(details, Text6);
    auto *money = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{frame::Form::captionLabel(txtDR), txtDR, frame::Form::captionLabel(txtCR), txtCR, cmd_add,
                                                       cmd_Remove, cmd_clear})
        money->addWidget(w);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(lists);
    layout->addLayout(details);
    layout->addLayout(money);
    layout->addWidget(entry, 1);
    layout->addLayout(frame::Form::buttonRow({CmdSave, cmd_Reset, Command5}));
    // Enter leads from the details through debit and credit to Add. The amounts take digits only,
    // so no sign or decimal point.
    frame::applyFieldConventions(this, {{.field = Text1, .filter = frame::KeyFilter::TextSafe, .next = Combo1},
                                        {.field = Text6, .filter = frame::KeyFilter::TextSafe, .next = txtDR},
                                        {.field = txtDR, .filter = frame::KeyFilter::DigitsOnly, .next = txtCR},
                                        {.field = txtCR, .filter = frame::KeyFilter::DigitsOnly, .next = cmd_add}});
}

void SupplierVoucherTab::SetUp() {
    Combo4->clear();
    frame::FillCombo(frame::mainHeads(), Combo4, true, false);
    frame::FillSubAccounts(Combo4, Combo5, frame::titlesOfHead);
    showNextVoucher();
    Option4->setChecked(true);
    SetEntryMode();
    cmd_add->setEnabled(false);
}

// The lines stay, and so does m_posted: a posted voucher does not become savable again by
// clearing.
void SupplierVoucherTab::clear() {
    entry->clearDetails();
    CmdSave->setEnabled(mayPost() && !m_posted);
}

void SupplierVoucherTab::showNextVoucher() {
    Text5->setText(QString::number(frame::NextNumber(QStringLiteral("AccTransactions"), QStringLiteral("TrID"))));
    LbRndt->setText(frame::MakeRndt(20, QStringLiteral("AccTransactions"), QStringLiteral("PurchM")));
}

// Shows the balance stored on the supplier's own row, not a sum of his lines. During a refill the
// pick is briefly empty with index -1, and the label then shows 0.
void SupplierVoucherTab::showBalance() {
    Label13->setText(Combo1->currentIndex() < 0 ? QStringLiteral("0") : m_store.storedBalance(frame::ComboCode(Combo1->currentText())).toString());
}

// Clearing the typed details on a switch keeps an amount or explanation meant for one side from
// being added to the other. The frame:: is needed, since the bare name would find this method.
void SupplierVoucherTab::SetEntryMode() {
    frame::SetEntryMode(Option4->isChecked(), {Text5, Combo1}, {Combo4, Combo5});
    entry->clearDetails();
}

void SupplierVoucherTab::cmd_add_Click() {
    const bool supplierLine = Option4->isChecked();
    if (supplierLine) {
        if (Combo1->count() == 0 || Combo1->currentIndex() < 0) return refuse(QStringLiteral("Please select the a supplier"), Combo1);
    } else {
        if (Combo5->count() == 0) return refuse(QStringLiteral("Please select the an Account head"), Combo5);
        if (Combo5->currentIndex() < 0) return refuse(QStringLiteral("Please select the an Account"), Combo5);
    }
    if (Text6->text().isEmpty()) {
        // A debit above zero decides the wording, otherwise the line counts as a credit. With
        // Supplier Entry, a debit of 500 and the pick "12      Name", the details become "Account
        // Payable debited (12      Name )". Details already typed are left as they are.
        const bool debited = entry->debit() > db::Money();
        const QString lead = supplierLine ? (debited ? QStringLiteral("Account Payable debited (") : QStringLiteral("Account Payable Credited  ("))
                                          : (debited ? QStringLiteral("Account is debited against the Account Payable   (")
                                                     : QStringLiteral("Account is Credit against the Account Payable ("));
        Text6->setText(lead + Combo1->currentText() + QStringLiteral(" )"));
    }
    if (!entry->amountsAccepted()) return;
    // Against lines carry the supplier too: the voucher report filters the lines by supplier, and
    // without the number they would not appear with his vouchers.
    const qint64 supplier = frame::ComboCode(Combo1->currentText());
    if (supplierLine) entry->addLine(frame::PayableAccount, QStringLiteral("Account Payable"), supplier, Text6->text());
    else entry->addLine(int(frame::ComboCode(Combo5->currentText())), frame::entryTitle(Combo5->currentText()), supplier, Text6->text());
}

void SupplierVoucherTab::CmdSave_Click() {
    if (m_posted || !entry->saveAccepted()) return;
    frame::guard([&] {
        LbRndt->setText(m_store.postVoucher(entry->lines(), frame::SaveContext::fromSession()));
        // The flag is set straight after the post and before the callback: if postVoucher()
        // throws, Save can be tried again, and if m_afterSave() throws, the posted voucher stays
        // blocked.
        m_posted = true;
        CmdSave->setEnabled(false);
        m_afterSave();
        ui::message(QStringLiteral("Transaction Saved."), QStringLiteral("Saved"), ui::Icon::Information);
    });
}

void SupplierVoucherTab::cmd_Reset_Click() {
    frame::guard([&] {
        showNextVoucher();
        entry->clearLines();
        showBalance();
        // Released only after the new number, the cleared lines and the balance are in place, so a
        // failure on the way leaves a posted voucher blocked.
        m_posted = false;
        // A user without the save right gets no Save from Reset either.
        CmdSave->setEnabled(mayPost());
    });
}

}  // namespace purchasing
