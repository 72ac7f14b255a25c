#pragma once

namespace accounts {

// Registers the general voucher, the bank ledger and the expenses ledger by name.
void registerLedgerScreens();

}  // namespace accounts
