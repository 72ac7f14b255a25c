#pragma once
// Text widths that several subsystems' tables share, so that one thing has one width
// wherever it is stored.
namespace frame::width {

// A PR number is "yyyyMM-" and a five-digit serial (twelve characters), thirteen from
// serial 100000 of a month; fifteen leaves room.
inline constexpr int PrNumber = 15;
// Voucher and line tokens: the longest kind is twenty characters.
inline constexpr int Token = 20;
inline constexpr int ItemCode = 30;
inline constexpr int Batch = 30;
inline constexpr int Name = 100;
inline constexpr int ComputerName = 64;

// Percentages (trade and customer discounts, sales tax) are never money; the stores, purchasing
// and sales columns keep one precision because the same percentage moves between them (a bought
// line's discount becomes the item's, the item's the sold line's). Four places: a three-place
// value fits unchanged, and a discount given as an amount and kept as its percentage (1.00 off
// 7.50 is 13.3333 %) gives the same cents back on a line worth up to 10,000, where three places
// would already lose a cent above 1,000.
inline constexpr int PercentPrecision = 9;
inline constexpr int PercentScale = 4;

}  // namespace frame::width
