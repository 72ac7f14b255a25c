/*
 * Gives the shared ledger statement layout the bank report's name and title.
 */
#include "reports/accounts/rptBankStat.h"

#include "reports/accounts/ledgerstatement.h"

namespace reports {

report::Layout rptBankStat() { return ledgerStatement(QStringLiteral("rptBankStat"), QStringLiteral("BANK ACCOUNT DETAILS")); }

}  // namespace reports
