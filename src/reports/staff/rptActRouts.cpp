/*
 * Describes the active routs list as a title, six columns and page options, and leaves the
 * building of the bands to staffList.
 */
#include "reports/staff/rptActRouts.h"

#include "reports/staff/stafflist.h"

namespace reports {

// Label8 carries "Dated : " and the list's day.
report::Layout rptActRouts() {
    // The widths add up to 190 mm; widening one column means narrowing another.
    return staffList(QStringLiteral("rptActRouts"), QStringLiteral("ACTIVE ROUTS"),
                     {{QStringLiteral("RID"), 15}, {QStringLiteral("R.Name"), 45}, {QStringLiteral("Reg. #"), 25},
                      {QStringLiteral("Vehicle"), 35}, {QStringLiteral("Driver Name"), 40}, {QStringLiteral("Contact #"), 30}},
                     {report::PageSetup::a4(), QStringLiteral("Label8"), QStringLiteral("Dated :"), true});
}

}  // namespace reports
