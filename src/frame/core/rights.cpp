/*
 * Turns a named right into one cell of a user's flag matrix and reads or writes that cell. The
 * enumerator picks a row of a constant table, the row gives a section counted from 1 and a column
 * counted from 0, and RightFlags uses that pair to reach its array. hasRight follows the same path
 * on the flags held by the session, so its answer depends on what was put there beforehand. The
 * Right enumeration and the rights table run in step by position, and so do the column enumeration
 * and the column names; a change to one of a pair must be carried to the other.
 */
#include "frame/core/rights.h"

#include <stdexcept>

#include "frame/core/session.h"

namespace frame {

namespace {

// Column positions within UsrRight's nineteen flags.
enum Col { Rvw, RSav, REDT, Rdlt, RRPt, RA, Rb, RC, RD, RE, RF, Rg, Rh, RI, RJ, RK, RL, RM, RN };

using R = Right;

// One row for each enumerator of Right, in the same order, because rightDef finds a row by
// position. ReceptionDiscount comes after seven Accounts rows and five Reception rows, so it is
// row 12 and leads to section 2, column RA, which is 5. The number in a control's name is not the
// column: ConsultationReport is "Ch4(1)" but column 4, since section 4 has no REDT or Rdlt row. No
// two rows share a section and column; a new one needs a free cell, or two rights would switch
// together.
constexpr RightDef kRights[] = {
    {R::AccountsView, "RightAccountsView", 1, Rvw, "ChS1", "Allow to Accounts"},
    {R::AccountsSave, "RightAccountsSave", 1, RSav, "Ch1(0)", "Create Account head"},
    {R::AccountsEdit, "RightAccountsEdit", 1, REDT, "Ch1(1)", "Edit Account details"},
    {R::AccountsDelete, "RightAccountsDelete", 1, Rdlt, "Ch1(2)", "Delete Account Heads"},
    {R::AccountsReport, "RightAccountsReport", 1, RRPt, "Ch1(3)", "Report"},
    {R::AccountsDefaultPrices, "RightAccountsDefaultPrices", 1, RA, "Ch1(4)", "Change Default Prices"},
    {R::AccountsPeriodClosing, "RightAccountsPeriodClosing", 1, Rb, "Ch1(5)", "Account Period Closing"},

    {R::ReceptionView, "RightReceptionView", 2, Rvw, "ChS2", "Allow to Receiption"},
    {R::ReceptionSave, "RightReceptionSave", 2, RSav, "Ch2(0)", "Save General Record"},
    {R::ReceptionEdit, "RightReceptionEdit", 2, REDT, "Ch2(1)", "Edit Record"},
    {R::ReceptionDelete, "RightReceptionDelete", 2, Rdlt, "Ch2(2)", "Delete Record"},
    {R::ReceptionReport, "RightReceptionReport", 2, RRPt, "Ch2(3)", "See General Report"},
    {R::ReceptionDiscount, "RightReceptionDiscount", 2, RA, "Ch2(4)", "Allow Discount"},
    {R::ReceptionAccountReports, "RightReceptionAccountReports", 2, Rb, "Ch2(5)", "See Account Reports"},
    {R::ReceptionMasterRecords, "RightReceptionMasterRecords", 2, RC, "Ch2(6)", "Patient Master Records and Consultation "},

    {R::AdmissionView, "RightAdmissionView", 3, Rvw, "ChS3", "Allow to Patient Admission"},
    {R::AdmissionSave, "RightAdmissionSave", 3, RSav, "Ch3(0)", "Save Record"},
    {R::AdmissionEdit, "RightAdmissionEdit", 3, REDT, "Ch3(1)", "Edit"},
    {R::AdmissionDelete, "RightAdmissionDelete", 3, Rdlt, "Ch3(2)", "Delete"},
    {R::AdmissionReport, "RightAdmissionReport", 3, RRPt, "Ch3(3)", "See General Reports"},
    {R::AdmissionDiscount, "RightAdmissionDiscount", 3, RA, "Ch3(4)", "Allow Discount"},
    {R::AdmissionAccountReports, "RightAdmissionAccountReports", 3, Rb, "Ch3(5)", "See Account Reports"},
    {R::AdmissionRoomCharges, "RightAdmissionRoomCharges", 3, RC, "Ch3(6)", "Allow Change of Room Charges"},

    {R::ConsultationView, "RightConsultationView", 4, Rvw, "ChS4", "Allow to Consultation"},
    {R::ConsultationSave, "RightConsultationSave", 4, RSav, "Ch4(0)", "Save"},
    {R::ConsultationReport, "RightConsultationReport", 4, RRPt, "Ch4(1)", "General Report"},
    {R::ConsultationHistory, "RightConsultationHistory", 4, RA, "Ch4(2)", "Manage History"},
    {R::ConsultationLabProposals, "RightConsultationLabProposals", 4, Rb, "Ch4(3)", "Manage Lab Proposals"},
    {R::ConsultationLabRecord, "RightConsultationLabRecord", 4, RC, "Ch4(4)", "See Lab Record"},
    {R::ConsultationLabPrescription, "RightConsultationLabPrescription", 4, RD, "Ch4(5)", "Manage Lab Prescription"},

    {R::LaboratoryView, "RightLaboratoryView", 5, Rvw, "ChS5", "Allow to Laboratory"},
    {R::LaboratoryRegistration, "RightLaboratoryRegistration", 5, RSav, "Ch5(0)", "Patient Registration"},
    {R::LaboratoryEdit, "RightLaboratoryEdit", 5, REDT, "Ch5(1)", "Edit Record"},
    {R::LaboratoryDelete, "RightLaboratoryDelete", 5, Rdlt, "Ch5(2)", "Delete Record"},
    {R::LaboratoryReport, "RightLaboratoryReport", 5, RRPt, "Ch5(3)", "General Reports"},
    {R::LaboratoryDiscount, "RightLaboratoryDiscount", 5, RA, "Ch5(4)", "Allow Discount"},
    {R::LaboratoryTestSave, "RightLaboratoryTestSave", 5, Rb, "Ch5(5)", "Test Saving"},
    {R::LaboratoryTestEdit, "RightLaboratoryTestEdit", 5, RC, "Ch5(6)", "Test Editing"},
    {R::LaboratoryTestDelete, "RightLaboratoryTestDelete", 5, RD, "Ch5(7)", "Test Deletion"},
    {R::LaboratoryPriceChange, "RightLaboratoryPriceChange", 5, RE, "Ch5(8)", "Price Changing"},
    {R::LaboratoryAccountReport, "RightLaboratoryAccountReport", 5, RF, "Ch5(9)", "Test Account Reporting"},
    {R::LaboratoryResultEntry, "RightLaboratoryResultEntry", 5, Rg, "Ch5(10)", "Test Result Entry"},
    {R::LaboratoryTestReport, "RightLaboratoryTestReport", 5, Rh, "Ch5(11)", "Test Reporting"},
    {R::LaboratoryUltraSound, "RightLaboratoryUltraSound", 5, RI, "Ch5(12)", "Ultra Sound"},
    {R::LaboratoryXRay, "RightLaboratoryXRay", 5, RJ, "Ch5(13)", "X-RAY"},
    {R::LaboratoryCtScan, "RightLaboratoryCtScan", 5, RK, "Ch5(14)", "CT Scan"},
    {R::LaboratoryMri, "RightLaboratoryMri", 5, RL, "Ch5(15)", "MRI"},
    {R::LaboratoryEcg, "RightLaboratoryEcg", 5, RM, "Ch5(16)", "ECG"},

    {R::LabCollectionView, "RightLabCollectionView", 6, Rvw, "ChS6", "Allow to lab collection point"},
    {R::LabCollectionSave, "RightLabCollectionSave", 6, RSav, "Ch6(0)", "Save"},
    {R::LabCollectionEdit, "RightLabCollectionEdit", 6, REDT, "Ch6(1)", "Edit"},
    {R::LabCollectionDelete, "RightLabCollectionDelete", 6, Rdlt, "Ch6(2)", "Delete"},
    {R::LabCollectionReport, "RightLabCollectionReport", 6, RRPt, "Ch6(3)", "Report"},

    {R::MedicineView, "RightMedicineView", 7, Rvw, "ChS7", "Allow to Medicine Section"},
    {R::StoreSave, "RightStoreSave", 7, RSav, "Ch7(0)", "Save"},
    {R::StoreEdit, "RightStoreEdit", 7, REDT, "Ch7(1)", "Edit"},
    {R::StoreDelete, "RightStoreDelete", 7, Rdlt, "Ch7(2)", "Delete"},
    {R::StoreReport, "RightStoreReport", 7, RRPt, "Ch7(3)", "Report Invoices"},
    {R::StoreMasterData, "RightStoreMasterData", 7, RA, "Ch7(4)", "Manage Master Data"},
    {R::StorePurchaseReturn, "RightStorePurchaseReturn", 7, Rb, "Ch7(5)", "Stock return"},
    {R::StoreIssue, "RightStoreIssue", 7, RC, "Ch7(6)", "Stock Issue"},
    {R::StoreReporting, "RightStoreReporting", 7, RD, "Ch7(7)", "Stock Reporting"},
    {R::PharmacySave, "RightPharmacySave", 7, RE, "Ch7(8)", "Save"},
    {R::PharmacyEdit, "RightPharmacyEdit", 7, RF, "Ch7(9)", "Edit"},
    {R::PharmacyDelete, "RightPharmacyDelete", 7, Rg, "Ch7(10)", "Delete"},
    {R::PharmacyReport, "RightPharmacyReport", 7, Rh, "Ch7(11)", "Report Invoices"},
    {R::PharmacyDiscount, "RightPharmacyDiscount", 7, RI, "Ch7(12)", "Allow Discount"},
    {R::PharmacyIssueReturn, "RightPharmacyIssueReturn", 7, RJ, "Ch7(13)", "Issue Return"},
    {R::PharmacyStockReport, "RightPharmacyStockReport", 7, RK, "Ch7(14)", "General Stock Reporting"},
    {R::PharmacySupplierAccounts, "RightPharmacySupplierAccounts", 7, RL, "Ch7(15)", "Manage Supplier Accounts"},

    {R::SessionsView, "RightSessionsView", 8, Rvw, "ChS8", "Allow to IT Section"},
    {R::SessionsNew, "RightSessionsNew", 8, RSav, "Ch8(0)", "Save and Start New Sessions"},
    {R::SessionsReport, "RightSessionsReport", 8, RRPt, "Ch8(1)", "Print Session Report"},
    {R::SessionsReceipt, "RightSessionsReceipt", 8, RA, "Ch8(2)", "Print Receipt of Session"},

    {R::StaffView, "RightStaffView", 9, Rvw, "ChS9", "Allow to Employee Seection"},
    {R::StaffSave, "RightStaffSave", 9, RSav, "Ch9(0)", "Save"},
    {R::StaffEdit, "RightStaffEdit", 9, REDT, "Ch9(1)", "Edit"},
    {R::StaffDelete, "RightStaffDelete", 9, Rdlt, "Ch9(2)", "Delete"},
    {R::StaffReport, "RightStaffReport", 9, RRPt, "Ch9(3)", "Report"},
    {R::StaffMasterData, "RightStaffMasterData", 9, RA, "Ch9(4)", "Master Data"},
    {R::StaffSalarySave, "RightStaffSalarySave", 9, Rb, "Ch9(5)", "Save Salary"},
    {R::StaffAdvances, "RightStaffAdvances", 9, RC, "Ch9(6)", "Advance Payments"},
    {R::StaffSalaryGenerate, "RightStaffSalaryGenerate", 9, RD, "Ch9(7)", "Generate Salary"},
    {R::StaffSalaryPayments, "RightStaffSalaryPayments", 9, RE, "Ch9(8)", "Salary Payments"},
    {R::StaffAttendance, "RightStaffAttendance", 9, RF, "Ch9(9)", "Staff Attendance"},
    {R::StaffGeneralReports, "RightStaffGeneralReports", 9, Rg, "Ch9(10)", "General Reports"},
    {R::StaffSalaryReports, "RightStaffSalaryReports", 9, Rh, "Ch9(11)", "Salary Account Reports"},

    {R::TransportView, "RightTransportView", 10, Rvw, "ChS10", "Allow to Transport"},
    {R::TransportSave, "RightTransportSave", 10, RSav, "Ch10(0)", "Save"},
    {R::TransportEdit, "RightTransportEdit", 10, REDT, "Ch10(1)", "Edit"},
    {R::TransportDelete, "RightTransportDelete", 10, Rdlt, "Ch10(2)", "Delete"},
    {R::TransportReport, "RightTransportReport", 10, RRPt, "Ch10(3)", "Report"},

    {R::MasterRecordsView, "RightMasterRecordsView", 11, Rvw, "ChS11", "Allow to Master record"},
    {R::MasterRecordsSave, "RightMasterRecordsSave", 11, RSav, "Ch11(0)", "Save"},
    {R::MasterRecordsEdit, "RightMasterRecordsEdit", 11, REDT, "Ch11(1)", "Edit"},
    {R::MasterRecordsDelete, "RightMasterRecordsDelete", 11, Rdlt, "Ch11(2)", "Delete"},
    {R::MasterRecordsReport, "RightMasterRecordsReport", 11, RRPt, "Ch11(3)", "Report"},

    {R::OtherView, "RightOtherView", 12, Rvw, "ChS12", "Allow to view"},
    {R::HospitalInfo, "RightHospitalInfo", 12, RA, "Ch12(0)", "Hospital Basic Information"},
    {R::Options, "RightOptions", 12, Rb, "Ch12(1)", "Options"},
    {R::PrinterQueue, "RightPrinterQueue", 12, RC, "Ch12(2)", "Printer Queue"},
    {R::StockConsumption, "RightStockConsumption", 12, RD, "Ch12(3)", "Stock Consumption"},
    {R::DeleteAllRecords, "RightDeleteAllRecords", 12, RE, "Ch12(4)", "(Delete All Records of Database)"},
    {R::BackupDatabase, "RightBackupDatabase", 12, RF, "Ch12(5)", "Backup Databse"},
    {R::DownloadUpdate, "RightDownloadUpdate", 12, Rg, "Ch12(6)", "Download Updated Exe File"},
    {R::ManagementView, "RightManagementView", 12, Rh, "Ch12(7)", "Management View"},
    {R::Equipment, "RightEquipment", 12, RI, "Ch12(8)", "Equipment Section"},
    {R::RecoveryConfirmation, "RightRecoveryConfirmation", 12, RJ, "Ch12(9)", "Recovery Level"},
    {R::RecoveryLevel2, "RightRecoveryLevel2", 12, RK, "Option5", "Leval 2"},
    {R::SehatCard, "RightSehatCard", 12, RL, "Ch12(10)", "Sehat Card Management"},
};

// Stops the build when a row is added or dropped and this number is not changed with it. Only the
// count is tested here; whether a row stands at its enumerator's place is tested by rightDef at
// lookup. The matrix has 12 x 19 = 228 cells, so 118 have no name and are reached by section and
// column alone, among them column RN in every section.
static_assert(std::size(kRights) == 110, "every named flag appears once");

// Listed by ascending number, so section n stands at index n - 1. The number is the one
// RightDef::section carries, which ties a right to its captions here.
constexpr SectionDef kSections[] = {
    {1, "1-Accounts", "Detailed Rights"},
    {2, "2-Receiption", "Detailed Rights"},
    {3, "3-Patient Admission", "Detailed Rights"},
    {4, "4-Consultation", "Detailed Rights"},
    {5, "5-Laboratory", "Detailed Rights"},
    {6, "6-Lab Collection Point", "Detailed Rights"},
    {7, "7-Medicine", "Detailed Rights"},
    {8, "8-IT Section", "Detailed Rights"},
    {9, "9-Employee", "Detailed Rights"},
    {10, "10-Transport", "Detailed Rights"},
    {11, "11-Master Records", "Departments  Prescription Rooms and Wards"},
    {12, "12-Other", "Detailed Rights"},
};

// Sections count from 1 and columns from 0, so the corners are (1, 0) and (12, 18), while (0, 0),
// (13, 0) and (1, 19) are refused. The array's own operator[] does not promise a range check, so
// at() and the three-argument set() ask here before they index.
bool validCell(int section, int column) {
    return section >= 1 && section <= SectionCount && column >= 0 && column < FlagColumnCount;
}

}  // namespace

// The span points at the constant table itself, which lasts as long as the program, so a caller
// may keep it without copying the rows.
std::span<const RightDef> rightTable() { return kRights; }

const RightDef &rightDef(Right right) {
    // The table is in enumeration order, so the enumerator is the index.
    const auto index = static_cast<std::size_t>(right);
    // The range test comes first, so that a value beyond the table is not used to read it; an
    // enumerator added at the end without a row has index 110 and stops there. The second test
    // catches rows out of step: with two rows swapped, looking up either one throws instead of
    // answering with the other's flag.
    if (index >= std::size(kRights) || kRights[index].right != right) throw std::logic_error("rights table out of order");
    return kRights[index];
}

// Entry 0 is section 1, so a section number needs 1 taken off before it serves as an index.
std::span<const SectionDef> sectionTable() { return kSections; }

const QStringList &flagColumns() {
    // Same order as Col, because RightDef::column indexes this list: index 5 must be "RA" here as
    // it is there. Moving one name would pair flags with the wrong column. The list is built at
    // the first call and shared by later ones.
    static const QStringList columns{"Rvw", "RSav", "REDT", "Rdlt", "RRPt", "RA", "Rb", "RC", "RD", "RE",
                                     "RF",  "Rg",   "Rh",   "RI",   "RJ",   "RK", "RL", "RM", "RN"};
    return columns;
}

// A cell outside the matrix reads as false, just like a flag that is off, so a caller cannot tell
// the two apart.
bool RightFlags::at(int section, int column) const {
    // The order matters: for section 0 the index would be -1, and the && keeps it from being used.
    return validCell(section, column) && m_flags[section - 1][column];
}

// A cell outside the matrix is passed over without an error, and the other flags stay as they
// were.
void RightFlags::set(int section, int column, bool granted) {
    // The array starts at 0 and the sections at 1: set(2, 5, true) writes m_flags[1][5], the cell
    // has(Right::ReceptionDiscount) reads.
    if (validCell(section, column)) m_flags[section - 1][column] = granted;
}

// Only the right's own cell counts. AccountsPeriodClosing leads to at(1, 6) and so to
// m_flags[0][6]; the section's View flag is not consulted, so a caller that needs both must ask
// for both.
bool RightFlags::has(Right right) const {
    const RightDef &def = rightDef(right);
    return at(def.section, def.column);
}

// Changes one cell alone: granting ReceptionSave does not turn ReceptionView on. When the table
// does not match the enumeration, rightDef throws before anything is written.
void RightFlags::set(Right right, bool granted) {
    const RightDef &def = rightDef(right);
    set(def.section, def.column, granted);
}

// Reads the session's flags at each call and keeps no copy, so a change to them counts from the
// next call on. A RightFlags that nothing has filled yet answers false for every right.
bool hasRight(Right right) { return session().rightFlags.has(right); }

}  // namespace frame
