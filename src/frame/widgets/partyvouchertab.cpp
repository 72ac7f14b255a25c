/*
 * Collects the lines of a voucher between a party's account and other accounts, and posts them
 * together. SetUp fills the main heads and starts in party mode; the parties come from
 * fillParties, which SetUp does not call. cmd_add_Click checks the picks, words the details if
 * they are empty and gives the line to m_entry, which keeps the lines until saving. CmdSave_Click
 * hands them to m_post, and m_posted then blocks a second save until cmd_Reset_Click starts the
 * next voucher. The search box and balance label exist when their captions are set, so code using
 * them tests for null.
 */
#include "frame/widgets/partyvouchertab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/core/session.h"
#include "frame/data/storedcolumns.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "frame/widgets/voucherentry.h"
#include "platform/ui/ui.h"

namespace frame {

namespace {

// Asks the session at each call. The add gate is given the function itself, not its answer, so it
// goes by the rights held when it is asked.
bool mayPostVouchers() { return session().has(Right::AccountsSave); }

// `focus` may be null, for a refusal that no control of this tab can put right.
void refuseVoucherLine(const QString &text, QWidget *focus) {
    ui::message(text, QStringLiteral("Accounts"), ui::Icon::Warning);
    if (focus) focus->setFocus();
}

}  // namespace

PartyVoucherTab::PartyVoucherTab(const PartyLedger &ledger, VoucherPost post, PartyVoucherRules rules, QWidget *parent)
    : QWidget(parent), m_ledger(ledger), m_post(std::move(post)), m_rules(std::move(rules)) {
    // Comes first: the connections and the add gate below need the controls and m_entry that it
    // makes.
    build();
    if (m_rules.addNeedsSaveRight) m_entry->setAddGate(mayPostVouchers);
    if (m_partySearch) connect(m_partySearch, &QLineEdit::textChanged, this, [this] { guard([&] { fillParties(); }); });
    if (m_partyBalance) connect(m_partyPick, &QComboBox::currentIndexChanged, this, [this] { guard([&] { showBalance(); }); });
    // `clicked` fires for the user's click and not for setChecked, so code that ticks an option
    // must call SetEntryMode itself, as SetUp does.
    connect(m_partyOption, &QRadioButton::clicked, this, &PartyVoucherTab::SetEntryMode);
    connect(m_againstOption, &QRadioButton::clicked, this, &PartyVoucherTab::SetEntryMode);
    connect(m_mainHeads, &QComboBox::currentIndexChanged, this, [this] {
        guard([&] { fillSubAccounts(); });
    });
    connect(m_add, &QPushButton::clicked, this, &PartyVoucherTab::cmd_add_Click);
    connect(m_remove, &QPushButton::clicked, this, [this] { m_entry->RemoveLedgerLine(); });
    connect(m_clearDetails, &QPushButton::clicked, this, [this] { m_entry->clearDetails(); });
    connect(m_save, &QPushButton::clicked, this, &PartyVoucherTab::CmdSave_Click);
    connect(m_reset, &QPushButton::clicked, this, &PartyVoucherTab::cmd_Reset_Click);
    connect(m_close, &QPushButton::clicked, this, &PartyVoucherTab::closeClicked);
}

void PartyVoucherTab::build() {
    Form form(this);
    m_partyOption = form.option("Option4", m_rules.partyOption);
    m_againstOption = form.option("Option5", QStringLiteral("Against Entry"));
    if (!m_rules.searchCaption.isEmpty()) m_partySearch = form.lineEdit("Text1", m_rules.searchCaption);
    m_partyPick = form.comboBox("Combo1", m_rules.partyCaption);
    // Starts at "0", the same text showBalance gives when no party is picked.
    if (!m_rules.balanceCaption.isEmpty()) m_partyBalance = form.label("Label13", QStringLiteral("0"), m_rules.balanceCaption);
    m_nextLineNumber = form.lineEdit("Text5", "TrID:");
    m_voucherToken = form.label("LbRndt", QString(), QStringLiteral("Voucher token"));
    m_mainHeads = form.comboBox("Combo4", "Main Head:");
    m_subAccounts = form.comboBox("Combo5", "Sub Account:");
    m_details = form.lineEdit("Text6", "Details:");
    m_debit = form.lineEdit("txtDR", "Debit:");
    m_credit = form.lineEdit("txtCR", "Credit:");
    frame::storeInto({{m_details, stored::VoucherExplanation}});
    frame::storesNoText({m_nextLineNumber, m_debit, m_credit});
    if (m_partySearch) frame::storesNoText({m_partySearch});
    m_add = form.button("cmd_add", QStringLiteral("Add"));
    m_remove = form.button("cmd_Remove", QStringLiteral("Remove"));
    m_clearDetails = form.button("cmd_clear", QStringLiteral("Clear"));
    m_save = form.button("CmdSave", QStringLiteral("Save"));
    m_reset = form.button("cmd_Reset", QStringLiteral("Reset"));
    m_close = form.button("Command5", QStringLiteral("Close"));
    // Made after the boxes and the Add button, because it is handed their pointers here.
    m_entry = new VoucherEntry(this, VoucherEntry::Controls().explanation(m_details).debit(m_debit).credit(m_credit).add(m_add)
                                         .partyColumn(true).explanationEnablesAdd(false).partyCaption(m_rules.partyColumn));
    m_partyPick->setEditable(false);

    auto *options = new QHBoxLayout;
    options->addWidget(m_partyOption);
    options->addWidget(m_againstOption);
    options->addStretch();
    auto *party = new QFormLayout;
    if (m_partySearch) Form::addRow(party, m_partySearch);
    if (m_partyBalance) {
        // The balance sits beside the pick in one row. The row's field is then a layout, not the
        // pick, so the pick's caption is fetched and placed by hand.
        auto *pick = new QHBoxLayout;
        pick->addWidget(m_partyPick, 1);
        pick->addWidget(m_partyBalance);
        party->addRow(Form::captionLabel(m_partyPick), pick);
    } else {
        Form::addRow(party, m_partyPick);
    }
    Form::addRow(party, m_nextLineNumber);
    party->addRow(QStringLiteral("Voucher:"), m_voucherToken);
    auto *against = new QFormLayout;
    Form::addRow(against, m_mainHeads);
    Form::addRow(against, m_subAccounts);
    auto *lists = new QHBoxLayout;
    lists->addLayout(party, 1);
    lists->addLayout(against, 1);
    auto *details = new QFormLayout;
    Form::addRow(details, m_details);
    auto *money = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{Form::captionLabel(m_debit), m_debit, Form::captionLabel(m_credit), m_credit, m_add,
                                                       m_remove, m_clearDetails})
        money->addWidget(w);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(lists);
    layout->addLayout(details);
    layout->addLayout(money);
    layout->addWidget(m_entry, 1);
    layout->addLayout(Form::buttonRow({m_save, m_reset, m_close}));

    // The two forms of the tab differ here. With a search box the line number is read-only and the
    // fields lead on from details to debit, credit and Add. Without one the number can be typed as
    // a count and leads to the details.
    if (m_partySearch) {
        m_nextLineNumber->setReadOnly(true);
        applyFieldConventions(this, {{.field = m_partySearch, .filter = KeyFilter::TextSafe, .next = m_partyPick},
                                     {.field = m_details, .filter = KeyFilter::TextSafe, .next = m_debit},
                                     {.field = m_debit, .kind = Kind::WholeAmount, .next = m_credit},
                                     {.field = m_credit, .kind = Kind::WholeAmount, .next = m_add}});
    } else {
        applyFieldConventions(this, {{.field = m_nextLineNumber, .kind = Kind::Count, .next = m_details},
                                     {.field = m_debit, .kind = Kind::WholeAmount},
                                     {.field = m_credit, .kind = Kind::WholeAmount}});
    }
}

// The account is kept as text and turned into a number when a line is added. While it is blank,
// cmd_add_Click refuses party lines and emits partyAccountMissing.
void PartyVoucherTab::setPartyAccount(const QString &account, const QString &title, bool titleIsCaption) {
    m_partyAccount = account;
    m_partyTitle = title;
    m_partyTitleIsCaption = titleIsCaption;
}

void PartyVoucherTab::SetUp() {
    m_mainHeads->clear();
    FillCombo(m_ledger.mainHeads(), m_mainHeads, true, false);
    // Called outright, since the main heads' signal fires just when the current index changes: a
    // list that was empty and stays empty would leave the sub accounts unfilled.
    fillSubAccounts();
    showNextVoucher();
    m_partyOption->setChecked(true);
    SetEntryMode();
    // Comes last, after SetEntryMode has cleared the details, so that Add starts off whatever the
    // steps before did to it.
    m_add->setEnabled(false);
}

// The pick's signals are not blocked here. Where the balance is shown, clearing a filled pick
// moves its index to -1, and the balance follows through the connection made in the constructor.
void PartyVoucherTab::fillParties() {
    m_partyPick->clear();
    FillCombo(m_ledger.partyList(m_partySearch ? m_partySearch->text() : QString()), m_partyPick, true, false);
}

void PartyVoucherTab::fillSubAccounts() {
    FillSubAccounts(m_mainHeads, m_subAccounts, [this](qint64 head) { return m_ledger.titlesOfHead(head); });
}

// The picks as they stand now: what another desk deleted is no longer offered, what is still
// offered stays picked.
void PartyVoucherTab::fillLists() {
    // Taken before the refill, which clears the pick and loses the text that pickAgain looks for.
    const QString party = m_partyPick->currentText();
    fillParties();
    pickAgain(m_partyPick, party);
    fillSubAccounts();
    // Asked for outright, so the balance is read again even where the pick's index ends as it was.
    showBalance();
}

// Clears the details being entered, not the lines already added. Save comes back on for a user
// with the right, unless this voucher is already posted.
void PartyVoucherTab::clear() {
    m_entry->clearDetails();
    m_save->setEnabled(mayPostVouchers() && !m_posted);
}

// A preview: Save does not send this number or token to m_post, and the token shown afterwards is
// the one the posting gave back.
void PartyVoucherTab::showNextVoucher() {
    const VoucherPreview next = m_ledger.nextVoucher();
    m_nextLineNumber->setText(QString::number(next.lineNumber));
    m_voucherToken->setText(next.token);
}

qint64 PartyVoucherTab::party() const { return ComboCode(m_partyPick->currentText()); }

void PartyVoucherTab::showBalance() {
    if (!m_partyBalance) return;
    // An index below 0 means nothing is picked, so "0" is shown and the ledger is not asked.
    m_partyBalance->setText(m_partyPick->currentIndex() < 0 ? QStringLiteral("0") : m_ledger.partyBalance(party()).toString());
}

void PartyVoucherTab::SetEntryMode() {
    // The `frame::` is needed: inside the class the plain name finds this method, which takes no
    // arguments.
    frame::SetEntryMode(m_partyOption->isChecked(), {m_partyPick, m_nextLineNumber}, {m_mainHeads, m_subAccounts});
    m_entry->clearDetails();
}

// Adds one line in the chosen mode. The picks are checked first, then empty details are worded,
// then the amounts are checked; a refusal at either check leaves the voucher's lines as they were.
// A party line needs both the party account and a party, an against line needs a sub account.
void PartyVoucherTab::cmd_add_Click() {
    const bool partyLine = m_partyOption->isChecked();
    if (partyLine) {
        if (m_partyAccount.trimmed().isEmpty()) {
            refuseVoucherLine(QStringLiteral("Please select the a Account head"), nullptr);
            emit partyAccountMissing();
            return;
        }
        if (m_partyPick->currentIndex() < 0 || m_partyPick->currentText().trimmed().isEmpty()) return refuseVoucherLine(m_rules.noParty, m_partyPick);
    } else {
        if (m_subAccounts->count() == 0 || m_subAccounts->currentText().trimmed().isEmpty())
            return refuseVoucherLine(QStringLiteral("Please select the an Account head"), m_subAccounts);
        if (m_subAccounts->currentIndex() < 0) return refuseVoucherLine(QStringLiteral("Please select the an Account"), m_subAccounts);
    }
    // Under blankMeansEmpty, details of three spaces count as empty and get the default words;
    // otherwise the spaces are kept. The trimmed text serves this test alone, and the line takes
    // the box's text as it stands.
    const QString typed = m_rules.blankMeansEmpty ? m_details->text().trimmed() : m_details->text();
    if (typed.isEmpty()) {
        const bool debited = m_entry->debit() > db::Money();
        // The words depend on the mode and on whether a debit above zero was entered; otherwise
        // the credited words are used. The lead must open the bracket closed here: a lead of "Paid
        // ( " with the pick "Cash" gives "Paid ( Cash )". The name comes from the party pick in
        // both modes.
        const QString lead = partyLine ? (debited ? m_rules.partyDebited : m_rules.partyCredited)
                                       : (debited ? m_rules.againstDebited : m_rules.againstCredited);
        m_details->setText(lead + m_partyPick->currentText() + QStringLiteral(" )"));
    }
    if (!m_entry->amountsAccepted()) return;
    const int account = partyLine ? m_partyAccount.trimmed().toInt() : int(ComboCode(m_subAccounts->currentText()));
    // A party line names its party in any case, an against line just where the rules ask for it.
    // Otherwise lineParty is given party 0 and the name is left empty.
    const bool namesParty = partyLine || m_rules.againstLinesNameParty;
    m_entry->addLine(account, partyLine ? m_partyTitle : entryTitle(m_subAccounts->currentText()), m_ledger.lineParty(account, namesParty ? party() : 0),
                     m_details->text(), namesParty ? entryTitle(m_partyPick->currentText()) : QString(), partyLine && m_partyTitleIsCaption);
}

void PartyVoucherTab::CmdSave_Click() {
    // m_posted is tested here as well as shown by the disabled button, so no other way into this
    // method posts the same voucher twice.
    if (m_posted || !m_entry->saveAccepted()) return;
    guard([&] {
        const SaveOutcome<PostedVoucher> outcome = m_post(m_entry->lines());
        // The refusal may come from a pick that no longer stands, so the lists are read again. The
        // lines are not cleared here, and m_posted stays false, so the user can correct the
        // voucher and save again.
        if (const Refusal *refusal = outcome.refusal()) {
            m_entry->refuse(*refusal);
            fillLists();
            emit refused();
            return;
        }
        // Neither refused nor saved: nothing is announced and Save stays as it was.
        if (!outcome.isSaved()) return;
        m_voucherToken->setText(outcome.saved()->token);
        // Set before the balance is read. If that read throws, the voucher is still marked as
        // posted and Save stays off.
        m_posted = true;
        m_save->setEnabled(false);
        showBalance();  // read again: the party's balance may follow the voucher
        emit posted();
        ui::message(QStringLiteral("Transaction Saved."), QStringLiteral("Saved"), ui::Icon::Information);
    });
}

void PartyVoucherTab::cmd_Reset_Click() {
    guard([&] {
        // Comes first: if the next voucher cannot be read, the exception skips the rest, so the
        // lines stay and a posted voucher stays marked as posted.
        showNextVoucher();
        m_entry->clearLines();
        showBalance();
        m_posted = false;
        // A user without the save right gets no Save from Reset either.
        m_save->setEnabled(mayPostVouchers());
    });
}

}  // namespace frame
