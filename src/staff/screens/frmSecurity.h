#pragma once
// An employee's security-deposit account: found by number or a part of the name among
// present, departed or all staff; refunds paid out of it and its printed statement.
#include <optional>

#include "frame/widgets/screen.h"
#include "staff/securitystore.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
}

namespace staff {

class frmSecurity : public frame::Screen {
    Q_OBJECT
public:
    explicit frmSecurity(QWidget *parent = nullptr);

    void ClearAll();
    void Text1_Enter();     // find the employee
    void takeSearchRow();   // the search list's current row
    void LoadSecurityStaff(qint64 eid);
    void Text5_Change();
    db::Money shownBalance() const;
    void showBalance(db::Money balance);
    void Command1_Click();  // Save: a refund
    void Command2_Click();  // Clear
    void Command3_Click();  // Report
    void Command5_Click();  // Close

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowSecurityLedger(qint64 eid);
    void ShowSecurityBalance(qint64 eid);
    StaffStanding standing() const;

    SecurityStore m_store;
    db::Money m_balanceShown;  // the balance read for the employee loaded, as stored
    std::optional<qint64> m_loaded;  // the employee the search loaded; refunds go to him only
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr;
    QLabel *LbMonth = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    frame::FlexGrid *MSF = nullptr, *MSS = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command5 = nullptr;
};

}  // namespace staff
