#pragma once
// The arithmetic of a Sehat Card case: the net case amount agreed with the scheme, and when the
// desk may take the scheme's one payment.
//
//   const db::Money net = inpatient::netCaseAmount(db::Money::fromUnits(500), db::Percent::fromUnits(10));  // 450
#include "platform/db/money.h"

namespace inpatient {

// The case amount less the deduction percentage, in whole units rounded once, halves away from
// zero (15 less 10 % is 13.5, kept as 14). A deduction above 100 % gives a negative amount.
db::Money netCaseAmount(db::Money caseAmount, db::Percent deduction);

// What decides whether "Received" may be pressed for a loaded case.
struct CaseStanding {
    bool discharged = false;  // Admitted = 2
    db::Money balance;        // the case's ledger: net charged less received
    bool paid = false;        // a SehatCard row exists
};
// Only a discharged, unpaid case that still owes something is paid by the scheme.
bool mayReceiveCasePayment(const CaseStanding &standing);

}  // namespace inpatient
