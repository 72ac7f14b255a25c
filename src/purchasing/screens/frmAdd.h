#pragma once
// "Additin Section": the pharmacy's master lists of companies, suppliers, issue points and
// stock units, one tab each, with the buttons that save, delete, print and clear the tab shown.
#include "frame/widgets/screen.h"
#include "purchasing/masterliststore.h"

class QGroupBox;
class QPushButton;
class QTabWidget;

namespace purchasing {

class CompanyTab;
class IssuePointTab;
class MasterTab;
class StockUnitTab;
class SupplierTab;

class frmAdd : public frame::Screen {
    Q_OBJECT
public:
    explicit frmAdd(QWidget *parent = nullptr);

    // Blanks the boxes (the fixed account boxes kept) and sets the buttons by the user's rights.
    void ClearAll();
    void cCommand1_Click();  // Add / Save
    void cCommand2_Click();  // Delete
    void Command13_Click();  // Print
    void cCommand3_Click();  // Clear
    void Bx_Click();         // Exit
    void Command3_Click();   // ShiftCompaniesToSuppliers
    void SST_Click(int tab);

private:
    void buildControls();
    void Form_Load();
    QList<MasterTab *> tabs() const;
    MasterTab *shownTab() const;
    void enableByRights();

    MasterListStore m_store;
    QTabWidget *SST = nullptr;
    QGroupBox *Frame3 = nullptr;
    CompanyTab *m_company = nullptr;
    SupplierTab *m_supplier = nullptr;
    IssuePointTab *m_issuePoint = nullptr;
    StockUnitTab *m_stockUnit = nullptr;
    QPushButton *cCommand1 = nullptr;
    QPushButton *cCommand2 = nullptr;
    QPushButton *Command13 = nullptr;
    QPushButton *cCommand3 = nullptr;
    QPushButton *Bx = nullptr;
};

}  // namespace purchasing
