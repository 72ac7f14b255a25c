#pragma once
// The admission desk: registers the patient, opens the admission in a free bed, steps through
// the admitted patients. The screen makes and owns its tabs (admission, charges, diagnostics,
// laboratory, patient account); they see it through AdmissionScreen.
#include <QDate>

#include "frame/widgets/screen.h"
#include "inpatient/admission.h"
#include "inpatient/admissionsave.h"
#include "inpatient/admissionstore.h"
#include "inpatient/screens/admissionscreen.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace reception {
class DiagnosticsView;
class GeneralChargesView;
class LaboratoryView;
}

namespace inpatient {

class StayLaboratory;
class AdmissionTab;
class PatientAccountTab;

class frmPatAdmission : public frame::Screen, public AdmissionScreen {
    Q_OBJECT
public:
    explicit frmPatAdmission(QWidget *parent = nullptr);
    ~frmPatAdmission() override;
    // The screen open now, if any: the patient search hands its choice to it.
    static frmPatAdmission *shown();

    // Opened by name with a visit number: that visit is loaded.
    void LoadRecord(const QVariantList &arguments) override;

    void LoadRecord(qint32 &visitSno);
    void Text1_KeyPress(qint16 &keyAscii);
    void LoadBldDonar();
    void ClearAll();
    void SetChargeControls(bool enabled);
    bool ValidateAdmission();

    void cmdSave_Click();
    void CmdClear_Click();
    void CmdDelete_Click();
    void cmdClose_Click();
    void cmdRefresh_Click();
    void CmdSearch_Click();
    void CmdPrint_Click();
    void WB7_Click();  // previous
    void WB8_Click();  // next
    void WB12_Click();
    void WB13_Click();
    void cmdBDon_Click();
    void MsAdm_DblClick();
    void Combo4_Click();  // department
    void Combo6_Click();  // treatment
    void Option1_Click(); // Sehat Card
    void Option2_Click(); // General
    void Image1_Click();  // visit-id search picture
    void Text16_KeyPress(qint16 &keyAscii);  // visit-id search box
    void Text11_Change();  // visit id
    void Text9_Change();   // CNIC
    void DTP1_Change();    // date of birth
    void SST_Click(int tab);
    // LoadAccount(mode, lab number): 0 resets the work lines for a new admission, 2 loads the
    // PR number's lines with that laboratory order.
    void LoadAccount(int mode, int labNo);
    void RefreshLedger();

    qint32 navigationSno() const { return m_navigationSno; }
    QTabWidget &tabs() { return *SST; }

    // AdmissionScreen
    const AdmissionVisit &visit() const override { return m_visit; }
    int consultant() const override;
    QString consultantText() const override;
    QString patientName() const override;
    bool isSehatCard() const override;
    QDate admissionDate() const override;
    PatientHead patientHead() const override;
    QString bedText() const override;
    db::Money shownBalance() const override;
    void keepReceiptToken(const QString &token) override;
    void ledgerChanged() override { RefreshLedger(); }
    void captionsChanged() override { refreshCaptions(); }
    void loadAccount(int labNo) override { LoadAccount(2, labNo); }
    void discharged() override;
    // After a save refused for what another desk did to the admission: the admission loaded again
    // as stored (discharged, changed), or the screen cleared when it is gone.
    void showAsStored() override;

    // For the "Admission" tab: its bed pick and its stays.
    void setAdmissionDate(const QDate &date);
    void refillBedLists();  // after another desk took the bed picked
    void updateRecordButtons();  // BedChoiceChanged's step 4
    bool isAdmittedStatus() const;
    // The screen's own change of room or of the open stay's discount wrote the stays: what a
    // later Save compares them with is read again.
    void readStaysAgain();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The tests added on the laboratory tab and not saved are left with the screen.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildTabs();
    void connectHandlers();
    void setUp();
    void fillDepartments();
    void showAdmitted(AdmissionType type, QPushButton *button);
    void loadAndStep(qint32 sno);
    void setNavigation();
    void setStatus(AdmissionState state);
    void refreshCaptions();  // the two admitted-list captions recounted
    AdmissionDetails typedDetails() const;
    AdmissionSave typedSave() const;
    void savePatientRow();  // Save of a discharged admission
    void showSaveRefusal(const frame::Refusal &refused);
    // The department, consultant and package lists read again, the entries picked kept while
    // they are listed; one another desk deleted is left unpicked.
    void refillNamedLists();
    void fillTreatments();
    reception::PatientDetails typedPatient() const;
    QString nextPrNumberShown();
    void showSehatPictures(bool shown);
    void showBirthDatePicker(bool shown);
    void showEntry(QComboBox *combo, qint64 code, const QString &name);

    AdmissionVisit m_visit;
    AdmissionStore m_store;
    AdmissionRead m_read;  // the admission loaded, as read before it was shown
    qint32 m_navigationSno = 0;  // the visit previous and next step from
    qint32 m_lastVisitSno = 0;   // the newest visit at the last clear, new admission or delete
    bool m_postTreatmentOnSave = true;  // only a new admission's save writes its package charge
    qint64 m_lookedUpPid = 0;  // the patient looked up by number for the admission on screen

    // Header
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text15 = nullptr;
    QDateEdit *DT1 = nullptr;
    QPushButton *cmdSave = nullptr, *CmdPrint = nullptr, *CmdClear = nullptr, *CmdDelete = nullptr, *cmdClose = nullptr,
                *cmdRefresh = nullptr, *CmdSearch = nullptr, *WB12 = nullptr, *WB13 = nullptr;
    QLabel *lblStatus = nullptr;
    // Patient
    QLineEdit *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr,
              *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr, *Text16 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr;
    QDateEdit *DTP1 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    // Consultant
    QComboBox *Combo4 = nullptr, *Combo5 = nullptr, *Combo6 = nullptr;
    QLineEdit *Text12 = nullptr, *Text13 = nullptr;  // referred by, package amount
    // Attendant
    QLineEdit *Text17 = nullptr, *Text18 = nullptr, *Text19 = nullptr, *Text20 = nullptr;
    QComboBox *Combo7 = nullptr;
    // Navigation
    QPushButton *WB7 = nullptr, *WB8 = nullptr, *cmdBDon = nullptr;
    frame::FlexGrid *MsAdm = nullptr;
    QTabWidget *SST = nullptr;
    AdmissionTab *m_admissionTab = nullptr;
    reception::GeneralChargesView *m_chargesTab = nullptr;
    reception::DiagnosticsView *m_diagnosticsTab = nullptr;
    reception::LaboratoryView *m_labTab = nullptr;
    StayLaboratory *m_labDesk = nullptr;  // the laboratory view's desk: its donors and token
    PatientAccountTab *m_accountTab = nullptr;
};

}  // namespace inpatient
