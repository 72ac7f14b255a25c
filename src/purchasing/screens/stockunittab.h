#pragma once
// The "Stock Units" tab of the particulars screen: the unit boxes and the list of units.
#include "purchasing/screens/mastertab.h"

namespace purchasing {

class StockUnitTab : public MasterTab {
    Q_OBJECT
public:
    explicit StockUnitTab(QWidget *parent = nullptr);

    void ListStockUnits();
    void fill() override { ListStockUnits(); }
    MasterRecord record() const override;

protected:
    void showRecord(const MasterRecord &record) override;

private:
    QLineEdit *Text21 = nullptr;  // unit id; left empty, the save numbers the unit
    QLineEdit *Text22 = nullptr;  // name
};

}  // namespace purchasing
