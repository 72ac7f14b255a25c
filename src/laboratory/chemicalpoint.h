#pragma once
// The issue point that holds the laboratory's chemicals: the formulas name its items, the
// daily consumption is written there and the chemical ledger counts its stock.
namespace laboratory {

inline constexpr int ChemicalPoint = 2;

}  // namespace laboratory
