#pragma once
// The arithmetic of one sale or return line, exact to the cent. A line sells whole packs and
// loose units, `pack` units to a pack, at the retail price per pack less the line's discount
// percent, plus the sales tax per pack:
//
//   net    = (retail x (1 - discount / 100) + tax) x (packs + units / pack)
//   profit = (retail x (1 - discount / 100) - cost) x (packs + units / pack)
//
// 1 pack and 5 units of an item with 10 to a pack, retail 100, discount 10, tax 5: 142.50.
// The division is done once, on whole numbers, and rounded half away from zero; a loose unit
// is never dropped by an integer division and a fraction is never carried as a binary float.
#include "platform/db/money.h"

namespace sales {

struct LineQuantity {
    int packs = 0;
    int units = 0;
    int pack = 1;  // below 1 counts as 1
    // packs x pack + units
    qint64 inUnits() const;
};

// numerator / denominator in cents, rounded half away from zero; denominator > 0.
db::Money divided(__int128 numerator, __int128 denominator);

db::Money lineNet(db::Money retail, db::Percent discount, db::Money tax, const LineQuantity &quantity);
db::Money lineProfit(db::Money retail, db::Percent discount, db::Money cost, const LineQuantity &quantity);

}  // namespace sales
