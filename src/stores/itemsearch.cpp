#include "stores/itemsearch.h"

#include "platform/db/like.h"

namespace stores {

QString itemMatchCondition(db::Backend backend) {
    return QStringLiteral("(Code = ? or %1)").arg(db::likePrefixCondition(backend, QStringLiteral("Name")));
}

QVariantList itemMatchValues(const QString &typed) { return {typed.trimmed(), db::likePrefix(typed)}; }

db::Statement mainStoreItems(const QString &typed, db::Backend backend) {
    return {QStringLiteral("select * from Stock where ") + itemMatchCondition(backend), itemMatchValues(typed)};
}

db::Statement mainStoreSearch(const QString &typed, db::Backend backend) {
    return {QStringLiteral("select Code, Name, Retail, CDisc, Cost, TP, Stax, Qty + Bonus as Qty from Stock where %1 order by Name, Code")
                .arg(itemMatchCondition(backend)),
            itemMatchValues(typed)};
}

db::Statement pointItems(int point, const QString &typed, db::Backend backend) {
    return {QStringLiteral("select * from StockIssued where %1 and IssID = ?").arg(itemMatchCondition(backend)),
            itemMatchValues(typed) << point};
}

db::Statement pointSearch(int point, const QString &typed, db::Backend backend) {
    return {QStringLiteral("select Code, Name, Retail, Cost, Stax, Qty * Pack + Units as QtyUnits, Pack, Location "
                           "from StockIssued where %1 and IssID = ? order by Name, Code")
                .arg(itemMatchCondition(backend)),
            itemMatchValues(typed) << point};
}

db::Statement mainStoreItemName(const QString &code) { return {QStringLiteral("select Name from Stock where Code = ?"), {code}}; }

db::Statement issuedItemName(const QString &code) { return {QStringLiteral("select Name from StockIssued where Code = ? limit 1"), {code}}; }

}  // namespace stores
