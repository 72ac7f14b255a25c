#pragma once
// "Cash Transactions": the cash book of a period with its opening and closing balances, and
// the listing of the journal's credit lines by date, title and user; both on screen and printed.
#include "frame/widgets/screen.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace accounts {

struct CreditFilter;

class frmCashTransaction : public frame::Screen {
    Q_OBJECT
public:
    explicit frmCashTransaction(QWidget *parent = nullptr);

private:
    QFrame *Frame1 = nullptr;
    QPushButton *WanButton2 = nullptr;
    QTabWidget *SSTab1 = nullptr;
    // "Cash Transactions"
    QDateEdit *DT1f = nullptr;
    QDateEdit *DT1t = nullptr;
    frame::FlexGrid *MSF = nullptr;
    QPushButton *WanButton4 = nullptr;
    QPushButton *WanButton1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label6 = nullptr;
    // "Reports"
    QCheckBox *Check1 = nullptr;
    QDateEdit *DTR1 = nullptr;
    QDateEdit *DTR2 = nullptr;
    QCheckBox *Check2 = nullptr;
    QComboBox *Combo1 = nullptr;
    QCheckBox *Check3 = nullptr;
    QCheckBox *Check4 = nullptr;
    QComboBox *Combo2 = nullptr;
    frame::FlexGrid *MSRp = nullptr;
    QPushButton *WanButton3 = nullptr;
    QPushButton *WanButton5 = nullptr;

    void buildCashTab(QWidget *page);
    void buildReportsTab(QWidget *page);
    void Form_Load();
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Check4_Click();
    void WanButton4_Click();
    void WanButton1_Click();
    void WanButton3_Click();
    void WanButton5_Click();
    // The range check of both cash-book buttons; false after the refusal.
    bool cashRangeAccepted();
    CreditFilter creditFilter() const;
};

}  // namespace accounts
