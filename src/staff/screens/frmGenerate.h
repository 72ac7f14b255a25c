#pragma once
// The monthly salary run: the created months, the month offered for the run, generating it,
// closing it and printing its salary sheet.
#include "frame/widgets/screen.h"
#include "staff/salaryrun.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace staff {

class frmGenerate : public frame::Screen {
    Q_OBJECT
public:
    explicit frmGenerate(QWidget *parent = nullptr);

    void Command1_Click();  // Generate Salary
    void Command4_Click();  // Close this Month
    void Command3_Click();  // Print Salary Report
    void Command2_Click();  // Close

private:
    void load();
    void fillMonths();

    SalaryRunStore m_store;
    QLabel *Label1 = nullptr;
    QComboBox *Combo1 = nullptr;
    frame::FlexGrid *MSM = nullptr;
    QPushButton *Command1 = nullptr, *Command4 = nullptr, *Command3 = nullptr, *Command2 = nullptr;
};

}  // namespace staff
