#pragma once
// The admission desk: registers the patient, opens the admission in a free bed, steps through
// the admitted patients. The screen is a shell of tabs; "Admission" is AdmissionTab, the others
// are built into their pages by the hooks of the tabs that own them (admissionhooks.h).
#include <QDate>

#include "frame/widgets/screen.h"
#include "inpatient/admission.h"
#include "inpatient/admissionstore.h"
#include "inpatient/staystore.h"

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

namespace inpatient {

class AdmissionTab;

// What the screen keeps between events, under the names the other tabs use.
struct AdmissionScreenState {
    QString CurrentPrNo;
    qint32 CurrentVisitSno = 0;
    qint32 CurrentPatientId = 0;
    qint32 NavigationSno = 0;
    qint32 LastVisitSno = 0;
    AdmissionState state = AdmissionState::NotAdmitted;  // AdmissionState
    bool IsNewAdmission = true;
    bool PostTreatmentOnSave = true;
    qint16 ChosenWard = 0, ChosenRoom = 0, ChosenBed = 0;
    QString RoomChargeToken, ReceiptToken, LabToken;
    QString DischargeCode;
    int AdmissionSession = 0;
    qint64 lookedUpPid = 0;  // the patient looked up by number for the admission on screen
    // The laboratory and special-diagnostic half of the screen.
    QString DiagnosticsToken;
    int CurrentLabNo = 0;
    bool IsNewLabOrder = true;
    int LastLabNo = 0;
    bool LabListSaved = true;
    int LookedUpTestSno = 0;
    int DiscountBeforeEdit = 0;
    bool IsRecordLoaded = false;
    QString BedLocation;
};

class frmPatAdmission : public frame::Screen {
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

    AdmissionScreenState &state() { return m_state; }
    QTabWidget &tabs() { return *SST; }
    qint32 consultant() const;
    QString patientName() const;
    bool isSehatCard() const;
    QLineEdit *accountHeadBox() const { return Text14; }  // "Account Head:", shown on the laboratory tab
    QComboBox *labDonorBox() const { return Combo11; }     // the donor box of "Test For"
    void LoadAccount(int mode, int labNo) { callLoadAccount(mode, labNo); }
    void ListLabNumbers() { callListLabNumbers(); }
    void RefreshLedger() { callRefreshLedger(); }
    void setAdmissionDate(const QDate &date);
    void refillBedLists();  // after another desk took the bed picked
    void updateRecordButtons();  // BedChoiceChanged's step 4
    bool isAdmittedStatus() const;
    void setStatus(AdmissionState state);
    void refreshCaptions();  // the two admitted-list captions recounted

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void connectHandlers();
    void setUp();
    void fillDepartments();
    void showAdmitted(AdmissionType type, QPushButton *button);
    void loadAndStep(qint32 sno);
    void setNavigation();
    AdmissionDetails typedDetails() const;
    reception::PatientDetails typedPatient() const;
    QString nextPrNumberShown();
    void callLoadAccount(int mode, int labNo);
    void callListLabNumbers();
    void callRefreshLedger();
    void showSehatPictures(bool shown);
    void showBirthDatePicker(bool shown);
    void showEntry(QComboBox *combo, qint64 code, const QString &name);

    AdmissionScreenState m_state;
    AdmissionStore m_store;
    StayStore m_stays;

    // Header
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text15 = nullptr;
    QDateEdit *DT1 = nullptr;
    QPushButton *cmdSave = nullptr, *CmdPrint = nullptr, *CmdClear = nullptr, *CmdDelete = nullptr, *cmdClose = nullptr,
                *cmdRefresh = nullptr, *CmdSearch = nullptr, *WB12 = nullptr, *WB13 = nullptr;
    QLabel *lblStatus = nullptr;
    // Patient
    QLineEdit *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr,
              *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr, *Text16 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr, *Combo11 = nullptr;
    QDateEdit *DTP1 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    // Consultant
    QComboBox *Combo4 = nullptr, *Combo5 = nullptr, *Combo6 = nullptr;
    QLineEdit *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr;  // referred by, package amount, account head
    // Attendant
    QLineEdit *Text17 = nullptr, *Text18 = nullptr, *Text19 = nullptr, *Text20 = nullptr;
    QComboBox *Combo7 = nullptr;
    // Navigation
    QPushButton *WB7 = nullptr, *WB8 = nullptr, *cmdBDon = nullptr;
    frame::FlexGrid *MsAdm = nullptr;
    QTabWidget *SST = nullptr;
    AdmissionTab *m_admissionTab = nullptr;
};

}  // namespace inpatient
