#pragma once
// The point card's "Minimum Qunatity / Location" tab: the company's items at a point, typed into
// with the pharmacy's edit right, and the shortage list and the order to the main store. The
// grid follows the point of the card's first tab, the reports that of its list tab, as the card
// always has.
#include "stores/screens/minimumtab.h"

namespace stores {

class PointMinimumTab : public MinimumTab {
    Q_OBJECT
public:
    // The point lists of the card's first and second tabs.
    PointMinimumTab(QWidget *parent, QComboBox *cardPoint, QComboBox *listPoint);

    void cmdMinReport_Click() override;
    void cmdOrder_Click() override;

protected:
    db::Statement gridStatement(const QString &name, const QString &companyEntry) const override;
    QList<int> columnWidths() const override;

private:
    QComboBox *m_cardPoint;
    QComboBox *m_listPoint;
};

}  // namespace stores
