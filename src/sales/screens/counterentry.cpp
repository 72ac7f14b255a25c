/*
 * Runs the entry row of a counter: it fills the boxes from the store, checks what is typed and
 * turns the row into a CounterLine. takeItem or load comes first, because they set the pack size,
 * stock limit and cost that the later checks and sums read from members and not from boxes.
 * batchEntered, packsEntered and unitsEntered then check their boxes and pass the focus on, and
 * acceptedLine checks the whole row again before it returns a line. When a line taken from a sale
 * is being edited, m_saleLine makes the sale's batch, prices, tax and discount replace what the
 * boxes say.
 */
#include "sales/screens/counterentry.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "frame/data/dataaccess.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/refusalbox.h"
#include "frame/widgets/useredits.h"
#include "platform/ui/ui.h"

namespace sales {

namespace {

db::Money moneyIn(const QString &text) { return db::Money::fromString(text.trimmed()); }
// A count box by the count's rule: 0 while it holds none, for the running figures and the
// checks as a box is left; the line's accept names a box that holds none.
qint64 countShown(const QLineEdit *box) { return frame::readCount(box).value.value_or(0); }

// The count the box holds, or its refusal shown naming it (the focus back on it).
std::optional<qint64> countOrRefused(QLineEdit *box) {
    const frame::Reading<qint64> count = frame::readCount(box);
    if (count) return *count;
    frame::showRefusal(count.refusal, box->window());
    return std::nullopt;
}

}  // namespace

// lines is kept by reference and must outlive this object; boxes is copied, but the widgets it
// points to are not. Only m_heldBatches is tested for null later, so the other boxes must all be
// set.
CounterEntry::CounterEntry(Counter counter, const CounterBoxes &boxes, const CounterLines &lines, QObject *parent)
    : QObject(parent), m_counter(counter), m_boxes(boxes), m_lines(lines) {
    for (QLineEdit *box : {m_boxes.m_retail, m_boxes.m_packs, m_boxes.m_units, m_boxes.m_discount})
        connect(box, &QLineEdit::textChanged, this, &CounterEntry::showRunningNet);
}

// The discount box by its kind: 0 while it holds none, for the running net; the accept names it.
db::Percent CounterEntry::typedDiscount() const { return frame::readPercent(m_boxes.m_discount).value.value_or(db::Percent()); }

// m_pack comes from the last item taken, not from a box, so the net and the profit fit the item
// only after takeItem has run; until then a pack counts as 1.
LineQuantity CounterEntry::quantity() const { return {int(countShown(m_boxes.m_packs)), int(countShown(m_boxes.m_units)), m_pack}; }

db::Money CounterEntry::runningNet() const {
    return lineNet(moneyIn(m_boxes.m_retail->text()), typedDiscount(), moneyIn(m_boxes.m_tax->text()), quantity());
}

db::Money CounterEntry::runningProfit() const {
    return lineProfit(moneyIn(m_boxes.m_retail->text()), typedDiscount(), m_cost, quantity());
}

// Text that is no percent would count as 0 in typedDiscount and show an undiscounted net, so the
// net box is blanked instead.
void CounterEntry::showRunningNet() { m_boxes.m_net->setText(frame::readPercent(m_boxes.m_discount) ? runningNet().toString() : QString()); }

// The store is asked first, so an unknown code leaves the boxes and members as they were. With
// keepLineValues, batch, retail, cost and trade price are left alone and only the item's own data
// is read again.
bool CounterEntry::takeItem(const QString &code, bool keepLineValues) {
    const std::optional<SaleStore::Item> item = m_store.counterItem(code);
    if (!item) return false;
    // Another item in the code box is a new line, not the sale's.
    if (!keepLineValues || (m_saleLine && !m_store.sameCode(item->code, m_saleLine->code))) m_saleLine.reset();
    m_boxes.m_code->setText(item->code);
    m_boxes.m_name->setText(item->name);
    m_boxes.m_tax->setText(m_saleLine ? m_saleLine->tax.toString() : item->tax.toString());
    m_pack = item->pack;
    // Loose units must stay below the pack size, so a pack of 1 leaves only 0 and the box is
    // locked. packsEntered reads this lock to skip the box.
    m_boxes.m_units->setReadOnly(m_pack == 1);
    m_limit = item->inUnits();
    if (!keepLineValues) {
        m_tradePrice = item->tradePrice;
        // The sale takes the batch with the most stock, the return the earliest with any.
        const std::optional<SaleStore::Batch> batch = isReturn() ? m_store.earliestBatch(item->code) : m_store.defaultBatch(item->code);
        frame::setBoxText(m_boxes.m_batch, batch ? batch->batch : QString());
        m_boxes.m_batchUnits->setText(batch ? QString::number(batch->inUnits) : QString());
        // Reads the batch box, so it must follow the line that fills it; retail and cost then
        // belong to the same batch.
        const SaleStore::BatchPrices prices = m_store.batchPrices(item->code, m_boxes.m_batch->text());
        m_boxes.m_retail->setText(prices.retail.toString());
        m_cost = prices.cost;
    }
    m_boxes.m_batch->setFocus(Qt::OtherFocusReason);
    return true;
}

bool CounterEntry::load(const CounterLine &line) {
    m_boxes.m_code->setText(line.code);
    m_boxes.m_name->setText(line.name);
    frame::setBoxText(m_boxes.m_batch, line.batch);
    m_boxes.m_retail->setText(line.retail.toString());
    m_boxes.m_packs->setText(QString::number(line.packs));
    m_boxes.m_units->setText(QString::number(line.units));
    m_boxes.m_tax->setText(line.tax.toString());
    m_boxes.m_discount->setText(discountText(line.discount));
    m_cost = line.cost;
    m_tradePrice = line.tradePrice;
    // Must be settled before takeItem, which uses m_saleLine to choose the tax. A saleLine of 0
    // marks a line not taken from a sale, and the reset stops an earlier line's values from
    // carrying over.
    if (line.saleLine != 0) m_saleLine = line;
    else m_saleLine.reset();
    return takeItem(line.code, true);
}

// Needs m_saleLine to hold a line; both callers test it first. Packs and units are left alone,
// since how much is taken back is up to the user.
void CounterEntry::keepSalePrices() {
    frame::setBoxText(m_boxes.m_batch, m_saleLine->batch);
    m_boxes.m_retail->setText(m_saleLine->retail.toString());
    m_boxes.m_tax->setText(m_saleLine->tax.toString());
    m_boxes.m_discount->setText(discountText(m_saleLine->discount));
    m_cost = m_saleLine->cost;
    m_tradePrice = m_saleLine->tradePrice;
}

bool CounterEntry::refuseBatchNeverHeld(const QString &code, const QString &batch) {
    if (m_store.counterBatch(code, batch)) return false;
    ui::message(QStringLiteral("Item with given batch does not exist in record. Please correct Batch."), QStringLiteral("Batch ??"),
                ui::Icon::Critical);
    m_boxes.m_batch->setFocus(Qt::OtherFocusReason);
    return true;
}

// The batch is put into its box before the list is cleared, and the focus returns there, so the
// next Enter runs batchEntered with a batch filled in.
void CounterEntry::batchPicked(const QString &batch) {
    frame::setBoxText(m_boxes.m_batch, batch);
    if (m_boxes.m_heldBatches) {
        m_boxes.m_heldBatches->clear();
        m_boxes.m_heldBatches->hide();
    }
    m_boxes.m_batch->setFocus(Qt::OtherFocusReason);
}

void CounterEntry::batchEntered(bool editing) {
    const QString code = m_boxes.m_code->text().trimmed();
    const QString batch = m_boxes.m_batch->text().trimmed();
    if (code.isEmpty()) return;
    if (batch.isEmpty()) {
        QListWidget *list = m_boxes.m_heldBatches;
        if (!isReturn() || !list) return;
        // A return may bring back a batch sold out long ago: every batch the pharmacy held.
        list->clear();
        frame::Recordset held = frame::OpenRecordset(m_store.heldBatches(code));
        while (held.next()) list->addItem(held.value(0).toString());
        // A single batch is picked without asking; with three, the list opens on the first and
        // waits for a choice.
        if (list->count() == 1) batchPicked(list->item(0)->text());
        else if (list->count() > 1) {
            list->setCurrentRow(0);
            list->show();
            list->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    if (editing && m_saleLine) {
        // The sale's batch at the sale's price: what is taken back is what was sold.
        keepSalePrices();
        m_boxes.m_packs->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!editing && m_lines.contains(code, batch)) {
        ui::message(QStringLiteral("This Item with this batch is already entered."), QStringLiteral("Double"), ui::Icon::Critical);
        m_boxes.m_batch->selectAll();
        return;
    }
    if (isReturn() && refuseBatchNeverHeld(code, batch)) return;
    const std::optional<SaleStore::Batch> held = m_store.counterBatch(code, batch);
    // On a sale an unknown batch is not refused here but shows a stock of 0; acceptedLine turns it
    // down later, because any quantity above 0 exceeds what is held.
    m_boxes.m_batchUnits->setText(held ? QString::number(held->inUnits) : QStringLiteral("0"));
    // A typed batch brings its own price and cost, so the profit and the loss question are the batch's.
    const SaleStore::BatchPrices prices = m_store.batchPrices(code, batch);
    m_boxes.m_retail->setText(prices.retail.toString());
    m_cost = prices.cost;
    m_boxes.m_packs->setFocus(Qt::OtherFocusReason);
}

void CounterEntry::packsEntered() {
    if (m_boxes.m_packs->text().trimmed().isEmpty()) m_boxes.m_packs->setText(QStringLiteral("0"));
    const std::optional<qint64> packs = countOrRefused(m_boxes.m_packs);
    if (!packs) return;
    // Compares in single units against the whole item's stock: with a limit of 25 and a pack of
    // 10, 2 packs and 6 loose units make 26 and are refused. A return has no such limit.
    if (!isReturn() && m_limit < *packs * m_pack + countShown(m_boxes.m_units)) {
        ui::message(QStringLiteral("There are only %1 Items in this item. Can not proceed.").arg(m_limit), QStringLiteral("Less Quantity"),
                    ui::Icon::Critical);
        return;
    }
    if (m_boxes.m_units->isReadOnly()) {
        m_boxes.m_units->setText(QStringLiteral("0"));
        m_boxes.m_discount->setFocus(Qt::OtherFocusReason);
    } else {
        m_boxes.m_units->setFocus(Qt::OtherFocusReason);
    }
}

void CounterEntry::refuseUnits() {
    ui::message(QStringLiteral("Loose units should be less than packing of %1").arg(m_pack), QStringLiteral("Units??"), ui::Icon::Critical);
    m_boxes.m_units->setText(QStringLiteral("0"));
    m_boxes.m_units->selectAll();
}

void CounterEntry::unitsEntered() {
    const std::optional<qint64> units = countOrRefused(m_boxes.m_units);
    if (!units) return;
    if (*units >= m_pack) return refuseUnits();
    const qint64 packs = countShown(m_boxes.m_packs);
    if (packs == 0 && *units == 0) {
        ui::message(QStringLiteral("Enter Quantity Please"), QStringLiteral("Quantity"));
        m_boxes.m_packs->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!isReturn() && m_limit < packs * m_pack + *units) {
        ui::message(QStringLiteral("There are only %1 Units in this item. Can not proceed.").arg(m_limit), QStringLiteral("Less Quantity"),
                    ui::Icon::Critical);
        return;
    }
    m_boxes.m_discount->setFocus(Qt::OtherFocusReason);
}

// Looks at what the box holds before the key: with a pack of 10, 12 is refused, while 9 lets a
// further digit through for unitsEntered or unitsLeft to deal with.
bool CounterEntry::unitsKeyRefused() {
    if (countShown(m_boxes.m_units) < m_pack) return false;
    refuseUnits();
    m_boxes.m_units->setFocus(Qt::OtherFocusReason);
    return true;
}

// Corrects without a message. Text that is no count reads as 0 here, so it stays in the box for
// countOrRefused to name.
void CounterEntry::unitsLeft() {
    if (m_boxes.m_units->text().trimmed().isEmpty() || countShown(m_boxes.m_units) >= m_pack) m_boxes.m_units->setText(QStringLiteral("0"));
}

std::optional<CounterLine> CounterEntry::acceptedLine(bool editing) {
    if (!editing) m_saleLine.reset();
    // Must come before the checks, so that they and the sums see the sale's batch and prices and
    // not what was typed since.
    if (m_saleLine) keepSalePrices();
    if (m_boxes.m_discount->text().trimmed().isEmpty()) m_boxes.m_discount->setText(QStringLiteral("0"));
    if (const frame::Reading<db::Percent> discount = frame::readPercent(m_boxes.m_discount); !discount) {
        frame::showRefusal(discount.refusal, m_boxes.m_discount->window());
        return std::nullopt;
    }
    const QString code = m_boxes.m_code->text().trimmed();
    const QString batch = m_boxes.m_batch->text().trimmed();
    if (!isReturn() && !m_store.counterItem(code)) {
        ui::message(QStringLiteral("Item with code : %1 does not exist").arg(code), QStringLiteral("No Item found"), ui::Icon::Critical);
        m_boxes.m_code->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    if (batch.isEmpty()) {
        ui::message(QStringLiteral("Enter Item Batch Please."), QStringLiteral("Batch"));
        m_boxes.m_batch->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    if (!editing && m_lines.contains(code, batch)) {
        ui::message(QStringLiteral("This Item with this batch is already entered."), QStringLiteral("Double"), ui::Icon::Critical);
        m_boxes.m_batch->setFocus(Qt::OtherFocusReason);
        m_boxes.m_batch->selectAll();
        return std::nullopt;
    }
    const std::optional<qint64> packs = countOrRefused(m_boxes.m_packs);
    if (!packs) return std::nullopt;
    const std::optional<qint64> units = countOrRefused(m_boxes.m_units);
    if (!units) return std::nullopt;
    if (*packs == 0 && *units == 0) {
        ui::message(QStringLiteral("Enter Quantity Please"), QStringLiteral("Quantity"));
        m_boxes.m_packs->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    if (*units >= m_pack) {
        ui::message(QStringLiteral("Loose units should be less than packing of %1").arg(m_pack), QStringLiteral("Units??"), ui::Icon::Critical);
        m_boxes.m_units->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    if (isReturn() && refuseBatchNeverHeld(code, batch)) return std::nullopt;
    const qint64 wanted = *packs * m_pack + *units;
    const std::optional<SaleStore::Batch> held = m_store.counterBatch(code, batch);
    const qint64 q = held ? held->packs : 0, u = held ? held->units : 0;
    // A batch not found counts as 0. With a pack of 10, a batch of 3 packs and 4 units holds 34,
    // so 3 packs and 5 units, 35 in all, are refused.
    if (!isReturn() && wanted > u + q * m_pack) {
        ui::message(QStringLiteral("The given Batch of item has Qty : %1 and Units : %2. Please re-verify and try again.").arg(q).arg(u),
                    QStringLiteral("Less Qty"), ui::Icon::Critical);
        m_boxes.m_packs->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    // The batch was read just now, but m_limit dates from takeItem and covers the item as a whole,
    // so both limits have to hold.
    if (!isReturn() && wanted > m_limit) {
        ui::message(QStringLiteral("There are only %1 Units in this item. Can not proceed.").arg(m_limit), QStringLiteral("Less Quantity"),
                    ui::Icon::Critical);
        m_boxes.m_packs->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    m_boxes.m_discount->setText(discountText(typedDiscount()));
    const db::Money profit = runningProfit();
    // A profit of exactly 0 asks too. Only Yes goes on; any other answer returns to the discount
    // box with no line made.
    if (profit <= db::Money() &&
        ui::questionDefaultNo(QStringLiteral("There is loss of Rs: %1. Do you want to continue?").arg(profit.toString())) != ui::Answer::Yes) {
        m_boxes.m_discount->setFocus(Qt::OtherFocusReason);
        m_boxes.m_discount->selectAll();
        return std::nullopt;
    }
    CounterLine line;
    line.code = code;
    line.name = m_boxes.m_name->text().trimmed();
    line.batch = batch;
    line.retail = moneyIn(m_boxes.m_retail->text());
    line.packs = int(*packs);
    line.units = int(*units);
    line.tax = moneyIn(m_boxes.m_tax->text());
    line.discount = typedDiscount();
    line.cost = m_cost;
    line.tradePrice = m_tradePrice;
    line.pack = m_pack;
    line.net = runningNet();
    line.profit = profit;
    // Keeps the tie to the sale for an edited line; a new one has no m_saleLine by now and keeps
    // CounterLine's own default.
    if (m_saleLine) line.saleLine = m_saleLine->saleLine;
    return line;
}

}  // namespace sales
