#pragma once
// The entry row of the sale counter and its return: the item taken with its default batch and
// the batch's price and cost, the batch, pack and loose-unit checks as each box is left with
// Enter, the running net, and the line's own checks before it is written (the item's and the
// batch's stock, the loss question). A return is limited by no stock, starts from the earliest
// batch with stock, lists every batch ever held for a blank batch and refuses one never held.
//
//   sales::CounterEntry entry(Counter::Sale, sales::CounterBoxes().code(txtCode).name(txtName)..., lines);
//   if (entry.takeItem(code, false)) showItemInfo(code);
//   if (const auto line = entry.acceptedLine(editing)) lines.add(*line);
#include <QObject>
#include <QString>
#include <optional>

#include "platform/db/money.h"
#include "sales/lineamount.h"
#include "sales/salestore.h"
#include "sales/screens/counterline.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace sales {

// The boxes a counter hands its entry row, each set by the part it plays; only the entry row
// reads them, so no other code reaches the counter's boxes through them.
class CounterBoxes {
public:
    CounterBoxes &code(QLineEdit *box) { m_code = box; return *this; }
    CounterBoxes &name(QLineEdit *box) { m_name = box; return *this; }
    CounterBoxes &batch(QLineEdit *box) { m_batch = box; return *this; }
    CounterBoxes &retail(QLineEdit *box) { m_retail = box; return *this; }
    CounterBoxes &packs(QLineEdit *box) { m_packs = box; return *this; }
    CounterBoxes &units(QLineEdit *box) { m_units = box; return *this; }
    CounterBoxes &tax(QLineEdit *box) { m_tax = box; return *this; }
    CounterBoxes &discount(QLineEdit *box) { m_discount = box; return *this; }
    CounterBoxes &net(QLineEdit *box) { m_net = box; return *this; }
    CounterBoxes &batchUnits(QLabel *label) { m_batchUnits = label; return *this; }  // the batch's stock in units
    CounterBoxes &heldBatches(QListWidget *list) { m_heldBatches = list; return *this; }  // the return's list of every batch held

private:
    friend class CounterEntry;

    QLineEdit *m_code = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_batch = nullptr;
    QLineEdit *m_retail = nullptr;
    QLineEdit *m_packs = nullptr;
    QLineEdit *m_units = nullptr;
    QLineEdit *m_tax = nullptr;
    QLineEdit *m_discount = nullptr;
    QLineEdit *m_net = nullptr;
    QLabel *m_batchUnits = nullptr;
    QListWidget *m_heldBatches = nullptr;
};

class CounterEntry : public QObject {
    Q_OBJECT
public:
    CounterEntry(Counter counter, const CounterBoxes &boxes, const CounterLines &lines, QObject *parent = nullptr);

    // The item of this code at the pharmacy into the boxes; a new line also takes its default
    // batch with that batch's price and cost. False when the pharmacy does not hold it.
    bool takeItem(const QString &code, bool keepLineValues);
    // A written line back into the boxes for editing: its batch, prices and cost kept, the
    // item's pack and stock read again. A line a return took from a sale keeps the sale's
    // batch, prices, tax and discount until it is written again, whatever is typed on the way.
    bool load(const CounterLine &line);

    // Enter in the batch, packs and loose-units boxes.
    void batchEntered(bool editing);
    void batchPicked(const QString &batch);
    void packsEntered();
    void unitsEntered();
    // Any typing key in the loose-units box, before it is applied: a box already holding a
    // whole pack or more is refused, set to "0" and selected (true: the key is dropped).
    bool unitsKeyRefused();
    // Leaving the loose-units box: blank, or a whole pack or more, becomes "0".
    void unitsLeft();

    // Enter in the discount box: the line's checks, each refusal shown and its box focused;
    // the line as it will be written when every check passes.
    std::optional<CounterLine> acceptedLine(bool editing);

    // The profit of what the boxes hold, for the status bar.
    db::Money runningProfit() const;

private:
    bool isReturn() const { return m_counter == Counter::Return; }
    void showRunningNet();
    db::Money runningNet() const;
    LineQuantity quantity() const;
    db::Percent typedDiscount() const;
    bool refuseBatchNeverHeld(const QString &code, const QString &batch);
    void refuseUnits();
    // The loaded sale line's batch, prices, tax and discount back into the boxes.
    void keepSalePrices();

    Counter m_counter;
    CounterBoxes m_boxes;
    const CounterLines &m_lines;
    SaleStore m_store;
    int m_pack = 1;
    db::Money m_cost;
    db::Money m_tradePrice;
    qint64 m_limit = 0;
    std::optional<CounterLine> m_saleLine;  // the line being edited, when a return took it from a sale
};

}  // namespace sales
