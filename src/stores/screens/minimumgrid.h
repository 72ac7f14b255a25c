#pragma once
// The minimum-quantity grid of both item cards: the rows of the card's statement, of which the
// minimum and required quantities (the fifth and sixth statement columns) take a count when the
// card's edit right holds. A committed cell is read by the count's rule and written at once
// through the card's store; one refused shows again what is stored. Enter in a
// cell moves to the same column of the next row.
//
//   grdMin = new MinimumGrid(QStringLiteral("grdMin"), page, [](int sno, stores::MinimumColumn c, qint64 v) {
//       stores::ItemStore().setMinimum(sno, c, v);
//   });
//   grdMin->fill(stores::ItemStore::minQtyGrid(text, company), frame::hasRight(frame::Right::StoreEdit));
#include <functional>

#include "frame/widgets/flexgrid.h"
#include "platform/db/statement.h"
#include "stores/storetypes.h"

namespace stores {

class MinimumGrid : public frame::FlexGrid {
    Q_OBJECT
public:
    using Writer = std::function<void(int sno, MinimumColumn column, qint64 value)>;
    // Grid columns: the hidden counter, then SNO, Code, Name, the quantity, MinQty, ReqQty, ...
    static constexpr int SnoColumn = 1, MinQtyColumn = 5, ReqQtyColumn = 6;

    MinimumGrid(const QString &name, QWidget *parent, Writer writer);
    // Refills the grid; the two quantity columns take typed digits when editable.
    void fill(const db::Statement &statement, bool editable);

private:
    void commit(int row, int column);
    // The cell shows again what it last held as stored.
    void showStored(QTableWidgetItem *cell);

    Writer m_writer;
    bool m_filling = false;
};

}  // namespace stores
