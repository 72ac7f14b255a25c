/*
 * Runs a charge tab where special diagnostics are picked, discounted, saved, deleted and printed
 * for the visit on screen. The tab owns the widgets and the store, while a policy object joins
 * them to the shared charge desk by handing over the columns, price queries and controls. Adding
 * takes the current price list row to the policy, which holds the typed lines that deleting and
 * printing look up by line number. The widgets must exist before the policy is built, and the
 * policy before a slot or a reload uses it.
 */
#include "reception/screens/specialdiagtab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/guard.h"
#include "platform/ui/ui.h"
#include "reception/screens/diagnosticspolicy.h"
#include "reception/screens/receiptprinting.h"

namespace reception {

using frame::hasRight;
using frame::Right;

namespace {

// Width 0 keeps the column out of sight while its value still belongs to the grid's row.
ChargeColumn hiddenText(const QString &caption, std::function<QVariant(const ChargeLine &)> value) {
    return {.caption = caption, .width = 0, .value = std::move(value)};
}

}  // namespace

// The visit's special diagnostics at the reception: the question's wording follows how the visit
// came on screen; a save says so and refreshes the accounts.
class ReceptionDiagnosticsPolicy final : public DiagnosticsPolicy {
public:
    // parts() runs for the base class before m_tab is set, so it is static and takes the tab as
    // its argument.
    explicit ReceptionDiagnosticsPolicy(SpecialDiagTab &tab) : DiagnosticsPolicy(tab, parts(tab)), m_tab(tab) {}

    // The visit is asked of the host at each call, so the head follows whatever visit is on screen
    // at that moment, with that visit's own diagnostics token.
    ChargeDocument documentHeader() const override {
        const VisitOnScreen visit = m_tab.m_host.visit();
        return chargeDocument(ChargeDesk::Reception, ChargeKind::Diagnostics, visit.prNo, visit.diagnosticsToken, visit.consultant);
    }
    // With no visit row on screen (sno 0) the answer is a refusal that carries no text from here,
    // and the shared checks are not reached. It must stay distinct from nullopt, which stands for
    // no refusal.
    std::optional<frame::ShownRefusal> check(const ChargeDocument &document) override {
        if (m_tab.m_host.visit().sno == 0) return frame::ShownRefusal{};
        return DiagnosticsPolicy::check(document);
    }
    bool visitLoaded() const override { return m_tab.m_host.visit().loaded; }
    // The host may leave chargesSaved and accountsChanged unset, hence the tests; visit() is
    // called without one and must be supplied. The host learns of the saved charges before the
    // message, and the accounts are refreshed after it.
    void chargesSaved(const SavedCharges &saved) override {
        if (m_tab.m_host.chargesSaved) m_tab.m_host.chargesSaved(ChargeKind::Diagnostics, saved);
        ui::message(QStringLiteral("Saved successfully"), QStringLiteral("Saved"), ui::Icon::Information);
        if (m_tab.m_host.accountsChanged) m_tab.m_host.accountsChanged();
    }
    // The total box is read-only and gets its text here, with no decimals, so it has to be
    // rewritten whenever the lines change.
    void linesChanged() override { m_tab.total->setText(total().toString(0)); }

private:
    // Builds the desk's description of this tab. It copies the widget pointers as they are now, so
    // build() must have run; the lambdas hold a reference to the tab instead and read its visit
    // and store when called, so a later visit's PR number shows without rebuilding the columns.
    // The code box and the wider search run the same price query. SvSNO is the ledger row of a
    // stored line and -1 for one not saved yet.
    static ChargeDeskParts parts(SpecialDiagTab &tab) {
        const auto prNo = [&tab](const ChargeLine &) { return QVariant(tab.m_host.visit().prNo); };
        return {.desk = ChargeDesk::Reception,
                .kind = ChargeKind::Diagnostics,
                .columns = {hiddenText("PRNO", prNo),
                            frame::fieldColumn("ACTNo", 690, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::account),
                            frame::fieldColumn("AccTitle", 1680, frame::AlignCentreLeft, frame::CellKind::Text, &ChargeLine::code),
                            frame::fieldColumn("ID", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::refNo),
                            frame::fieldColumn("Details", 3315, frame::AlignCentreLeft, frame::CellKind::Text, &ChargeLine::details),
                            priceColumn("Price", 800),
                            editableDiscountColumn("Disc", 800, QStringLiteral("Extra Large Discount."), QStringLiteral("Extra Large Discount"),
                                                   frame::AlignCentreCentre),
                            netColumn("Net", 1100),
                            hiddenText("CompN", [](const ChargeLine &) { return QVariant(frame::session().computerName); }),
                            frame::fieldColumn("SnID", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::session),
                            frame::fieldColumn("SNO", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::serial),
                            {.caption = "SvSNO", .width = 0, .kind = frame::CellKind::Count,
                             .value = [](const ChargeLine &l) { return QVariant(l.stored ? l.ledgerRow : qint64(-1)); }},
                            frame::fieldColumn("TmpRNDT", 0, frame::AlignCentreLeft, frame::CellKind::Text, &ChargeLine::token),
                            frame::fieldColumn("Prints", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::prints)},
                .queries = {.items = [&tab](const QString &typed) { return tab.m_store.priceList(typed); },
                            .search = [&tab](const QString &typed) { return tab.m_store.priceList(typed); }},
                .picker = {.code = tab.search},
                .controls = {.code = tab.search, .grid = tab.lines, .save = tab.saveButton},
                .settings = chargeTabSettings(SaveButton::SetByTab),
                .closedSession = {}};
    }

    // Refers back to the tab that owns this policy, so the policy must not outlive it.
    SpecialDiagTab &m_tab;
};

// Order matters here: build() creates the widgets, the policy then takes their pointers, and the
// selection mode is set last on the finished grid.
SpecialDiagTab::SpecialDiagTab(ChargeTabHost host, QWidget *parent)
    : QWidget(parent), m_host(std::move(host)), m_store(frame::session().computerName) {
    setObjectName(QStringLiteral("SpecialDiagnostics"));
    build();
    m_policy = std::make_unique<ReceptionDiagnosticsPolicy>(*this);
    // Several lines may be chosen for the receipt.
    lines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Each change of the search text queries the price list again, so the list narrows while the
    // user types.
    connect(search, &QLineEdit::textChanged, this, [this] { frame::guard([this] { FillSpecialPriceList(); }); });
}

// Defined here, where the policy is a complete type: the header only declares it, and unique_ptr
// needs the full class to delete it.
SpecialDiagTab::~SpecialDiagTab() = default;

// Creates the controls, lays them out and connects the add, delete and print actions. The save
// button gets no connection here; it is handed to the desk among the policy's controls.
void SpecialDiagTab::build() {
    frame::Form f(this);
    search = f.lineEdit("Text14", "Search:");
    priceList = f.listGrid("MsExLab", QStringLiteral("Special diagnostic price list"));
    addButton = f.button("WBadd", "Add/Update");
    addButton->setToolTip(QStringLiteral("Put the selected task to list"));
    lines = f.gridView("DgGen", frame::Caption::unlabelled(QStringLiteral("Special diagnostics of the visit")));
    total = f.lineEdit("Text25", "TOTAL:");
    total->setReadOnly(true);
    saveButton = f.button("WanButton11", "Save");
    saveButton->setToolTip(QStringLiteral("Save the above tasks"));
    deleteButton = f.button("WanButton4", "Delete");
    deleteButton->setToolTip(QStringLiteral("Delete the selected Task in list above"));
    printButton = f.button("WanButton6", "Print");
    printButton->setToolTip(QStringLiteral("Print the Tests Slip"));
    printGroup = f.option("Option3", "Print Group");
    printSelected = f.option("Option4", "Print selected");
    // One of the two print choices is set from the start; WanButton6_Click treats anything but a
    // checked group option as printing the selection.
    printSelected->setChecked(true);

    auto *layout = new QVBoxLayout(this);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(frame::Form::captionLabel(search));
    searchRow->addWidget(search, 1);
    searchRow->addWidget(addButton);
    layout->addLayout(searchRow);
    layout->addWidget(priceList, 1);
    layout->addWidget(lines, 1);
    auto *bottom = new QHBoxLayout;
    // The casts give the braced list one element type, without which the loop could not deduce it
    // from radio buttons and a push button.
    for (QWidget *w : {static_cast<QWidget *>(printGroup), static_cast<QWidget *>(printSelected), static_cast<QWidget *>(printButton)})
        bottom->addWidget(w);
    bottom->addStretch();
    bottom->addWidget(deleteButton);
    bottom->addWidget(saveButton);
    bottom->addWidget(frame::Form::captionLabel(total));
    bottom->addWidget(total);
    layout->addLayout(bottom);

    // The clicked cell is ignored: WBadd_Click reads the grid's current row, the same path the add
    // button takes.
    connect(priceList, &QTableWidget::cellDoubleClicked, this, [this] { WBadd_Click(); });
    connect(addButton, &QPushButton::clicked, this, &SpecialDiagTab::WBadd_Click);
    connect(deleteButton, &QPushButton::clicked, this, &SpecialDiagTab::WanButton4_Click);
    connect(printButton, &QPushButton::clicked, this, &SpecialDiagTab::WanButton6_Click);
}

bool SpecialDiagTab::isSaved() const { return m_policy->desk().isSaved(); }

// Loads an empty set of lines, then refills the price list. The search text is not cleared, so the
// list comes back still narrowed by it.
void SpecialDiagTab::reset() {
    m_policy->load({}, ChargePolicy::WorkRowsCopied::Yes);
    FillSpecialPriceList();
}

void SpecialDiagTab::linesLoaded() { m_policy->loadStored(); }

// Entry needs a visit that is on and not read-only, and each control then needs its own right
// besides. With on and readOnly both true, adding, saving, deleting, searching and discounts are
// all off, yet printing stays available to a user with the report right, since a receipt changes
// no charge.
void SpecialDiagTab::setEntryEnabled(bool on, bool readOnly) {
    const bool entry = on && !readOnly;
    addButton->setEnabled(entry && hasRight(Right::ReceptionSave));
    saveButton->setEnabled(entry && hasRight(Right::ReceptionSave));
    deleteButton->setEnabled(entry && hasRight(Right::ReceptionDelete));
    priceList->setEnabled(entry && hasRight(Right::ReceptionReport));
    search->setEnabled(entry);
    m_policy->setGridEditable(entry && hasRight(Right::ReceptionDiscount));
    printButton->setEnabled(hasRight(Right::ReceptionReport));
}

// The query's five columns land in grid columns 1 to 5, after a leading column hidden by width 0.
// WBadd_Click reads them by these positions, so a change to the query's column order must be
// carried through there and to these widths.
void SpecialDiagTab::FillSpecialPriceList() {
    frame::FillGrid(m_store.priceList(search->text()), priceList);
    priceList->setColWidths(0, {0, 600, 1770, 480, 5010, 825});
}

void SpecialDiagTab::WBadd_Click() {
    frame::guard([this] {
        // Row 0 is the heading, so a count of 1 means that the list holds no items.
        if (priceList->Rows() <= 1) {
            ui::message(QStringLiteral("There is no job to add."), QStringLiteral("No Job"), ui::Icon::Critical);
            return;
        }
        // Falls back to the first item when no item row is current: a Row() of 0 or below becomes
        // 1, while 4 stays 4.
        const int row = qMax(1, priceList->Row());
        m_policy->addItem({priceList->TextMatrix(row, 1).toInt(), priceList->TextMatrix(row, 2), priceList->TextMatrix(row, 3).toInt(),
                           priceList->TextMatrix(row, 4), db::Money::fromString(priceList->TextMatrix(row, 5))});
    });
}

void SpecialDiagTab::WanButton4_Click() {
    frame::guard([this] {
        // The grid counts its heading as row 0 but numberAtRow() counts from the first line, so
        // grid row 3 is looked up as 2. Below 1 there is no line to delete.
        if (lines->Row() < 1) return;
        m_policy->desk().deleteLine(m_policy->lines().numberAtRow(lines->Row() - 1),
                                    QStringLiteral("Do you want to delete the selected process entry?"), QStringLiteral("Delete"));
    });
}

void SpecialDiagTab::WanButton11_Click() { m_policy->desk().Save(); }

// Gathers two things: the choice that the receipt is made from, and the tokens of the stored lines
// whose print counts go up afterwards. Group printing takes the account of the current line;
// otherwise the selected lines are taken one by one.
void SpecialDiagTab::WanButton6_Click() {
    frame::guard([this] {
        const VisitOnScreen visit = m_host.visit();
        const ChargeLines &typed = m_policy->lines();
        DiagnosticChoice choice;
        QStringList printed;
        // 0 stands for no current line, which the tests below rely on.
        const int current = lines->Row() > 0 ? typed.numberAtRow(lines->Row() - 1) : 0;
        if (printGroup->isChecked()) {
            if (current > 0) choice.account = typed.line(current).account;
            printed = m_policy->storedOfAccount(choice.account);
        } else {
            QList<int> numbers;
            for (const QModelIndex &index : lines->selectionModel()->selectedRows()) numbers << typed.numberAtRow(index.row());
            // Without a full row selected, the current line is printed alone.
            if (numbers.isEmpty() && current > 0) numbers << current;
            // The selection model promises no line order, so the numbers are sorted to follow the
            // list.
            std::sort(numbers.begin(), numbers.end());
            for (int number : numbers)
                if (number > 0) choice.tokens << typed.line(number).token;
            for (int number : numbers)
                if (number > 0 && typed.line(number).stored) printed << typed.line(number).token;
        }
        ChargeReceipts receipts(m_store.computer());
        // An empty choice is stopped here, so the receipt is never asked for without an account or
        // a token; both this and a receipt with nothing to show end in the same message.
        const auto request = choice.account == 0 && choice.tokens.isEmpty()
                                 ? std::nullopt
                                 : receipts.specialDiagnostics(choice, visit.head, frame::session().settings.printHeadingReports);
        if (!request) {
            ui::message(QStringLiteral("No test record to print."), QStringLiteral("No Record"), ui::Icon::Critical);
            return;
        }
        printChargeReceipt(*request, receipts.options(ChargeReceiptKind::SpecialDiagnostics));
        // Counting follows printing, so an exception while printing leaves the counts as they
        // were. The ledger side is counted by the choice, the lines on screen by their tokens.
        receipts.countSpecialDiagnostics(visit.prNo, choice);
        m_policy->countPrinted(printed);
    });
}

}  // namespace reception
