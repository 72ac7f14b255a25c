#pragma once
// Saving and deleting an admission, each in one transaction: patient, visit, package charge,
// first stay and bed stay together or not at all.
//
// A loaded admission is saved against what its screen read when it showed it (AdmissionRead,
// taken before the screen's own read): another desk's change or delete of the patient, the
// visit or its bed stays since then is refused with nothing written, and so is an admission
// discharged meanwhile. Every save holds the consultant, department and package it names, and
// refuses one another desk deleted since the lists were filled.
//
//   m_read = inpatient::readAdmission(sno);   // at the load, before the screen reads what it shows
//   save.read = m_read;
//   const auto r = inpatient::saveAdmission(save, frame::SaveContext::fromSession(), db::mainConnection());
//   if (const frame::Refusal *refused = r.refusal()) show(*refused); else load(r.saved()->sno);
#include "frame/core/saveoutcome.h"
#include "frame/data/recordread.h"
#include "frame/ledger/savecontext.h"
#include "inpatient/admission.h"
#include "platform/db/connection.h"
#include "reception/refusal.h"

namespace inpatient {

// What the screen read of a loaded admission before it showed it: the patient row, the visit
// row and the bed stays, each with the columns its save writes back.
struct AdmissionRead {
    frame::RecordRead patient, visit, stays;
};

// Taken as the screen loads visit `sno`, before its own read; empty reads when no visit has it.
AdmissionRead readAdmission(qint64 sno, db::Connection &connection = db::mainConnection());
// The bed stays alone: taken again after the screen's own change of room or of the open
// stay's discount, which write them.
frame::RecordRead readStays(const QString &prNo, db::Connection &connection = db::mainConnection());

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
    // What the screen read of the loaded admission; empty for a new one.
    AdmissionRead read;
};

inline const QString PrNumberWithLedgerText =
    QStringLiteral("This admission has entries in the accounts. It cannot be deleted.");

frame::SaveOutcome<SavedAdmission> saveAdmission(const AdmissionSave &save, const frame::SaveContext &context, db::Connection &connection);

// The patient row of a discharged admission (save.pid, save.details.patient), the one thing its
// Save still writes: refused, writing nothing, when another desk deleted the visit or changed or
// deleted the patient row since the screen read it (save.read.patient).
std::optional<frame::Refusal> savePatientOnly(const AdmissionSave &save, db::Connection &connection);

// Removes the visit with its stays and ledger rows and frees the bed; the patient goes when no
// other visit of his remains. The visit is locked before anything is read, so that a charge
// another desk is saving on it is either waited for and removed with it, or refused once the
// visit is gone. Refused for an out-patient visit, a discharged one, and when the journal holds
// lines of the PR number.
std::optional<frame::Refusal> deleteAdmission(qint64 sno, db::Connection &connection);

}  // namespace inpatient
