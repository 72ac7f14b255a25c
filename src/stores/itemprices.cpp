#include "stores/itemprices.h"

#include <QRegularExpression>
#include <cmath>

namespace stores {

double tradePrice(double retail, double companyDiscount) { return retail * (1 - companyDiscount / 100); }

double costPrice(double tradePrice, double extraDiscount) { return tradePrice * (1 - extraDiscount / 100); }

std::optional<double> retailFromTradePrice(double tradePrice, double companyDiscount) {
    if (companyDiscount >= 100) return std::nullopt;
    return tradePrice * 100 / (100 - companyDiscount);
}

QString priceText(double price) {
    // Rounded on thousandths first, so that 85.4999999 (binary noise) shows as 85.500.
    const double thousandths = std::round(std::abs(price) * 1000 + 1e-6);
    if (thousandths == 0) return QStringLiteral("0.000");
    return QString::number(std::copysign(thousandths / 1000, price), 'f', 3);
}

bool isBlank(const QString &text) { return text.trimmed().isEmpty(); }

double boxNumber(const QString &text) {
    static const QRegularExpression leading(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = leading.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0;
}

db::Money boxMoney(const QString &text) {
    bool ok = false;
    const db::Money typed = db::Money::fromString(text.trimmed(), &ok);
    return ok ? typed : db::Money::fromDouble(boxNumber(text));
}

}  // namespace stores
