#pragma once
// The Sehat Card case desk: finds a case, shows what it consumed and its ledger, keeps the terms
// agreed with the scheme, records the scheme's one payment and reprints the case's receipts.
#include <QString>

#include "frame/widgets/screen.h"
#include "inpatient/sehatcardstore.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace inpatient {

class frmSehatCard : public frame::Screen {
    Q_OBJECT
public:
    explicit frmSehatCard(QWidget *parent = nullptr);

    void ClearAll();
    void LoadCase(const QString &prNo);
    void LoadCaseAccount();
    void PostCaseReceipt();
    void PrintPatientStatement();

    void txtSearch_KeyPress();
    void grdSearch_Pick();
    void grdSearch_Leave();
    void grdSales_RowColChange();
    void grdReturns_RowColChange();
    void grdLabOrders_RowColChange();
    void txtDeduction_Change();
    void cmdSave_Click();
    void cmdReceived_Click();
    void cmdPrintSale_Click();
    void cmdPrintReturn_Click();
    void cmdPrintLab_Click();
    void cmdPrintDiagnostics_Click();
    void cmdPrintOther_Click();
    void cmdAccountReport_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void hideSearch();
    void showLines(frame::FlexGrid *list, frame::FlexGrid *lines, QLabel *total, bool sale);
    void fillTabs();
    void printChargeReceipt(bool diagnostics);

    SehatCardStore m_store;
    QString m_prNo;      // the loaded case; empty until one is loaded
    int m_consultant = 0;
    int m_admitted = 0;  // 1 admitted, 2 discharged
    db::Money m_shownBalance;  // the panel's "Balance:", which the payment receives
    frame::RecordRead m_termsRead;  // the case's terms as read when the case was shown

    QLineEdit *txtSearch = nullptr;
    QLabel *lblPRNo = nullptr, *lblRegDate = nullptr, *lblDischargeDate = nullptr, *lblPatientName = nullptr, *lblContact = nullptr,
           *lblConsultant = nullptr, *lblDepartment = nullptr, *lblStatus = nullptr;
    QGroupBox *fraSearch = nullptr;
    frame::FlexGrid *grdSearch = nullptr;
    QTabWidget *SSTab1 = nullptr;
    frame::FlexGrid *grdSales = nullptr, *grdSaleLines = nullptr, *grdReturns = nullptr, *grdReturnLines = nullptr;
    QLabel *lblSaleTotal = nullptr, *lblReturnTotal = nullptr;
    frame::FlexGrid *grdLabOrders = nullptr, *grdLabTests = nullptr, *grdDiagnostics = nullptr, *grdOther = nullptr;
    QLabel *lblLabTotal = nullptr, *lblDiagnosticsTotal = nullptr, *lblOtherTotal = nullptr;
    frame::FlexGrid *grdLedger = nullptr;
    QLabel *lblLedgerNet = nullptr, *lblLedgerReceived = nullptr, *lblLedgerBalance = nullptr, *lblToken = nullptr;
    QLineEdit *txtSNo = nullptr, *txtBalance = nullptr, *txtCheque = nullptr, *txtBank = nullptr, *txtRemarks = nullptr, *txtDate = nullptr;
    QLineEdit *txtCaseAmount = nullptr, *txtDeduction = nullptr, *txtNetCaseAmount = nullptr;
    QPushButton *cmdClose = nullptr, *cmdClose2 = nullptr, *cmdClose3 = nullptr;
    QPushButton *cmdPrintSale = nullptr, *cmdPrintReturn = nullptr, *cmdPrintLab = nullptr, *cmdPrintDiagnostics = nullptr, *cmdPrintOther = nullptr;
    QPushButton *cmdReceived = nullptr, *cmdAccountReport = nullptr, *cmdSave = nullptr;
};

}  // namespace inpatient
