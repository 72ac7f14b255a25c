#pragma once
// The main card's "Stock Reporting" tab: rptStock valued at cost, trade or retail price, for one
// company or all, narrowed by a quantity comparison and by product type.
#include <QWidget>

#include "stores/itemstore.h"
#include "stores/screens/cardparts.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace stores {

class StockReportingTab : public QWidget {
    Q_OBJECT
public:
    explicit StockReportingTab(QWidget *parent);

    // The report's choices as the tab shows them.
    StockReportChoice BuildStockReportQuery() const;
    void applyRights();
    void fillCompanies();

    void cmdReport_Click();

private:
    QRadioButton *optCost = nullptr, *optTP = nullptr, *optRetail = nullptr;
    QCheckBox *chkCompany = nullptr, *chkQuantity = nullptr;
    QComboBox *cboRepCompany = nullptr, *cboComparison = nullptr;
    QLineEdit *txtQuantity = nullptr;
    TypeOptions types;
    QPushButton *cmdReport = nullptr;
};

}  // namespace stores
