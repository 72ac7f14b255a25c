#include "purchasing/purchaseamounts.h"

namespace purchasing {

namespace {

// 100 % in ten-thousandths.
constexpr qint64 Whole = db::Percent::Whole;

}  // namespace

db::Money lineAmount(db::Money tradePrice, Percent discount, db::Money salesTax, qint64 qty) {
    // The pack's price in millionths of a cent, so that the line is rounded once.
    const db::Money perPack = db::Money::fromCents(tradePrice.cents() * (Whole - discount.tenThousandths()) + salesTax.cents() * Whole);
    return stores::scaledAmount(perPack, qty, Whole);
}

db::Money unitCost(db::Money tradePrice, Percent discount, qint64 qty, qint64 bonus) {
    if (qty + bonus == 0) return {};
    return stores::scaledAmount(tradePrice, (Whole - discount.tenThousandths()) * qty, Whole * (qty + bonus));
}

db::Money postedTotal(db::Money total) { return total.roundedToUnits(); }

db::Money defaultTradePrice(db::Money retail) { return tradePrice(retail, Percent::fromTenThousandths(15 * 10000)); }

}  // namespace purchasing
