/*
 * Finds the visit of a PR number and decides the kind its sale is made as. Both lookups run the
 * same query and differ only in the row-lock clause added at its end.
 */
#include "sales/patientkind.h"

#include "platform/db/dialect.h"

namespace sales {

namespace {

std::optional<Visit> readVisit(const QString &prNo, const QString &lock, db::Connection &connection) {
    db::Result r = connection.query(QStringLiteral("select PID, admType from PHistory where PRNO = ?") + lock, {prNo.trimmed()});
    if (!r.next()) return std::nullopt;
    return Visit{r.value(0).toLongLong(), r.value(1).isNull() ? 0 : r.value(1).toInt()};
}

}  // namespace

std::optional<Visit> visitOf(const QString &prNo, db::Connection &connection) { return readVisit(prNo, {}, connection); }

std::optional<Visit> lockedVisitOf(const QString &prNo, db::Connection &connection) {
    return readVisit(prNo, db::dialect::lockRows(connection.backend()), connection);
}

int saleKindOf(const QString &prNo, const Visit &visit, db::Connection &connection) {
    if (visit.kind != SehatCardKind) return visit.kind;
    // One SehatCard row with this PR number is enough to count the case as paid; the sale then
    // becomes GeneralKind, which also changes the item kind it may sell.
    const bool paid = connection.scalar(QStringLiteral("select count(*) from SehatCard where PRNO = ?"), {prNo.trimmed()}).toInt() > 0;
    return paid ? GeneralKind : SehatCardKind;
}

}  // namespace sales
