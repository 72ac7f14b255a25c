/*
 * Describes the staff list as column captions, widths and options and leaves the building of the
 * bands to shadedList.
 */
#include "reports/reception/rptEmployees.h"

#include "reports/reception/shadedlist.h"

namespace reports {

report::Layout rptEmployees() {
    // Only DOH carries a format, so 5 March 2024 reads 05-Mar-2024; nullptr marks a column without
    // one.
    return shadedList(QStringLiteral("rptEmployees"), QStringLiteral("Emloyees Report"),
                      {{"ID", 12},
                       {"Name", 39, nullptr, true},
                       {"Department", 31, nullptr, true},
                       {"Designation", 31, nullptr, true},
                       {"DOH", 21, "dd-MMM-yyyy"},
                       {"Contact #", 25, nullptr, true},
                       {"Category", 24, nullptr, true}});
}

}  // namespace reports
