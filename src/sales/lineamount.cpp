/*
 * Works out a line's net and profit by scaling the price per pack by Whole, multiplying by the
 * quantity in loose units, and dividing once by Whole times the pack size. The products are held
 * in 128 bits, so the only rounding is the one in divided.
 */
#include "sales/lineamount.h"

namespace sales {

namespace {

constexpr qint64 Whole = db::Percent::Whole;

// Keeps the divisor above zero. inUnits and both divisions must use this same figure, or packs and
// loose units would be weighed differently.
int effective(int pack) { return pack < 1 ? 1 : pack; }

// Price per pack after the line discount, times Whole: exact.
__int128 discountedTimesWhole(db::Money retail, db::Percent discount) {
    return __int128(retail.cents()) * (Whole - discount.tenThousandths());
}

}  // namespace

db::Money divided(__int128 numerator, __int128 denominator) {
    const bool negative = numerator < 0;
    const __int128 a = negative ? -numerator : numerator;
    const __int128 q = (2 * a + denominator) / (2 * denominator);
    return db::Money::fromCents(static_cast<std::int64_t>(negative ? -q : q));
}

qint64 LineQuantity::inUnits() const { return qint64(packs) * effective(pack) + units; }

db::Money lineNet(db::Money retail, db::Percent discount, db::Money tax, const LineQuantity &quantity) {
    // The tax is multiplied by Whole to bring it to the scale of the discounted price before the
    // two are added.
    const __int128 perPack = discountedTimesWhole(retail, discount) + __int128(tax.cents()) * Whole;
    return divided(perPack * quantity.inUnits(), __int128(Whole) * effective(quantity.pack));
}

db::Money lineProfit(db::Money retail, db::Percent discount, db::Money cost, const LineQuantity &quantity) {
    const __int128 perPack = discountedTimesWhole(retail, discount) - __int128(cost.cents()) * Whole;
    return divided(perPack * quantity.inUnits(), __int128(Whole) * effective(quantity.pack));
}

}  // namespace sales
