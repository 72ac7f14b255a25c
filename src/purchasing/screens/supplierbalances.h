#pragma once

namespace purchasing {

// "Supplier Balances" of the Accounts menu: rptSuppBal, one line per supplier, with the
// hospital's letterhead and logo.
void ShowSupplierBalances();

}  // namespace purchasing
