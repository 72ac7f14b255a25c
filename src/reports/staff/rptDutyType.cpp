/*
 * Describes the duty types list, two columns 175 mm wide together, and lets staffList build it.
 */
#include "reports/staff/rptDutyType.h"

#include "reports/staff/stafflist.h"

namespace reports {

report::Layout rptDutyType() {
    return staffList(QStringLiteral("rptDutyType"), QStringLiteral("Duty Types"),
                     {{QStringLiteral("ID"), 25}, {QStringLiteral("Duty Type Name"), 150}});
}

}  // namespace reports
