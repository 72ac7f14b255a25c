#pragma once
// Every save that writes to an admission takes the lock of its visit first, as every desk writing
// to the visit's ledger does (reception::lockVisit), so that it reads what a charge, a receipt, a
// settlement or a discharge of another desk left; an admission another desk deleted meanwhile is
// refused. Two ways, by what the save may still do to a discharged admission:
// - lockForEdit, for every save that edits the admission (its own save, a change of room, the open
//   stay's discount, a receipt, a blood donor): a discharged admission is closed to all of them,
//   whatever the screen that loaded it still shows;
// - lockAdmission, for the saves a discharged admission still takes (its settlement and discharge,
//   the Sehat Card payment, the patient row its Save still writes) and for its delete, which says
//   why it refuses one.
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
// number, or when it is discharged (dischargedRefusal).
AdmissionLock lockForEdit(db::Connection &connection, const QString &prNo, const QString &title);
// The same lock, refused only when no visit has the PR number.
std::optional<frame::Refusal> lockAdmission(db::Connection &connection, const QString &prNo, const QString &title);

// An edit of an admission discharged meanwhile.
frame::Refusal dischargedRefusal();

}  // namespace inpatient
