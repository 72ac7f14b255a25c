#include "purchasing/returncheck.h"

#include "platform/db/dialect.h"
#include "stores/quantityprocs.h"

namespace purchasing {

int returnablePacks(const QString &code, const QString &batch, db::Connection &connection) {
    db::Result r = connection.query(
        QStringLiteral("select coalesce(b.Qty, 0) + coalesce(b.Bon, 0), coalesce(b.OpQty, 0) + coalesce(b.OpBon, 0) "
                       "+ (select coalesce(sum(coalesce(p.Qty, 0) + coalesce(p.Bon, 0)), 0) from Purchase p where p.CODE = b.Code and p.Batch = b.Batch) "
                       "- (select coalesce(sum(coalesce(r.Qty, 0) + coalesce(r.Bon, 0)), 0) from PReturn r where r.CODE = b.Code and r.Batch = b.Batch) "
                       "from BatchExpiry b where b.Code = ? and b.Batch = ?"),
        {code, batch});
    if (!r.next()) return 0;
    const qint64 held = qRound64(r.value(0).toDouble()), received = qRound64(r.value(1).toDouble());
    return int(qMax<qint64>(0, qMin(held, received)));
}

void lockBatchForReturn(const QString &code, const QString &batch, db::Connection &connection) {
    connection.query(QStringLiteral("select Code from BatchExpiry where Code = ? and Batch = ?") + db::dialect::lockRows(connection.backend()),
                     {code, batch});
    stores::UpdateBatchQtyM({.ITC = code, .BTC = batch}, connection);
}

QString shortageText(int packs) {
    return QStringLiteral("The given Batch of item has Qty : ") + QString::number(packs) + QStringLiteral(". Please re-verify and try again.");
}

}  // namespace purchasing
