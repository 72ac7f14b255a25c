#include "inpatient/screports_shares.h"

namespace inpatient {

db::Money shareOf(db::Money amount, int percent) {
    // cents × percent is in ten-thousandths of a unit; one division rounds it to units.
    const __int128 scaled = static_cast<__int128>(amount.cents()) * percent;
    const __int128 half = 5000;
    const __int128 units = scaled >= 0 ? (scaled + half) / 10000 : -((-scaled + half) / 10000);
    return db::Money::fromUnits(static_cast<std::int64_t>(units));
}

}  // namespace inpatient
