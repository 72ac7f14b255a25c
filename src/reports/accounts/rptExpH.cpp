#include "reports/accounts/rptExpH.h"

#include "reports/accounts/ledgerstatement.h"

namespace reports {

report::Layout rptExpH() { return partyList(QStringLiteral("rptExpH"), QStringLiteral("EXPENSES HEADS"), {{"EHD", "Code", 20}, {"HName", "Name", 120}}); }

}  // namespace reports
