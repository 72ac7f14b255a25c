#pragma once
// The minimum-quantity tab both item cards have: a company list, a name search, the grid of the
// company's items with their typed minimum and required quantities, and a shortage and an order
// report. Each card says which statement fills the grid, which right lets a user type into it
// and what the two reports print.
#include <QWidget>

#include "frame/core/rights.h"
#include "platform/db/statement.h"
#include "stores/screens/minimumgrid.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace stores {

class MinimumTab : public QWidget {
    Q_OBJECT
public:
    // The grid's typed cells go to the writer; the report buttons and the search follow the
    // report right, typing follows the edit right.
    MinimumTab(QWidget *parent, const QString &orderCaption, MinimumGrid::Writer writer, frame::Right reportRight, frame::Right editRight);

    void FillMinQtyGrid();
    void applyRights();
    // Fills the company list from the statement (entries by id or by name, as the card has them).
    void fillCompanies(const db::Statement &companies);
    // Empties the name search without refilling the grid.
    void clearSearch();

    virtual void cmdMinReport_Click() = 0;
    virtual void cmdOrder_Click() = 0;

protected:
    // The grid's rows for the search text and the chosen company entry, and their widths.
    virtual db::Statement gridStatement(const QString &name, const QString &companyEntry) const = 0;
    virtual QList<int> columnWidths() const = 0;
    // The company entry chosen in the list, as the list shows it.
    QString companyEntry() const;

private:
    QComboBox *cboMinCompany = nullptr;
    QLineEdit *txtMinSearch = nullptr;
    MinimumGrid *grdMin = nullptr;
    QPushButton *cmdMinReport = nullptr, *cmdOrder = nullptr;
    frame::Right m_reportRight;
    frame::Right m_editRight;
};

}  // namespace stores
