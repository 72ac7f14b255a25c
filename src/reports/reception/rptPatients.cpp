#include "reports/reception/rptPatients.h"

#include "reports/reception/shadedlist.h"

namespace reports {

report::Layout rptPatients() {
    return shadedList(QStringLiteral("rptPatients"), QStringLiteral("Patients Report"),
                      {{"ID", 12},
                       {"Name", 45, nullptr, true},
                       {"Gender", 17},
                       {"Contact", 27, nullptr, true},
                       {"PRNO", 25},
                       {"R.date", 21, "dd-MMM-yyyy"},
                       {"Consultant Name", 36, nullptr, true}});
}

}  // namespace reports
