#include "reports/purchasing/rptCompany.h"

#include "reports/frame/columnlist.h"

namespace reports {

// Bound in order: ID, Name, Address, Contact, ShtName.
report::Layout rptCompany() {
    return columnList(QStringLiteral("rptCompany"), QStringLiteral("COMPANIES  LIST"),
                      {{"Code", 15}, {"Name", 55}, {"Address", 55, true}, {"Contact", 40}, {"Short Nm", 25}}, ListHeading::PageAndDateOnEveryPage,
                      QStringLiteral("TOTAL:"));
}

}  // namespace reports
