#pragma once
// The chart-of-accounts numbers the program posts to or filters on. Every desk uses these
// names instead of bare numbers, so that a reader can find every posting to a title by name.
// The rows themselves are fixed rows of the accounts' chart tables and exist in every database.

namespace frame {

// Main heads (AccHeads.AccHID): the statements add revenue and expenses by head, and the
// balance sheet assets, liabilities and capital.
inline constexpr int AssetsHead = 1;
inline constexpr int LiabilitiesHead = 2;
inline constexpr int CapitalHead = 3;
inline constexpr int RevenueHead = 4;
inline constexpr int ExpensesHead = 5;

// Fixed account titles (AccTitles.AccTID).
inline constexpr int MedicalServicesAccount = 100;
inline constexpr int PayableAccount = 104;            // suppliers; PerID is the supplier
inline constexpr int ReceivableAccount = 106;
inline constexpr int CashAccount = 107;
inline constexpr int SalesAccount = 108;
inline constexpr int DoctorFeeHead = 113;
inline constexpr int SurgeryChargesAccount = 117;
inline constexpr int OtherChargesHead = 119;
inline constexpr int LabTestsAccount = 120;
inline constexpr int XRayAccount = 123;
inline constexpr int SpecialDiagnosticsAccount = 124;
inline constexpr int GeneralChargesAccount = 127;
inline constexpr int GyneaChargesAccount = 128;
inline constexpr int BankAccount = 130;               // PerID is the bank
inline constexpr int RoomChargesHead = 134;
inline constexpr int PatientAdvanceAccount = 135;
inline constexpr int PurchasesAccount = 136;
inline constexpr int SalaryPayableAccount = 137;
inline constexpr int SalaryExpenseAccount = 138;
inline constexpr int StaffAdvanceAccount = 140;
inline constexpr int TreatmentServicesAccount = 150;

// Program sections titles are attached to (Sections.SecID).
inline constexpr int StandardChargesSection = 1;      // reception's standard charges, priced at DefVal
inline constexpr int ChargeTitlesSection = 2;         // titles a test or charge may be booked to
inline constexpr int BankLedgerSection = 5;
inline constexpr int ExpensesLedgerSection = 6;
inline constexpr int SpecialDiagnosticsSection = 7;   // their sub-account price lists

}  // namespace frame
