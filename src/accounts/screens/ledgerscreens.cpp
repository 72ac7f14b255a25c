/*
 * Ties the three ledger screen classes to the names they are registered under; each string must
 * match the name callers ask for.
 */
#include "accounts/screens/ledgerscreens.h"

#include "accounts/screens/frmBank.h"
#include "accounts/screens/frmExpenses.h"
#include "accounts/screens/frmJV.h"

namespace accounts {

void registerLedgerScreens() {
    frame::registerScreen<frmJV>(QStringLiteral("frmJV"));
    frame::registerScreen<frmBank>(QStringLiteral("frmBank"));
    frame::registerScreen<frmExpenses>(QStringLiteral("frmExpenses"));
}

}  // namespace accounts
