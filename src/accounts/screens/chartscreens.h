#pragma once

namespace accounts {

// The chart of accounts and the price lists: frmAccHead, frmSubAcc, frmGenExp.
void registerChartScreens();

}  // namespace accounts
