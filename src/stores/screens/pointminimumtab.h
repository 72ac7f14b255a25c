#pragma once
// The point card's "Minimum Qunatity / Location" tab: the company's items at a point, typed into
// with the pharmacy's edit right, and the shortage list and the order to the main store. The
// grid follows the point of the card's first tab, the reports that of its list tab, as the card
// always has.
#include "frame/data/recordread.h"
#include "stores/screens/minimumtab.h"

namespace stores {

class PointMinimumTab : public MinimumTab {
    Q_OBJECT
public:
    // The point lists of the card's first and second tabs, and what the first tab read of the
    // point row it shows (kept by the card), which a typed minimum may write.
    PointMinimumTab(QWidget *parent, QComboBox *cardPoint, QComboBox *listPoint, frame::RecordRead &cardRead);

    void cmdMinReport_Click() override;
    void cmdOrder_Click() override;

Q_SIGNALS:
    // A typed minimum went to the row the card shows, whose read was taken again with it.
    void cardRowWritten();

protected:
    db::Statement gridStatement(const QString &name, const QString &companyEntry) const override;
    QList<int> columnWidths() const override;

private:
    QComboBox *m_cardPoint;
    QComboBox *m_listPoint;
};

}  // namespace stores
