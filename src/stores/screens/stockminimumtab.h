#pragma once
// The main card's " Minimum Qunatity" tab: the company's items with their minimum and required
// quantities, typed into the grid with the store's edit right, and the shortage and order
// reports.
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace stores {

class MinimumGrid;

class StockMinimumTab : public QWidget {
    Q_OBJECT
public:
    explicit StockMinimumTab(QWidget *parent);

    void FillMinQtyGrid();
    // Searches, company list and reports with the report right; typing with the edit right.
    void applyRights();
    void fillCompanies();

    QComboBox *cboMinCompany = nullptr;
    QLineEdit *txtMinSearch = nullptr;
    MinimumGrid *grdMin = nullptr;
    QPushButton *cmdMinReport = nullptr, *cmdOrder = nullptr;

    void cmdMinReport_Click();
    void cmdOrder_Click();
};

}  // namespace stores
