#pragma once
// The reception desk: registers a patient and an out-patient visit, shows a visit of the day
// for correction, keeps its consultation charges and browses the visits.
#include "frame/widgets/screen.h"
#include "reception/departmentstore.h"
#include "reception/patientstore.h"
#include "reception/visitprints.h"
#include "reception/visitsave.h"
#include "reception/chargesave.h"
#include "reception/workaccount.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;

namespace frame {
class Ticker;
}

namespace reception {

class AccountTab;
class LaboratoryView;
class ConsultationGrid;
class DiagnosticsView;
class GeneralChargesView;
struct VisitOnScreen;

// Who opened the patient search and what for (frmPSearch reads them from its arguments).
inline constexpr int SearchCallerRegistration = 1;
inline constexpr int SearchCallerAdmission = 2;
inline constexpr int SearchModeNewEntry = 1;
inline constexpr int SearchModeEditing = 2;
// LoadRecord's first argument when a new visit of an earlier patient starts: {it, patient number}.
inline const QString PatientNumberArgument = QStringLiteral("PID");

class frmPatient : public frame::Screen {
    Q_OBJECT
public:
    explicit frmPatient(QWidget *parent = nullptr);

    // Arguments: a visit number (SNO), optionally a direction (0 backwards); or
    // PatientNumberArgument and a patient number, whose details a new visit takes.
    void LoadRecord(const QVariantList &arguments) override;
    // The registration screen open now, if any: opening it by name shows that one again.
    static frmPatient *shown();
    void LoadRecord(qint64 &sno, int direction);
    void LoadAccount(int mode, int labNo);
    void Text1_KeyPress(int keyAscii);
    void ClearAll();
    bool ValidateVisit();
    void EnableChargeEntry(bool on);
    void BindConsultationLines();
    // The " Patient Accounts" tab of the current PR number; the charge tabs run it after their saves.
    void ShowAccountDetail();

    void Form_Load();
    void CmdSave_Click();
    void CmdPrint_Click();
    void WanButton1_Click();
    void CmdClear_Click();
    void CmdDelete_Click();
    void CmdRef_Click();
    void CmdSearch_Click();
    void WanButton5_Click();
    void WB7_Click();
    void WB8_Click();
    void Combo4_Click();
    void Combo5_Click();
    void Option1_Click();
    void Option2_Click();
    void Text35_Change();
    void Timer1_Timer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The tests added on the laboratory tab and not saved are left with the screen.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void readReceptionSession();
    // The visit the screen shows, 0 for a new one (which prints nothing).
    qint64 visitOnScreen() const { return m_isNew ? 0 : m_pointer; }
    void connectHandlers();
    void applyRightsAfterClear();
    void applyRightsAfterLoad();
    void showTokens();
    void showVisit(const VisitRecord &record);
    PatientDetails typedPatient() const;
    VisitDetails typedVisit() const;
    QString currentPrNo() const { return m_prNo; }

    PatientStore m_patients;
    DepartmentStore m_departments;
    WorkAccount m_work;
    VisitPrints m_prints;

    QString m_prNo;
    SavedVisit m_saved;
    bool m_isNew = true;
    bool m_readOnly = false;
    qint64 m_pointer = 0;
    NewestVisit m_newest;
    VisitTokens m_tokens;
    int m_labOrder = 0;
    QString m_bedLocation;
    bool m_registeredHere = false;  // the visit on screen was registered since the last reset
    // The saved visit's consultation lines and consultant as this desk read them (the load, or
    // its last save): its save refuses lines changed elsewhere since, its receipt lines typed since.
    QList<ReadCharge> m_consultationRead;
    int m_savedConsultant = 0;
    int m_savedDepartment = 0;
    void readConsultation();
    bool consultationTyped();
    // The patient's and the visit's rows as read before they were shown, or after this desk's save.
    VisitRead m_read;
    bool loadVisit(qint64 sno);
    void showStoredVisit();
    void startNewVisit();
    void refreshVisitLists();

    // What the per-line charge tabs read of the visit on screen, and what their saves gave.
    VisitOnScreen chargeVisit() const;
    void chargesSaved(ChargeKind kind, const SavedCharges &saved);

    // Controls, by their names on the screen (tests find them by those names).
    QGroupBox *Frame5 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr,
              *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr,
              *Text15 = nullptr, *Text19 = nullptr, *Text20 = nullptr, *Text21 = nullptr, *Text35 = nullptr;
    QDateEdit *DT1 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr, *Combo4 = nullptr, *Combo5 = nullptr;
    QTabWidget *SST = nullptr;
    ConsultationGrid *Consultation = nullptr;  // DGAcc, the consultation lines
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QPushButton *WanButton1 = nullptr;
    LaboratoryView *LabTest = nullptr;       // the "Lab Test" tab: Text16 to Text24, MsTest, List1, WanButton3/8/9/10, WB11
    AccountTab *Accounts = nullptr;  // the " Patient Accounts" tab: MSAcc, Text26, Text27, WanButton2
    DiagnosticsView *Diagnostics = nullptr;  // "&Special Diagnosting": Text14, MsExLab, DgGen, WanButton4/6/11 ...
    GeneralChargesView *OtherCharges = nullptr; // " OPD General Exp.": Text28 to Text34, MSExL, WB1/4/5/9/10/12 ...
    QTextEdit *txtPh = nullptr, *txtLP = nullptr, *txtPresc = nullptr;
    QPushButton *CmdSave = nullptr, *CmdPrint = nullptr, *CmdClear = nullptr, *CmdDelete = nullptr, *CmdClose = nullptr,
                *CmdSearch = nullptr, *WanButton5 = nullptr, *CmdRef = nullptr, *WB7 = nullptr, *WB8 = nullptr;
    QLabel *LbRNDT1 = nullptr, *LbRNDT2 = nullptr, *LbRndt3 = nullptr;
    frame::Ticker *Timer1 = nullptr;
};

}  // namespace reception
