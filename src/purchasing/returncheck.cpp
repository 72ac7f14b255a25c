#include "purchasing/returncheck.h"

#include "platform/db/dialect.h"
#include "stores/netquantity.h"

namespace purchasing {

namespace {

// What was ever received of the batch b: its opening and purchased packs, bonus included, less
// what earlier returns took back.
const QString Received = QStringLiteral(
    "coalesce(b.OpQty, 0) + coalesce(b.OpBon, 0) "
    "+ (select coalesce(sum(coalesce(p.Qty, 0) + coalesce(p.Bon, 0)), 0) from Purchase p where p.CODE = b.Code and p.Batch = b.Batch) "
    "- (select coalesce(sum(coalesce(r.Qty, 0) + coalesce(r.Bon, 0)), 0) from PReturn r where r.CODE = b.Code and r.Batch = b.Batch)");

// The smaller of the row's held and received packs; 0 without a row.
int smallerOf(db::Result &&r) {
    if (!r.next()) return 0;
    const qint64 held = qRound64(r.value(0).toDouble()), received = qRound64(r.value(1).toDouble());
    return int(qMax<qint64>(0, qMin(held, received)));
}

}  // namespace

int returnablePacks(const QString &code, const QString &batch, db::Connection &connection) {
    return smallerOf(connection.query(
        QStringLiteral("select coalesce(b.Qty, 0) + coalesce(b.Bon, 0), %1 from BatchExpiry b where b.Code = ? and b.Batch = ?").arg(Received),
        {code, batch}));
}

int lockReturnablePacks(const QString &code, const QString &batch, db::Connection &connection) {
    // The lock first, in a statement of its own: the count that follows then sees every line
    // another desk committed before the lock was granted.
    connection.query(QStringLiteral("select Code from BatchExpiry where Code = ? and Batch = ?") + db::dialect::lockRows(connection.backend()),
                     {code, batch});
    // Held as the recount would store it, read without writing it: the save recounts the batch
    // after its lines anyway.
    const db::Statement held = stores::netQuantityOfBatch(code, batch);
    return smallerOf(connection.query(
        QStringLiteral("select n.NetQty + n.NetBon, %1 from BatchExpiry b cross join (%2) n where b.Code = ? and b.Batch = ?").arg(Received, held.sql),
        held.params + QVariantList{code, batch}));
}

QString shortageText(int packs) {
    return QStringLiteral("The given Batch of item has Qty : ") + QString::number(packs) + QStringLiteral(". Please re-verify and try again.");
}

}  // namespace purchasing
