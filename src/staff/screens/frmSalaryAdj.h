#pragma once
// Salary payments and adjustments of the open month: one employee's salary row, its days and
// figures, a payment or deduction in cash, by bank or on credit, and his salary slip.
#include "frame/widgets/screen.h"
#include "staff/salaryadjust.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
}

namespace staff {

class PaymentModeFrame;

class frmSalaryAdj : public frame::Screen {
    Q_OBJECT
public:
    explicit frmSalaryAdj(QWidget *parent = nullptr);

    void ClearAll();
    void FindSalaryStaff();            // Enter in Text2
    void LoadMonthSalary(qint64 eid);
    void RecalcMonthSalary();
    void MSS_Pick();                   // Enter, Esc or leaving the search grid
    void Option1_Click();              // Payments
    void Option2_Click();              // Deduction
    void Command1_Click();             // Save
    void Command2_Click();             // Salary Slip
    void Command3_Click();             // Clear
    void Command4_Click();             // Close
    void Command5_Click();             // previous employee
    void Command6_Click();             // next employee

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void enableByRight();
    // The figures as the boxes hold them; a typed box that holds no amount it can store is
    // refused under frame::guard.
    SalaryFigures typedFigures() const;
    std::optional<SalaryFigures> shownFigures() const;
    void showFigures(const SalaryFigures &f);
    void previewAmount();
    void daysLeft();
    void step(int direction);
    // The employee's row of the month as stored, shown as the row Save writes.
    void showMonthSalary(qint64 eid, const QString &month);

    SalaryAdjustStore m_store;
    qint64 m_loaded = 0;  // the employee whose row Save writes; 0 when none is loaded
    QString m_month;      // the month of that row
    SalaryFigures m_read; // that row as it was read: Save writes it only while it is still so
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text21 = nullptr, *Text4 = nullptr, *Text13 = nullptr,
              *Text19 = nullptr, *Text20 = nullptr, *Text22 = nullptr;
    QLineEdit *Text14 = nullptr, *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr,
              *Text11 = nullptr, *Text12 = nullptr, *Text15 = nullptr;
    QLineEdit *Text16 = nullptr, *Text17 = nullptr, *Text23 = nullptr, *Text18 = nullptr;
    QLabel *Pic1 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    PaymentModeFrame *m_mode = nullptr;
    frame::FlexGrid *MSS = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr,
                *Command6 = nullptr;
};

}  // namespace staff
