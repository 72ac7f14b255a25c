/*
 * Lets the reception put together, save and reload the laboratory orders of a visit. The tab owns
 * the widgets and the policy, and the policy with its desk does the work on the lines. Clicks and
 * outside calls go from the tab to the policy; saved orders and changed lines come back through
 * the policy's overrides, which refresh the tab and tell the host. The widgets must exist before
 * the policy is created, because its constructor collects their pointers. Both classes use
 * m_visitLoaded, which decides whether the visit's orders are listed.
 */
#include "reception/screens/labtab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "frame/core/rights.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/guard.h"
#include "reception/screens/laboratorypolicy.h"

namespace reception {

using frame::hasRight;
using frame::Right;

// The visit's laboratory order at the reception: the title chosen in the account box, the
// order's name as the registration shows it.
class ReceptionLabPolicy final : public LaboratoryPolicy {
public:
    // The base class is constructed before m_tab is bound, so parts() and entry() are static and
    // get the tab as an argument.
    explicit ReceptionLabPolicy(LabTab &tab)
        : LaboratoryPolicy(tab, parts(tab),
                           entry(tab)),
          m_tab(tab) {}

    // Asks the host for the visit at each call, so the document follows the visit now on screen
    // and no copy can go stale.
    ChargeDocument visitDocument() const override {
        const VisitOnScreen visit = m_tab.m_host.visit();
        ChargeDocument d = chargeDocument(ChargeDesk::Reception, ChargeKind::Laboratory, visit.prNo, visit.laboratoryToken, visit.consultant);
        d.order = LabOrderHeader{.patientName = visit.head.name};
        return d;
    }
    // Reads the code back from the shown text, so it depends on the layout written by
    // fillAccount(): the number, five spaces, then the title.
    int account() const override { return int(frame::ComboCode(m_tab.account->currentText())); }
    void orderSaved(const SavedCharges &saved) override {
        // Must be set before the list is refilled: after reset() the flag is false, and
        // FillLabOrderList() would leave out the order just saved.
        m_tab.m_visitLoaded = true;
        m_tab.FillLabOrderList();
        // The host may leave either callback unset, so each is tested before it is called.
        if (m_tab.m_host.chargesSaved) m_tab.m_host.chargesSaved(ChargeKind::Laboratory, saved);
        if (m_tab.m_host.accountsChanged) m_tab.m_host.accountsChanged();
    }
    void linesChanged() override { m_tab.total->setText(total().toString()); }

    // The entry row as the tab built it.
    static TestEntry entry(const LabTab &tab) {
        // The values are positional, so their order must match the members of TestEntry. build()
        // calls this too, once all of these widgets are made.
        return {tab.code, tab.searchButton, tab.testName, tab.price, tab.discount, tab.net, tab.addButton, tab.clearEntryButton, tab.orderNumberBox};
    }

private:
    // Adds to the laboratory columns a Btch column of width 0 that tells stored lines from new
    // ones: 1 for a line with stored set, 2 for one without.
    static ChargeDeskParts parts(LabTab &tab) {
        return {.desk = ChargeDesk::Reception,
                .kind = ChargeKind::Laboratory,
                .columns = laboratoryColumns(QStringLiteral("Extra L Disc"))
                           << ChargeColumn{.caption = "Btch", .width = 0, .kind = frame::CellKind::Count,
                                           .value = [](const ChargeLine &l) { return QVariant(qint64(l.stored ? 1 : 2)); }},
                .picker = frame::PickerControls().code(tab.code).name(tab.testName).result(tab.pickList),
                .controls = frame::DeskControls().code(tab.code).name(tab.testName).grid(tab.lines).add(tab.addButton).save(tab.saveButton)
                                .afterLine(tab.clearEntryButton),  // Enter there empties the row and goes back to the code
                .settings = chargeTabSettings(SaveButton::SetByTab)};
    }

    // The tab owns this policy through m_policy, so the reference holds for as long as the policy
    // lives.
    LabTab &m_tab;
};

LabTab::LabTab(ChargeTabHost host, QWidget *parent) : QWidget(parent), m_host(std::move(host)) {
    setObjectName(QStringLiteral("LabTab"));
    build();
    m_policy = std::make_unique<ReceptionLabPolicy>(*this);
    // Several tests may be chosen for the receipt.
    lines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    frame::applyFieldConventions(this, {{.field = testName, .filter = frame::KeyFilter::DigitsOnly},
                                        {.field = discount, .filter = frame::KeyFilter::DigitsOnly}});
}

// Defaulted here because the header only declares ReceptionLabPolicy, and the unique_ptr needs the
// complete type to delete it.
LabTab::~LabTab() = default;

void LabTab::build() {
    frame::Form f(this);
    code = f.lineEdit("Text16", "Code:");
    searchButton = f.button("Command8", "...");
    searchButton->setAccessibleName(QStringLiteral("Search"));
    testName = f.lineEdit("Text17", "Test Name:");
    price = f.lineEdit("Text18", "Price:");
    discount = f.lineEdit("Text23", "Disc:");
    net = f.lineEdit("Text24", "Net:");
    account = f.comboBox("Combo6", "Account Head:");
    account->setEditable(false);
    addButton = f.button("WanButton9", QString());
    addButton->setAccessibleName(QStringLiteral("Add"));
    addButton->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    clearEntryButton = f.button("WanButton10", QString());
    clearEntryButton->setAccessibleName(QStringLiteral("Clear"));
    clearEntryButton->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    clearEntryButton->setToolTip(QStringLiteral("Clear the above list"));
    // Enter on these buttons does what a click does.
    for (QPushButton *b : {addButton, clearEntryButton}) b->setAutoDefault(true);
    newOrderButton = f.button("WanButton8", QStringLiteral("New"));
    newOrderButton->setToolTip(QStringLiteral("Clear the above list"));
    orderNumberBox = f.lineEdit("Text22", "Lab #");
    pickList = f.gridView("MSTList", frame::Caption::unlabelled(QStringLiteral("Tests found")));
    orders = f.listBox("List1", frame::Caption::unlabelled(QStringLiteral("Orders of the visit")));
    orders->setToolTip(QStringLiteral("Double Click to Edit the Invoice"));
    lines = f.gridView("MsTest", frame::Caption::unlabelled(QStringLiteral("Tests of the order")));
    total = f.lineEdit("Text13", "TOTAL:");
    total->setReadOnly(true);
    saveButton = f.button("WanButton3", "Save");
    saveButton->setToolTip(QStringLiteral("Save the above tasks"));
    deleteButton = f.button("WB11", "Delete");
    deleteButton->setToolTip(QStringLiteral("Delete the selected test in list above"));
    auto *head = new QHBoxLayout;
    head->addWidget(frame::Form::captionLabel(account));
    head->addWidget(account, 1);
    head->addWidget(frame::Form::captionLabel(orderNumberBox));
    head->addWidget(orderNumberBox);
    head->addWidget(newOrderButton);
    total->setAlignment(Qt::AlignRight);
    const TestEntry row = ReceptionLabPolicy::entry(*this);
    layOutLabTab(*this, {.head = head, .entry = &row, .pickList = pickList, .lines = lines, .orders = orders, .total = total, .linesShare = 4,
                         .bottomButtons = {saveButton, deleteButton}});

    // The Add and Save buttons get no connection here; the policy's parts() hands them to the desk
    // as its controls.
    connect(searchButton, &QPushButton::clicked, this, &LabTab::Command8_Click);
    connect(clearEntryButton, &QPushButton::clicked, this, &LabTab::WanButton10_Click);
    connect(newOrderButton, &QPushButton::clicked, this, &LabTab::WanButton8_Click);
    connect(deleteButton, &QPushButton::clicked, this, &LabTab::WB11_Click);
    connect(orders, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
}

// Offers one account at most. When no laboratory account is found the box stays empty, and
// account() then works on an empty text.
void LabTab::fillAccount() {
    account->clear();
    if (const auto first = laboratoryAccount())
        account->addItem(QString::number(first->first) + QStringLiteral("     ") + first->second);
}

int LabTab::orderNumber() const { return m_policy->orderNumber(); }
bool LabTab::orderIsNew() const { return m_policy->orderIsNew(); }
bool LabTab::isSaved() const { return m_policy->desk().isSaved(); }

void LabTab::reset() {
    fillAccount();
    m_visitLoaded = false;
    // Passes WorkRowsCopied::Yes explicitly, while the New button in WanButton8_Click() takes the
    // default of startOrder().
    m_policy->startOrder(ChargePolicy::WorkRowsCopied::Yes);
    orders->clear();
}

// The number counts only for a loaded visit; otherwise it is ignored and the policy reads again
// the order it already holds. The flag is stored first because the refill at the end depends on
// it: with visitLoaded false the list ends up empty.
void LabTab::orderLoaded(int order, bool visitLoaded) {
    m_visitLoaded = visitLoaded;
    if (visitLoaded) m_policy->loadOrder(order, ChargePolicy::WorkRowsCopied::Yes);
    else m_policy->reloadOrder(ChargePolicy::WorkRowsCopied::Yes);
    FillLabOrderList();
}

void LabTab::linesReloaded() { m_policy->reloadOrder(ChargePolicy::WorkRowsCopied::Yes); }

// Entry and grid edits hang on different rights. With on true, readOnly false and the discount
// right alone, the grid can be edited while the code box, Add, Save and New stay disabled.
void LabTab::setEntryEnabled(bool on, bool readOnly) {
    const bool save = on && !readOnly && hasRight(Right::ReceptionSave);
    for (QWidget *w : std::initializer_list<QWidget *>{code, searchButton, addButton, saveButton, newOrderButton}) w->setEnabled(save);
    deleteButton->setEnabled(on && hasRight(Right::ReceptionDelete));
    m_policy->setGridEditable(on && !readOnly && hasRight(Right::ReceptionDiscount));
}

void LabTab::tabChosen() {
    if (code->isEnabled()) code->setFocus();
}

QList<int> LabTab::chosenSerials() const { return m_policy->chosenSerials(); }

void LabTab::linesPrinted(const QList<int> &serials) { m_policy->testsPrinted(serials); }

// Clears before the test, so a visit that is not loaded ends with an empty list and not with the
// orders of the one before. Each item's text is the bare order number, which List1_DblClick()
// converts back with toInt(); adding other text to it would break that.
void LabTab::FillLabOrderList() {
    orders->clear();
    if (!m_visitLoaded) return;
    for (int order : visitOrders(m_host.visit().prNo)) orders->addItem(QString::number(order));
}

void LabTab::Command8_Click() {
    frame::guardField(code, [this] { m_policy->picker().lookUp(); });
}

// Goes through the button itself, so nothing happens while it is disabled.
void LabTab::WanButton9_Click() { addButton->click(); }

void LabTab::WanButton10_Click() {
    m_policy->desk().clearEntryRow();
    if (code->isEnabled()) code->setFocus();
}

void LabTab::WanButton8_Click() {
    frame::guard([this] {
        // The new order is started before the entry row is emptied, and the focus ends on the code
        // box, ready for the first test.
        m_policy->startOrder();
        WanButton10_Click();
    });
}

void LabTab::List1_DblClick() {
    frame::guard([this] {
        const QListWidgetItem *item = orders->currentItem();
        // There may be no current item, and the host may not have set orderChosen; in both cases
        // the double click does nothing.
        if (item && m_host.orderChosen) m_host.orderChosen(item->text().toInt());
    });
}

void LabTab::WB11_Click() {
    frame::guard([this] {
        // Lines start at grid row 1, while numberAtRow() counts from 0: row 3 asks for position 2,
        // and a row below 1 means no line is selected.
        if (lines->Row() < 1) return;
        m_policy->removeTest(m_policy->lines().numberAtRow(lines->Row() - 1));
    });
}

void LabTab::WanButton3_Click() { m_policy->desk().Save(); }

}  // namespace reception
