#pragma once
// The salary sheet over the generated months, filtered by year, a range of months, category,
// designation and one employee (found by number or by a part of the name).
#include "frame/widgets/screen.h"
#include "staff/salaryreportstore.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
}

namespace staff {

// Shows one salary month's sheet (the monthly run's "Print Salary Report"). Throws what the
// report runner throws; the caller reports it.
void printSalaryReport(const QString &month);

class frmSalaryRep : public frame::Screen {
    Q_OBJECT
public:
    explicit frmSalaryRep(QWidget *parent = nullptr);

    void Combo2_Click();       // "From Month:" chosen: the range rule
    void Text1_Enter();        // "Employee ID:": his name beside it
    void Text13_Change();      // the name search
    void takeSearchRow();      // Enter in the search list
    void dropSearchList();     // Esc in the list, or leaving it
    void Command1_Click();     // Report
    void Command2_Click();     // Close
    SalaryFilter filter() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    StaffStanding standing() const;

    SalaryReportStore m_store;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr, *Combo4 = nullptr, *Combo5 = nullptr;
    QLineEdit *Text1 = nullptr, *Text13 = nullptr;
    QLabel *Label4 = nullptr;
    QRadioButton *Option3 = nullptr, *Option4 = nullptr, *Option5 = nullptr;
    frame::FlexGrid *MSS = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
};

}  // namespace staff
