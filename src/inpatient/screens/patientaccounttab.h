#pragma once
// The admission screen's "Patient Account" tab: every ledger row of the PR number with the
// balance still owed, the receipt panel that takes cash during the stay ("Save Recovery"), the
// settlement frame "Account Clearence" with "Save Final Accounts", and the print buttons of the
// account.
#include <QWidget>

#include "inpatient/patientaccountstore.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace inpatient {

class AdmissionScreen;

class PatientAccountTab : public QWidget {
    Q_OBJECT
public:
    explicit PatientAccountTab(AdmissionScreen &desk, QWidget *parent = nullptr);

    void RefreshLedger();
    // The balance "Balance:" shows: the ledger as it stands today, which the settlement and the
    // discharge are given back to compare.
    db::Money shownBalance() const { return m_balance; }
    void SplitNetBalance();
    void setChargeControls(bool enabled);
    void reset();  // a new admission: nothing listed
    void untickClearance();

    void Received_Change();
    void Discount_Change();
    void Discount_LostFocus();
    void SaveRecovery_Click();
    void AccountClearence_Click();
    void SaveFinalAccounts_Click();
    void Ledger_RowChanged();

private:
    frame::FlexGrid *MsAccount = nullptr;
    QGroupBox *FrameReceipt = nullptr, *FrameClearance = nullptr;
    QLineEdit *txtBalance = nullptr, *txtDiscount = nullptr, *txtReceived = nullptr, *txtNetBalance = nullptr, *txtDetails = nullptr;
    QPushButton *cmdRecovery = nullptr;
    QCheckBox *chkClearance = nullptr;
    QLineEdit *txtSetBalance = nullptr, *txtSetReceived = nullptr, *txtCashBack = nullptr, *txtSetNetBalance = nullptr;
    QPushButton *cmdFinalAccounts = nullptr;
    // Print buttons of the account: the statement, the account summary and the receipt of the
    // selected row; their printing is the admission prints' own.
    QPushButton *cmdAccountsPrint = nullptr, *cmdGroupAccounts = nullptr, *cmdReceipt = nullptr;

    void build();
    void showNetBalance();
    void updateRecoveryButton();
    void showClearance(bool ticked);
    bool mayTakeCash() const;

    AdmissionScreen &m_desk;
    PatientAccountStore m_store;
    bool m_enabled = false;  // SetChargeControls' flag
    db::Money m_balance;
};

}  // namespace inpatient
