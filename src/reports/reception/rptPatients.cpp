#include "reports/reception/rptPatients.h"

#include "reports/reception/shadedlist.h"

namespace reports {

// The consultant's name holds 30 letters at the least size; the patient's name keeps room for as many.
report::Layout rptPatients() {
    return shadedList(QStringLiteral("rptPatients"), QStringLiteral("Patients Report"),
                      {{"ID", 12},
                       {"Name", 42, nullptr, true},
                       {"Gender", 17},
                       {"Contact", 27, nullptr, true},
                       {"PRNO", 25},
                       {"R.date", 21, "dd-MMM-yyyy"},
                       {"Consultant Name", 39, nullptr, true}});
}

}  // namespace reports
