#pragma once
// The entry row of the sale counter and its return: the item taken with its default batch and
// the batch's price and cost, the batch, pack and loose-unit checks as each box is left with
// Enter, the running net, and the line's own checks before it is written (the item's and the
// batch's stock, the loss question). A return is limited by no stock, starts from the earliest
// batch with stock, lists every batch ever held for a blank batch and refuses one never held.
//
//   sales::CounterEntry entry(Counter::Sale, {.code = txtCode, ...}, lines);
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

struct CounterBoxes {
    QLineEdit *code = nullptr;
    QLineEdit *name = nullptr;
    QLineEdit *batch = nullptr;
    QLineEdit *retail = nullptr;
    QLineEdit *packs = nullptr;
    QLineEdit *units = nullptr;
    QLineEdit *tax = nullptr;
    QLineEdit *discount = nullptr;
    QLineEdit *net = nullptr;
    QLabel *batchUnits = nullptr;        // the batch's stock in units
    QListWidget *heldBatches = nullptr;  // the return's list of every batch held
};

class CounterEntry : public QObject {
    Q_OBJECT
public:
    CounterEntry(Counter counter, const CounterBoxes &boxes, const CounterLines &lines, QObject *parent = nullptr);

    // The item of this code at the pharmacy into the boxes; a new line also takes its default
    // batch with that batch's price and cost. False when the pharmacy does not hold it.
    bool takeItem(const QString &code, bool keepLineValues);
    // A written line back into the boxes for editing: its batch, prices and cost kept, the
    // item's pack and stock read again.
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

    Counter m_counter;
    CounterBoxes m_boxes;
    const CounterLines &m_lines;
    SaleStore m_store;
    int m_pack = 1;
    db::Money m_cost;
    db::Money m_tradePrice;
    qint64 m_limit = 0;
};

}  // namespace sales
