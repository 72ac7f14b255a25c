/*
 * Runs the entry row and the grid lines of a sale or its return. The Enter handlers check one box
 * at a time and move the focus on, lineAccepted checks the whole row again, and writeLine copies
 * it into the grid. Pack size, stock limit, cost and trade price of the item in the entry row have
 * no box; they live in members that takeItem and lineLoaded set, and the checks, net and profit
 * rest on them. Each grid line also has a row in a work table, which carries the pack size and the
 * patient besides the grid's values.
 */
#include "sales/screens/salelines.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "frame/data/dataaccess.h"

#include "frame/widgets/flexgrid.h"
#include "platform/ui/ui.h"
#include "sales/lineamount.h"
#include "stores/packcount.h"

namespace sales {

namespace {

QString money(db::Money m) { return m.toString(); }
db::Money moneyIn(const QString &text) { return db::Money::fromString(text.trimmed()); }
// Blank or non-numeric text gives 0, so this suits sums and display; where a bad entry must be
// told from a zero, the handlers use stores::readPacks and readUnits.
int wholeIn(const QString &text) { return text.trimmed().toInt(); }

constexpr int SaleNetWidth = 1700, ReturnNetWidth = 1650, NarrowNetWidth = 1500, GridRows = 16;

}  // namespace

// This runs while the base class is being initialised, before m_store is constructed, so it may
// only capture the reference and must not call the store. The kind function is copied into the
// queries, which keeps them valid after the constructor moves the hooks away.
frame::ItemEntryDescription SaleLines::description(Counter counter, SaleStore &store, const std::function<int()> &kind) {
    const bool sale = counter == Counter::Sale;
    frame::ItemEntryDescription d;
    // The order must match SaleColumn, because cells are addressed by that enum, from ColSno as 0
    // to ColTP as 12. Cost, Profit and TP have width 0: they travel with the line without being
    // shown.
    d.columns = {{"S.No", 800, frame::AlignTopCentre}, {"Code", 1200}, {"Item Name", 4440, frame::AlignTopLeft},
                 {"Batch", 1110, frame::AlignTopLeft}, {"Retail", 1200}, {"Pack Qty", 1200}, {"Unit Qty", 1100},
                 {"S.Tax", 1000}, {"Disc", 1000}, {"Net Amount", sale ? SaleNetWidth : ReturnNetWidth}, {"Cost", 0}, {"Profit", 0}, {"TP", 0}};
    d.batchColumn = ColBatch;
    d.minimumRows = GridRows;
    // kind() is asked at each search and not once here, so the list follows the patient kind the
    // screen gives at that moment.
    d.searchQuery = [&store, kind, sale](const QString &typed) {
        return sale ? store.itemSearch(typed, itemKindFor(kind())) : store.returnItemSearch(typed, itemKindFor(kind()));
    };
    d.itemQuery = [&store, kind, sale](const QString &typed) {
        return sale ? store.itemSearch(typed, itemKindFor(kind())) : store.returnItemPick(typed, itemKindFor(kind()));
    };
    d.sameGroupQuery = [&store](const QString &code) { return store.genericGroup(code); };
    d.nameTable = QStringLiteral("StockIssued");
    d.workTable = sale ? QStringLiteral("TempInv") : QStringLiteral("TempInvR");
    // The sale and its return ask the same in the item list.
    d.searchDeleteQuestion = QStringLiteral("Do you want to delete this item from the invoice?");
    using frame::WorkValue;
    // Maps grid columns to work table fields, for example ColRetail to STP. Pack and PID have no
    // grid column, so workValues and lineWritten supply them.
    d.workColumns = {{ColCode, "code"},  {ColName, "Name"}, {ColBatch, "Batch"}, {ColRetail, "STP", WorkValue::Decimal},
                     {ColPacks, "Qty", WorkValue::Whole}, {ColUnits, "Units", WorkValue::Whole}, {ColTax, "Stax", WorkValue::Decimal},
                     {ColDisc, "Disc", WorkValue::Decimal}, {ColNet, "Net", WorkValue::Decimal}, {ColCost, "Cost", WorkValue::Decimal},
                     {ColProfit, "Profit", WorkValue::Decimal}, {ColTP, "TP", WorkValue::Decimal}};
    return d;
}

SaleLines::SaleLines(Counter counter, QWidget *screen, const frame::ItemEntryControls &controls, const SaleEntryBoxes &boxes,
                     SaleLinesScreen hooks)
    : frame::ItemEntryGrid(screen, description(counter, m_store, hooks.patientKind), controls), m_counter(counter), m_boxes(boxes),
      m_hooks(std::move(hooks)) {
    // textChanged also fires when code sets a box, so the net follows the price that takeItem or
    // batchEntered fills in as well as typing.
    for (QLineEdit *box : {m_boxes.retail, m_boxes.packs, m_boxes.units, m_boxes.disc})
        connect(box, &QLineEdit::textChanged, this, &SaleLines::showRunningNet);
}

// Works from the entry boxes, never from a grid line, and needs m_pack to turn packs and loose
// units into one quantity.
db::Money SaleLines::lineNet() const {
    return sales::lineNet(moneyIn(m_boxes.retail->text()), db::Percent::fromDouble(m_boxes.disc->text().toDouble()), moneyIn(m_boxes.tax->text()),
                          {wholeIn(m_boxes.packs->text()), wholeIn(m_boxes.units->text()), m_pack});
}

// Takes m_cost where lineNet takes the tax, so it is right only once the cost of the batch in the
// box has been loaded.
db::Money SaleLines::lineProfit() const {
    return sales::lineProfit(moneyIn(m_boxes.retail->text()), db::Percent::fromDouble(m_boxes.disc->text().toDouble()), m_cost,
                             {wholeIn(m_boxes.packs->text()), wholeIn(m_boxes.units->text()), m_pack});
}

void SaleLines::showRunningNet() { m_boxes.net->setText(money(lineNet())); }

// Fills the entry row from the item's stock record. An unknown code returns false with nothing
// changed. With keepLineValues the batch, price, cost and trade price stay as they are, which a
// line reloaded for editing needs.
bool SaleLines::takeItem(const QString &code, bool keepLineValues) {
    const std::optional<SaleStore::Item> item = m_store.counterItem(code);
    if (!item) return false;
    controls().code->setText(item->code);
    controls().name->setText(item->name);
    m_boxes.tax->setText(money(item->tax));
    m_pack = item->pack;
    // An item with a pack of 1 has no loose units, since these must be below the pack size.
    // packsEntered reads this flag to skip the box.
    m_boxes.units->setReadOnly(m_pack == 1);
    // The stock of the item counted in units, so that it compares directly with packs * m_pack +
    // loose units.
    m_limit = item->inUnits();
    if (!keepLineValues) {
        m_tradePrice = item->tradePrice;
        // The sale takes the batch with the most stock, the return the earliest with any.
        const std::optional<SaleStore::Batch> batch = isReturn() ? m_store.earliestBatch(item->code) : m_store.defaultBatch(item->code);
        m_boxes.batch->setText(batch ? batch->batch : QString());
        m_boxes.batchUnits->setText(batch ? QString::number(batch->inUnits) : QString());
        // The batch box must be filled before this line, because the prices are looked up by its
        // text; it is blank when no batch was found.
        const SaleStore::BatchPrices prices = m_store.batchPrices(item->code, m_boxes.batch->text());
        m_boxes.retail->setText(money(prices.retail));
        m_cost = prices.cost;
    }
    m_hooks.markNotSaved();
    m_hooks.showItemInfo(item->code);
    m_boxes.batch->setFocus(Qt::OtherFocusReason);
    return true;
}

void SaleLines::itemChosen(const frame::ItemPick &item) { takeItem(item.code, false); }

// Returns true when the batch was refused, after telling the user and moving the focus back, so
// callers just stop.
bool SaleLines::refuseBatchNeverHeld(const QString &code, const QString &batch) {
    if (m_store.counterBatch(code, batch)) return false;
    ui::message(QStringLiteral("Item with given batch does not exist in record. Please correct Batch."), QStringLiteral("Batch ??"),
                ui::Icon::Critical);
    m_boxes.batch->setFocus(Qt::OtherFocusReason);
    return true;
}

// Only fills the box. The batch's stock, price and cost are loaded when Enter in that box reaches
// batchEntered.
void SaleLines::batchPicked(const QString &batch) {
    m_boxes.batch->setText(batch);
    if (m_batchList) {
        m_batchList->clear();
        m_batchList->hide();
    }
    m_boxes.batch->setFocus(Qt::OtherFocusReason);
}

// Checks the batch and loads its stock, price and cost. A blank batch opens the list of held
// batches on a return and is ignored on a sale, where the focus stays put.
void SaleLines::batchEntered() {
    const QString code = controls().code->text().trimmed();
    const QString batch = m_boxes.batch->text().trimmed();
    if (code.isEmpty()) return;
    if (batch.isEmpty()) {
        if (!isReturn() || !m_batchList) return;
        // A return may bring back a batch sold out long ago: every batch the pharmacy held.
        m_batchList->clear();
        frame::Recordset held = frame::OpenRecordset(m_store.heldBatches(code));
        while (held.next()) m_batchList->addItem(held.value(0).toString());
        // A single held batch is taken without showing the list. text() returns a copy, so
        // batchPicked can clear the list and delete this item while using it.
        if (m_batchList->count() == 1) batchPicked(m_batchList->item(0)->text());
        else if (m_batchList->count() > 1) {
            m_batchList->setCurrentRow(0);
            m_batchList->show();
            m_batchList->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    // A line under edit is still in the grid and would be found as its own duplicate, so the test
    // is for new lines only.
    if (!editing() && LineExists(code, batch)) {
        ui::message(QStringLiteral("This Item with this batch is already entered."), QStringLiteral("Double"), ui::Icon::Critical);
        m_boxes.batch->selectAll();
        return;
    }
    if (isReturn() && refuseBatchNeverHeld(code, batch)) return;
    // On a sale the batch may be unknown here: it shows 0 units, and lineAccepted then refuses any
    // quantity from it.
    const std::optional<SaleStore::Batch> held = m_store.counterBatch(code, batch);
    m_boxes.batchUnits->setText(held ? QString::number(held->inUnits) : QStringLiteral("0"));
    // A typed batch brings its own price and cost, so the profit and the loss question are the batch's.
    const SaleStore::BatchPrices prices = m_store.batchPrices(code, batch);
    m_boxes.retail->setText(money(prices.retail));
    m_cost = prices.cost;
    m_boxes.packs->setFocus(Qt::OtherFocusReason);
}

// Zero packs pass here because loose units may still follow; the test for an empty quantity comes
// in unitsEntered and lineAccepted.
void SaleLines::packsEntered() {
    if (m_boxes.packs->text().trimmed().isEmpty()) m_boxes.packs->setText(QStringLiteral("0"));
    const stores::Count packs = stores::readPacks(m_boxes.packs->text());
    if (!packs.ok()) {
        ui::message(packs.error, QStringLiteral("Quantity"), ui::Icon::Critical);
        return;
    }
    // The units box may already hold a value, so it counts too. With a limit of 25 and a pack of
    // 10, 2 packs and 6 units make 26 and are refused. The qint64 keeps the product from
    // overflowing int.
    if (!isReturn() && m_limit < qint64(packs.value) * m_pack + wholeIn(m_boxes.units->text())) {
        ui::message(QStringLiteral("There are only %1 Items in this item. Can not proceed.").arg(m_limit), QStringLiteral("Less Quantity"),
                    ui::Icon::Critical);
        return;
    }
    // Read-only means a pack of 1, set in takeItem, so the units are fixed at 0 and the focus goes
    // straight to the discount.
    if (m_boxes.units->isReadOnly()) {
        m_boxes.units->setText(QStringLiteral("0"));
        m_boxes.disc->setFocus(Qt::OtherFocusReason);
    } else {
        m_boxes.units->setFocus(Qt::OtherFocusReason);
    }
}

void SaleLines::unitsEntered() {
    const stores::Count units = stores::readUnits(m_boxes.units->text());
    if (!units.ok()) {
        ui::message(units.error, QStringLiteral("Quantity"), ui::Icon::Critical);
        return;
    }
    // Loose units run up to m_pack - 1. With a pack of 10, a quantity of 12 has to be entered as 1
    // pack and 2 units.
    if (units.value >= m_pack) {
        ui::message(QStringLiteral("Loose units should be less than packing of %1").arg(m_pack), QStringLiteral("Units??"), ui::Icon::Critical);
        m_boxes.units->setText(QStringLiteral("0"));
        m_boxes.units->selectAll();
        return;
    }
    const int packs = wholeIn(m_boxes.packs->text());
    // Both counts are known only at this point, so this is the first handler that can tell an
    // empty quantity from one of loose units alone.
    if (packs == 0 && units.value == 0) {
        ui::message(QStringLiteral("Enter Quantity Please"), QStringLiteral("Quantity"));
        m_boxes.packs->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!isReturn() && m_limit < qint64(packs) * m_pack + units.value) {
        ui::message(QStringLiteral("There are only %1 Units in this item. Can not proceed.").arg(m_limit), QStringLiteral("Less Quantity"),
                    ui::Icon::Critical);
        return;
    }
    m_boxes.disc->setFocus(Qt::OtherFocusReason);
}

bool SaleLines::unitsKeyRefused() {
    if (wholeIn(m_boxes.units->text()) < m_pack) return false;
    ui::message(QStringLiteral("Loose units should be less than packing of %1").arg(m_pack), QStringLiteral("Units??"), ui::Icon::Critical);
    m_boxes.units->setText(QStringLiteral("0"));
    m_boxes.units->selectAll();
    m_boxes.units->setFocus(Qt::OtherFocusReason);
    return true;
}

void SaleLines::unitsLeft() {
    if (m_boxes.units->text().trimmed().isEmpty() || wholeIn(m_boxes.units->text()) >= m_pack) m_boxes.units->setText(QStringLiteral("0"));
}

// Checks the whole row again, because boxes can be changed after their Enter handler ran. The
// first failed check tells the user, puts the focus on the box concerned and returns false.
bool SaleLines::lineAccepted() {
    if (m_boxes.disc->text().trimmed().isEmpty()) m_boxes.disc->setText(QStringLiteral("0"));
    const QString code = controls().code->text().trimmed();
    const QString batch = m_boxes.batch->text().trimmed();
    // A return skips this test and relies on refuseBatchNeverHeld further down, which looks the
    // code up together with its batch.
    if (!isReturn() && !m_store.counterItem(code)) {
        ui::message(QStringLiteral("Item with code : %1 does not exist").arg(code), QStringLiteral("No Item found"), ui::Icon::Critical);
        controls().code->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (batch.isEmpty()) {
        ui::message(QStringLiteral("Enter Item Batch Please."), QStringLiteral("Batch"));
        m_boxes.batch->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!editing() && LineExists(code, batch)) {
        ui::message(QStringLiteral("This Item with this batch is already entered."), QStringLiteral("Double"), ui::Icon::Critical);
        m_boxes.batch->setFocus(Qt::OtherFocusReason);
        m_boxes.batch->selectAll();
        return false;
    }
    const stores::Count packs = stores::readPacks(m_boxes.packs->text());
    const stores::Count units = stores::readUnits(m_boxes.units->text());
    if (!packs.ok() || !units.ok()) {
        ui::message(!packs.ok() ? packs.error : units.error, QStringLiteral("Quantity"), ui::Icon::Critical);
        m_boxes.packs->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (packs.value == 0 && units.value == 0) {
        ui::message(QStringLiteral("Enter Quantity Please"), QStringLiteral("Quantity"));
        m_boxes.packs->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (units.value >= m_pack) {
        ui::message(QStringLiteral("Loose units should be less than packing of %1").arg(m_pack), QStringLiteral("Units??"), ui::Icon::Critical);
        m_boxes.units->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (isReturn() && refuseBatchNeverHeld(code, batch)) return false;
    // The quantity in units, the measure for both stock checks below. 2 packs and 6 units with a
    // pack of 10 give 26.
    const qint64 wanted = qint64(packs.value) * m_pack + units.value;
    const std::optional<SaleStore::Batch> held = m_store.counterBatch(code, batch);
    // A batch that is not found counts as empty stock, so a sale from it fails the next check, as
    // wanted is at least 1 by now.
    const qint64 q = held ? held->packs : 0, u = held ? held->units : 0;
    // The batch's own stock is read at this moment. A batch with 2 packs and 5 units at a pack of
    // 10 holds 25, so 26 is refused and 25 passes.
    if (!isReturn() && wanted > u + q * m_pack) {
        ui::message(QStringLiteral("The given Batch of item has Qty : %1 and Units : %2. Please re-verify and try again.").arg(q).arg(u),
                    QStringLiteral("Less Qty"), ui::Icon::Critical);
        m_boxes.packs->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The second limit is the item's stock as read by takeItem when the item was chosen or its
    // line reloaded.
    if (!isReturn() && wanted > m_limit) {
        ui::message(QStringLiteral("There are only %1 Units in this item. Can not proceed.").arg(m_limit), QStringLiteral("Less Quantity"),
                    ui::Icon::Critical);
        m_boxes.packs->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The discount is rounded in its box before the net and profit are worked out, so both rest on
    // the figure the user sees and writeLine stores.
    m_boxes.disc->setText(QString::number(m_boxes.disc->text().toDouble(), 'f', 2));
    showRunningNet();
    const db::Money profit = lineProfit();
    // A profit of exactly zero asks too. Any answer but Yes sends the user back to the discount,
    // and No is the default.
    if (profit <= db::Money() &&
        ui::questionDefaultNo(QStringLiteral("There is loss of Rs: %1. Do you want to continue?").arg(money(profit))) != ui::Answer::Yes) {
        m_boxes.disc->setFocus(Qt::OtherFocusReason);
        m_boxes.disc->selectAll();
        return false;
    }
    return true;
}

// Net and profit are worked out again from the boxes and not copied from the net box. The hidden
// cost, profit and trade price are stored so that lineLoaded and gridLine can get them back later.
void SaleLines::writeLine(int row) {
    frame::ItemEntryGrid::writeLine(row);
    setCell(row, ColRetail, money(moneyIn(m_boxes.retail->text())));
    setCell(row, ColPacks, QString::number(wholeIn(m_boxes.packs->text())));
    setCell(row, ColUnits, QString::number(wholeIn(m_boxes.units->text())));
    setCell(row, ColTax, money(moneyIn(m_boxes.tax->text())));
    setCell(row, ColNet, money(lineNet()));
    setCell(row, ColCost, money(m_cost));
    setCell(row, ColProfit, money(lineProfit()));
    setCell(row, ColTP, money(m_tradePrice));
}

QVariantMap SaleLines::workValues(int row) {
    QVariantMap values = frame::ItemEntryGrid::workValues(row);
    // m_pack belongs to the item in the entry row, so this is right only for the line just
    // entered. rewriteWorkLines therefore calls the base version and looks up each line's pack
    // itself.
    values.insert(QStringLiteral("Pack"), m_pack);
    return values;
}

void SaleLines::lineWritten(int row, bool edited) {
    frame::ItemEntryGrid::lineWritten(row, edited);
    // The patient goes on all the work rows and not just this one, so lines entered before the
    // patient was changed carry the current one too.
    workRows()->setAll({{QStringLiteral("PID"), m_hooks.patientCode()}});
}

// Brings a grid line back into the entry row. Cost and trade price come from the hidden cells, and
// takeItem must be called with true or it would replace them with today's values.
void SaleLines::lineLoaded(int row) {
    frame::ItemEntryGrid::lineLoaded(row);
    // The line keeps its batch, prices and cost; only the item's pack and stock are read again.
    m_cost = moneyIn(cell(row, ColCost));
    m_tradePrice = moneyIn(cell(row, ColTP));
    takeItem(cell(row, ColCode), true);
}

// Empties the work table and fills it from the grid, keyed by each line's serial number. The
// patient is stamped last, because the rows must exist first.
void SaleLines::rewriteWorkLines() {
    workRows()->removeAll();
    for (int row = lineCount(); row >= 1; --row) {
        QVariantMap values = frame::ItemEntryGrid::workValues(row);
        const std::optional<SaleStore::Item> item = m_store.counterItem(cell(row, ColCode));
        // An item the store no longer finds gets a pack of 1, so the line still has a usable pack
        // size.
        values.insert(QStringLiteral("Pack"), item ? item->pack : 1);
        workRows()->insert(cell(row, ColSno).trimmed().toInt(), values);
    }
    workRows()->setAll({{QStringLiteral("PID"), m_hooks.patientCode()}});
}

void SaleLines::showItemInformation(const QString &code) { m_hooks.showItemInfo(code); }

// Empty cells are left empty and not turned into zeros. The total is asked for last, when the
// cells are in their final form.
void SaleLines::linesChanged() {
    frame::FlexGrid *grid = controls().grid;
    // Restored and loaded lines come as stored numbers; every amount shows with two places.
    for (int row = 1; row <= lineCount() && row < grid->Rows(); ++row)
        for (int col : {ColRetail, ColTax, ColDisc, ColNet, ColCost, ColTP})
            if (!cell(row, col).isEmpty()) setCell(row, col, col == ColDisc ? QString::number(cell(row, col).toDouble(), 'f', 2) : money(moneyIn(cell(row, col))));
    // Beyond 16 rows the net column gives up some width: a sale grid of 17 rows uses 1500 in place
    // of 1700.
    grid->setColWidth(ColNet, grid->Rows() > GridRows ? NarrowNetWidth : isReturn() ? ReturnNetWidth : SaleNetWidth);
    m_hooks.recalcTotal();
}

// Reads the grid's cells alone, hidden ones included, so any line can be taken without loading it
// into the entry row or disturbing what is being typed.
SaleLines::GridLine SaleLines::gridLine(int row) const {
    GridLine l{};
    l.row = row;
    l.code = cell(row, ColCode);
    l.name = cell(row, ColName);
    l.batch = cell(row, ColBatch);
    l.retail = moneyIn(cell(row, ColRetail));
    l.packs = wholeIn(cell(row, ColPacks));
    l.units = wholeIn(cell(row, ColUnits));
    l.tax = moneyIn(cell(row, ColTax));
    l.disc = cell(row, ColDisc).toDouble();
    l.net = moneyIn(cell(row, ColNet));
    l.cost = moneyIn(cell(row, ColCost));
    l.profit = moneyIn(cell(row, ColProfit));
    l.tradePrice = moneyIn(cell(row, ColTP));
    return l;
}

}  // namespace sales
