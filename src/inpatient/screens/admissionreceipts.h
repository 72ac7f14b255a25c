#pragma once
// The admission desk's prints as its buttons run them: the slip of the admission shown, the
// statement, the account summary and the general receipt of a ledger row (for the "Patient
// Account" tab's buttons), the receipt box of the "Lab Tests" tab ("Print All" / "Print
// Selected") and the special-diagnostics receipt, which count their prints and print at once in
// copies when DefOptions say so.
#include <QGroupBox>
#include <functional>

#include "inpatient/admissionprints.h"

class QPushButton;
class QRadioButton;

namespace reception {
class DiagnosticsView;
class LaboratoryView;
}

namespace inpatient {

class AdmissionScreen;

// The screen's print button: the slip of the visit shown.
void printAdmissionSlip(const AdmissionScreen &desk);
// "Accounts Print", "Group Accounts" and "Receipt" of the "Patient Account" tab; the receipt of
// a row that received nothing prints nothing.
void printStatement(const AdmissionScreen &desk);
void printAccountSummary(const AdmissionScreen &desk);
void printGeneralReceipt(const AdmissionScreen &desk, qint64 ledgerSno);
// The special-diagnostics receipt: the group of the current line, or that line alone once saved.
void printDiagnosticsReceipt(const AdmissionScreen &desk, reception::DiagnosticsView &view, bool group);

class AdmissionLabReceipt : public QGroupBox {
    Q_OBJECT
public:
    // donorName: the donor the tests were taken from, empty for the patient.
    AdmissionLabReceipt(AdmissionScreen &desk, reception::LaboratoryView &lab, std::function<QString()> donorName, QWidget *parent);
    void PrintLab_Click();
    // The order has lines: the receipt may be printed by a user who may save them.
    void showPrintable(bool hasLines);

private:
    QRadioButton *optPrintAll = nullptr, *optPrintSelected = nullptr;
    QPushButton *cmdPrintLab = nullptr;
    AdmissionScreen &m_desk;
    reception::LaboratoryView &m_lab;
    std::function<QString()> m_donorName;
};

}  // namespace inpatient
