#pragma once
// "Stock report": the present stock of every store, the period lists of purchases, sales,
// issues and their returns, and the item ledgers of the main store and of a point.
#include "frame/widgets/screen.h"
#include "stores/stockposition.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace stores {

class frmStockReport : public frame::Screen {
    Q_OBJECT
public:
    frmStockReport();

private:
    // A period panel: its list(s), the "Item code" box with the item's name, From and To, and
    // its two report buttons.
    struct PeriodPanel {
        QComboBox *section = nullptr;  // the issue panel only
        QComboBox *company = nullptr;
        QCheckBox *itemTicked = nullptr;
        QLineEdit *code = nullptr;
        QLabel *itemName = nullptr;
        QDateEdit *from = nullptr, *to = nullptr;
        QPushButton *first = nullptr, *second = nullptr;
    };

    void buildUi();
    void buildSectionTab(QTabWidget *tabs);
    PeriodPanel buildPeriodPanel(QWidget *page, const QString &prefix, const QString &first, const QString &second, bool issue);
    void buildQuantityTab(QTabWidget *tabs);
    void FillLists();
    void applyOpeningRights();
    void presentSectionChanged();
    void issueSectionChanged();
    void showItemName(const PeriodPanel &panel);
    void PresentReport();
    void listReport(StockList list, const PeriodPanel &panel, bool byNameCompany);
    void MainStoreQuantityReport();
    void PointQuantityReport();

    QComboBox *presentSection = nullptr, *presentCompany = nullptr;
    QPushButton *presentReport = nullptr;
    PeriodPanel issuePanel, purchasePanel, salePanel;
    QLineEdit *mainCode = nullptr, *pointCode = nullptr;
    QLabel *mainName = nullptr, *pointName = nullptr;
    QDateEdit *mainFrom = nullptr, *mainTo = nullptr;
    QComboBox *pointSection = nullptr;
    QPushButton *mainQuantity = nullptr, *pointQuantity = nullptr;
};

}  // namespace stores
