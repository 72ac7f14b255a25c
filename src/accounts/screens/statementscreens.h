#pragma once

namespace accounts {

// Registers the cash listing, the trial balance, the finance clearance and the two statements
// (opening one refills its tables and shows it) by name.
void registerStatementScreens();

}  // namespace accounts
