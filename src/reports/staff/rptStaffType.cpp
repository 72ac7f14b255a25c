/*
 * Builds the staff-type list through staffList: three columns adding up to 185 mm, with the
 * default paper and date line and no row count.
 */
#include "reports/staff/rptStaffType.h"

#include "reports/staff/stafflist.h"

namespace reports {

report::Layout rptStaffType() {
    return staffList(QStringLiteral("rptStaffType"), QStringLiteral("Staff Type"),
                     {{QStringLiteral("ID"), 25}, {QStringLiteral("Staff Type "), 80}, {QStringLiteral("Category Name"), 80}});
}

}  // namespace reports
