#include "reception/screens/laboratoryview.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "frame/core/session.h"
#include "frame/data/recordkey.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "frame/widgets/worklinemirror.h"
#include "platform/db/foldkey.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "reception/laborder.h"
#include "reception/storedcolumns.h"

namespace reception {

namespace {

// The view's own catalogue list's columns after its counter: SNO, Code, Name, Price.
constexpr int ListCode = 2, ListName = 3, ListPrice = 4;


QPushButton *entryButton(frame::Form &f, const LaboratoryButton &b, QWidget &view) {
    QPushButton *button = f.button(b.name, b.text);
    if (!b.spoken.isEmpty()) button->setAccessibleName(b.spoken);
    if (b.icon) button->setIcon(view.style()->standardIcon(*b.icon));
    if (!b.tip.isEmpty()) button->setToolTip(b.tip);
    return button;
}

}  // namespace

QList<ChargeColumn> laboratoryColumns(const QString &tooLargeTitle) {
    using frame::CellKind;
    const auto field = [](const QString &caption, int width, CellKind kind, auto member) {
        return frame::fieldColumn(caption, width, frame::AlignCentreLeft, kind, member);
    };
    return {field("ACTNo", 800, CellKind::Count, &ChargeLine::account),
            field("Code", 825, CellKind::Text, &ChargeLine::code),
            field("AccTitle", 4700, CellKind::Text, &ChargeLine::details),
            priceColumn("Price", 800),
            editableDiscountColumn("Disc", 600, QStringLiteral("Extra Large Discount."), tooLargeTitle, frame::AlignCentreCentre),
            netColumn("Net", 800),
            field("TSNO", 0, CellKind::Count, &ChargeLine::tsno),
            field("SnID", 0, CellKind::Count, &ChargeLine::session),
            field("SNO", 0, CellKind::Count, &ChargeLine::serial),
            field("Prints", 0, CellKind::Count, &ChargeLine::prints),
            field("TmpRNDT", 0, CellKind::Text, &ChargeLine::token)};
}

QList<ChargeColumn> LaboratoryDesk::columns() const { return laboratoryColumns(settings().tooLargeTitle); }

// The kind's rules on the charge desk: the entry row's test checked and added as a line of the
// order, the order's number, the pending alerts of tests not saved, the lines read again from the
// order's ledger rows after each save, and the work rows kept with the desk's owner columns.
class LaboratoryView::Policy final : public ChargePolicy {
public:
    Policy(LaboratoryView &view, ChargeDeskParts parts) : ChargePolicy(view, std::move(parts)), m_view(view) {
        LaboratoryDesk &desk = *view.m_desk;
        keepWorkRows(labWorkTable(), workOwner(frame::session().computerName, chargeDesk()),
                     [this, &desk](int number) { return labWorkRow(lines().line(number), desk.header().prNo); });
        if (view.m_settings.ownEntryRow) picker().setAllowed([] { return false; });  // the view's own list finds the tests
        lines().setLocked([this, &desk](const ChargeLine &line) { return desk.lineLocked(line, ofClosedSession(line)); });
        QObject::connect(&lines(), &frame::LinesModel::lineReplaced, &view, [this] {
            if (!m_counting) m_view.changed();
        });
        view.m_net->setReadOnly(true);
        view.m_orderNumber->setReadOnly(true);
        // The net follows every change of either box, the desk's own settings included.
        for (QLineEdit *box : {view.m_discount, view.m_price}) QObject::connect(box, &QLineEdit::textChanged, &view, [this] { showNet(); });
    }

    int orderNumber() const { return m_order; }
    bool orderIsNew() const { return m_orderIsNew; }

    // A new order under the number expected now, without lines.
    void startOrder(WorkRowsCopied copied = WorkRowsCopied::No) {
        abandonUnsaved();
        showOrderNumber(expectedOrderNumber());
        m_orderIsNew = true;
        load({}, copied);
    }
    // The stored order `order` (0: the visit has none yet) with its lines from the ledger.
    void loadOrder(int order, WorkRowsCopied copied) {
        showOrderNumber(order);
        m_orderIsNew = order == 0;
        reloadOrder(copied);
    }
    // The order's lines as stored, what was typed since dropped.
    void reloadOrder(WorkRowsCopied copied) {
        abandonUnsaved();
        load(m_orderIsNew ? std::vector<ChargeLine>{} : orderLines(chargeDesk(), m_view.m_desk->header().prNo, m_order), copied);
    }

    // The line the user chose removed once the question "Do you want to delete the selected test
    // entry?" is answered Yes, unless mayRemove refuses it; its pending alert goes with it. None
    // chosen (the order loaded or saved since): said so, nothing asked.
    bool removeChosenTest() {
        const int number = desk().lineToDelete();
        if (number == 0) return false;
        const ChargeLine line = lines().line(number);
        if (!desk().deleteLine(number, QStringLiteral("Do you want to delete the selected test entry?"), QStringLiteral("Delete"))) return false;
        m_view.changed();
        if (line.stored) return true;
        dropPendingAlert(line.alertKey);
        m_pending.removeAll(line.alertKey);
        return true;
    }

    // The lines of these serials (every line for none) printed once more: a count, no change.
    void testsPrinted(const QList<int> &serials) {
        QStringList tokens;
        for (const ChargeLine &line : lines().lines())
            if (serials.isEmpty() || serials.contains(line.serial)) tokens << line.token;
        m_counting = true;
        countPrinted(tokens);
        m_counting = false;
    }

    // The test `item` into the entry row, its price locked where the catalogue gives one.
    void itemPicked(const frame::PickedItem &item) override {
        const db::Money price = db::Money::fromVariant(item.value(QStringLiteral("Price")));
        m_view.m_code->setText(item.code);
        m_view.m_name->setText(item.name);
        m_view.m_price->setText(price.roundedToUnits().toString(0));
        m_view.m_price->setReadOnly(price > db::Money());
        m_view.m_discount->setText(QStringLiteral("0"));
        showNet();
        picker().closeSearch();
        (m_view.m_add->isEnabled() ? m_view.m_add : m_view.m_clear)->setFocus();
    }
    void itemNotFound(const QString &) override { m_view.m_code->setFocus(); }

    bool completeLine(int) override {
        const QString code = m_view.m_code->text().trimmed();
        if (code.isEmpty()) return false;
        std::optional<CatalogueTest> test = catalogueTest(code);
        if (!test) {
            ui::message(QStringLiteral("The Test with Code : ") + code + QStringLiteral("' does not exist. Please enter correct code."),
                        QStringLiteral("Invalid test"), ui::Icon::Critical);
            m_view.m_code->setFocus();
            return false;
        }
        // No order in hand: the tests start a new one under the number expected now.
        if (m_view.m_orderNumber->text().trimmed().isEmpty() || m_order == 0) showOrderNumber(expectedOrderNumber());
        const db::Money price = frame::amountIn(m_view.m_price), discount = frame::amountIn(m_view.m_discount);
        if (price < discount) {
            ui::message(QStringLiteral("Discount should not be greater that total price."), QStringLiteral("Discount??"), ui::Icon::Critical);
            m_view.m_discount->setFocus();
            return false;
        }
        if (hasTest(code) && ui::questionDefaultNo(QStringLiteral("This test is already entered. Do you want to add another test?"),
                                                   QStringLiteral("Duplicate")) != ui::Answer::Yes)
            return false;
        // The line as typed: the code and name in the boxes, the catalogue's number for its result lines.
        test->code = code;
        test->name = m_view.m_name->text();
        const QString prNo = m_view.m_desk->header().prNo;
        ChargeLine line = newTestLine(prNo, *test, m_view.m_desk->account(), m_view.m_desk->accountName(), price, discount, nextSerial());
        announceTest({prNo, m_order, !m_orderIsNew, test->code, test->name, m_view.m_settings.announceAtOnce}, line, ui::Clock::today());
        if (!line.alertKey.isEmpty()) m_pending << line.alertKey;
        lines().add(line);
        m_view.changed();
        return true;
    }
    void loadLine(int) override {}
    void clearEntry() override {
        if (m_view.m_settings.ownEntryRow) return;  // only Clear empties it
        m_view.m_price->setReadOnly(false);
        for (QLineEdit *box : {m_view.m_price, m_view.m_discount, m_view.m_net}) box->setText(QStringLiteral("0"));
    }
    // A test is never taken back into the entry row: its discount is typed on the grid.
    bool mayEdit(int) override { return false; }
    // A line of a closed session, or a test with a result entered, stays.
    bool mayRemove(int number) override {
        if (!ChargePolicy::mayRemove(number)) return false;
        const ChargeLine &line = lines().line(number);
        if (line.stored && resultsEntered(m_view.m_desk->header().prNo, m_order, line.token, line.serial) > 0) {
            ui::message(ResultEnteredText, QStringLiteral("Delete"), ui::Icon::Critical);
            return false;
        }
        return true;
    }

    std::optional<frame::ShownRefusal> check(const ChargeDocument &document) override {
        if (m_view.m_desk->noVisit()) return frame::ShownRefusal{};
        if (m_view.m_settings.savesUnchanged) return std::nullopt;
        return ChargePolicy::check(document);
    }
    void linesChanged() override {
        m_view.m_total->setText(m_view.m_settings.wholeTotal ? total().toString(0) : total().toString());
        m_view.m_desk->linesChanged(lines().lineCount());
    }

    // The pending alerts of the tests added and not saved go: their lines are about to be dropped.
    void abandonUnsaved() {
        for (const QString &alert : std::as_const(m_pending)) dropPendingAlert(alert);
        m_pending.clear();
    }

private:
    ChargeDocument documentHeader() const override {
        ChargeDocument d = m_view.m_desk->header();
        LabOrderHeader header = d.order.value_or(LabOrderHeader{});
        header.isNew = m_orderIsNew;
        header.price = frame::amountIn(m_view.m_price);
        header.discount = frame::amountIn(m_view.m_discount);
        d.labNo = m_orderIsNew ? expectedOrderNumber() : m_order;
        d.order = header;
        return d;
    }
    void showStored() override {
        if (!m_orderIsNew) reloadOrder(WorkRowsCopied::No);
    }
    void afterRefusal(const frame::Refusal &refusal) override { m_view.m_desk->refused(refusal); }
    void afterSave(const SavedCharges &saved) override {
        m_pending.clear();  // saved with their lines
        // An order left without lines is gone: the desk starts a new one.
        m_orderIsNew = saved.labNo == 0;
        showOrderNumber(m_orderIsNew ? expectedOrderNumber() : saved.labNo);
        // The lines as the order numbered them, under the tokens the save drew.
        reloadOrder(WorkRowsCopied::No);
        m_view.m_desk->saved(saved);
        if (saved.labNo != 0) m_view.m_listSaved = true;
    }

    void showOrderNumber(int order) {
        m_order = order;
        m_view.m_orderNumber->setText(QString::number(order));
    }
    void showNet() {
        const frame::Reading<db::Money> price = frame::readAmount(m_view.m_price), discount = frame::readAmount(m_view.m_discount);
        m_view.m_net->setText(price && discount ? (*price - *discount).toString(0) : QString());
    }
    // A line of the test already (its code in the letter case the database folds, as it compares codes).
    bool hasTest(const QString &code) const {
        const std::vector<ChargeLine> &typed = lines().lines();
        const db::CaseFolding folding = db::caseFolding(db::mainConnection());
        return std::any_of(typed.begin(), typed.end(),
                           [&](const ChargeLine &line) { return frame::sameKey({line.code.trimmed()}, {code.trimmed()}, folding); });
    }

    LaboratoryView &m_view;
    QStringList m_pending;  // the keys of the alerts of the tests added and not saved yet
    int m_order = 0;
    bool m_orderIsNew = true;
    bool m_counting = false;
};

LaboratoryView::LaboratoryView(std::unique_ptr<LaboratoryDesk> desk, QWidget *parent)
    : QWidget(parent), m_desk(std::move(desk)), m_settings(m_desk->settings()) {
    m_desk->m_view = this;
    setObjectName(m_settings.tab);
    build();
    QLineEdit *code = m_entryCode ? m_entryCode : m_code;
    ChargeDeskParts parts{.desk = m_settings.desk,
                          .columns = m_desk->columns(),
                          .queries = {.items = [](const QString &typed) { return testSearch(typed); },
                                      .search = [](const QString &typed) { return testSearch(typed); }},
                          .picker = frame::PickerControls().code(code),
                          .controls = frame::DeskControls().code(code).grid(m_lines).save(m_save),
                          .settings = chargeTabSettings(SaveButton::SetByTab)};
    if (!m_settings.ownEntryRow) {
        parts.picker = frame::PickerControls().code(m_code).name(m_name).result(m_pickList);
        // Enter on Clear empties the row and goes back to the code.
        parts.controls = frame::DeskControls().code(m_code).name(m_name).grid(m_lines).add(m_add).save(m_save).afterLine(m_clear);
    }
    m_policy = std::make_unique<Policy>(*this, std::move(parts));
    // Several tests may be chosen for the receipt.
    m_lines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    frame::applyFieldConventions(this, {{.field = m_name, .filter = frame::KeyFilter::DigitsOnly},
                                        {.field = m_discount, .kind = frame::Kind::WholeAmount}});
    frame::setKind(m_price, frame::Kind::WholeAmount);  // any key, as the description gives it; a whole amount all the same
}

LaboratoryView::~LaboratoryView() = default;

void LaboratoryView::build() {
    const LaboratorySettings &s = m_settings;
    frame::Form f(this);
    m_code = f.lineEdit(s.code, "Code:");
    m_search = entryButton(f, s.search, *this);
    m_name = f.lineEdit(s.name, "Test Name:");
    m_price = f.lineEdit(s.price, "Price:");
    m_discount = f.lineEdit(s.discount, "Disc:");
    m_net = f.lineEdit(s.net, "Net:");
    frame::storeInto({{m_code, stored::LabTestCode}, {m_name, stored::LabTestName}});
    frame::storesNoText({m_price, m_discount, m_net});
    const LaboratoryHead head = m_desk->build(f);
    m_add = entryButton(f, s.add, *this);
    m_clear = entryButton(f, s.clear, *this);
    m_newOrder = f.button(s.newOrder, QStringLiteral("New"));
    m_newOrder->setToolTip(QStringLiteral("Clear the above list"));
    m_orderNumber = f.lineEdit(s.orderNumber, "Lab #");
    if (s.ownEntryRow) {
        m_testList = f.listGrid(s.pickList, QStringLiteral("Tests found"));
        m_testList->hide();
    } else {
        m_pickList = f.gridView(s.pickList, frame::Caption::unlabelled(QStringLiteral("Tests found")));
    }
    m_orders = f.listBox(s.orders, frame::Caption::unlabelled(s.ordersCaption));
    if (!s.ordersTip.isEmpty()) m_orders->setToolTip(s.ordersTip);
    chargeLineControls(f, {.lines = s.lines, .linesCaption = QStringLiteral("Tests of the order"),
                       .total = s.total, .save = s.save, .remove = s.remove,
                       .removeTip = QStringLiteral("Delete the selected test in list above")},
                       m_lines, m_total, m_save, m_remove);
    if (s.ownEntryRow) {
        // The desk's code box: the look-up and the loads leave the one typed in alone.
        m_entryCode = new QLineEdit(this);
        m_entryCode->hide();
        frame::storesNoText({m_entryCode});  // never shown
        for (QWidget *w : std::initializer_list<QWidget *>{m_code, m_testList, m_add, m_clear, m_newOrder}) w->installEventFilter(this);
        connect(m_add, &QPushButton::clicked, this, &LaboratoryView::addTest);
        connect(m_testList, &QTableWidget::cellDoubleClicked, this, [this] {
            frame::guard([this] {
                const int row = m_testList->Row();
                if (row >= 1 && row < m_testList->Rows()) takeListedTest(row);
            });
        });
    } else {
        // Enter on these buttons does what a click does.
        for (QPushButton *b : {m_add, m_clear}) b->setAutoDefault(true);
    }
    layOut(head);
    applyTabOrder();

    connect(m_search, &QPushButton::clicked, this, &LaboratoryView::Command8_Click);
    connect(m_clear, &QPushButton::clicked, this, &LaboratoryView::WanButton10_Click);
    connect(m_newOrder, &QPushButton::clicked, this, &LaboratoryView::WanButton8_Click);
    connect(m_remove, &QPushButton::clicked, this, &LaboratoryView::WB11_Click);
    connect(m_orders, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
}

// Under the head row the entry row, the pick list, the order's lines beside the list of orders,
// and the bottom row of buttons with the total.
void LaboratoryView::layOut(const LaboratoryHead &parts) {
    auto *head = new QHBoxLayout;
    head->addWidget(frame::Form::captionLabel(parts.title));
    head->addWidget(parts.title, m_settings.titleShare);
    head->addWidget(frame::Form::captionLabel(m_orderNumber));
    head->addWidget(m_orderNumber);
    head->addWidget(m_newOrder);
    for (const auto &[w, share] : parts.afterNew) head->addWidget(w, share);
    for (QLineEdit *box : {m_price, m_discount, m_net, m_total}) box->setAlignment(Qt::AlignRight);
    auto *entry = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{m_code, m_name, m_price, m_discount, m_net}) {
        entry->addWidget(frame::Form::captionLabel(w));
        entry->addWidget(w, w == m_name ? 3 : 1);
        if (w == m_code) entry->addWidget(m_search);
    }
    entry->addWidget(m_add);
    entry->addWidget(m_clear);
    auto *listed = new QHBoxLayout;
    listed->addWidget(m_lines, m_settings.linesShare);
    listed->addWidget(m_orders, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_save);
    bottom->addWidget(m_remove);
    for (QWidget *w : parts.afterRemove) bottom->addWidget(w);
    bottom->addStretch();
    bottom->addWidget(frame::Form::captionLabel(m_total));
    bottom->addWidget(m_total);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(entry);
    layout->addWidget(m_pickList ? static_cast<QWidget *>(m_pickList) : m_testList, 2);
    layout->addLayout(listed, 3);
    layout->addLayout(bottom);
}

void LaboratoryView::applyTabOrder() {
    QWidget *previous = nullptr;
    for (const QString &name : std::as_const(m_settings.tabOrder)) {
        QWidget *control = findChild<QWidget *>(name);
        if (!control) continue;
        if (previous) QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

bool LaboratoryView::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = frame::isEnterKey(key);
    if (watched == m_code && enter) {
        if (!m_code->text().trimmed().isEmpty()) listTests();
        return true;
    }
    if (watched == m_testList) {
        if (enter) {
            frame::guard([this] {
                const int row = m_testList->Row();
                if (row >= 1 && row < m_testList->Rows()) takeListedTest(row);
            });
        } else if (key == Qt::Key_Escape) {
            hideTestList();
            m_code->setFocus();
        } else if (key != Qt::Key_Up && key != Qt::Key_Down) {
            (m_add->isEnabled() ? m_add : m_clear)->setFocus();
        } else {
            return QWidget::eventFilter(watched, event);
        }
        return true;
    }
    if (enter && (watched == m_add || watched == m_clear || watched == m_newOrder)) {
        static_cast<QPushButton *>(watched)->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

int LaboratoryView::orderNumber() const { return m_policy->orderNumber(); }
bool LaboratoryView::orderIsNew() const { return m_policy->orderIsNew(); }
bool LaboratoryView::isSaved() const { return m_settings.savedUntilChanged ? m_listSaved : m_policy->desk().isSaved(); }
int LaboratoryView::lineCount() const { return m_policy->lines().lineCount(); }
QString LaboratoryView::voucherToken() const { return m_desk->voucherToken(); }

void LaboratoryView::changed() { m_listSaved = false; }

void LaboratoryView::reset() {
    m_desk->reset();
    m_policy->startOrder(ChargePolicy::WorkRowsCopied::Yes);  // the reset alone leaves the work rows
    m_listSaved = true;
    m_lastOrder = 0;
    if (m_settings.ownEntryRow) {
        WanButton10_Click();
        hideTestList();
    }
    m_orders->clear();
}

void LaboratoryView::loadOrder(int order, bool visitLoaded) {
    const auto copied = m_settings.loadsCopyWorkRows ? ChargePolicy::WorkRowsCopied::Yes : ChargePolicy::WorkRowsCopied::No;
    if (visitLoaded) m_policy->loadOrder(order, copied);
    else m_policy->reloadOrder(copied);
    m_desk->orderLoaded(visitLoaded);
}

void LaboratoryView::reloadOrder() {
    m_policy->reloadOrder(m_settings.loadsCopyWorkRows ? ChargePolicy::WorkRowsCopied::Yes : ChargePolicy::WorkRowsCopied::No);
}

void LaboratoryView::newOrder() {
    m_policy->startOrder();
    m_desk->orderStarted();
}

void LaboratoryView::setEntryEnabled(bool on, bool readOnly) {
    const LaboratoryEntry entry = m_desk->entry(on, readOnly);
    const QList<std::pair<QWidget *, std::optional<bool>>> controls{
        {m_code, entry.code},         {m_search, entry.search},     {m_name, entry.name},
        {m_price, entry.price},       {m_add, entry.add},           {m_clear, entry.clear},
        {m_remove, entry.remove},     {m_newOrder, entry.newOrder}, {m_discount, entry.discount},
        {m_save, entry.save}};
    for (const auto &[control, enabled] : controls)
        if (enabled) control->setEnabled(*enabled);
    if (entry.discountsOnGrid) m_policy->setGridEditable(*entry.discountsOnGrid);
}

void LaboratoryView::tabChosen() {
    if (m_code->isEnabled()) m_code->setFocus();
}

void LaboratoryView::screenClosing() {
    frame::guard([this] { m_policy->abandonUnsaved(); });
}

QList<int> LaboratoryView::chosenSerials() const { return m_policy->chosenSerials(); }

void LaboratoryView::linesPrinted(const QList<int> &serials) { m_policy->testsPrinted(serials); }

bool LaboratoryView::printRefusedAsChanged() { return m_policy->refusePrintOfChangedLines(); }

void LaboratoryView::FillLabOrderList() {
    m_orders->clear();
    const QList<int> orders = m_desk->orders();
    m_lastOrder = orders.isEmpty() ? 0 : orders.last();
    if (m_lastOrder > 0)
        for (int order : orders) m_orders->addItem(QString::number(order));
}

void LaboratoryView::Command8_Click() {
    if (m_settings.ownEntryRow) listTests();
    else frame::guardField(m_code, [this] { m_policy->picker().lookUp(); });
}

void LaboratoryView::addTest() {
    frame::guardField(m_code, [this] {
        if (m_policy->completeLine(0)) m_clear->setFocus();
    });
}

void LaboratoryView::WanButton10_Click() {
    if (m_settings.ownEntryRow) emptyEntry();
    else m_policy->desk().clearEntryRow();
    if (m_code->isEnabled()) m_code->setFocus();
}

// The entry row emptied; a price the catalogue locked stays locked until the next test is picked.
void LaboratoryView::emptyEntry() {
    m_code->clear();
    m_name->clear();
    for (QLineEdit *box : {m_price, m_discount, m_net}) box->setText(QStringLiteral("0"));
}

void LaboratoryView::WanButton8_Click() {
    frame::guard([this] {
        m_policy->startOrder();
        WanButton10_Click();
        changed();
    });
}

void LaboratoryView::WB11_Click() {
    frame::guard([this] {
        m_policy->removeChosenTest();
    });
}

void LaboratoryView::List1_DblClick() {
    frame::guard([this] {
        if (const QListWidgetItem *item = m_orders->currentItem()) m_desk->orderChosen(item->text().toInt());
    });
}

// The view's own look-up: one test found is taken at once, several are listed to choose from.
void LaboratoryView::listTests() {
    frame::guardField(m_code, [this] {
        const QString typed = m_code->text().trimmed();
        if (typed.isEmpty()) return;
        frame::FillGrid(testSearch(typed), m_testList);
        const int found = m_testList->Rows() - 1;
        if (found == 0) {
            hideTestList();
            m_code->setFocus();
            return;
        }
        if (found == 1) {
            takeListedTest(1);
            return;
        }
        m_testList->setColWidth(0, 0);
        m_testList->setColWidths(1, {600, 990, 3565, 735});
        m_testList->show();
        m_testList->setFocus();
        m_testList->setCurrentCell(0, ListName);
    });
}

// The test of the list's row `row` into the entry row, the list put away.
void LaboratoryView::takeListedTest(int row) {
    frame::PickedItem test;
    test.code = m_testList->TextMatrix(row, ListCode);
    test.name = m_testList->TextMatrix(row, ListName);
    test.values.insert(QStringLiteral("price"), m_testList->TextMatrix(row, ListPrice));
    hideTestList();
    m_policy->itemPicked(test);
}

void LaboratoryView::hideTestList() {
    if (!m_testList) return;
    m_testList->Clear();
    m_testList->hide();
}

}  // namespace reception
