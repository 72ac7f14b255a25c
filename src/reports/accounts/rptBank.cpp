#include "reports/accounts/rptBank.h"

#include "reports/accounts/ledgerstatement.h"

namespace reports {

report::Layout rptBank() { return partyList(QStringLiteral("rptBank"), QStringLiteral("BANK  LIST"), {{"BSNo", "Code", 18}, {"Name", "Name", 50}, {"AccNo", "Account No.", 40}, {"Contact", "Contact", 35}, {"ByName", "By Name", 47}}); }

}  // namespace reports
