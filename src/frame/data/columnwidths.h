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

}  // namespace frame::width
