#include "inpatient/sehatcardterms.h"

namespace inpatient {

db::Money netCaseAmount(db::Money caseAmount, db::Percent deduction) {
    // Exact in integers: cents × (100 % − deduction) over (100 % × 100 cents), rounded once to
    // whole units; rounding the deduction to cents first could move a half across the line.
    const __int128 numerator = __int128(caseAmount.cents()) * (db::Percent::Whole - deduction.tenThousandths());
    const __int128 denominator = __int128(db::Percent::Whole) * 100;
    const bool negative = numerator < 0;
    const __int128 magnitude = negative ? -numerator : numerator;
    __int128 units = magnitude / denominator;
    if ((magnitude % denominator) * 2 >= denominator) ++units;
    return db::Money::fromUnits(std::int64_t(negative ? -units : units));
}

bool mayReceiveCasePayment(const CaseStanding &s) { return s.discharged && !s.paid && s.balance > db::Money(); }

}  // namespace inpatient
