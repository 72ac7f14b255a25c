/*
 * Describes the staff categories list, an id and a name column, and lets staffList build it.
 */
#include "reports/staff/rptStaffCateg.h"

#include "reports/staff/stafflist.h"

namespace reports {

report::Layout rptStaffCateg() {
    return staffList(QStringLiteral("rptStaffCateg"), QStringLiteral("Staff Categories"),
                     {{QStringLiteral("ID"), 25}, {QStringLiteral("Category Name"), 150}});
}

}  // namespace reports
