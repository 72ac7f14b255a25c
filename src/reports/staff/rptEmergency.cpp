#include "reports/staff/rptEmergency.h"

#include "reports/staff/stafflist.h"

namespace reports {

// Wider than a portrait page: the details take the rest of a landscape one. Label8 carries
// "Dated : " and the list's day.
report::Layout rptEmergency() {
    return staffList(QStringLiteral("rptEmergency"), QStringLiteral("EMERGENCY ENTERTAINED"),
                     {{QStringLiteral("EmID"), 15}, {QStringLiteral("Em Name"), 40}, {QStringLiteral("R.Name"), 35},
                      {QStringLiteral("V.Name"), 35}, {QStringLiteral("Driver Name"), 40}, {QStringLiteral("Contact #"), 30},
                      {QStringLiteral("Details"), 82, true}},
                     {report::PageSetup::a4Landscape(), QStringLiteral("Label8"), QStringLiteral("Dated :"), true});
}

}  // namespace reports
