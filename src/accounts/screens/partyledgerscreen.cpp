#include "accounts/screens/partyledgerscreen.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "frame/core/session.h"
#include "frame/data/dataaccess.h"
#include "frame/data/tokens.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/voucherentry.h"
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
    Combo4->clear();
    frame::FillCombo(mainHeads(), Combo4, true, false);
    frame::FillSubAccounts(Combo4, Combo5, titlesOfHead);
    m_editing = false;
    const SectionAccount account = m_store->sectionAccount();
    Text12->setText(account.id);
    Text13->setText(account.title);
    Option4->setChecked(true);
    OptionEntry_Click();
    cmd_add->setEnabled(false);
    CmdSave->setEnabled(has(Right::AccountsSave));
    showNextVoucher();
    Command7_Click();
}

void PartyLedgerScreen::ClearAll() {
    frame::ClearTextBoxes(this, {QStringLiteral("Text12"), QStringLiteral("Text13")});
    entry->clearDetails();
    m_shownNumber = QString::number(m_store->nextPartyNumber());
    Text1->setText(m_shownNumber);
    DtF->setDate(ui::Clock::today());
    DtT->setDate(ui::Clock::today());
    applyRights();
}

void PartyLedgerScreen::applyRights() {
    Command1->setEnabled(has(Right::AccountsSave));
    Command3->setEnabled(has(Right::AccountsDelete));
    for (QPushButton *b : {Command4, Command7, Cmd_Rep, Command12, Command13}) b->setEnabled(has(Right::AccountsReport));
    // A posted voucher stays posted until Reset, whatever Clear re-applies.
    CmdSave->setEnabled(has(Right::AccountsSave) && !m_posted);
}

void PartyLedgerScreen::fillParties() {
    Combo1->clear();
    frame::FillCombo(m_store->parties(), Combo1, true, false);
    Combo2->clear();
    frame::FillCombo(m_store->parties(), Combo2, true, true);
    Combo3->clear();
    frame::FillCombo(m_store->parties(), Combo3, true, true);
    frame::FillGrid(m_store->partyGrid(), GRDS);
    GRDS->setColWidths(1, {700, 700, 2000, 1500, 1500, 1500});
}

void PartyLedgerScreen::showNextVoucher() {
    Text5->setText(QString::number(frame::NextNumber(QStringLiteral("AccTransactions"), QStringLiteral("TrID"))));
    LbRndt->setText(frame::MakeRndt(20, QStringLiteral("AccTransactions"), QStringLiteral("InvM")));
}

void PartyLedgerScreen::SST_Click(int tab) {
    frame::guard([&] {
        QComboBox *list = tab == 1 ? Combo1 : tab == 2 ? Combo2 : tab == 3 ? Combo3 : nullptr;
        if (!list) return;
        const QSignalBlocker quiet(list);
        list->clear();
        frame::FillCombo(m_store->parties(), list, true, tab != 1);
        if (tab == 3) {
            const QDate today = ui::Clock::today();
            DT1->setDate(QDate(today.year(), today.month(), 1));
            DT2->setDate(today);
            Command12_Click();
        }
    });
}

// Bank master

void PartyLedgerScreen::GRDS_DblClick() {
    if (m_texts.rightsInHandlers && !has(Right::AccountsEdit)) {
        refuse(editRefused, rightsTitle, nullptr);
        return;
    }
    const int row = GRDS->Row();
    if (row < 1) return;
    Text1->setText(GRDS->TextMatrix(row, 1));
    for (int i = 0; i < fieldBoxes.size(); ++i) fieldBoxes[i]->setText(GRDS->TextMatrix(row, i + 2));
    m_editing = true;
}

void PartyLedgerScreen::Command1_Click() {
    frame::guard([&] {
        if (m_texts.rightsInHandlers && !m_editing && !has(Right::AccountsSave))
            return void(refuse(QStringLiteral("You do not have the rights to Save in this Section."), rightsTitle, Text1));
        if (Text12->text().trimmed().isEmpty())
            return void(refuse(QStringLiteral("Account head is not available. Please enter correct account head."), accountsTitle, Text12));
        const bool blank = Text1->text().trimmed().isEmpty();
        if (blank && !m_texts.blankCodeTakesNext) return void(refuse(QStringLiteral("Enter the Box please"), QStringLiteral("SNO"), Text1));
        QVariantList details;
        for (int i = 0; i < fieldBoxes.size(); ++i) {
            if (fieldBoxes[i]->text().trimmed().isEmpty())
                return void(refuse(QString::fromUtf8(m_texts.fields[i].emptyText), QString::fromUtf8(m_texts.fields[i].emptyTitle), fieldBoxes[i]));
            details << fieldBoxes[i]->text().trimmed();
        }
        // The number shown by Clear is only a preview: a new party takes its number in the save.
        const bool isNew = blank || (!m_editing && Text1->text().trimmed() == m_shownNumber);
        const qint64 code = isNew ? 0 : frame::ComboCode(Text1->text());
        // A typed code of an existing party rewrites it: an edit, whoever typed it.
        if (m_texts.rightsInHandlers && code != 0 && !has(Right::AccountsEdit) && m_store->partyExists(code))
            return void(refuse(editRefused, rightsTitle, Text1));
        Text1->setText(QString::number(m_store->saveParty(code, Text12->text().trimmed().toInt(), details)));
        fillParties();
        m_editing = false;
        m_shownNumber = QString::number(m_store->nextPartyNumber());
    });
}

void PartyLedgerScreen::Command3_Click() {
    frame::guard([&] {
        if (m_texts.rightsInHandlers && !has(Right::AccountsDelete))
            return void(refuse(QStringLiteral("You do not have the rights to Delete from this Section."), rightsTitle, nullptr));
        const qint64 code = frame::ComboCode(Text1->text());
        bool isNumber = false;
        Text1->text().trimmed().toLongLong(&isNumber);
        if (!isNumber || !m_store->partyExists(code)) return void(refuse(m_texts.invalidParty, m_texts.invalidPartyTitle, fieldBoxes.first()));
        if (m_store->partyHasLines(code)) return void(refuse(m_texts.attached, m_texts.attachedTitle, nullptr));
        if (ui::questionDefaultNo(m_texts.deleteQuestion, QStringLiteral("Delete"), ui::Icon::Question) != ui::Answer::Yes) return;
        m_store->deleteParty(code);
        fillParties();
    });
}

void PartyLedgerScreen::Command4_Click() { frame::guard([&] { frame::ShowReport(m_store->partyReport(ui::Clock::today())); }); }

// Voucher

void PartyLedgerScreen::OptionEntry_Click() {
    frame::SetEntryMode(Option4->isChecked(), {Combo1, Text5}, {Combo4, Combo5});
    entry->clearDetails();
}

void PartyLedgerScreen::cmd_add_Click() {
    const bool partyLine = Option4->isChecked();
    if (partyLine) {
        if (Text12->text().trimmed().isEmpty()) {
            refuse(QStringLiteral("Please select the a Account head"), accountsTitle, Text12, ui::Icon::Warning);
            SST->setCurrentIndex(0);
            return;
        }
        if (Combo1->currentIndex() < 0 || Combo1->currentText().trimmed().isEmpty()) return void(refuse(m_texts.noParty, accountsTitle, Combo1, ui::Icon::Warning));
    } else {
        if (Combo5->count() == 0 || Combo5->currentText().trimmed().isEmpty())
            return void(refuse(QStringLiteral("Please select the an Account head"), accountsTitle, Combo5, ui::Icon::Warning));
        if (Combo5->currentIndex() < 0) return void(refuse(QStringLiteral("Please select the an Account"), accountsTitle, Combo5, ui::Icon::Warning));
    }
    if (Text6->text().trimmed().isEmpty()) {
        const bool debited = entry->debit() > db::Money();
        const QString lead = partyLine ? (debited ? m_texts.partyDebited : m_texts.partyCredited) : (debited ? m_texts.againstDebited : m_texts.againstCredited);
        Text6->setText(lead + Combo1->currentText() + QStringLiteral(" )"));
    }
    if (!entry->amountsAccepted()) return;
    if (partyLine) {
        entry->addLine(Text12->text().trimmed().toInt(), Text13->text(), frame::ComboCode(Combo1->currentText()), Text6->text());
    } else {
        entry->addLine(int(frame::ComboCode(Combo5->currentText())), frame::entryTitle(Combo5->currentText()), 0, Text6->text());
    }
}

void PartyLedgerScreen::CmdSave_Click() {
    if (!entry->saveAccepted()) return;
    frame::guard([&] {
        LbRndt->setText(m_store->postVoucher(entry->lines(), frame::SaveContext::fromSession()));
        m_posted = true;
        CmdSave->setEnabled(false);
        DtF->setDate(ui::Clock::today());
        DtT->setDate(ui::Clock::today());
        Command7_Click();
        ui::message(QStringLiteral("Transaction Saved."), QStringLiteral("Saved"), ui::Icon::Information);
    });
}

void PartyLedgerScreen::cmd_Reset_Click() {
    frame::guard([&] {
        showNextVoucher();
        entry->clearLines();
        m_posted = false;
        CmdSave->setEnabled(has(Right::AccountsSave));
    });
}

// Listings

void PartyLedgerScreen::Command7_Click() {
    frame::guard([&] {
        const qint64 party = frame::ComboCode(Combo2->currentText());
        frame::FillGrid(m_store->details(DtF->date(), DtT->date(), party), MSTrD);
        MSTrD->setColWidths(1, {750, 1020, 690, 1500, 750, 1035, 1035, 5000, 900, 900, 1065});
        const LineTotals totals = m_store->detailTotals(DtF->date(), DtT->date(), party);
        Label8->setText(totals.debit);
        Label9->setText(totals.credit);
    });
}

void PartyLedgerScreen::Cmd_Rep_Click() {
    frame::guard([&] {
        frame::ShowReport(m_store->detailsReport(DtF->date(), DtT->date(), frame::ComboCode(Combo2->currentText()), ui::Clock::today()));
    });
}

StatementQuery PartyLedgerScreen::statementQuery() const {
    const TypeFilter type = Option2->isChecked() ? TypeFilter::Debits : Option3->isChecked() ? TypeFilter::Credits : TypeFilter::All;
    return {DT1->date(), DT2->date(), frame::ComboCode(Combo3->currentText()), Combo3->currentText(), type};
}

void PartyLedgerScreen::Command12_Click() {
    frame::guard([&] {
        const StatementQuery query = statementQuery();
        frame::FillGrid(m_store->statementList(query), MSR);
        MSR->setColWidths(1, {750, 1200, 4000, 1000, 1000, 1500});
        const LineTotals totals = m_store->statementTotals(query);
        Label11->setText(totals.debit);
        Label10->setText(totals.credit);
    });
}

void PartyLedgerScreen::Command13_Click() {
    frame::guard([&] { frame::ShowReport(m_store->statementReport(statementQuery(), ui::Clock::today())); });
}

}  // namespace accounts
