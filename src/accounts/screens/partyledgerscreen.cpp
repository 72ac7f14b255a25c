#include "accounts/screens/partyledgerscreen.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/numberboxwatch.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace accounts {

using frame::Right;

namespace {

const QString accountsTitle = QStringLiteral("Accounts");
const QString rightsTitle = QStringLiteral("User Rights");
const QString editRefused = QStringLiteral("You do not have the rights to edit in this Section.");

bool has(Right right) { return frame::session().has(right); }

bool refuse(const QString &text, const QString &title, QWidget *focus, ui::Icon icon = ui::Icon::Critical) {
    ui::message(text, title, icon);
    if (focus) focus->setFocus();
    return false;
}

}  // namespace

void PartyLedgerScreen::Form_Load() { frame::guardLoad([&] { SetUp(); }); }

void PartyLedgerScreen::SetUp() {
    ClearAll();
    fillParties();
    m_editing = false;
    showSectionAccount();
    m_voucher->SetUp();
    Command7_Click();
}

// The title attached to the ledger's section, as it stands.
void PartyLedgerScreen::showSectionAccount() {
    const SectionAccount account = m_store->sectionAccount();
    m_sectionAccount->setText(account.id);
    m_sectionAccountTitle->setText(account.title);
}

void PartyLedgerScreen::ClearAll() {
    frame::ClearTextBoxes(this, {QStringLiteral("Text12"), QStringLiteral("Text13")});
    m_voucher->clear();
    const qint64 offered = m_store->nextPartyNumber();
    frame::setNumberBox(m_partyCode, QString::number(offered));
    m_party.offer({offered});
    m_detailsFrom->setDate(ui::Clock::today());
    m_detailsTo->setDate(ui::Clock::today());
    applyRights();
}

void PartyLedgerScreen::applyRights() {
    m_saveParty->setEnabled(has(Right::AccountsSave));
    m_deleteParty->setEnabled(has(Right::AccountsDelete));
    for (QPushButton *b : {m_partyReport, m_showDetails, m_detailsReport}) b->setEnabled(has(Right::AccountsReport));
    m_statement->applyRights();
}

void PartyLedgerScreen::fillParties() {
    m_voucher->fillParties();
    fillPartiesBesideTheVoucher();
}

// The parties of the master's grid, the details and the statement.
void PartyLedgerScreen::fillPartiesBesideTheVoucher() {
    m_detailsParty->clear();
    frame::FillCombo(m_store->partyList(), m_detailsParty, true, true);
    m_statement->fillParties();
    frame::FillGrid(m_store->partyGrid(), m_parties);
    m_parties->setColWidths(1, {700, 700, 2000, 1500, 1500, 1500});
}

void PartyLedgerScreen::SST_Click(int tab) {
    frame::guard([&] {
        if (tab == 1) {
            m_voucher->fillParties();
        } else if (tab == 2) {
            const QSignalBlocker quiet(m_detailsParty);
            m_detailsParty->clear();
            frame::FillCombo(m_store->partyList(), m_detailsParty, true, true);
        } else if (tab == 3) {
            m_statement->fillParties();
            m_statement->setThisMonth();
            m_statement->Command12_Click();
        }
    });
}

// Party master

void PartyLedgerScreen::GRDS_DblClick() {
    if (m_texts.rightsInHandlers && !has(Right::AccountsEdit)) {
        refuse(editRefused, rightsTitle, nullptr);
        return;
    }
    const int row = m_parties->Row();
    if (row < 1) return;
    frame::guard([&] {
        // Deleted since the list was read: the lists show what is left.
        if (!loadParty(m_parties->TextMatrix(row, 1).toLongLong(), m_parties->TextMatrix(row, 2))) fillParties();
    });
}

// The party as its save writes it, under the captions of the master's boxes.
frame::RecordShape PartyLedgerScreen::partyRecord(qint64 number, const QString &shownName) const {
    QStringList captions;
    for (const MasterField &f : m_texts.fields) captions << QString::fromUtf8(f.caption);
    return m_store->partyRecord(number, captions, shownName);
}

// The party into the boxes as stored now, its read kept first for the save to compare; false
// when there is no such party.
bool PartyLedgerScreen::loadParty(qint64 number, const QString &shownName) {
    frame::RecordRead read = frame::RecordRead::of(partyRecord(number, shownName));
    const std::optional<QVariantList> stored = m_store->party(number);
    if (!stored) return false;
    m_party.loaded(std::move(read));
    frame::setNumberBox(m_partyCode, QString::number(number));
    for (int i = 0; i < m_partyFields.size(); ++i) m_partyFields[i]->setText(stored->value(i).toString());
    m_editing = true;
    return true;
}

// After a refused save: the party as another desk left it (or the one made anew under its
// number), or a cleared master when it is gone.
void PartyLedgerScreen::showStoredParty(qint64 number) {
    const std::optional<QVariantList> now = m_store->party(number);  // its name first
    if (!now || !loadParty(number, now->value(0).toString())) {
        ClearAll();
        m_editing = false;
    }
    fillParties();
}

void PartyLedgerScreen::Command1_Click() {
    frame::guard([&] {
        if (m_texts.rightsInHandlers && !m_editing && !has(Right::AccountsSave))
            return void(refuse(QStringLiteral("You do not have the rights to Save in this Section."), rightsTitle, m_partyCode));
        if (m_sectionAccount->text().trimmed().isEmpty())
            return void(refuse(QStringLiteral("Account head is not available. Please enter correct account head."), accountsTitle, m_sectionAccount));
        const bool blank = m_partyCode->text().trimmed().isEmpty();
        if (blank && !m_texts.blankCodeTakesNext) return void(refuse(QStringLiteral("Enter the Box please"), QStringLiteral("SNO"), m_partyCode));
        QVariantList details;
        for (int i = 0; i < m_partyFields.size(); ++i) {
            if (m_partyFields[i]->text().trimmed().isEmpty())
                return void(refuse(QString::fromUtf8(m_texts.fields[i].emptyText), QString::fromUtf8(m_texts.fields[i].emptyTitle), m_partyFields[i]));
            details << m_partyFields[i]->text().trimmed();
        }
        // The number Clear offered is a new party's, the next one when another desk took it.
        const qint64 code = blank ? 0 : frame::countIn(m_partyCode);
        const frame::MasterTarget at = m_party.target({code});
        // A typed code of an existing party rewrites it: an edit, whoever typed it.
        if (m_texts.rightsInHandlers && code != 0 && !at.offered && !has(Right::AccountsEdit) && m_store->partyExists(code))
            return void(refuse(editRefused, rightsTitle, m_partyCode));
        const frame::SaveOutcome<qint64> saved =
            m_store->saveParty({code, int(frame::recordNumberIn(m_sectionAccount)), m_sectionAccountTitle->text(), details, at.read, at.offered});
        if (const frame::Refusal *refused = saved.refusal()) {
            refuse(refused->text, refused->title, nullptr);
            // The title gone: what was typed stays, under the section's title as it now stands.
            if (refused->meanwhile == frame::Meanwhile::NamedGone) return showSectionAccount();
            return showStoredParty(code);
        }
        const qint64 number = *saved.saved();
        frame::setNumberBox(m_partyCode, QString::number(number));
        // A second Save of the same party compares with what this one wrote.
        m_party.loaded(frame::RecordRead::of(partyRecord(number, details.value(0).toString())));
        fillParties();
        m_editing = false;
    });
}

void PartyLedgerScreen::Command3_Click() {
    frame::guard([&] {
        if (m_texts.rightsInHandlers && !has(Right::AccountsDelete))
            return void(refuse(QStringLiteral("You do not have the rights to Delete from this Section."), rightsTitle, nullptr));
        const qint64 code = frame::countIn(m_partyCode);
        const bool isNumber = !m_partyCode->text().trimmed().isEmpty();
        // The party as it was read while the boxes show it; a number typed names the party
        // standing under it; a number Clear offered names none, whoever saved under it since.
        const std::optional<frame::Shown> shown = isNumber ? m_party.toDelete({code}) : std::nullopt;
        if (!shown || !m_store->partyExists(code))
            return void(refuse(m_texts.invalidParty, m_texts.invalidPartyTitle, m_partyFields.first()));
        if (m_store->partyHasLines(code)) return void(refuse(m_texts.attached, m_texts.attachedTitle, nullptr));
        if (ui::questionDefaultNo(m_texts.deleteQuestion, QStringLiteral("Delete"), ui::Icon::Question) != ui::Answer::Yes) return;
        // Counted again with the party held: a voucher posted since the question keeps it.
        const frame::MasterRemoval removal = m_store->deleteParty(code, {{}, m_texts.attached, m_texts.attachedTitle}, *shown);
        if (removal.refusal) refuse(removal.refusal->text, removal.refusal->title, nullptr);
        else if (!removal.removed)
            refuse(frame::deletedMeanwhileText(removal.shownRecordName), m_texts.invalidPartyTitle, m_partyFields.first());
        fillParties();
    });
}

void PartyLedgerScreen::Command4_Click() { frame::guard([&] { frame::ShowReport(m_store->partyReport(ui::Clock::today())); }); }

// Listings

void PartyLedgerScreen::Command7_Click() {
    frame::guard([&] {
        const qint64 party = frame::ComboCode(m_detailsParty->currentText());
        frame::FillGrid(m_store->details(m_detailsFrom->date(), m_detailsTo->date(), party), m_detailLines);
        m_detailLines->setColWidths(1, {750, 1020, 690, 1500, 750, 1035, 1035, 5000, 900, 900, 1065});
        const frame::DebitCredit totals = m_store->detailTotals(m_detailsFrom->date(), m_detailsTo->date(), party);
        m_detailsDebit->setText(frame::wholeUnits(totals.debit));
        m_detailsCredit->setText(frame::wholeUnits(totals.credit));
    });
}

void PartyLedgerScreen::Cmd_Rep_Click() {
    frame::guard([&] {
        frame::ShowReport(m_store->detailsReport(m_detailsFrom->date(), m_detailsTo->date(), frame::ComboCode(m_detailsParty->currentText()),
                                                 ui::Clock::today()));
    });
}

void PartyLedgerScreen::printStatement(const frame::StatementQuery &query) {
    frame::guard([&] { frame::ShowReport(m_store->statementReport(query, ui::Clock::today())); });
}

}  // namespace accounts
