#pragma once
// "General Voucher": the free double-entry voucher over any titles of the chart, posted with
// location 0, and the journal lines of a date range on its second tab.
#include "frame/widgets/screen.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;

namespace frame {
class FlexGrid;
class Ticker;
class VoucherEntry;
}  // namespace frame

namespace accounts {

class frmJV : public frame::Screen {
    Q_OBJECT
public:
    frmJV();

private:
    QTabWidget *SSTab1;
    QComboBox *Combo1, *Combo2;
    QLineEdit *txt_exp, *txtdr, *txtcr;
    QPushButton *Command1, *cmd_Add, *cmd_Remove, *CmdSave, *cmd_Reset, *CmdClose;
    QDateEdit *DT1;
    QTimeEdit *TM1;
    QLabel *LbTrN, *LbRndt;
    frame::VoucherEntry *entry;
    frame::Ticker *Timer1;
    frame::FlexGrid *MSTrD;
    QDateEdit *DtF, *DtT;
    QPushButton *Command7, *Command2, *Command5;

    void buildVoucherTab(QWidget *page);
    void buildDetailsTab(QWidget *page);
    void Form_Load();
    void SetUp();
    void showNextVoucher();
    void cmd_Add_Click();
    void CmdSave_Click();
    void cmd_Reset_Click();
    void Command7_Click();
    void Command2_Click();
    void Timer1_Timer();
};

}  // namespace accounts
