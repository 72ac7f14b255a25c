#pragma once
// Saving and deleting an admission, each in one transaction: patient, visit, package charge,
// first stay and bed stay together or not at all.
//
//   const auto r = inpatient::saveAdmission(typed, frame::SaveContext::fromSession(), db::mainConnection());
//   if (const frame::Refusal *refused = r.refusal()) show(*refused); else load(r.saved()->sno);
#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "inpatient/admission.h"
#include "platform/db/connection.h"
#include "reception/refusal.h"

namespace inpatient {

struct AdmissionSave {
    AdmissionDetails details;
    BedChoice bed;
    // The admission loaded on screen; all empty for a new one, which always inserts its own
    // patient and visit and takes its PR number in the save.
    qint64 sno = 0;
    qint64 pid = 0;
    QString prNo;
    // A patient looked up by number for a new admission: his gender and blood group are brought
    // up to date, the admission goes to a new patient row.
    qint64 lookedUpPid = 0;
    // The package charge is written (or removed for an amount of 0) on the first save only.
    bool postTreatment = true;
    QString labToken;  // stamped on the package row; blank: drawn by the save
};

inline const QString DischargedText = QStringLiteral("Already Discharged. Cannot edit.");
inline const QString DischargedTitle = QStringLiteral("Discharged");
inline const QString PrNumberWithLedgerText =
    QStringLiteral("This admission has entries in the accounts. It cannot be deleted.");

frame::SaveOutcome<SavedAdmission> saveAdmission(const AdmissionSave &save, const frame::SaveContext &context, db::Connection &connection);

// The patient row of a discharged admission, the one thing its Save still writes.
void savePatientOnly(qint64 pid, const reception::PatientDetails &patient, db::Connection &connection);

// Removes the visit with its stays and ledger rows and frees the bed; the patient goes when no
// other visit of his remains. Refused for an out-patient visit and when the journal holds lines
// of the PR number.
std::optional<frame::Refusal> deleteAdmission(qint64 sno, db::Connection &connection);

}  // namespace inpatient
