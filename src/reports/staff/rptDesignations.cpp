/*
 * Describes the designations list as four columns and lets staffList build the layout.
 */
#include "reports/staff/rptDesignations.h"

#include "reports/staff/stafflist.h"

namespace reports {

report::Layout rptDesignations() {
    // The widths add up to 190 mm.
    return staffList(QStringLiteral("rptDesignations"), QStringLiteral("DESIGNATIONS"),
                     {{QStringLiteral("ID"), 20}, {QStringLiteral("Staff Type "), 60}, {QStringLiteral("Type Name"), 55}, {QStringLiteral("Category Name"), 55}});
}

}  // namespace reports
