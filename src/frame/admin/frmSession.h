#pragma once
// The cash-desk sessions: each desk's open session with what it has taken so far, recounted
// every ten seconds, its closing (the counted cash must equal the total; the desk's next
// session opens in the same step), the list of the desk's sessions and their report.
#include "frame/ledger/sessionstore.h"
#include "frame/widgets/screen.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace frame {

class FlexGrid;
class Ticker;

class frmSession : public Screen {
    Q_OBJECT
public:
    explicit frmSession(QWidget *parent = nullptr);

    void Form_Load();
    void OpenFirstSessions();
    void ShowReceptionSession();
    void ShowAdmissionSession();
    void ListReceptionSessions();
    void ListAdmissionSessions();
    void ClearAll();

    void Timer1_Timer();
    void WB1_Click();   // close the reception session
    void WB11_Click();  // close the admission session
    void WB4_Click();   // reception report
    void WB33_Click();  // admission report
    void WB2_Click() {}   // a session's receipt: nothing is printed
    void WB22_Click() {}
    void txt9_Change();
    void txt99_Change();

private:
    // One desk's frame: the twin controls under their own names.
    struct Desk {
        CashDesk desk = CashDesk::Reception;
        QGroupBox *frame;
        QLineEdit *sn, *stDate, *stTime, *clDate, *clTime, *cash, *depositor, *receiver, *counted;
        QPushButton *save, *report, *receipt, *close;
        QLabel *busy;
        FlexGrid *grid;
    };
    void showSession(Desk &d);
    void listSessions(Desk &d);
    void recount();
    void checkCounted(Desk &d);
    void closeSession(Desk &d, bool recountFirst);

    QWidget *FrmMn;
    QTabWidget *SST;
    Desk m_reception;
    Desk m_admission;
    Ticker *Timer1;
    SessionStore m_store;
};

}  // namespace frame
