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
#include "inpatient/admissiondiagnostics.h"
#include "inpatient/screens/admissionreceipts.h"
#include "inpatient/screens/admissionscreen.h"
#include "platform/ui/ui.h"
#include "inpatient/screens/listedchargepolicy.h"

namespace inpatient {

using frame::hasRight;
using frame::Right;

namespace {

// The price list's columns after its counter: ACTNo, account_title, SNO, ExpName, Amount.
namespace priced {
enum Column { Account = 1, Title, Item, Name, Amount };
}

reception::SpecialDiagStore priceStore() { return reception::SpecialDiagStore(frame::session().computerName, db::mainConnection(), AdmissionDesk); }

}  // namespace

// The stay's special diagnostics: lines added from the price list (the same item twice asked
// about as the admission's two cases ask), a discount typed on the grid (any session's line; a
// Sehat Card stay takes none), and a line of a closed session not removed.
class DiagnosticsPolicy final : public ListedChargePolicy {
public:
    explicit DiagnosticsPolicy(DiagnosticsTab &tab)
        : ListedChargePolicy(tab, parts(tab)), m_tab(tab), m_store(frame::session().computerName) {
        lines().setLocked([this](const reception::ChargeLine &) { return !discountsTyped(); });
    }

    const QString &voucherToken() const { return m_voucherToken; }
    void forgetVoucherToken() { m_voucherToken.clear(); }

    void loadWorkRows() { load(m_store.lines(prNo())); }

    void addItem(const reception::DiagnosticItem &item) {
        const std::vector<reception::ChargeLine> &typed = lines().lines();
        const auto same = std::find_if(typed.begin(), typed.end(), [&](const reception::ChargeLine &line) {
            return line.account == item.account && line.refNo == item.item;
        });
        const bool twice = same != typed.end();
        if (m_tab.m_desk.visit().loaded) {
            if (twice && ui::questionDefaultNo(QStringLiteral("The Diognostic process already exist. Do you want to add another one?"),
                                               QStringLiteral("Duplicate"), ui::Icon::Question) != ui::Answer::Yes) {
                // The first such line becomes a new line of the item: its ledger row is replaced
                // at the save.
                lines().replace(int(same - typed.begin()) + 1, diagnosticLine(item));
                return;
            }
        } else if (twice && ui::questionDefaultNo(QStringLiteral("The Diaognastic process already exists. Do you want to add another one?"),
                                                  QStringLiteral("Duplicate"), ui::Icon::Question) != ui::Answer::Yes) {
            return;
        }
        lines().add(diagnosticLine(item));
    }
    void removeLine(int number) {
        if (number < 1 || !mayRemove(number)) return;
        if (ui::questionDefaultNo(QStringLiteral("Do you want to delete the selected process entry?"), QStringLiteral("Delete"),
                                  ui::Icon::Question) != ui::Answer::Yes)
            return;
        desk().deleteLine(number, {});
    }
    void refreshPrints() {
        const QHash<QString, int> printed = m_store.prints(prNo());
        std::vector<reception::ChargeLine> now = lines().lines();
        for (reception::ChargeLine &line : now)
            if (line.stored && printed.contains(line.token)) line.prints = printed.value(line.token);
        const bool saved = desk().isSaved();  // a count is no change of the lines
        lines().setLines(std::move(now));
        desk().setSaved(saved);
    }

    reception::ChargeDocument documentHeader() const override {
        return reception::chargeDocument(reception::ChargeDesk::Admission, reception::ChargeKind::Diagnostics, prNo(), m_voucherToken,
                                         m_tab.m_desk.consultant());
    }
    // A new line's row takes its place in the list as its second serial.
    reception::ChargeLine documentLine(const reception::ChargeLine &line, int number) const override {
        reception::ChargeLine numbered = line;
        numbered.serial = number;
        if (!numbered.stored) numbered.serial2 = number;
        return numbered;
    }
    std::optional<frame::ShownRefusal> check(const reception::ChargeDocument &document) override {
        if (prNo().trimmed().isEmpty()) return frame::ShownRefusal{};
        return ListedChargePolicy::check(document);
    }
    void afterSave(const reception::SavedCharges &saved) override {
        m_voucherToken = saved.voucherToken;
        loadWorkRows();  // as the save read them back from the ledger
        ui::message(QStringLiteral("Saved successfully"), QStringLiteral("Saved"), ui::Icon::Information);
        m_tab.m_desk.ledgerChanged();
    }
    void linesChanged() override {
        m_tab.total->setText(total().toString(0));
        m_store.keepWorkRows(prNo(), lines().lines());
        m_tab.showSaveButton();
    }

private:
    QString prNo() const { return m_tab.m_desk.visit().prNo; }
    bool discountsTyped() const { return hasRight(Right::ReceptionDiscount) && !m_tab.m_desk.isSehatCard(); }

    static reception::ChargeDeskParts parts(DiagnosticsTab &tab) {
        using reception::ChargeLine;
        const auto store = [](const QString &typed) { return priceStore().priceList(typed); };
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
                .queries = {.items = store, .search = store},
                .picker = {.code = tab.entryCode},
                .controls = {.code = tab.entryCode, .grid = tab.lines},
                .settings = listedSettings()};
    }

    DiagnosticsTab &m_tab;
    AdmissionDiagnostics m_store;
    QString m_voucherToken;  // the rows' token (RNDT); drawn by the first save after a load
};

DiagnosticsTab::DiagnosticsTab(AdmissionScreen &desk, QWidget *parent) : QWidget(parent), m_desk(desk) {
    setObjectName(QStringLiteral("DiagnosticsTab"));
    build();
    m_policy = std::make_unique<DiagnosticsPolicy>(*this);
}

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
    entryCode = new QLineEdit(this);
    entryCode->hide();

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(frame::Form::captionLabel(search));
    searchRow->addWidget(search, 1);
    searchRow->addWidget(addButton);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(saveButton);
    bottom->addWidget(deleteButton);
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
    connect(priceList, &QTableWidget::cellDoubleClicked, this, [this] {
        if (addButton->isEnabled()) AddUpdate_Click();
    });
    connect(deleteButton, &QPushButton::clicked, this, &DiagnosticsTab::Delete_Click);
    connect(saveButton, &QPushButton::clicked, this, &DiagnosticsTab::Save_Click);
}

void DiagnosticsTab::setChargeControls(bool enabled) {
    m_enabled = enabled;
    for (QWidget *w : std::initializer_list<QWidget *>{addButton, deleteButton}) w->setEnabled(enabled);
    showSaveButton();
}

void DiagnosticsTab::showSaveButton() {
    // An emptied list can be saved too: that is how the last line leaves the ledger.
    if (m_policy) saveButton->setEnabled(m_enabled && (m_policy->lines().lineCount() > 0 || !m_policy->removedTokens().isEmpty()));
}

void DiagnosticsTab::FillDiagnosticsPriceList() {
    frame::FillGrid(priceStore().priceList(search->text()), priceList);
    priceList->setColWidth(0, 0);
    priceList->setColWidths(1, {600, 1770, 480, 5010, 825});
}

void DiagnosticsTab::RefreshDiagnosticsGrid() {
    frame::guard([this] { m_policy->loadWorkRows(); });
}

void DiagnosticsTab::linesLoaded() { m_policy->forgetVoucherToken(); }

void DiagnosticsTab::refreshPrints() {
    frame::guard([this] { m_policy->refreshPrints(); });
}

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
        const int row = std::max(priceList->Row(), 1);  // the list's first item until another is chosen
        reception::DiagnosticItem item;
        item.account = priceList->TextMatrix(row, priced::Account).toInt();
        item.title = priceList->TextMatrix(row, priced::Title);
        item.item = priceList->TextMatrix(row, priced::Item).toInt();
        item.name = priceList->TextMatrix(row, priced::Name);
        item.price = db::Money::fromString(priceList->TextMatrix(row, priced::Amount));
        m_policy->addItem(item);
    });
}

void DiagnosticsTab::Delete_Click() {
    frame::guard([this] { m_policy->removeLine(m_policy->lines().numberAtRow(lines->Row() - 1)); });
}

void DiagnosticsTab::Save_Click() { m_policy->desk().Save(); }

}  // namespace inpatient
