/*
 * Gives equipmentCounts the four heads for a section's list, in the order of the statement's
 * fourth to seventh columns.
 */
#include "reports/stores/rptSecEquipment.h"

#include "reports/stores/equipmentcounts.h"

namespace reports {

report::Layout rptSecEquipment() {
    return equipmentCounts(QStringLiteral("rptSecEquipment"), {"Net Qty", "Issued", "Returned", "Out"});
}

}  // namespace reports
