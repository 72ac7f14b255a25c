/*
 * Lays out the voucher lines through equipmentLines, with the Section column and an empty title.
 */
#include "reports/stores/rptEQTransaction.h"

#include "reports/stores/equipmentlines.h"

namespace reports {

report::Layout rptEQTransaction() { return equipmentLines(QStringLiteral("rptEQTransaction"), QString(), true); }

}  // namespace reports
