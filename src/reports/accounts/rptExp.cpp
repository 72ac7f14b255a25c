/*
 * Gives the shared ledger statement layout the expense report's name and title.
 */
#include "reports/accounts/rptExp.h"

#include "reports/accounts/ledgerstatement.h"

namespace reports {

report::Layout rptExp() { return ledgerStatement(QStringLiteral("rptExp"), QStringLiteral("Expense Report")); }

}  // namespace reports
