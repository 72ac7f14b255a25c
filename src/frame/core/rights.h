#pragma once
// The rights matrix: twelve sections of nineteen stored flags per user, of which 110 have a
// check box on the users-and-rights screen and a name the program tests them by.
//
//   if (!frame::hasRight(frame::Right::ReceptionSave)) { refuse(); return; }
//
// Every flag's name, section, column and check-box caption is written once, in rightTable();
// the rights editor is generated from it and the login loads the flags by it.
#include <QString>
#include <QStringList>
#include <array>
#include <span>

namespace frame {

inline constexpr int SectionCount = 12;
inline constexpr int FlagColumnCount = 19;

enum class Right {
    AccountsView, AccountsSave, AccountsEdit, AccountsDelete, AccountsReport, AccountsDefaultPrices, AccountsPeriodClosing,
    ReceptionView, ReceptionSave, ReceptionEdit, ReceptionDelete, ReceptionReport, ReceptionDiscount,
    ReceptionAccountReports, ReceptionMasterRecords,
    AdmissionView, AdmissionSave, AdmissionEdit, AdmissionDelete, AdmissionReport, AdmissionDiscount,
    AdmissionAccountReports, AdmissionRoomCharges,
    ConsultationView, ConsultationSave, ConsultationReport, ConsultationHistory, ConsultationLabProposals,
    ConsultationLabRecord, ConsultationLabPrescription,
    LaboratoryView, LaboratoryRegistration, LaboratoryEdit, LaboratoryDelete, LaboratoryReport, LaboratoryDiscount,
    LaboratoryTestSave, LaboratoryTestEdit, LaboratoryTestDelete, LaboratoryPriceChange, LaboratoryAccountReport,
    LaboratoryResultEntry, LaboratoryTestReport, LaboratoryUltraSound, LaboratoryXRay, LaboratoryCtScan,
    LaboratoryMri, LaboratoryEcg,
    LabCollectionView, LabCollectionSave, LabCollectionEdit, LabCollectionDelete, LabCollectionReport,
    MedicineView, StoreSave, StoreEdit, StoreDelete, StoreReport, StoreMasterData, StorePurchaseReturn, StoreIssue,
    StoreReporting, PharmacySave, PharmacyEdit, PharmacyDelete, PharmacyReport, PharmacyDiscount,
    PharmacyIssueReturn, PharmacyStockReport, PharmacySupplierAccounts,
    SessionsView, SessionsNew, SessionsReport, SessionsReceipt,
    StaffView, StaffSave, StaffEdit, StaffDelete, StaffReport, StaffMasterData, StaffSalarySave, StaffAdvances,
    StaffSalaryGenerate, StaffSalaryPayments, StaffAttendance, StaffGeneralReports, StaffSalaryReports,
    TransportView, TransportSave, TransportEdit, TransportDelete, TransportReport,
    MasterRecordsView, MasterRecordsSave, MasterRecordsEdit, MasterRecordsDelete, MasterRecordsReport,
    OtherView, HospitalInfo, Options, PrinterQueue, StockConsumption, DeleteAllRecords, BackupDatabase,
    DownloadUpdate, ManagementView, Equipment, RecoveryConfirmation, RecoveryLevel2, SehatCard,
};

// One named flag: where it is stored and how the rights editor shows it.
struct RightDef {
    Right right;
    const char *name;     // "RightAccountsView"
    int section;          // 1..12
    int column;           // 0..18, index into flagColumns()
    const char *control;  // "ChS1", "Ch1(0)", or "Option5" for the recovery level
    const char *caption;  // the check box's caption
};

struct SectionDef {
    int section;
    const char *tabCaption;    // "1-Accounts"
    const char *frameCaption;  // caption of the frame holding the detailed boxes
};

// The 110 named flags, in section order and, within a section, in the editor's order.
std::span<const RightDef> rightTable();
const RightDef &rightDef(Right right);
// The twelve sections, in order.
std::span<const SectionDef> sectionTable();
// The nineteen flag columns of UsrRight, in stored order ("Rvw", "RSav", ... "RN").
const QStringList &flagColumns();

// One user's 12 x 19 flags; everything off until set.
class RightFlags {
public:
    void clear() { m_flags = {}; }
    bool at(int section, int column) const;
    void set(int section, int column, bool granted);
    bool has(Right right) const;
    void set(Right right, bool granted);
    bool operator==(const RightFlags &) const = default;

private:
    std::array<std::array<bool, FlagColumnCount>, SectionCount> m_flags{};
};

// The logged-in user's right (from the session's flags).
bool hasRight(Right right);

}  // namespace frame
