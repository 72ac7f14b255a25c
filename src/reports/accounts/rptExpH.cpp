#include "reports/accounts/rptExpH.h"

#include "reports/frame/columnlist.h"

namespace reports {

// Bound in order: EHD, HName.
report::Layout rptExpH() {
    return columnList(QStringLiteral("rptExpH"), QStringLiteral("EXPENSES HEADS"), {{"Code", 20}, {"Name", 120}}, ListHeading::DateUnderTitle);
}

}  // namespace reports
