#pragma once
// "Invoice Section": the pharmacy counter's sale to a registered patient. The patient is found
// by code, name or PR number; the lines are typed in the shared item-entry grid (SaleLines) and
// kept in TempInv; the save hands the invoice to sales::SaveSaleInvoice, which works out every
// amount again and writes the whole sale in one transaction.
#include "frame/widgets/screen.h"
#include "sales/invoicetotals.h"
#include "sales/salestore.h"
#include "sales/screens/salelines.h"

class QCheckBox;
class QListWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace frame {
class FlexGrid;
class Ticker;
}

namespace sales {

class frmInv : public frame::Screen {
    Q_OBJECT
public:
    explicit frmInv(QWidget *parent = nullptr);

    void ClearAll();
    void SetGrid();
    void InsertRow(int row);

    void Form_Load();
    void Command2_Click();  // &Save
    void Command3_Click();  // &Print
    void Command11_Click(); // &Restore Unsaved
    void Command5_Click();  // &Clear
    void Command1_Click();  // &Exit
    void Text1_Enter();     // the patient search
    void Text15_Enter();
    void Image3_Click();
    void DG_Pick();
    void Check1_Click();
    void SB1_Click();
    void Text13_Change();
    void Text13_Enter();

    int patientKind() const { return m_kind; }
    bool isClean() const;

protected:
    // The sale return is this screen's twin (frmInvR): the same controls, keys and handlers,
    // with the differences of a return.
    frmInv(Counter counter, QWidget *parent);
    bool isReturn() const { return m_counter == Counter::Return; }
    bool eventFilter(QObject *watched, QEvent *event) override;
    void Timer3_Timer();
    void loadPatient(qint64 pid, const QString &prNo = {});
    void markSaved(bool saved);
    void recomputeNet();
    SaleLines *lines() const { return m_lines; }
    SaleStore &store() { return m_store; }

private:
    void buildControls();
    void buildEntryRow(QWidget *frame);
    void buildTotals(QWidget *frame);
    void connectHandlers();
    void ApplyPatientKind(const QString &prNo);
    void LoadFreeDoctorList();
    void ShowInvoiceProfit();
    void RecalcTotal();
    void ShowItemInfo(const QString &code);
    void showStatusPanel(QStatusBar *bar, int panel, const QString &text);
    void clearStatusBars();
    bool handleFunctionKey(int key);
    InvoiceDiscount typedDiscount() const;
    InvoiceTotals currentTotals() const;

    Counter m_counter;
    SaleStore m_store;
    SaleLines *m_lines = nullptr;
    int m_kind = 1;
    db::Money m_linesTotal;
    db::Money m_profitTotal;
    bool m_profitPanelsShown = true;

public:
    QLabel *LbTitle, *LbSec, *LbDate, *Label9, *Label6, *Image2, *Label3, *Label2, *Label16, *Label8, *Label13;
    QLineEdit *Text1, *Text2, *Text12, *Text15, *Text9, *Text4, *Text5, *Text7, *Text3, *Text8, *Text10, *Text13, *Text11, *Text6;
    QLineEdit *txtSno, *txtCode, *txtName, *txtBatch, *txtSTP, *txtQty, *txtUnit, *txtStax, *txtDisc, *txtNet;
    QPushButton *Image3, *Command2, *Command3, *Command11, *Command5, *Command1;
    QCheckBox *Check1;
    // The return's own: its entry time, the clock, the batch list and the timer that keeps them.
    QLineEdit *Text14 = nullptr;
    QLabel *LbTime = nullptr;
    QListWidget *List1 = nullptr;
    frame::Ticker *Timer3 = nullptr;
    QComboBox *Combo1;
    QRadioButton *Option1, *Option2;
    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame66;
    frame::FlexGrid *DG, *DGp2, *MSF;
    QStatusBar *SB1, *SB2;
};

}  // namespace sales
