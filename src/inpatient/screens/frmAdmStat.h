#pragma once
// "Patient Reports": the visits of a date range (out-patients, admissions or discharges) by
// name, printed as a list; a double-click opens the visit's details with its stays,
// laboratory tests, special diagnostics and ledger, each with its print. Read-only; the reads
// are AdmissionStatus' (model).
#include "frame/widgets/screen.h"
#include "inpatient/admissionstatus.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace inpatient {

class frmAdmStat : public frame::Screen {
    Q_OBJECT
public:
    explicit frmAdmStat(QWidget *parent = nullptr);

    StatusListFilter currentFilter() const;
    QString loadedPrNo() const { return m_prNo; }
    int visitState() const { return m_state; }

    void LoadPatientList();
    void MSF1_DblClick();
    void LoadRecord(qint64 sno);
    void LoadStays();
    void LoadLabTests(const QString &prNo);
    void LoadSpecialDiagnostics();
    void LoadPatientLedger();
    void cmdLabReport_Click();
    void cmdSpDgReport_Click();
    void cmdAccountsPrint_Click();
    void cmdGroupAccounts_Click();
    void cmdPrintList_Click();

private:
    // Controls, by their names on the screen.
    QTabWidget *SSTab1 = nullptr, *SSTab2 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr;
    QLineEdit *Text1 = nullptr;
    frame::FlexGrid *MSF1 = nullptr;  // visits
    frame::FlexGrid *MSF2 = nullptr;  // stays
    frame::FlexGrid *MSF3 = nullptr;  // laboratory tests
    frame::FlexGrid *MSF4 = nullptr;  // special diagnostics
    frame::FlexGrid *MSF5 = nullptr;  // ledger
    QLabel *lblTotal = nullptr;
    QLabel *lblPRNo = nullptr, *lblPID = nullptr, *lblDate = nullptr, *lblTime = nullptr;
    QLabel *lblName = nullptr, *lblGender = nullptr, *lblAge = nullptr, *lblWeight = nullptr, *lblContact = nullptr,
           *lblBloodGroup = nullptr, *lblBP = nullptr, *lblCNIC = nullptr, *lblAddress = nullptr, *lblRemarks = nullptr;
    QListWidget *lstDonors = nullptr;
    QLabel *lblAttName = nullptr, *lblAttRelation = nullptr, *lblAttGender = nullptr, *lblAttAge = nullptr, *lblAttContact = nullptr;
    QLabel *lblConsultant = nullptr, *lblDepartment = nullptr, *lblRefBy = nullptr;
    QLabel *lblLamp = nullptr, *lblStatus = nullptr, *lblDischDate = nullptr, *lblDischRem = nullptr;
    QLabel *lblLabCount = nullptr, *lblSpDgCount = nullptr, *lblBalance = nullptr;
    QPushButton *cmdPrintList = nullptr, *cmdClose = nullptr, *cmdClose2 = nullptr;
    QPushButton *cmdLabReport = nullptr, *cmdSpDgReport = nullptr, *cmdGroupAccounts = nullptr, *cmdAccountsPrint = nullptr;

    void buildControls();
    void showState(int state, const QVariantMap &row);

    QString m_prNo;
    int m_state = 0;
};

}  // namespace inpatient
