#pragma once
// The columns of the card desks' lines grid MSF, as the purchase and return screens number them.
namespace purchasing::col {

inline constexpr int Sno = 0, Code = 1, Name = 2, Batch = 3, Expiry = 4, Retail = 5, CDisc = 6, TP = 7, Qty = 8, Bonus = 9,
                     STax = 10, Disc = 11, LineNo = 12, Net = 13, PQty = 14, PCost = 15, Crd = 16, Cost = 17;

}  // namespace purchasing::col
