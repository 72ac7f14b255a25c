/*
 * Supplies what MinimumTab leaves to its heirs for the store's items: the grid's query and widths,
 * the function that writes a typed minimum, and the two reports.
 */
#include "stores/screens/stockminimumtab.h"

#include <QComboBox>

#include "frame/printing/reportrunner.h"
#include "stores/itemstore.h"
#include "stores/screens/cardparts.h"

namespace stores {

StockMinimumTab::StockMinimumTab(QWidget *parent)
    : MinimumTab(parent, QStringLiteral("Order to Company"),
                 [](int sno, MinimumColumn column, qint64 value) { ItemStore().setMinimum(sno, column, value); }, frame::Right::StoreReport,
                 frame::Right::StoreEdit) {}

// An entry that yields no company is passed on as 0, here and in cmdOrder_Click.
db::Statement StockMinimumTab::gridStatement(const QString &name, const QString &companyEntry) const {
    return ItemStore::minQtyGrid(name, companyOf(companyEntry).value_or(0));
}

QList<int> StockMinimumTab::columnWidths() const { return {630, 1035, 5100, 1000, 1000, 1000}; }

void StockMinimumTab::cmdMinReport_Click() { frame::ShowReport(ItemStore::minQtyReport()); }

void StockMinimumTab::cmdOrder_Click() {
    frame::ShowReport(ItemStore::orderToCompany(companyOf(companyEntry()).value_or(0), companyEntry()));
}

}  // namespace stores
