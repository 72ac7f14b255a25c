/*
 * Works out item prices in whole cents and reads the amounts typed in the card's boxes. Each price
 * function turns its percentage into a fraction of Whole and leaves the rounding to scaledAmount,
 * while the box readers fall back on the number a text starts with.
 */
#include "stores/itemprices.h"

#include <QRegularExpression>

namespace stores {

namespace {

constexpr qint64 Whole = db::Percent::Whole;

QString leadingNumber(const QString &text) {
    static const QRegularExpression leading(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = leading.match(text);
    return m.hasMatch() ? m.captured(0).trimmed() : QString();
}

}  // namespace

db::Money scaledAmount(db::Money amount, qint64 numerator, qint64 denominator) {
    using Wide = __int128;
    // The denominator must not be zero. The product is taken in 128 bits, so cents times a rate
    // cannot overflow before the division.
    Wide n = Wide(amount.cents()) * numerator, d = denominator;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const Wide magnitude = n < 0 ? -n : n;
    // Adds half the denominator before dividing: 5 cents x 1 / 2 gives (10 + 2) / 4 = 3, and -5
    // cents gives -3.
    const Wide rounded = (2 * magnitude + d) / (2 * d);
    return db::Money::fromCents(qint64(n < 0 ? -rounded : rounded));
}

db::Money tradePrice(db::Money retail, db::Percent companyDiscount) {
    return scaledAmount(retail, Whole - companyDiscount.tenThousandths(), Whole);
}

db::Money costPrice(db::Money tradePrice, db::Percent extraDiscount) {
    return scaledAmount(tradePrice, Whole - extraDiscount.tenThousandths(), Whole);
}

std::optional<db::Money> retailFromTradePrice(db::Money tradePrice, db::Percent companyDiscount) {
    // Also keeps the divisor below above zero.
    if (companyDiscount.tenThousandths() >= Whole) return std::nullopt;
    return scaledAmount(tradePrice, Whole, Whole - companyDiscount.tenThousandths());
}

QString priceText(db::Money price) { return price.toString(3); }

bool isBlank(const QString &text) { return text.trimmed().isEmpty(); }

double boxNumber(const QString &text) { return leadingNumber(text).toDouble(); }

db::Money boxMoney(const QString &text) {
    bool ok = false;
    const db::Money typed = db::Money::fromString(text, &ok);   // "1,234.50" as well
    return ok ? typed : db::Money::fromString(leadingNumber(text));
}

}  // namespace stores
