#include "purchasing/purchaseamounts.h"

#include <cmath>

#include "stores/itemprices.h"

namespace purchasing {

namespace {

using Wide = __int128;

// 100 % in ten-thousandths.
constexpr qint64 Whole = 100 * 10000;

// numerator / denominator to the nearest whole number, halves away from zero.
qint64 roundedQuotient(Wide numerator, Wide denominator) {
    if (denominator < 0) { numerator = -numerator; denominator = -denominator; }
    const Wide magnitude = (numerator < 0 ? -numerator : numerator);
    const Wide rounded = (2 * magnitude + denominator) / (2 * denominator);
    return qint64(numerator < 0 ? -rounded : rounded);
}

}  // namespace

Percent Percent::fromDouble(double percent) { return fromTenThousandths(std::llround(percent * 10000.0)); }

Percent Percent::fromText(const QString &text) { return fromDouble(stores::boxNumber(text)); }

Percent Percent::fromVariant(const QVariant &value) {
    if (!value.isValid() || value.isNull()) return {};
    return fromText(value.toString());
}

QString Percent::toString() const {
    const qint64 magnitude = m_value < 0 ? -m_value : m_value;
    QString text = QString::number(magnitude / 10000);
    if (const qint64 fraction = magnitude % 10000) {
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QChar(u'0'));
        while (digits.endsWith(u'0')) digits.chop(1);
        text += u'.' + digits;
    }
    return m_value < 0 ? u'-' + text : text;
}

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
