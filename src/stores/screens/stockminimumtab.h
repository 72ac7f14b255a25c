#pragma once
// The main card's " Minimum Qunatity" tab: the main store's items of a company, typed into with
// the store's edit right, and the shortage list and the order to the company.
#include "stores/screens/minimumtab.h"

namespace stores {

class StockMinimumTab : public MinimumTab {
    Q_OBJECT
public:
    explicit StockMinimumTab(QWidget *parent);

    void cmdMinReport_Click() override;
    void cmdOrder_Click() override;

protected:
    db::Statement gridStatement(const QString &name, const QString &companyEntry) const override;
    QList<int> columnWidths() const override;
};

}  // namespace stores
