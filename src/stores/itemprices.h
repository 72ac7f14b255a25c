#pragma once
// The price arithmetic of the main item card's boxes, exact to the cent: the trade price follows
// the retail price less the company discount, the cost follows the trade price less the extra
// discount, and the retail price can be worked back from a trade price. Shown with three
// decimals, as the card has always shown its prices; the price columns keep cents.
//
//   Text6->setText(stores::priceText(stores::tradePrice(db::Money::fromUnits(100), db::Percent::fromUnits(10))));   // "90.000"
#include <QString>
#include <optional>

#include "platform/db/money.h"

namespace stores {

// amount x numerator / denominator, to the cent, halves away from zero, exact for any price and
// rate a document holds.
db::Money scaledAmount(db::Money amount, qint64 numerator, qint64 denominator);

db::Money tradePrice(db::Money retail, db::Percent companyDiscount);     // Retail x (1 - CDisc / 100)
db::Money costPrice(db::Money tradePrice, db::Percent extraDiscount);    // TP x (1 - Disc / 100)
// TP x 100 / (100 - CDisc); none when the discount is 100 or more (no retail gives that TP).
std::optional<db::Money> retailFromTradePrice(db::Money tradePrice, db::Percent companyDiscount);
// "0.000".
QString priceText(db::Money price);
// A box left empty (blanks count as empty).
bool isBlank(const QString &text);
// The number a box holds: its leading number ("12.5" -> 12.5), 0 when it holds none. For codes
// and counts; a price box is read with boxMoney, a rate box with db::Percent::fromText.
double boxNumber(const QString &text);
// The amount a price box holds, its leading number exact to the cent; 0 when it holds none.
db::Money boxMoney(const QString &text);

}  // namespace stores
