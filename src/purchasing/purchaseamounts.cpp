#include "purchasing/purchaseamounts.h"

namespace purchasing {

namespace {

using Wide = __int128;

// 100 % in ten-thousandths.
constexpr qint64 Whole = db::Percent::Whole;

// numerator / denominator to the nearest whole number, halves away from zero.
qint64 roundedQuotient(Wide numerator, Wide denominator) {
    if (denominator < 0) { numerator = -numerator; denominator = -denominator; }
    const Wide magnitude = (numerator < 0 ? -numerator : numerator);
    const Wide rounded = (2 * magnitude + denominator) / (2 * denominator);
    return qint64(numerator < 0 ? -rounded : rounded);
}

}  // namespace

db::Money tradePrice(db::Money retail, Percent companyDiscount) {
    return db::Money::fromCents(roundedQuotient(Wide(retail.cents()) * (Whole - companyDiscount.tenThousandths()), Whole));
}

db::Money lineAmount(db::Money tradePrice, Percent discount, db::Money salesTax, qint64 qty) {
    const Wide perPack = Wide(tradePrice.cents()) * (Whole - discount.tenThousandths()) + Wide(salesTax.cents()) * Whole;
    return db::Money::fromCents(roundedQuotient(perPack * qty, Whole));
}

db::Money unitCost(db::Money tradePrice, Percent discount, qint64 qty, qint64 bonus) {
    if (qty + bonus == 0) return {};
    const Wide paid = Wide(tradePrice.cents()) * (Whole - discount.tenThousandths()) * qty;
    return db::Money::fromCents(roundedQuotient(paid, Wide(Whole) * (qty + bonus)));
}

db::Money postedTotal(db::Money total) { return total.roundedToUnits(); }

db::Money defaultTradePrice(db::Money retail) { return tradePrice(retail, Percent::fromTenThousandths(15 * 10000)); }

}  // namespace purchasing
