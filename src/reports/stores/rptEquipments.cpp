/*
 * Gives equipmentCounts its four heads, whose order must match the statement's fourth to seventh
 * columns.
 */
#include "reports/stores/rptEquipments.h"

#include "reports/stores/equipmentcounts.h"

namespace reports {

report::Layout rptEquipments() {
    return equipmentCounts(QStringLiteral("rptEquipments"), {"Net Qty", "Purchase", "Issued", "Returned"});
}

}  // namespace reports
