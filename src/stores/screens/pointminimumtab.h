#pragma once
// The point card's "Minimum Qunatity / Location" tab: the company's items at a point with their
// minimum and required quantities, typed into the grid with the pharmacy's edit right, and the
// shortage and order-to-store reports. The grid follows the point of the card's first tab, the
// reports that of its list tab, as the card always has.
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace stores {

class MinimumGrid;

class PointMinimumTab : public QWidget {
    Q_OBJECT
public:
    // The point lists of the card's first and second tabs.
    PointMinimumTab(QWidget *parent, QComboBox *cardPoint, QComboBox *listPoint);

    void FillMinQtyGrid();
    void fillCompanies();
    void applyRights();

    QComboBox *cboMinCompany = nullptr;
    QLineEdit *txtMinSearch = nullptr;
    MinimumGrid *grdMin = nullptr;
    QPushButton *cmdMinReport = nullptr, *cmdOrder = nullptr;

    void cmdMinReport_Click();
    void cmdOrder_Click();

private:
    QComboBox *m_cardPoint;
    QComboBox *m_listPoint;
};

}  // namespace stores
