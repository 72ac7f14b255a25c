/*
 * Locks a visit through reception::lockVisit and turns the outcome into a refusal or a state. Both
 * public locks share lockVisitOf, and lockForEdit adds the test for a discharged visit.
 */
#include "inpatient/admissionlock.h"

#include "reception/chargesave.h"

namespace inpatient {

namespace {

AdmissionLock lockVisitOf(db::Connection &c, const QString &prNo, const QString &title) {
    const std::optional<reception::LockedVisit> visit = reception::lockVisit(prNo, c);
    if (!visit) return {reception::visitGone(prNo, title)};
    // The stored number is cast as it is, so 2 becomes Discharged.
    return {std::nullopt, AdmissionState(visit->state)};
}

}  // namespace

frame::Refusal dischargedRefusal() { return frame::Refusal{{}, DischargedText, DischargedTitle, -1, frame::Meanwhile::Closed}; }

AdmissionLock lockForEdit(db::Connection &c, const QString &prNo, const QString &title) {
    AdmissionLock lock = lockVisitOf(c, prNo, title);
    // A missing visit keeps its own refusal, since its state is merely the default.
    if (!lock.refusal && lock.state == AdmissionState::Discharged) lock.refusal = dischargedRefusal();
    return lock;
}

std::optional<frame::Refusal> lockAdmission(db::Connection &c, const QString &prNo, const QString &title) {
    return lockVisitOf(c, prNo, title).refusal;
}

}  // namespace inpatient
