#pragma once
// The sale counter's member of the item-entry grid: its 13 columns, the pick from the
// pharmacy's stock of the patient's item kind with the default batch, the item's and the
// batch's limits, the loss question, the line's exact net and profit, the work lines on
// TempInv with the patient stamped on them, and the status bars' item information.
#include <QString>
#include <functional>

#include "frame/widgets/itementrygrid.h"
#include "platform/db/money.h"
#include "sales/salestore.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QStatusBar;

namespace sales {

// What the lines need from the screen that holds them.
struct SaleLinesScreen {
    std::function<int()> patientKind;
    std::function<qint64()> patientCode;
    std::function<void()> markNotSaved;           // "Not Saved" in red
    std::function<void()> recalcTotal;            // RecalcTotal after the lines changed
    std::function<void(const QString &code)> showItemInfo;
};

// The grid columns.
enum SaleColumn { ColSno, ColCode, ColName, ColBatch, ColRetail, ColPacks, ColUnits, ColTax, ColDisc, ColNet, ColCost, ColProfit, ColTP };

struct SaleEntryBoxes {
    QLineEdit *batch, *retail, *packs, *units, *tax, *disc, *net;
    QLabel *batchUnits;  // Label13
};

// The sale, or its twin the sale return: a return is limited by no stock, picks the earliest
// batch with stock, lists every batch ever held for a blank batch and refuses one never held.
enum class Counter { Sale, Return };

class SaleLines : public frame::ItemEntryGrid {
    Q_OBJECT
public:
    SaleLines(Counter counter, QWidget *screen, const frame::ItemEntryControls &controls, const SaleEntryBoxes &boxes,
              SaleLinesScreen hooks);

    // The return's batch list (List1): shown for a blank batch.
    void setBatchList(QListWidget *list) { m_batchList = list; }
    // A batch picked from the list.
    void batchPicked(const QString &batch);
    // Every grid line's work row written anew (a sale loaded for return).
    void rewriteWorkLines();

    // Enter in the batch, packs and loose-units boxes.
    void batchEntered();
    void packsEntered();
    void unitsEntered();
    // Any key in the loose-units box, before the key is applied: a box already holding a whole
    // pack or more is refused, set to "0" and selected (true: the key is dropped).
    bool unitsKeyRefused();
    // Leaving the loose-units box: a blank box, or one holding a whole pack or more, becomes "0".
    void unitsLeft();
    // The entry row's running net.
    void showRunningNet();

    // The values held for the item in the entry row.
    int pack() const { return m_pack; }
    db::Money cost() const { return m_cost; }
    db::Money lineProfit() const;
    qint64 stockLimit() const { return m_limit; }

    // A line of the grid as the save takes it.
    struct GridLine {
        int row;
        QString code, name, batch;
        db::Money retail, tax, net, cost, profit, tradePrice;
        int packs, units;
        double disc;
    };
    GridLine gridLine(int row) const;

protected:
    bool lineAccepted() override;
    void writeLine(int row) override;
    QVariantMap workValues(int row) override;
    void lineWritten(int row, bool edited) override;
    void lineLoaded(int row) override;
    void itemChosen(const frame::ItemPick &item) override;
    void showItemInformation(const QString &code) override;
    void linesChanged() override;

private:
    static frame::ItemEntryDescription description(Counter counter, SaleStore &store, const std::function<int()> &kind);
    bool isReturn() const { return m_counter == Counter::Return; }
    bool refuseBatchNeverHeld(const QString &code, const QString &batch);
    bool takeItem(const QString &code, bool keepLineValues);
    db::Money lineNet() const;

    Counter m_counter;
    SaleStore m_store;
    SaleEntryBoxes m_boxes;
    QListWidget *m_batchList = nullptr;
    SaleLinesScreen m_hooks;
    int m_pack = 1;
    db::Money m_cost;
    db::Money m_tradePrice;
    qint64 m_limit = 0;
};

}  // namespace sales
