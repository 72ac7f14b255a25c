#pragma once
// "Trial Balance": takes a range and prints the trial balance over it; a small dialog that
// closes once the report has its range, or as soon as it loses the focus.
#include "frame/widgets/screen.h"

class QDateEdit;
class QLabel;
class QPushButton;

namespace accounts {

class frmTrialBal : public frame::Screen {
    Q_OBJECT
public:
    explicit frmTrialBal(QWidget *parent = nullptr);

    void presented() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *Label3 = nullptr;
    QDateEdit *DTF = nullptr;
    QDateEdit *DTT = nullptr;
    QPushButton *Command333 = nullptr;
    QPushButton *Command555 = nullptr;

    void Form_Load();
    void Command333_Click();
    bool m_reporting = false;
};

}  // namespace accounts
