/*
 * Lays out the purchase lines through equipmentLines, with a fixed title and no Section column.
 */
#include "reports/stores/rptEQPurch.h"

#include "reports/stores/equipmentlines.h"

namespace reports {

report::Layout rptEQPurch() { return equipmentLines(QStringLiteral("rptEQPurch"), QStringLiteral("Equipment Purchase"), false); }

}  // namespace reports
