#pragma once
// Every save that edits an admission (its own save, the patient row of a discharged one, a
// change of room, the open stay's discount, its delete) first takes the lock of its visit, as
// every desk writing to the visit's ledger does (reception::lockVisit), so that it reads what a
// charge, a receipt, a settlement or a discharge of another desk left. An admission another desk
// deleted meanwhile is refused, and so is one discharged meanwhile: a discharged admission is
// closed to every edit, whatever the screen that loaded it still shows.
//
//   db::Transaction tx(c);
//   const inpatient::AdmissionLock lock = inpatient::lockForEdit(c, prNo, QStringLiteral("Save"));
//   if (lock.refusal) return *lock.refusal;
//   if (lock.state != inpatient::AdmissionState::Admitted) ...   // "Change Room" wants a patient in his bed
#include <QString>
#include <optional>

#include "frame/core/refusal.h"
#include "inpatient/admission.h"
#include "platform/db/connection.h"

namespace inpatient {

struct AdmissionLock {
    std::optional<frame::Refusal> refusal;  // gone or discharged: nothing may be written
    AdmissionState state = AdmissionState::NotAdmitted;
};

// Inside the save's transaction, before its reads: the visit of the PR number locked until the
// transaction ends, and its state as stored. Refused (title as given) when no visit has the PR
// number, or when it is discharged.
AdmissionLock lockForEdit(db::Connection &connection, const QString &prNo, const QString &title);

}  // namespace inpatient
