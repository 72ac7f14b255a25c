#include "reports/purchasing/rptCompany.h"

#include "reports/purchasing/masterlistlayout.h"

namespace reports {

// Bound in order: ID, Name, Address, Contact, ShtName.
report::Layout rptCompany() {
    return masterList(QStringLiteral("rptCompany"), QStringLiteral("COMPANIES  LIST"),
                      {{"Code", 15}, {"Name", 55}, {"Address", 55}, {"Contact", 40}, {"Short Nm", 25}}, QStringLiteral("TOTAL:"));
}

}  // namespace reports
