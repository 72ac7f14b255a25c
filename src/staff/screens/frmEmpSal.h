#pragma once
// Each employee's standing salary structure, with his advance account beside it and the pay
// slip printed from what was saved.
#include "frame/widgets/screen.h"
#include "staff/salarystructurestore.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace staff {

class frmEmpSal : public frame::Screen {
    Q_OBJECT
public:
    explicit frmEmpSal(QWidget *parent = nullptr);

    void ListSalaryStaff();
    void DG_RowColChange();
    void SetTotals();
    void ClearAll();
    void Command1_Click();  // Save
    void Command2_Click();  // Clear
    void Command3_Click();  // Print Pay Slip
    void Command4_Click();  // Close

private:
    void load();
    void fillList();
    // Shows the employee with his structure and advance account; false, nothing changed, when
    // he is not in the register.
    bool showEmployee(qint64 eid);
    // After a refused save: the list read again and the employee shown as stored (the screen
    // emptied when he is gone).
    void showStored();
    void LoadSalaryStructure();
    void ShowAdvanceLedger(qint64 eid);
    SalaryStructure typed() const;

    SalaryStructureStore m_store;
    std::optional<SalaryEmployee> m_employee;  // the selected employee
    frame::RecordRead m_shown;                 // his register row as read before he was shown
    // His structure as it was read (none before his first save): Save writes it only while it is still so.
    std::optional<SalaryStructure> m_read;
    frame::FlexGrid *DG = nullptr, *MSG = nullptr;
    QLineEdit *Text8 = nullptr;
    QCheckBox *Check2 = nullptr;
    QLabel *Label26 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label12 = nullptr, *Pic1 = nullptr;
    QTabWidget *SST = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr;
    QLabel *Label9 = nullptr, *Label11 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr;
    QLabel *Label13 = nullptr, *Label14 = nullptr, *Label16 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
};

}  // namespace staff
