/*
 * Puts special diagnostics on a stay's account. Items come from a searchable price list and gather
 * in a list of lines; the list, removals included, reaches the ledger at Save. The tab holds the
 * widgets and passes its actions to the policy, which keeps the lines, builds the document to save
 * and calls back to refresh the total and the Save button. The voucher token is shared by the
 * saves that follow one load and is dropped when lines are loaded or the list is emptied. The
 * widgets must exist before the policy is made.
 */
#include "inpatient/screens/diagnosticstab.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/guard.h"
#include "inpatient/admissionaccount.h"
#include "inpatient/screens/admissionreceipts.h"
#include "inpatient/screens/admissionscreen.h"
#include "reception/screens/diagnosticspolicy.h"
#include "platform/ui/ui.h"

namespace inpatient {

using frame::hasRight;
using frame::Right;

namespace {

// The price list's columns after its counter: ACTNo, account_title, SNO, ExpName, Amount.
namespace priced {
// The counter is column 0, so the names run from 1: Item is 3 and Amount is 5. AddUpdate_Click()
// reads the chosen row by these numbers, so they must follow the column order of the price list
// query.
enum Column { Account = 1, Title, Item, Name, Amount };
}

reception::SpecialDiagStore priceStore() { return reception::SpecialDiagStore(frame::session().computerName); }

}  // namespace

// The stay's special diagnostics on the reception's diagnostics policy: a second line of an
// item declined on a loaded stay makes the first one a new line (its row replaced at the save), a
// discount typed on the grid (any session's line; a Sehat Card stay takes none), the work rows
// kept for the receipt's counts, Save left as the tab sets it.
class StayDiagnosticsPolicy final : public reception::DiagnosticsPolicy {
public:
    explicit StayDiagnosticsPolicy(DiagnosticsTab &tab) : reception::DiagnosticsPolicy(tab, parts(tab)), m_tab(tab) {
        picker().setAllowed([] { return false; });  // lines come from the price list only
        // The test runs anew each time a line is asked about, so a stay that turns out to be on a
        // card locks its discounts without rebuilding the policy.
        lines().setLocked([this](const reception::ChargeLine &) { return !discountsTyped(); });
        keepWorkRows(reception::diagnosticWorkTable(), reception::workOwner(frame::session().computerName, reception::ChargeDesk::Admission),
                     [this](int number) { return reception::diagnosticWorkRow(lines().line(number), prNo()); });
    }

    // Called before another set of lines is loaded, so that a save for one stay does not carry the
    // token drawn for the stay shown before it.
    void forgetVoucherToken() { m_voucherToken.clear(); }

    reception::ChargeDocument documentHeader() const override {
        return reception::chargeDocument(reception::ChargeDesk::Admission, reception::ChargeKind::Diagnostics, prNo(), m_voucherToken,
                                         m_tab.m_desk.consultant());
    }
    // A new line's row takes its place in the list as its second serial.
    reception::ChargeLine documentLine(const reception::ChargeLine &line, int number) const override {
        // Works on a copy, so the line in the list keeps its own numbers. At place 3, a stored
        // line with serial2 1 goes out with serial 3 and serial2 1, a new one with 3 and 3.
        reception::ChargeLine numbered = line;
        numbered.serial = number;
        if (!numbered.stored) numbered.serial2 = number;
        return numbered;
    }
    std::optional<frame::ShownRefusal> check(const reception::ChargeDocument &document) override {
        // Without a prNo there is no stay to charge, so the save stops before the shared checks
        // are reached.
        if (prNo().trimmed().isEmpty()) return frame::ShownRefusal{};
        return reception::DiagnosticsPolicy::check(document);
    }
    bool visitLoaded() const override { return m_tab.m_desk.visit().loaded; }
    void secondLineDeclined(int number, const reception::ChargeLine &fresh) override {
        // On a stay that is not loaded nothing is replaced, and the first line stands as it was.
        if (visitLoaded()) lines().replace(number, fresh);
    }
    void chargesSaved(const reception::SavedCharges &saved) override {
        // Kept for the next documentHeader(), so further saves of the same lines go under the same
        // token.
        m_voucherToken = saved.voucherToken;
        ui::message(QStringLiteral("Saved successfully"), QStringLiteral("Saved"), ui::Icon::Information);
        m_tab.m_desk.ledgerChanged();
    }
    // The desk leaves the Save button to the tab (SaveButton::SetByTab), so a change of the lines
    // has to update the button here along with the total.
    void linesChanged() override {
        m_tab.total->setText(total().toString(0));
        m_tab.showSaveButton();
    }

private:
    // Read from the screen at each use, so the policy holds no copy that could belong to an
    // earlier visit.
    QString prNo() const { return m_tab.m_desk.visit().prNo; }
    bool discountsTyped() const { return hasRight(Right::ReceptionDiscount) && !m_tab.m_desk.isSehatCard(); }

    static reception::ChargeDeskParts parts(DiagnosticsTab &tab) {
        using reception::ChargeLine;
        return {.desk = reception::ChargeDesk::Admission,
                .kind = reception::ChargeKind::Diagnostics,
                .columns = {frame::fieldColumn("ACTNo", 690, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::account),
                            frame::fieldColumn("AccTitle", 1680, frame::AlignCentreLeft, frame::CellKind::Text, &ChargeLine::code),
                            frame::fieldColumn("ID", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::refNo),
                            frame::fieldColumn("Details", 3315, frame::AlignCentreLeft, frame::CellKind::Text, &ChargeLine::details),
                            reception::priceColumn("Price", 800),
                            reception::editableDiscountColumn("Disc", 800, QStringLiteral("Extra Large Discount."),
                                                              QStringLiteral("Extra Large Discount"), Qt::AlignCenter),
                            reception::netColumn("Net", 1100),
                            frame::fieldColumn("SnID", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::session),
                            frame::fieldColumn("TmpRNDT", 0, frame::AlignCentreLeft, frame::CellKind::Text, &ChargeLine::token),
                            frame::fieldColumn("Prints", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::prints)},
                .picker = {.code = tab.entryCode},
                .controls = {.code = tab.entryCode, .grid = tab.lines},
                .settings = reception::chargeTabSettings(reception::SaveButton::SetByTab)};
    }

    DiagnosticsTab &m_tab;
    QString m_voucherToken;  // the rows' token (RNDT); drawn by the first save after a load
};

DiagnosticsTab::DiagnosticsTab(AdmissionScreen &desk, QWidget *parent) : QWidget(parent), m_desk(desk) {
    setObjectName(QStringLiteral("DiagnosticsTab"));
    build();
    m_policy = std::make_unique<StayDiagnosticsPolicy>(*this);
}

// Needs the complete policy type for the unique_ptr, which the header only declares.
DiagnosticsTab::~DiagnosticsTab() = default;

void DiagnosticsTab::build() {
    frame::Form f(this);
    search = f.lineEdit("txtSearch", "Search:");
    priceList = f.listGrid(QStringLiteral("MsPriceList"), QStringLiteral("Special diagnostics price list"));
    addButton = f.button("cmdAddUpdate", QStringLiteral("Add/Update"));
    addButton->setToolTip(QStringLiteral("Put the selected task to list"));
    deleteButton = f.button("cmdDeleteDiag", QStringLiteral("Delete"));
    deleteButton->setToolTip(QStringLiteral("Delete the selected Task in list above"));
    saveButton = f.button("cmdSaveDiag", QStringLiteral("Save"));
    saveButton->setToolTip(QStringLiteral("Save the above tasks"));
    lines = f.gridView("MsDiagnostics", frame::Caption::unlabelled(QStringLiteral("Special diagnostics of the stay")));
    total = f.lineEdit("txtDiagTotal", "TOTAL:");
    total->setReadOnly(true);
    total->setAlignment(Qt::AlignRight);
    // The policy's parts ask for a code box, but lines here come from the price list. This one
    // stays hidden and outside the layouts, and the policy shuts the picker tied to it.
    entryCode = new QLineEdit(this);
    entryCode->hide();

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(frame::Form::captionLabel(search));
    searchRow->addWidget(search, 1);
    searchRow->addWidget(addButton);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(saveButton);
    bottom->addWidget(deleteButton);
    // m_policy is still null at this point, so the box's constructor must not call linesPrinted()
    // or currentLine(), which use it unchecked.
    bottom->addWidget(new DiagnosticsReceiptBox(m_desk, *this, this));
    bottom->addStretch();
    bottom->addWidget(frame::Form::captionLabel(total));
    bottom->addWidget(total);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(priceList, 2);
    layout->addWidget(lines, 2);
    layout->addLayout(bottom);

    connect(search, &QLineEdit::textChanged, this, [this] { frame::guard([this] { FillDiagnosticsPriceList(); }); });
    connect(addButton, &QPushButton::clicked, this, &DiagnosticsTab::AddUpdate_Click);
    // The price list itself stays enabled when the tab is closed for charges, so the double click
    // has to ask the Add button whether adding is allowed.
    connect(priceList, &QTableWidget::cellDoubleClicked, this, [this] {
        if (addButton->isEnabled()) AddUpdate_Click();
    });
    connect(deleteButton, &QPushButton::clicked, this, &DiagnosticsTab::Delete_Click);
    connect(saveButton, &QPushButton::clicked, this, &DiagnosticsTab::Save_Click);
}

void DiagnosticsTab::setChargeControls(bool enabled) {
    m_enabled = enabled;
    // Save is left out of this loop because it also depends on the lines; showSaveButton()
    // combines the two conditions.
    for (QWidget *w : std::initializer_list<QWidget *>{addButton, deleteButton}) w->setEnabled(enabled);
    showSaveButton();
}

// m_policy is null until the last statement of the constructor, and linesChanged() could call this
// while the policy is still being made, hence the test.
void DiagnosticsTab::showSaveButton() {
    // An emptied list can be saved too: that is how the last line leaves the ledger.
    if (m_policy) saveButton->setEnabled(m_enabled && (m_policy->lines().lineCount() > 0 || !m_policy->removedTokens().isEmpty() || !m_policy->removedRows().isEmpty()));
}

void DiagnosticsTab::FillDiagnosticsPriceList() {
    frame::FillGrid(priceStore().priceList(search->text()), priceList);
    priceList->setColWidth(0, 0);
    // The five widths follow the order of priced::Column from column 1, so 5010 is the width of
    // Name.
    priceList->setColWidths(1, {600, 1770, 480, 5010, 825});
}

void DiagnosticsTab::linesLoaded() {
    m_policy->forgetVoucherToken();
    // The stored lines are read only after the old token is gone; the next save draws a new one.
    m_policy->loadStored();
}

void DiagnosticsTab::linesEmptied() {
    m_policy->forgetVoucherToken();
    m_policy->load({});
}

void DiagnosticsTab::linesPrinted(const reception::DiagnosticChoice &choice) {
    // A choice without tokens means the whole account, so the stored lines of that account are
    // counted; otherwise only the lines named by their tokens are.
    m_policy->countPrinted(choice.tokens.isEmpty() ? m_policy->storedOfAccount(choice.account) : choice.tokens);
}

// Returns null when the current row holds no line, as on the heading. The pointer leads into the
// policy's own list, so it must be used before the lines change.
const reception::ChargeLine *DiagnosticsTab::currentLine() const {
    const int number = m_policy->lines().numberAtRow(lines->Row() - 1);
    return number >= 1 ? &m_policy->lines().line(number) : nullptr;
}

void DiagnosticsTab::AddUpdate_Click() {
    frame::guard([this] {
        if (priceList->Rows() <= 1) {
            ui::message(QStringLiteral("There is no job to add."), QStringLiteral("No Job"), ui::Icon::Critical);
            return;
        }
        // A current row of 0 or -1 becomes 1. That row exists, since a list of the heading alone
        // was turned away above.
        const int row = std::max(priceList->Row(), 1);  // the list's first item until another is chosen
        reception::DiagnosticItem item;
        item.account = priceList->TextMatrix(row, priced::Account).toInt();
        item.title = priceList->TextMatrix(row, priced::Title);
        item.item = priceList->TextMatrix(row, priced::Item).toInt();
        item.name = priceList->TextMatrix(row, priced::Name);
        item.price = db::Money::fromString(priceList->TextMatrix(row, priced::Amount)).roundedToUnits();  // charged in whole units
        m_policy->addItem(item);
    });
}

void DiagnosticsTab::Delete_Click() {
    frame::guard([this] {
        // Takes the line out of the list only. The ledger follows at Save, which stays open for
        // removed stored lines even when the list is empty.
        m_policy->desk().deleteLine(m_policy->lines().numberAtRow(lines->Row() - 1), QStringLiteral("Do you want to delete the selected process entry?"),
                                    QStringLiteral("Delete"));
    });
}

void DiagnosticsTab::Save_Click() { m_policy->desk().Save(); }

}  // namespace inpatient
