/*
 * Builds the vehicle list through staffList, replacing the default shape with a date line named
 * Label8 and a counted footer. The five headings take Label2 to Label6, so Label8 stays free for
 * the date.
 */
#include "reports/staff/rptVehicles.h"

#include "reports/staff/stafflist.h"

namespace reports {

// Label8 carries "Date: " and the day printed.
report::Layout rptVehicles() {
    return staffList(QStringLiteral("rptVehicles"), QStringLiteral("VEHICLES LIST"),
                     {{QStringLiteral("VID"), 20}, {QStringLiteral("Type "), 40}, {QStringLiteral("Reg. #"), 35},
                      {QStringLiteral("Name"), 45}, {QStringLiteral("Driver Name"), 50}},
                     {report::PageSetup::a4(), QStringLiteral("Label8"), QStringLiteral("Date:"), true});
}

}  // namespace reports
