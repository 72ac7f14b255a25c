#pragma once
// The price arithmetic of the main item card's boxes: the trade price follows the retail price
// less the company discount, the cost follows the trade price less the extra discount, and the
// retail price can be worked back from a trade price. Shown with three decimals.
//
//   Text6->setText(stores::priceText(stores::tradePrice(100, 10)));   // "90.000"
#include <QString>
#include <optional>

#include "platform/db/money.h"

namespace stores {

double tradePrice(double retail, double companyDiscount);        // Retail x (1 - CDisc / 100)
double costPrice(double tradePrice, double extraDiscount);       // TP x (1 - Disc / 100)
// TP x 100 / (100 - CDisc); none when the discount is 100 or more (no retail gives that TP).
std::optional<double> retailFromTradePrice(double tradePrice, double companyDiscount);
// "0.000", halves away from zero.
QString priceText(double price);
// A box left empty (blanks count as empty).
bool isBlank(const QString &text);
// The number a box holds: its leading number ("12.5" -> 12.5), 0 when it holds none.
double boxNumber(const QString &text);
// The amount a price box holds, exact to the cent; 0 when it holds none.
db::Money boxMoney(const QString &text);

}  // namespace stores
