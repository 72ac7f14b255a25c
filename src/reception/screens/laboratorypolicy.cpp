/*
 * Lays out the laboratory tab and carries the tests of one order from the entry row to the saved
 * order. A picked test fills the boxes; completeLine checks them, adds a line and announces it;
 * after a save the lines are read again from the ledger. The order number and the flag that the
 * order is new are shared by these steps and decide whether the ledger is read at all. Alerts of
 * unsaved tests are listed with the visit and order they were written under, so they can still be
 * dropped once the desk shows another order.
 */
#include "reception/screens/laboratorypolicy.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "frame/core/session.h"
#include "frame/widgets/form.h"
#include "frame/widgets/worklinemirror.h"

#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace reception {

namespace {

// An empty box, or text that is not a whole number, counts as 0.
db::Money unitsIn(const QLineEdit *box) { return db::Money::fromUnits(box->text().trimmed().toLongLong()); }

}  // namespace

void layOutLabTab(QWidget &tab, const LabTabLayout &parts) {
    const TestEntry &e = *parts.entry;
    for (QLineEdit *box : {e.price, e.discount, e.net}) box->setAlignment(Qt::AlignRight);
    auto *entry = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{e.code, e.name, e.price, e.discount, e.net}) {
        entry->addWidget(frame::Form::captionLabel(w));
        // The name box gets three of the seven shares of the spare width, each other box one;
        // captions and buttons take none.
        entry->addWidget(w, w == e.name ? 3 : 1);
        if (w == e.code) entry->addWidget(e.search);
    }
    entry->addWidget(e.add);
    entry->addWidget(e.clear);
    auto *listed = new QHBoxLayout;
    listed->addWidget(parts.lines, parts.linesShare);
    listed->addWidget(parts.orders, 1);
    auto *bottom = new QHBoxLayout;
    for (QWidget *button : parts.bottomButtons) bottom->addWidget(button);
    bottom->addStretch();
    bottom->addWidget(frame::Form::captionLabel(parts.total));
    bottom->addWidget(parts.total);
    // The inner layouts have no owner until they are added here, which hands them and their
    // widgets to the tab.
    auto *layout = new QVBoxLayout(&tab);
    layout->addLayout(parts.head);
    layout->addLayout(entry);
    layout->addWidget(parts.pickList, 2);
    layout->addLayout(listed, 3);
    layout->addLayout(bottom);
}

QList<ChargeColumn> laboratoryColumns(const QString &tooLargeTitle) {
    using frame::CellKind;
    // `member` is auto because the columns point to fields of different types.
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

// The base class is constructed before this class's own members, so the kind and the two searches
// are put into `parts` while the base's argument is being evaluated.
LaboratoryPolicy::LaboratoryPolicy(QWidget &screen, ChargeDeskParts parts, const TestEntry &entry, LabTexts texts)
    : ChargePolicy(screen, [&] {
          parts.kind = ChargeKind::Laboratory;
          parts.queries = {.items = [](const QString &typed) { return testSearch(typed); },
                           .search = [](const QString &typed) { return testSearch(typed); }};
          // `parts` is captured by reference, so without the move it would be copied; it must not
          // be read after this.
          return std::move(parts);
      }()),
      m_entry(entry), m_texts(std::move(texts)) {
    // The row is built in a callback because visitDocument() belongs to the derived class, which
    // does not exist yet while this constructor runs.
    keepWorkRows(labWorkTable(), workOwner(frame::session().computerName, chargeDesk()),
                 [this](int number) { return labWorkRow(lines().line(number), visitDocument().prNo); });
    m_entry.net->setReadOnly(true);
    m_entry.orderNumber->setReadOnly(true);
    QObject::connect(m_entry.discount, &QLineEdit::textChanged, &screen, [this] { showNet(); });
    // textEdited fires only for typing, so code that sets the price must call showNet itself, as
    // itemPicked does.
    QObject::connect(m_entry.price, &QLineEdit::textEdited, &screen, [this] { showNet(); });
}

void LaboratoryPolicy::showOrderNumber(int order) {
    m_order = order;
    m_entry.orderNumber->setText(QString::number(order));
}

// Nothing is refused here; a discount above the price is stopped in completeLine.
void LaboratoryPolicy::showNet() { m_entry.net->setText((unitsIn(m_entry.price) - unitsIn(m_entry.discount)).toString(0)); }

void LaboratoryPolicy::startOrder(WorkRowsCopied copied) {
    abandonUnsaved();
    showOrderNumber(expectedOrderNumber());
    m_orderIsNew = true;
    load({}, copied);
}

void LaboratoryPolicy::loadOrder(int order, WorkRowsCopied copied) {
    showOrderNumber(order);
    // The flag must be set before reloadOrder, which reads the ledger only for an order that is
    // not new. With order 0 the box shows 0 until the first test added brings the expected number.
    m_orderIsNew = order == 0;
    reloadOrder(copied);
}

void LaboratoryPolicy::reloadOrder(WorkRowsCopied copied) {
    abandonUnsaved();
    const ChargeDocument visit = visitDocument();
    load(m_orderIsNew ? std::vector<ChargeLine>{} : orderLines(chargeDesk(), visit.prNo, m_order), copied);
}

void LaboratoryPolicy::abandonUnsaved() {
    for (const PendingAlert &alert : m_pending) dropPendingAlert(alert.prNo, alert.order, alert.serial, alert.code);
    m_pending.clear();
}

bool LaboratoryPolicy::removeTest(int number) {
    if (number < 1 || number > lines().lineCount()) return false;
    // Copied before the delete, since the serial and code are still needed once the line has left
    // the grid.
    const ChargeLine line = lines().line(number);
    if (!desk().deleteLine(number, QStringLiteral("Do you want to delete the selected test entry?"), QStringLiteral("Delete"))) return false;
    if (line.stored) return true;
    dropPendingAlert(visitDocument().prNo, m_order, line.serial, line.code);
    // A serial can come round again after a removal, so an entry left here could later match
    // another test's alert.
    m_pending.removeIf([&](const PendingAlert &alert) { return alert.serial == line.serial && alert.code == line.code; });
    return true;
}

void LaboratoryPolicy::testsPrinted(const QList<int> &serials) {
    QStringList tokens;
    for (const ChargeLine &line : lines().lines())
        if (serials.isEmpty() || serials.contains(line.serial)) tokens << line.token;
    countPrinted(tokens);
}

bool LaboratoryPolicy::hasTest(const QString &code) const {
    const std::vector<ChargeLine> &typed = lines().lines();
    return std::any_of(typed.begin(), typed.end(), [&](const ChargeLine &line) { return line.code.trimmed().compare(code.trimmed(), Qt::CaseInsensitive) == 0; });
}

// One above the highest serial on the grid: 1, 2 and 5 give 6, leaving the gap, and an empty grid
// gives 1.
int LaboratoryPolicy::nextSerial() const {
    int serial = 0;
    for (const ChargeLine &line : lines().lines()) serial = qMax(serial, line.serial);
    return serial + 1;
}

// Returns false, with no line added, as soon as a check fails. The line number is ignored because
// mayEdit never lets a line back into the entry row.
bool LaboratoryPolicy::completeLine(int) {
    const QString code = m_entry.code->text().trimmed();
    if (code.isEmpty()) return false;
    std::optional<CatalogueTest> test = catalogueTest(code);
    if (!test) {
        ui::message(m_texts.unknownBefore + code + m_texts.unknownAfter, m_texts.unknownTitle, ui::Icon::Critical);
        m_entry.code->setFocus();
        return false;
    }
    // No order in hand: the tests start a new one under the number expected now.
    if (m_entry.orderNumber->text().trimmed().isEmpty() || m_order == 0) showOrderNumber(expectedOrderNumber());
    const db::Money price = unitsIn(m_entry.price), discount = unitsIn(m_entry.discount);
    // A discount equal to the price passes: 500 off 500 is accepted, 501 is refused.
    if (price < discount) {
        ui::message(m_texts.discount, m_texts.discountTitle, ui::Icon::Critical);
        m_entry.discount->setFocus();
        return false;
    }
    // The question comes up only for a repeated code, and any answer but Yes adds nothing.
    if (hasTest(code) && ui::questionDefaultNo(m_texts.duplicate, m_texts.duplicateTitle) != ui::Answer::Yes) return false;
    // The line as typed: the code and name in the boxes, the catalogue's number for its result lines.
    test->code = code;
    test->name = m_entry.name->text();
    // Taken once, before the line is added, so that the line, its announcement and its pending
    // entry share one serial.
    const int serial = nextSerial();
    const ChargeDocument visit = visitDocument();
    lines().add(newTestLine(visit.prNo, *test, account(), price, discount, serial));
    announceTest({visit.prNo, m_order, !m_orderIsNew, test->code, test->name, announceAtOnce()}, serial, ui::Clock::today());
    m_pending << PendingAlert{visit.prNo, m_order, serial, test->code};
    return true;
}

// Unlocks the price, which the last pick may have locked; the code and name are not touched here.
void LaboratoryPolicy::clearEntry() {
    m_entry.price->setReadOnly(false);
    for (QLineEdit *box : {m_entry.price, m_entry.discount, m_entry.net}) box->setText(QStringLiteral("0"));
}

void LaboratoryPolicy::itemPicked(const frame::PickedItem &item) {
    const db::Money price = db::Money::fromVariant(item.value(QStringLiteral("Price")));
    m_entry.code->setText(item.code);
    m_entry.name->setText(item.name);
    m_entry.price->setText(price.roundedToUnits().toString(0));
    // A test the catalogue prices at 0 leaves the box open for the user to type a price.
    m_entry.price->setReadOnly(price > db::Money());
    m_entry.discount->setText(QStringLiteral("0"));
    // Needed even after the discount is set: if it already read 0, its textChanged does not fire
    // and the net would stay that of the former test.
    showNet();
    picker().closeSearch();
    QWidget *next = m_entry.add && m_entry.add->isEnabled() ? m_entry.add : m_entry.clear;
    if (next) next->setFocus();
}

void LaboratoryPolicy::itemNotFound(const QString &) { m_entry.code->setFocus(); }

bool LaboratoryPolicy::mayRemove(int number) {
    if (!ChargePolicy::mayRemove(number)) return false;
    const ChargeLine &line = lines().line(number);
    // Only a stored line is checked for results; an unsaved test passes without the lookup.
    if (line.stored && resultsEntered(visitDocument().prNo, m_order, line.token, line.serial) > 0) {
        ui::message(ResultEnteredText, QStringLiteral("Delete"), ui::Icon::Critical);
        return false;
    }
    return true;
}

ChargeDocument LaboratoryPolicy::documentHeader() const {
    ChargeDocument d = visitDocument();
    // Starts from the header fields the derived class filled in, or from defaults when it gave
    // none.
    LabOrderHeader header = d.order.value_or(LabOrderHeader{});
    header.isNew = m_orderIsNew;
    header.price = unitsIn(m_entry.price);
    header.discount = unitsIn(m_entry.discount);
    // The expected number is asked for again, so a new order may go out under a later number than
    // the box shows.
    d.labNo = m_orderIsNew ? expectedOrderNumber() : m_order;
    d.order = header;
    return d;
}

void LaboratoryPolicy::afterSave(const SavedCharges &saved) {
    // Must come before reloadOrder, whose abandonUnsaved would otherwise drop the alerts of the
    // tests just saved.
    m_pending.clear();  // saved with their lines
    // An order left without lines is gone: the desk starts a new one.
    m_orderIsNew = saved.labNo == 0;
    showOrderNumber(m_orderIsNew ? expectedOrderNumber() : saved.labNo);
    // The lines as the order numbered them, under the tokens the save drew.
    reloadOrder(WorkRowsCopied::No);
    orderSaved(saved);
}

}  // namespace reception
