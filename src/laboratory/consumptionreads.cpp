/*
 * Supplies the table and column names that point the stores' shared voucher reading at saved
 * consumption vouchers.
 */
#include "laboratory/consumptionreads.h"

namespace laboratory {

stores::PointDocumentReads consumptionReads() {
    return {QStringLiteral("ConsM"), QStringLiteral("CSNo"), QStringLiteral("CsDate"), QStringLiteral("ConsumeDet"),
            QStringLiteral("SNO, Code, Name, Batch, Qty, Units")};
}

QString consumptionWorkTable() { return QStringLiteral("TempCons"); }

}  // namespace laboratory
