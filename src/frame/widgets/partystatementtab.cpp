/*
 * Shows one party's statement for a period and passes requests for a printed one to the screen.
 * The constructor builds the controls from the rules, and fillParties and setThisMonth set the
 * criteria. Listing and reporting both start from query(), which takes the criteria as they stand
 * at that moment. Command12_Click brings the running balance up to date before it reads lines and
 * totals, while Command13_Click reads nothing and just emits the query. The ledger is held by
 * reference, so it must outlive the tab.
 */
#include "frame/widgets/partystatementtab.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "frame/core/session.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/scrollfill.h"
#include "frame/widgets/storedtext.h"
#include "frame/widgets/totals.h"
#include "platform/ui/clock.h"

namespace frame {

// `rules` is moved into m_rules, so the body must read m_rules; the parameter is spent by then.
PartyStatementTab::PartyStatementTab(const PartyLedger &ledger, PartyStatementRules rules, QWidget *parent)
    : QWidget(parent), m_ledger(ledger), m_rules(std::move(rules)) {
    Form form(this);
    m_criteria = form.frame(m_rules.frameName, QStringLiteral("Criteria"));
    Form criteria = form.within(m_criteria);
    // Without a search caption there is no search box and m_partySearch stays null, so its uses
    // test it first.
    if (!m_rules.searchCaption.isEmpty()) m_partySearch = criteria.lineEdit("Text3", m_rules.searchCaption);
    if (m_partySearch) frame::storesNoText({m_partySearch});
    m_partyPick = criteria.comboBox("Combo3", m_rules.partyCaption);
    m_from = criteria.dateEdit("DT1", "From Date:");
    m_to = criteria.dateEdit("DT2", "To Date:");
    m_allLines = criteria.option("Option1", QStringLiteral("All"));
    m_debitLines = criteria.option("Option2", m_rules.debitOption);
    m_creditLines = criteria.option("Option3", m_rules.creditOption);
    m_list = criteria.button("Command12", m_rules.listCaption);
    m_report = criteria.button("Command13", QStringLiteral("Report"));
    // The button is made by the form whose area shows it. The same rule decides below which layout
    // takes it in, and the two must agree.
    m_close = m_rules.closeInCriteria ? criteria.button(m_rules.closeName, QStringLiteral("Close")) : form.button(m_rules.closeName, QStringLiteral("Close"));
    m_lines = form.grid("MSR", Caption::unlabelled(m_rules.gridCaption));
    m_debitTotal = totalLabel(form, "Label11", QStringLiteral("Total debit"));
    m_creditTotal = totalLabel(form, "Label10", QStringLiteral("Total credit"));
    m_allLines->setChecked(true);
    m_partyPick->setEditable(false);

    auto *fields = new QFormLayout;
    if (m_partySearch) Form::addRow(fields, m_partySearch);
    for (QWidget *w : std::initializer_list<QWidget *>{m_partyPick, m_from, m_to}) Form::addRow(fields, w);
    auto *types = new QHBoxLayout;
    types->addWidget(new QLabel(QStringLiteral("Transaction Type:")));
    for (QRadioButton *w : {m_allLines, m_debitLines, m_creditLines}) types->addWidget(w);
    types->addStretch();
    auto *inside = new QVBoxLayout(m_criteria);
    inside->addLayout(fields);
    inside->addLayout(types);
    inside->addLayout(m_rules.closeInCriteria ? Form::buttonRow({m_list, m_report, m_close}) : Form::buttonRow({m_list, m_report}));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_criteria);
    layout->addWidget(m_lines, 1);
    layout->addLayout(totalsRow(m_debitTotal, m_creditTotal));
    if (!m_rules.closeInCriteria) layout->addLayout(Form::buttonRow({m_close}));
    if (m_partySearch) {
        applyFieldConventions(this, {{.field = m_partySearch, .filter = KeyFilter::TextSafe, .next = m_partyPick}});
        connect(m_partySearch, &QLineEdit::textChanged, this, [this] { guard([&] { fillParties(); }); });
    }

    // Connected once the pick is built. fillParties blocks the pick's signals, so a refill does
    // not list, but another change of the current entry does.
    if (m_rules.listOnPick) connect(m_partyPick, &QComboBox::currentIndexChanged, this, &PartyStatementTab::Command12_Click);
    connect(m_list, &QPushButton::clicked, this, &PartyStatementTab::Command12_Click);
    connect(m_report, &QPushButton::clicked, this, &PartyStatementTab::Command13_Click);
    connect(m_close, &QPushButton::clicked, this, &PartyStatementTab::closeClicked);
}

// The blocker holds until the function returns. Without it, clearing and filling the pick would
// fire currentIndexChanged and, under listOnPick, run a listing for each keystroke in the search
// box.
void PartyStatementTab::fillParties() {
    const QSignalBlocker quiet(m_partyPick);
    m_partyPick->clear();
    FillCombo(m_ledger.partyList(m_partySearch ? m_partySearch->text() : QString()), m_partyPick, true, m_rules.blankFirst);
}

// Today is read once, so both dates come from the same day: on 17 May the period is 1 May to 17
// May, and on 1 May it is that single day.
void PartyStatementTab::setThisMonth() {
    const QDate today = ui::Clock::today();
    m_from->setDate(QDate(today.year(), today.month(), 1));
    m_to->setDate(today);
}

void PartyStatementTab::applyRights() {
    const bool reports = session().has(Right::AccountsReport);
    m_list->setEnabled(reports);
    m_report->setEnabled(reports);
}

// An empty pick gives 0 without asking ComboCode for a code.
qint64 PartyStatementTab::party() const { return m_partyPick->count() == 0 ? 0 : ComboCode(m_partyPick->currentText()); }

StatementQuery PartyStatementTab::query() const {
    // The three options become one type; when neither Debits nor Credits is ticked the answer is
    // All.
    const EntryType type = m_debitLines->isChecked() ? EntryType::Debits : m_creditLines->isChecked() ? EntryType::Credits : EntryType::All;
    return {m_from->date(), m_to->date(), party(), m_partyPick->currentText(), type};
}

void PartyStatementTab::Command12_Click() {
    guard([&] {
        const StatementQuery q = query();
        // Comes before the reads below, so that the lines listed carry balances already brought up
        // to date.
        m_ledger.updateRunningBalance(q.party);
        DebitCredit totals;
        if (m_rules.fillAsScrolled) {
            // The grid calls this again as it scrolls, after this function has returned, so `q` is
            // captured by copy. Later pages therefore keep to the criteria listed, even if the
            // user has since changed the boxes.
            FillGridAsScrolled([this, q](const QVariantList &lastRow, int rows) { return m_ledger.statementPage(q, lastRow, rows); }, m_lines);
            totals = m_ledger.statementTotals(q);
        } else {
            StatementLines listed;
            // A failed read must not leave the former party's lines under the new criteria. The
            // grid is emptied first, then the error goes on to the guard around the whole step.
            try {
                listed = m_ledger.statementLines(q);
            } catch (...) {
                FillGrid(RowSet{}, m_lines);   // emptied, as a failed fill leaves a grid
                throw;
            }
            FillGrid(listed.lines, m_lines, RowOrder::LastFirst);
            totals = listed.totals;
        }
        // The widths count from 0 and the grid's columns here from 1, so the first width goes to
        // column 1.
        for (int column = 0; column < m_rules.columnWidths.size(); ++column) m_lines->setColWidth(column + 1, m_rules.columnWidths[column]);
        m_debitTotal->setText(wholeUnits(totals.debit));
        m_creditTotal->setText(wholeUnits(totals.credit));
    });
}

void PartyStatementTab::Command13_Click() {
    // Under this rule an empty pick and a blank entry both count as no party, and the click passes
    // without a word.
    if (m_rules.reportNeedsParty && (m_partyPick->count() == 0 || m_partyPick->currentText().trimmed().isEmpty())) return;
    emit reportRequested(query());
}

}  // namespace frame
