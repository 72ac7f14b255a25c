/*
 * Fits consumption vouchers to the stores' shared point-voucher code. The kind describes the
 * tables and is handed to the shared save, while the small look-ups read one batch's or item's
 * figures at a point.
 */
#include "laboratory/consumptionstore.h"

#include "frame/data/dataaccess.h"
#include "laboratory/consumptionreads.h"
#include "stores/stockvalue.h"
#include "stores/storedkey.h"

namespace laboratory {

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. The work table's name comes from consumptionWorkTable, which consumptionWork uses too, so
// entry and save name the same rows.
const stores::VoucherKind &consumptionKind() {
    static const stores::VoucherKind kind{.header = QStringLiteral("ConsM"),
                                          .number = QStringLiteral("CSNo"),
                                          .date = QStringLiteral("CsDate"),
                                          .lines = QStringLiteral("ConsumeDet"),
                                          .workLines = consumptionWorkTable(),
                                          .linesCopy = QString(),
                                          .toPoint = false,
                                          .atPointOnly = true,
                                          .unitsColumn = QStringLiteral("Units")};
    return kind;
}

stores::PointVoucherWork consumptionWork() { return {consumptionWorkTable(), QStringLiteral("CSNo")}; }

qint64 expectedConsumptionNumber() { return frame::NextNumber(QStringLiteral("ConsM"), QStringLiteral("CSNo")); }

qint64 batchUnitsAtPoint(const QString &code, const QString &batch, int point, db::Connection &c) {
    // Code and batch pass through storedKey before they are compared; an absent row is left to
    // wholeCount to turn into 0.
    return stores::wholeCount(c.scalar(QStringLiteral("select TUnits from QBatchIssPack where Code = ? and Batch = ? and IssID = ?"), {stores::storedKey(code), stores::storedKey(batch), point}));
}

int packAtPoint(const QString &code, int point, db::Connection &c) {
    // effectivePack supplies the 1 when no row is found.
    return stores::effectivePack(c.scalar(QStringLiteral("select Pack from StockIssued where Code = ? and IssID = ?"), {stores::storedKey(code), point}));
}

frame::SaveOutcome<stores::SavedVoucher> saveConsumption(const stores::PointVoucher &voucher, const frame::SaveContext &context,
                                                         db::Connection &connection) {
    return stores::savePointVoucher(consumptionKind(), voucher, context, connection);
}

}  // namespace laboratory
