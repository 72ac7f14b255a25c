#pragma once
// The employee search: active employees by parts of name, contact number and address and by
// department, category and designation, refreshed on every change; the pick goes back to
// the employee register.
#include <QPointer>

#include "frame/widgets/screen.h"
#include "staff/employeestore.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace staff {

class frmEmp;

class frmESearch : public frame::Screen {
    Q_OBJECT
public:
    explicit frmESearch(QWidget *parent = nullptr);

    // The register the pick goes to (caller mode "0"); by default the register that is open.
    void setCaller(frmEmp *caller) { m_caller = caller; }
    void Search();
    void WanButton1_Click();  // Insert: take the selected row
    void WanButton5_Click();  // Close

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void categoryChosen();
    void setWidths();

    EmployeeStore m_store;
    QPointer<frmEmp> m_caller;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr;
    QLabel *LbS = nullptr;
    frame::FlexGrid *PFG = nullptr;
    QPushButton *WanButton1 = nullptr, *WanButton5 = nullptr;
};

}  // namespace staff
