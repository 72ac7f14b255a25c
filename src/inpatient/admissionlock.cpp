#include "inpatient/admissionlock.h"

#include "reception/chargesave.h"

namespace inpatient {

AdmissionLock lockForEdit(db::Connection &c, const QString &prNo, const QString &title) {
    const std::optional<reception::LockedVisit> visit = reception::lockVisit(prNo, c);
    if (!visit) return {reception::visitGone(prNo, title)};
    const auto state = AdmissionState(visit->state);
    if (state == AdmissionState::Discharged) return {frame::Refusal{{}, DischargedText, DischargedTitle, -1, frame::Meanwhile::Closed}, state};
    return {std::nullopt, state};
}

}  // namespace inpatient
