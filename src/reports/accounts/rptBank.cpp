#include "reports/accounts/rptBank.h"

#include "reports/frame/columnlist.h"

namespace reports {

// Bound in order: BSNO, Name, AccNo, Contact, ByName.
report::Layout rptBank() { return columnList(QStringLiteral("rptBank"), QStringLiteral("BANK  LIST"),
                      {{"Code", 18}, {"Name", 50}, {"Account No.", 40}, {"Contact", 35}, {"By Name", 47}}, ListHeading::DateUnderTitle); }

}  // namespace reports
