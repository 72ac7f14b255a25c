#pragma once
// Location codes (LOC): which kind of entry wrote a journal or patient-ledger line.
// Session totals, ledgers and the posting repair select lines by these codes.

namespace frame::Loc {

inline constexpr int GeneralVoucher = 0;
inline constexpr int BankLedger = 1;                  // journal only
inline constexpr int ExpensesLedger = 2;
inline constexpr int OpdLaboratory = 3;
inline constexpr int OpdConsultation = 4;
inline constexpr int RoomCharges = 5;                 // patient ledger only
inline constexpr int Admission = 6;                   // receipts, general charges, final settlement
inline constexpr int OpdSpecialDiagnostics = 7;
inline constexpr int Purchase = 8;
inline constexpr int SupplierVoucher = 9;             // also the suppliers' opening balances
inline constexpr int PurchaseReturn = 10;
inline constexpr int Sale = 11;
inline constexpr int SaleReturn = 12;
inline constexpr int SalaryAccrual = 13;              // journal only
inline constexpr int SalaryPayment = 14;              // journal only
inline constexpr int AdvancePaid = 15;                // journal only
inline constexpr int AdvanceRecovered = 16;           // journal only
inline constexpr int OpdOtherCharges = 17;
inline constexpr int AdmissionLaboratory = 18;        // patient ledger only
inline constexpr int AdmissionSpecialDiagnostics = 19;  // patient ledger only
inline constexpr int SehatCardReceipt = 20;
inline constexpr int TreatmentPackage = 21;           // patient ledger only

}  // namespace frame::Loc
