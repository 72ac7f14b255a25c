#pragma once
// The departments: add, rename, delete, list and print.
#include "frame/data/masteronscreen.h"
#include "frame/widgets/screen.h"
#include "reception/departmentstore.h"
#include "reception/masters.h"

class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace reception {

class frmDepartment : public frame::Screen {
    Q_OBJECT
public:
    explicit frmDepartment(QWidget *parent = nullptr);

    void ClearAll();
    void FillDepartmentGrid();
    void WanButton1_Click();  // Save
    void WanButton2_Click();  // Clear
    void WanButton3_Click();  // delete the selected row
    void WanButton4_Click();  // Print
    void WanButton5_Click();  // Close
    void WanButton6_Click();  // edit the selected row

private:
    qint64 selectedDepartment() const;
    bool showDepartment(qint64 depId);

    DepartmentStore m_store;
    // The department in the boxes as read before it was shown, or the number offered for a new one.
    frame::MasterOnScreen m_department{departmentTable()};
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    frame::FlexGrid *MSD = nullptr;
    QPushButton *WanButton1 = nullptr;
    QPushButton *WanButton2 = nullptr;
    QPushButton *WanButton3 = nullptr;
    QPushButton *WanButton4 = nullptr;
    QPushButton *WanButton5 = nullptr;
    QPushButton *WanButton6 = nullptr;
};

}  // namespace reception
