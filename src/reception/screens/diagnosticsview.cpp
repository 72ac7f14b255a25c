/*
 * Builds the special diagnostics tab and runs it for whichever desk object it is given. The
 * settings of that desk choose names, layout and variations, while the nested Policy joins the
 * typed lines to the save and calls the desk back on loads, saves and refusals. An item goes from
 * the price list through WBadd_Click() into the Policy's lines, whose changes refresh the total
 * and the Save button; a save then reads the lines back from the ledger. The controls must be
 * built before the Policy, which takes pointers to them.
 */
#include "reception/screens/diagnosticsview.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "frame/core/session.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/ui.h"
#include "reception/storedcolumns.h"

namespace reception {

namespace {

// The price list's columns after its counter: ACTNo, account_title, SNO, ExpName, Amount.
namespace priced {
// The counter is column 0, so counting starts at 1 and Amount is column 5. The widths in
// FillSpecialPriceList() follow the same order and must change with it.
enum Column { Account = 1, Title, Item, Name, Amount };
}

// A column of width 0 whose value is worked out by a function, for what is not a plain field of
// the line.
ChargeColumn hiddenText(const QString &caption, std::function<QVariant(const ChargeLine &)> value) {
    return {.caption = caption, .width = 0, .value = std::move(value)};
}

// The columns of the lines' grid: ten in the plain form, fourteen with the visit's work-row
// columns. The desk is captured by reference, so it must outlive the columns; the view owns both
// it and the Policy that holds them.
QList<ChargeColumn> columns(const DiagnosticsDesk &desk, bool visitColumns) {
    using frame::CellKind;
    const auto field = [](const QString &caption, int width, CellKind kind, auto member) {
        return frame::fieldColumn(caption, width, frame::AlignCentreLeft, kind, member);
    };
    QList<ChargeColumn> shown{field("ACTNo", 690, CellKind::Count, &ChargeLine::account),
                              field("AccTitle", 1680, CellKind::Text, &ChargeLine::code),
                              field("ID", 0, CellKind::Count, &ChargeLine::refNo),
                              field("Details", 3315, CellKind::Text, &ChargeLine::details),
                              priceColumn("Price", 800),
                              editableDiscountColumn("Disc", 800, QStringLiteral("Extra Large Discount."), QStringLiteral("Extra Large Discount"),
                                                     frame::AlignCentreCentre),
                              netColumn("Net", 1100)};
    const QList<ChargeColumn> kept{field("TmpRNDT", 0, CellKind::Text, &ChargeLine::token), field("Prints", 0, CellKind::Count, &ChargeLine::prints)};
    if (!visitColumns) return shown << field("SnID", 0, CellKind::Count, &ChargeLine::session) << kept;
    // The visit's work-row columns, as the reception's grid has always carried them.
    shown.prepend(hiddenText("PRNO", [&desk](const ChargeLine &) { return QVariant(desk.header().prNo); }));
    // SvSNO gives the ledger row of a stored line and -1 for one not saved yet.
    return shown << hiddenText("CompN", [](const ChargeLine &) { return QVariant(frame::session().computerName); })
                 << field("SnID", 0, CellKind::Count, &ChargeLine::session) << field("SNO", 0, CellKind::Count, &ChargeLine::serial)
                 << ChargeColumn{.caption = "SvSNO", .width = 0, .kind = CellKind::Count,
                                 .value = [](const ChargeLine &l) { return QVariant(l.stored ? l.ledgerRow : qint64(-1)); }}
                 << kept;
}

}  // namespace

// The kind's rules on the charge desk: a line per item from the price list, never taken back
// (its discount is typed on the grid), read again from the ledger after each save.
class DiagnosticsView::Policy final : public ChargePolicy {
public:
    Policy(DiagnosticsView &view, ChargeDeskParts parts) : ChargePolicy(view, std::move(parts)), m_view(view) {
        DiagnosticsDesk &desk = *view.m_desk;
        if (!view.m_settings.searchTakesKeys) picker().setAllowed([] { return false; });  // lines come from the price list only
        // The closed session is only passed on as a fact; the desk decides whether it locks the
        // line.
        lines().setLocked([this, &desk](const ChargeLine &line) { return desk.lineLocked(line, ofClosedSession(line)); });
        if (view.m_settings.keepsWorkRows)
            keepWorkRows(diagnosticWorkTable(), workOwner(frame::session().computerName, chargeDesk()),
                         [this, &desk](int number) { return diagnosticWorkRow(lines().line(number), desk.header().prNo); });
    }

    void loadStored(WorkRowsCopied copied = WorkRowsCopied::No) {
        // The desk is told before the new lines come in, the same order that clearLines() keeps.
        m_view.m_desk->linesRead();
        load(diagnosticLines(chargeDesk(), documentHeader().prNo), copied);
    }

    // The item as a new line, unless the question about a second line of it is answered No.
    void addItem(const DiagnosticItem &item) {
        const std::vector<ChargeLine> &typed = lines().lines();
        const auto same = std::find_if(typed.begin(), typed.end(),
                                       [&](const ChargeLine &line) { return line.account == item.account && line.refNo == item.item; });
        // Made before the question because both outcomes may use it: as an added line, or in place
        // of the item's first line.
        ChargeLine fresh = diagnosticLine(documentHeader().prNo, item, nextSerial());
        // The two wordings of the same question stay as they were learnt.
        const bool loaded = m_view.m_desk->visitLoaded();
        const QString question = loaded ? QStringLiteral("The Diognostic process already exist. Do you want to add another one?")
                                        : QStringLiteral("The Diaognastic process already exists. Do you want to add another one?");
        if (same != typed.end() && ui::questionDefaultNo(question, QStringLiteral("Duplicate"), ui::Icon::Question) != ui::Answer::Yes) {
            // The first line of the item made a new one: the save replaces its old row.
            if (loaded && m_view.m_settings.replaceDeclined) lines().replace(int(same - typed.begin()) + 1, fresh);
            return;
        }
        lines().add(std::move(fresh));
    }

    QStringList storedOfAccount(int account) const {
        QStringList tokens;
        for (const ChargeLine &line : lines().lines())
            if (line.stored && line.account == account) tokens << line.token;
        return tokens;
    }

    // Lines come from the price list, not from an entry row, and are never taken back.
    bool completeLine(int) override { return false; }
    void loadLine(int) override {}
    void clearEntry() override {}
    void itemPicked(const frame::PickedItem &) override {}
    bool mayEdit(int) override { return false; }

    ChargeDocument documentHeader() const override { return m_view.m_desk->header(); }
    // Where the desk numbers its lines, the document gets each line's place as its serial, on a
    // copy, so the typed line keeps its own. A third line with serial 7 goes out as 3; if it is
    // new its second serial is 3 too, while a stored line keeps the second serial it has.
    ChargeLine documentLine(const ChargeLine &line, int number) const override {
        if (!m_view.m_settings.numberLines) return line;
        ChargeLine numbered = line;
        numbered.serial = number;
        if (!numbered.stored) numbered.serial2 = number;
        return numbered;
    }
    std::optional<frame::ShownRefusal> check(const ChargeDocument &document) override {
        // A refusal without texts still stops the save, so a tab with no visit on it saves nothing
        // and says nothing. The base check for unchanged lines follows only when there is a visit.
        if (m_view.m_desk->noVisit()) return frame::ShownRefusal{};
        return ChargePolicy::check(document);
    }
    void afterSave(const SavedCharges &saved) override {
        // The lines as the ledger holds them now: numbered in its order, with their rows.
        loadStored();
        m_view.m_desk->saved(saved);
        ui::message(QStringLiteral("Saved successfully"), QStringLiteral("Saved"), ui::Icon::Information);
        m_view.m_desk->accountChanged();
    }
    // Reached when a save or a print was refused because another desk changed the charges; typed
    // changes give way to what is stored.
    void showStored() override { loadStored(); }
    void afterRefusal(const frame::Refusal &refusal) override { m_view.m_desk->refused(refusal); }
    // The total is shown in whole units. The Save button is worked out again here because adding
    // or removing a line can change whether there is something to save.
    void linesChanged() override {
        m_view.m_total->setText(total().toString(0));
        m_view.showSaveButton();
    }

private:
    DiagnosticsView &m_view;
};

// The settings are read through m_desk because the parameter has been moved from by then, so
// m_desk must stay declared ahead of m_settings.
DiagnosticsView::DiagnosticsView(std::unique_ptr<DiagnosticsDesk> desk, QWidget *parent)
    : QWidget(parent), m_desk(std::move(desk)), m_settings(m_desk->settings()) {
    setObjectName(m_settings.tab);
    build();
    // The picker needs a code box in either case: the visible search box where it takes keys, else
    // the hidden one that build() makes.
    QLineEdit *code = m_settings.searchTakesKeys ? m_search : m_entryCode;
    m_policy = std::make_unique<Policy>(
        *this, ChargeDeskParts{.desk = m_settings.desk,
                               .columns = columns(*m_desk, m_settings.visitColumns),
                               .queries = {.items = [](const QString &typed) { return SpecialDiagStore().priceList(typed); },
                                           .search = [](const QString &typed) { return SpecialDiagStore().priceList(typed); }},
                               .picker = frame::PickerControls().code(code),
                               .controls = frame::DeskControls().code(code).grid(m_lines).save(m_save),
                               .settings = chargeTabSettings(SaveButton::SetByTab)});
    if (m_settings.severalChosen) m_lines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_search, &QLineEdit::textChanged, this, [this] { frame::guard([this] { FillSpecialPriceList(); }); });
}

// Defined here because the owning pointer to Policy needs the complete class, which exists only in
// this source.
DiagnosticsView::~DiagnosticsView() = default;

// Creates the controls, then lays them out in one of two ways, depending on whether the desk names
// a receipt box. It runs before the Policy exists, so it may connect signals but must not use
// m_policy.
void DiagnosticsView::build() {
    const DiagnosticsSettings &s = m_settings;
    frame::Form f(this);
    m_search = f.lineEdit(s.search, "Search:");
    frame::storesNoText({m_search});
    m_priceList = f.listGrid(s.priceList, s.priceListCaption);
    m_add = f.button(s.add, "Add/Update");
    m_add->setToolTip(QStringLiteral("Put the selected task to list"));
    chargeLineControls(f, {.lines = s.lines, .linesCaption = s.linesCaption, .total = s.total,
                       .save = s.save, .remove = s.remove,
                       .removeTip = QStringLiteral("Delete the selected Task in list above")},
                       m_lines, m_total, m_save, m_remove);
    QWidget *receiptBox = s.receiptBox.isEmpty() ? nullptr : new QGroupBox(this);
    if (receiptBox) receiptBox->setObjectName(s.receiptBox);
    // The print controls are made inside the box when there is one, else directly on the tab.
    frame::Form r = f.within(receiptBox ? receiptBox : this);
    m_printGroup = r.option(s.printGroup, "Print Group");
    QRadioButton *printSelected = r.option(s.printSelected, "Print selected");
    (s.groupFirst ? m_printGroup : printSelected)->setChecked(true);
    m_print = r.button(s.print, "Print");
    m_print->setToolTip(QStringLiteral("Print the Tests Slip"));
    if (!s.searchTakesKeys) {
        m_entryCode = new QLineEdit(this);
        m_entryCode->hide();
        frame::storesNoText({m_entryCode});  // never shown: the code a pick hands over
    }

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(frame::Form::captionLabel(m_search));
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_add);
    auto *bottom = new QHBoxLayout;
    const QList<QWidget *> printing{m_printGroup, printSelected, m_print};
    if (receiptBox) {
        // The admission's way: Save and Delete first, the receipt in its box beside them.
        m_total->setAlignment(Qt::AlignRight);
        auto *row = new QHBoxLayout(receiptBox);
        for (QWidget *w : printing) row->addWidget(w);
        bottom->addWidget(m_save);
        bottom->addWidget(m_remove);
        bottom->addWidget(receiptBox);
        bottom->addStretch();
    } else {
        for (QWidget *w : printing) bottom->addWidget(w);
        bottom->addStretch();
        bottom->addWidget(m_remove);
        bottom->addWidget(m_save);
    }
    bottom->addWidget(frame::Form::captionLabel(m_total));
    bottom->addWidget(m_total);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(m_priceList, s.listStretch);
    layout->addWidget(m_lines, s.listStretch);
    layout->addLayout(bottom);

    connect(m_priceList, &QTableWidget::cellDoubleClicked, this, [this] {
        // A double click reaches the list even when Add is disabled, so a desk that ties picking
        // to the Add button has it checked here.
        if (!m_settings.pickNeedsAdd || m_add->isEnabled()) WBadd_Click();
    });
    connect(m_add, &QPushButton::clicked, this, &DiagnosticsView::WBadd_Click);
    connect(m_remove, &QPushButton::clicked, this, &DiagnosticsView::WanButton4_Click);
    connect(m_print, &QPushButton::clicked, this, &DiagnosticsView::WanButton6_Click);
}

void DiagnosticsView::loadStored() { m_policy->loadStored(); }

// Loads an empty list, which counts as saved with nothing removed. Clearing the tab therefore does
// not queue the old lines for deletion at the next save.
void DiagnosticsView::clearLines() {
    m_desk->linesRead();
    m_policy->load({});
}

bool DiagnosticsView::isSaved() const { return m_policy->desk().isSaved(); }

// The desk turns the one switch into a separate right for each control. The right to save is kept
// in m_saveOn, since the Save button also depends on the lines and is worked out again whenever
// they change.
void DiagnosticsView::setEntryEnabled(bool on) {
    const DiagnosticsEntry entry = m_desk->entry(on);
    m_add->setEnabled(entry.add);
    m_remove->setEnabled(entry.remove);
    m_saveOn = entry.save;
    showSaveButton();
    m_priceList->setEnabled(entry.priceList);
    m_search->setEnabled(entry.search);
    m_policy->setGridEditable(entry.discounts);
    m_print->setEnabled(entry.print);
}

void DiagnosticsView::showSaveButton() {
    // The Policy is assigned only once it is fully constructed; a call before that leaves the
    // button as it is.
    if (!m_policy) return;
    // An emptied list can be saved too: that is how the last line leaves the ledger.
    const bool somethingToSave =
        m_policy->lines().lineCount() > 0 || !m_policy->removedTokens().isEmpty() || !m_policy->removedRows().isEmpty();
    // Where lines are needed, a visit whose single stored line was removed has no lines but one
    // removal, so Save stays on; with neither lines nor removals it goes off. Removed rows are
    // asked for as well as tokens because older stored lines have no token.
    m_save->setEnabled(m_saveOn && (!m_settings.saveNeedsLines || somethingToSave));
}

const ChargeLines &DiagnosticsView::lines() const { return m_policy->lines(); }

// The grid counts its header as row 0, hence the one taken off. The pointer leads into the list
// itself and must not be kept across a change of the lines; it is null when no line is current.
const ChargeLine *DiagnosticsView::currentLine() const {
    const int number = m_policy->lines().numberAtRow(m_lines->Row() - 1);
    return number >= 1 ? &m_policy->lines().line(number) : nullptr;
}

QList<int> DiagnosticsView::chosenNumbers() const {
    QList<int> numbers = m_policy->desk().chosenLines();
    // Puts the chosen lines in list order, whatever order they were selected in: 3 and 1 come back
    // as 1 and 3.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QStringList DiagnosticsView::storedOfAccount(int account) const { return m_policy->storedOfAccount(account); }

void DiagnosticsView::countPrinted(const QStringList &tokens) { m_policy->countPrinted(tokens); }

void DiagnosticsView::FillSpecialPriceList() {
    frame::FillGrid(SpecialDiagStore().priceList(m_search->text()), m_priceList);
    m_priceList->setColWidths(0, {0, 600, 1770, 480, 5010, 825});
}

void DiagnosticsView::WBadd_Click() {
    frame::guard([this] {
        // The header counts as a row, so one row means an empty list.
        if (m_priceList->Rows() <= 1) {
            ui::message(QStringLiteral("There is no job to add."), QStringLiteral("No Job"), ui::Icon::Critical);
            return;
        }
        const int row = std::max(m_priceList->Row(), 1);  // the list's first item until another is chosen
        const db::Money price = db::Money::fromString(m_priceList->TextMatrix(row, priced::Amount));
        // The values follow the field order of DiagnosticItem. Rounding, where the desk charges
        // whole units, happens before the line is made, so net and total start from the rounded
        // price.
        m_policy->addItem({m_priceList->TextMatrix(row, priced::Account).toInt(), m_priceList->TextMatrix(row, priced::Title),
                           m_priceList->TextMatrix(row, priced::Item).toInt(), m_priceList->TextMatrix(row, priced::Name),
                           m_settings.wholeUnits ? price.roundedToUnits() : price});
    });
}

// Takes the line off the list; a stored one is remembered as removed and leaves the ledger with
// the next save.
void DiagnosticsView::WanButton4_Click() {
    frame::guard([this] {
        // Only the line the user chose: none chosen (the list loaded or saved since) is said so.
        m_policy->desk().deleteChosenLine(QStringLiteral("Do you want to delete the selected process entry?"), QStringLiteral("Delete"));
    });
}

void DiagnosticsView::WanButton6_Click() {
    frame::guard([this] {
        // When the stored lines have changed, the tab has already loaded them again by the time
        // this returns true, and the user has to ask for the print anew.
        if (m_policy->refusePrintOfChangedLines()) return;
        m_desk->print(*this, m_printGroup->isChecked());
    });
}

}  // namespace reception
