/*
 * Collects the lines of a general voucher, posts them in one call and lists the vouchers of a
 * period on a second tab. The main head in Combo1 decides which accounts Combo2 offers;
 * cmd_Add_Click turns the chosen account into a line of the voucher entry, and CmdSave_Click posts
 * all lines under the GeneralVoucher location. After a successful save the Save button stays off
 * until Reset clears the lines and shows the next number. The number and token on screen before
 * saving are a preview and are not passed to the posting.
 */
#include "accounts/screens/frmJV.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "accounts/ledgerlisting.h"
#include "accounts/storedcolumns.h"
#include "frame/core/session.h"
#include "frame/data/dataaccess.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/voucherposting.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "frame/widgets/ticker.h"
#include "frame/widgets/voucherentry.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace accounts {

using frame::Right;

// Both tabs must exist before the timer starts and Form_Load runs, as these write to controls of
// either tab.
frmJV::frmJV() : Screen(QStringLiteral("frmJV"), QStringLiteral("General Voucher")) {
    frame::Form form(this);
    SSTab1 = form.tabs("SSTab1", QStringLiteral("General Voucher"));
    buildVoucherTab(frame::Form::tab(SSTab1, QStringLiteral("General Voucher")));
    buildDetailsTab(frame::Form::tab(SSTab1, QStringLiteral("&Transaction Details")));
    (new QVBoxLayout(this))->addWidget(SSTab1);

    Timer1 = new frame::Ticker(QStringLiteral("Timer1"), 1000, this);
    connect(Timer1, &frame::Ticker::timeout, this, &frmJV::Timer1_Timer);
    Timer1->start();
    Form_Load();
}

void frmJV::buildVoucherTab(QWidget *page) {
    auto *frmMn = new QGroupBox(page);
    frmMn->setObjectName(QStringLiteral("frmMn"));
    frame::Form form(frmMn);
    Combo1 = form.comboBox("Combo1", "Main Head:");
    Combo2 = form.comboBox("Combo2", "Sub Account:");
    txt_exp = form.lineEdit("txt_exp", "Explanation:");
    txtdr = form.lineEdit("txtdr", "Debit:");
    txtcr = form.lineEdit("txtcr", "Credit:");
    frame::storeInto({{txt_exp, stored::Explanation}});
    frame::storesNoText({txtdr, txtcr});
    DT1 = form.dateEdit("DT1", "Transaction Date:");
    // The date and time are for display only: the user cannot change them, and CmdSave_Click
    // passes neither to postVoucher.
    DT1->setEnabled(false);
    TM1 = new QTimeEdit(frmMn);
    TM1->setObjectName(QStringLiteral("TM1"));
    TM1->setAccessibleName(QStringLiteral("Transaction Time"));
    TM1->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    TM1->setEnabled(false);
    LbTrN = form.label("LbTrN", QString(), QStringLiteral("Transaction number"));
    LbRndt = form.label("LbRndt", QString(), QStringLiteral("Voucher token"));
    Command1 = form.button("Command1", QStringLiteral("Clear"));
    cmd_Add = form.button("cmd_Add", QStringLiteral("Add"));
    cmd_Remove = form.button("cmd_Remove", QStringLiteral("Remove"));
    CmdSave = form.button("CmdSave", QStringLiteral("Save"));
    cmd_Reset = form.button("cmd_Reset", QStringLiteral("Reset"));
    CmdClose = form.button("CmdClose", QStringLiteral("Close"));
    // The entry is given the debit and credit boxes here, which is why cmd_Add_Click can call
    // addLine without passing any amount.
    entry = new frame::VoucherEntry(frmMn, frame::VoucherEntry::Controls().explanation(txt_exp).debit(txtdr).credit(txtcr).add(cmd_Add));

    auto *fields = new QFormLayout;
    // The casts give the list a single element type; with different pointer types the compiler
    // could not deduce one for the loop.
    for (QWidget *w : {static_cast<QWidget *>(Combo1), static_cast<QWidget *>(Combo2), static_cast<QWidget *>(txt_exp),
                       static_cast<QWidget *>(txtdr), static_cast<QWidget *>(txtcr), static_cast<QWidget *>(DT1)})
        frame::Form::addRow(fields, w);
    fields->addRow(QStringLiteral("Transaction Time:"), TM1);
    fields->addRow(QStringLiteral("TrID:"), LbTrN);
    fields->addRow(QStringLiteral("Voucher:"), LbRndt);
    auto *layout = new QVBoxLayout(frmMn);
    layout->addLayout(fields);
    layout->addLayout(frame::Form::buttonRow({Command1, cmd_Add, cmd_Remove}));
    layout->addWidget(entry, 1);
    layout->addLayout(frame::Form::buttonRow({CmdSave, cmd_Reset, CmdClose}));
    (new QVBoxLayout(page))->addWidget(frmMn);

    frame::applyFieldConventions(this, {{.field = txtdr, .kind = frame::Kind::Amount},
                                        {.field = txtcr, .kind = frame::Kind::Amount},
                                        {.field = txt_exp}});
    // Refills the sub accounts whenever the main head changes, so Combo2 does not keep accounts of
    // the previous head. The guard is needed here because the signal calls this directly, outside
    // the handlers that have their own.
    auto fillSub = [this] { frame::guard([&] { frame::FillSubAccounts(Combo1, Combo2, titlesOfHead); }); };
    connect(Combo1, &QComboBox::currentIndexChanged, this, fillSub);
    connect(Command1, &QPushButton::clicked, this, [this] { entry->clearDetails(); });
    connect(cmd_Add, &QPushButton::clicked, this, &frmJV::cmd_Add_Click);
    connect(cmd_Remove, &QPushButton::clicked, this, [this] { entry->RemoveLedgerLine(); });
    connect(CmdSave, &QPushButton::clicked, this, &frmJV::CmdSave_Click);
    connect(cmd_Reset, &QPushButton::clicked, this, &frmJV::cmd_Reset_Click);
    connect(CmdClose, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmJV::buildDetailsTab(QWidget *page) {
    frame::Form form(page);
    DtF = form.dateEdit("DtF", "From Date:");
    DtT = form.dateEdit("DtT", "To Date:");
    for (QDateEdit *d : {DtF, DtT}) d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    MSTrD = form.grid("MSTrD", frame::Caption::unlabelled(QStringLiteral("Transaction details")));
    Command7 = form.button("Command7", QStringLiteral("Show List"));
    Command2 = form.button("Command2", QStringLiteral("Report"));
    Command5 = form.button("Command5", QStringLiteral("Close"));
    auto *dates = new QFormLayout;
    frame::Form::addRow(dates, DtF);
    frame::Form::addRow(dates, DtT);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(dates);
    layout->addWidget(MSTrD, 1);
    layout->addLayout(frame::Form::buttonRow({Command7, Command2, Command5}));
    connect(Command7, &QPushButton::clicked, this, &frmJV::Command7_Click);
    connect(Command2, &QPushButton::clicked, this, &frmJV::Command2_Click);
    connect(Command5, &QPushButton::clicked, this, &Screen::closeScreen);
}

void frmJV::Form_Load() { frame::guardLoad([&] { SetUp(); }); }

// Brings the screen to its starting state. The order matters in two places: the heads are filled
// before the sub accounts that depend on them, and both list dates are set before Command7_Click
// reads them.
void frmJV::SetUp() {
    const frame::Session &s = frame::session();
    Combo1->clear();
    frame::FillCombo(mainHeads(), Combo1, true, false);
    frame::FillSubAccounts(Combo1, Combo2, titlesOfHead);
    DT1->setDate(ui::Clock::today());
    // Called once directly so that the time box is right at once instead of waiting for the first
    // tick.
    Timer1_Timer();
    showNextVoucher();
    DtF->setDate(ui::Clock::today());
    DtT->setDate(ui::Clock::today());
    Command7_Click();
    CmdSave->setEnabled(s.has(Right::AccountsSave));
    Command7->setEnabled(s.has(Right::AccountsReport));
    Command2->setEnabled(s.has(Right::AccountsReport));
}

// Shows the number and token the next general voucher would get. Posting does not use these
// labels; CmdSave_Click asks for the number again and takes the final token from the posted
// voucher.
void frmJV::showNextVoucher() {
    const frame::VoucherPreview next = frame::nextVoucher({.location = frame::Loc::GeneralVoucher});
    LbTrN->setText(QString::number(next.lineNumber));
    LbRndt->setText(next.token);
}

void frmJV::Timer1_Timer() { TM1->setTime(ui::Clock::now().time()); }

void frmJV::cmd_Add_Click() {
    // An account must be selected and its text must not be blank, because the code and the title
    // of the line are both taken from that text below.
    if (Combo2->currentIndex() < 0 || Combo2->currentText().trimmed().isEmpty()) {
        ui::message(QStringLiteral("Please select the appropriate account"), QStringLiteral("Dorvane....."), ui::Icon::Warning);
        Combo2->setFocus();
        return;
    }
    if (!entry->amountsAccepted()) return;
    // A blank explanation is stored as a dash, so three spaces become "-". Any other text is
    // passed on as typed, with its outer spaces.
    const QString explanation = txt_exp->text().trimmed().isEmpty() ? QStringLiteral("-") : txt_exp->text();
    entry->addLine(int(frame::ComboCode(Combo2->currentText())), frame::entryTitle(Combo2->currentText()), 0, explanation);
}

// Posts the voucher if the entry accepts its lines. There are three ways out after posting:
// refused, not saved, and saved; only the last changes the token, the dates and the Save button.
void frmJV::CmdSave_Click() {
    if (!entry->saveAccepted()) return;
    frame::guard([&] {
        // Other desks may have posted since the number was shown, so it is read again just before
        // posting.
        LbTrN->setText(QString::number(frame::nextVoucher({.location = frame::Loc::GeneralVoucher}).lineNumber));
        const frame::SaveOutcome<frame::PostedVoucher> posted =
            frame::postVoucher({entry->lines(), {.location = frame::Loc::GeneralVoucher}}, frame::SaveContext::fromSession(), db::mainConnection());
        // On a refusal the entry shows the reason and the method returns with Save still enabled,
        // so the user can correct the lines and try again.
        if (const frame::Refusal *refused = posted.refusal()) {
            entry->refuse(*refused);
            // A title another desk deleted is no longer offered.
            frame::FillSubAccounts(Combo1, Combo2, titlesOfHead);
            return;
        }
        // Neither refused nor saved: the screen is left as it is, without the success message.
        if (!posted.isSaved()) return;
        LbRndt->setText(posted.saved()->token);
        // The list's range is set to today before Command7_Click reloads it, whatever period the
        // user was looking at.
        DtF->setDate(ui::Clock::today());
        DtT->setDate(ui::Clock::today());
        // The posted lines are still in the entry, so a second press would post them again.
        // cmd_Reset_Click enables the button once it has cleared them.
        CmdSave->setEnabled(false);
        Command7_Click();
        ui::message(QStringLiteral("Transaction Saved."), QStringLiteral("Saved"), ui::Icon::Information);
    });
}

// Prepares the next voucher. The lines are cleared before Save comes back, and it comes back only
// for users who hold the save right.
void frmJV::cmd_Reset_Click() {
    frame::guard([&] {
        showNextVoucher();
        DT1->setDate(ui::Clock::today());
        entry->clearLines();
        CmdSave->setEnabled(frame::session().has(Right::AccountsSave));
    });
}

// Command2_Click prints from the same two date boxes and passes the same final flag, so a change
// to the selection here belongs there too if the list and the report are to agree.
void frmJV::Command7_Click() { frame::guard([&] { frame::FillGrid(transactionDetails(DtF->date(), DtT->date(), {}, true), MSTrD); }); }

void frmJV::Command2_Click() {
    frame::guard([&] { frame::ShowReport(transactionReport(DtF->date(), DtT->date(), ui::Clock::today(), true)); });
}

}  // namespace accounts
