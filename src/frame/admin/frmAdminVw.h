#pragma once
// The management's read-only look at the money and the patients: every title's totals, the
// journal lines of a period, a period's visits with the revenue of the consultation and
// diagnostic heads (for one consultant or all), a sale invoice by its number, and the three
// account statements.
#include "frame/ledger/adminviewstore.h"
#include "frame/widgets/screen.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace frame {

class FlexGrid;

class frmAdminVw : public Screen {
    Q_OBJECT
public:
    explicit frmAdminVw(QWidget *parent = nullptr);

    void Form_Load();
    void FillAccountSummary();
    void Command7_Click();  // the period's journal lines
    void Command2_Click();  // the same lines printed
    void WB1_Click();       // the doctors' details
    void Text1_KeyPress();  // Enter in the reference number
    void LoadInvoice(qint64 invoiceNo);
    void WanButton1_Click();
    void WanButton2_Click();
    void WanButton3_Click();

private:
    void buildSummaryTab();
    void buildTransactionsTab();
    void buildDoctorsTab();
    void buildGeneralTab();
    void buildReportsTab();
    QPushButton *closeButton(const QString &name);

    QTabWidget *SST;
    FlexGrid *MSAS;
    QDateEdit *DtF, *DtT;
    FlexGrid *MSTrD;
    QComboBox *Combo1;
    QDateEdit *DT1, *DT2;
    FlexGrid *MSPT, *MStS;
    QLabel *Label5;
    QLineEdit *Text1;
    QRadioButton *Option1;
    QLabel *lblDate, *lblPid, *lblPrNo, *lblTrId, *lblUser, *lblRndt;
    FlexGrid *MSEdt;
    AdminViewStore m_store;
};

}  // namespace frame
