#pragma once
// The admission desk's prints as its buttons run them: the slip of the admission shown, the
// statement, the account summary and the general receipt of a ledger row (for the "Patient
// Account" tab's buttons), and the receipt boxes of the "Lab Tests" and special-diagnostics tabs
// ("Print All" / "Print Selected", "Print Group" / "Print selected") that count their prints
// and print at once in copies when DefOptions say so.
#include <QGroupBox>

#include "inpatient/admissionprints.h"

class QPushButton;
class QRadioButton;

namespace inpatient {

class frmPatAdmission;
class AdmissionLabTab;
class DiagnosticsTab;

// The patient's boxes of the screen as a receipt's page header takes them.
PatientHead patientHead(frmPatAdmission &screen);

// The screen's print button: the slip of the visit shown (CurrentVisitSno).
void printAdmissionSlip(frmPatAdmission &screen);
// "Accounts Print", "Group Accounts" and "Receipt" of the "Patient Account" tab; the receipt of
// a row that received nothing prints nothing.
void printStatement(frmPatAdmission &screen);
void printAccountSummary(frmPatAdmission &screen);
void printGeneralReceipt(frmPatAdmission &screen, qint64 ledgerSno);

// Connects the "Patient Account" tab's "Accounts Print", "Group Accounts" and "Receipt"
// (cmdAccountsPrint, cmdGroupAccounts, cmdReceipt; the receipt of the ledger row selected in
// MsAccount) once the screen is made, whichever tab installed its hooks first.
void installAdmissionPrints();

class AdmissionLabReceipt : public QGroupBox {
    Q_OBJECT
public:
    AdmissionLabReceipt(frmPatAdmission &screen, AdmissionLabTab &lab, QWidget *parent);
    void PrintLab_Click();

    QRadioButton *optPrintAll = nullptr, *optPrintSelected = nullptr;
    QPushButton *cmdPrintLab = nullptr;

private:
    frmPatAdmission &m_screen;
    AdmissionLabTab &m_lab;
};

class DiagnosticsReceiptBox : public QGroupBox {
    Q_OBJECT
public:
    DiagnosticsReceiptBox(frmPatAdmission &screen, DiagnosticsTab &diagnostics, QWidget *parent);
    void PrintDiag_Click();

    QRadioButton *optPrintGroup = nullptr, *optPrintSelected = nullptr;
    QPushButton *cmdPrintDiag = nullptr;

private:
    frmPatAdmission &m_screen;
    DiagnosticsTab &m_diagnostics;
};

}  // namespace inpatient
