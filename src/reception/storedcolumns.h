#pragma once
// The columns the reception screens' text boxes store into, so that each box takes no more than
// its column holds (frame::storeInto).
#include "frame/data/storedcolumn.h"

namespace reception::stored {

// The patient, kept once for all his visits.
inline constexpr frame::StoredColumn PatientName{"Patients", "PName"};
inline constexpr frame::StoredColumn PatientAddress{"Patients", "Address"};
inline constexpr frame::StoredColumn PatientContact{"Patients", "PContactNo"};
inline constexpr frame::StoredColumn PatientRemarks{"Patients", "Remarks"};
inline constexpr frame::StoredColumn PatientCnic{"Patients", "CNIC"};

// A visit.
inline constexpr frame::StoredColumn VisitAge{"PHistory", "Age"};
inline constexpr frame::StoredColumn VisitWeight{"PHistory", "PWeight"};
inline constexpr frame::StoredColumn VisitReferredBy{"PHistory", "Refby"};
inline constexpr frame::StoredColumn VisitBloodPressure{"PHistory", "BP"};
inline constexpr frame::StoredColumn AttendantName{"PHistory", "AttendantName"};
inline constexpr frame::StoredColumn AttendantAge{"PHistory", "AttAge"};
inline constexpr frame::StoredColumn AttendantContact{"PHistory", "AttContactNo"};
inline constexpr frame::StoredColumn AttendantRelation{"PHistory", "AttRelation"};
// The consultant's notes on a visit.
inline constexpr frame::StoredColumn VisitHistory{"PHistory", "History"};
inline constexpr frame::StoredColumn VisitMedicine{"PHistory", "Medicine"};
inline constexpr frame::StoredColumn VisitAdvice{"PHistory", "Advice"};
inline constexpr frame::StoredColumn VisitTests{"PHistory", "Tests"};
// The special diagnostics' reports on a visit, in the order of their tabs.
inline constexpr frame::StoredColumn DiagnosticReports[] = {
    {"PHistory", "Ultrasound"}, {"PHistory", "XRAY"}, {"PHistory", "ECG"}, {"PHistory", "CTScan"}, {"PHistory", "MRI"}};

// The masters.
inline constexpr frame::StoredColumn DepartmentName{"Departments", "DepName"};
inline constexpr frame::StoredColumn HistoryCode{"HistoryCode", "CODE"};
inline constexpr frame::StoredColumn HistoryDescription{"HistoryCode", "Description"};
inline constexpr frame::StoredColumn MedicineCode{"Medicines", "CODE"};
inline constexpr frame::StoredColumn MedicineName{"Medicines", "ItemName"};

// The consultant's lines on slips, kept on his staff row.
inline constexpr frame::StoredColumn ConsultantName{"Staff", "EmpName"};
inline constexpr frame::StoredColumn ConsultantTitle{"Staff", "profTag"};
inline constexpr frame::StoredColumn ConsultantDegree{"Staff", "Degree"};
inline constexpr frame::StoredColumn ConsultantRegistration{"Staff", "PMDC"};
inline constexpr frame::StoredColumn ConsultantLocation{"Staff", "DLoc"};

// A charge line of the patient's ledger.
inline constexpr frame::StoredColumn ChargeDetails{"PAccount", "Details"};
// A test of a laboratory order, as the order's work lines keep it.
inline constexpr frame::StoredColumn LabTestCode{"TempLabAcc", "Code"};
inline constexpr frame::StoredColumn LabTestName{"TempLabAcc", "AccTitle"};

}  // namespace reception::stored
