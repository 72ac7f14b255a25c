#include "purchasing/returncheck.h"
#include "stores/storedkey.h"

namespace purchasing {

namespace {

// The smaller of what the batch holds (its stored Qty + Bon) and what was ever received of it
// (its opening and purchased packs, bonus included, less what returns took back); none for a
// batch that is not in BatchExpiry.
std::optional<qint64> smallerOfHeldAndReceived(const QString &code, const QString &batch, db::Connection &connection) {
    db::Result r = connection.query(
        QStringLiteral("select coalesce(b.Qty, 0) + coalesce(b.Bon, 0), coalesce(b.OpQty, 0) + coalesce(b.OpBon, 0) "
                       "+ (select coalesce(sum(coalesce(p.Qty, 0) + coalesce(p.Bon, 0)), 0) from Purchase p where p.CODE = b.Code and p.Batch = b.Batch) "
                       "- (select coalesce(sum(coalesce(r.Qty, 0) + coalesce(r.Bon, 0)), 0) from PReturn r where r.CODE = b.Code and r.Batch = b.Batch) "
                       "from BatchExpiry b where b.Code = ? and b.Batch = ?"),
        {stores::storedKey(code), stores::storedKey(batch)});
    if (!r.next()) return std::nullopt;
    return qMin(qRound64(r.value(0).toDouble()), qRound64(r.value(1).toDouble()));
}

}  // namespace

int returnablePacks(const QString &code, const QString &batch, db::Connection &connection) {
    return int(qMax<qint64>(0, smallerOfHeldAndReceived(code, batch, connection).value_or(0)));
}

std::optional<qint64> packsLeftAfterReturn(const QString &code, const QString &batch, db::Connection &connection) {
    return smallerOfHeldAndReceived(code, batch, connection);
}

QString shortageText(int packs) {
    return QStringLiteral("The given Batch of item has Qty : ") + QString::number(packs) + QStringLiteral(". Please re-verify and try again.");
}

}  // namespace purchasing
