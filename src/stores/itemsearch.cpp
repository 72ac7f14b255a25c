#include "stores/itemsearch.h"

#include "platform/db/like.h"
#include "stores/storedkey.h"

namespace stores {

namespace {

// The names starting with the typed text as a range of their folded key, which the index on
// (..., NameKey, Code) hands over in the search's order, so the first page stops after a page.
// The key and the typed text are folded by the same lower() on the same server. A bound value
// loses its trailing blanks, so the lower bound travels with a mark after it that substr drops;
// the upper bound is the text followed by the last code point (a noncharacter no name holds).
// Plain comparisons, so the server estimates the range from the key's statistics.
const QString nameRange = QStringLiteral("NameKey >= substr(lower(?), 1, ?) and NameKey < lower(?)");

QVariantList nameRangeValues(const QString &typed) {
    static const QString last = QString::fromUcs4(U"\U0010FFFF", 1);
    return {typed + u'|', int(typed.toUcs4().size()), typed + last};
}

// Whether the item with the typed code is one the name range leaves out. Codes are unique, so
// it is one row, and it sorts before or after every name in the range: the search adds it with
// an "or", which costs the range its order only when such an item exists.
bool codeOutsideRange(db::Connection &c, const QString &table, const db::Statement &scope, const QString &typed) {
    const QVariant outside = c.scalar(QStringLiteral("select case when %1 then 0 else 1 end from %2 where %3Code = ?").arg(nameRange, table, scope.sql),
                                      nameRangeValues(typed) + scope.params + QVariantList{storedKey(typed)});
    return outside.isValid() && outside.toInt() == 1;
}

}  // namespace

db::Statement itemNameRangeSearch(db::Connection &c, const QString &columns, const QString &table, const db::Statement &filter, const QString &typed) {
    const db::Statement scope{filter.sql.isEmpty() ? QString() : filter.sql + QStringLiteral(" and "), filter.params};
    const bool withCode = codeOutsideRange(c, table, scope, typed);
    const QString match = withCode ? QStringLiteral("(%1 or Code = ?)").arg(nameRange) : nameRange;
    QVariantList params = scope.params + nameRangeValues(typed);
    if (withCode) params << storedKey(typed);
    return {QStringLiteral("select %1 from %2 where %3%4 order by NameKey, Code").arg(columns, table, scope.sql, match), params};
}

QString itemMatchCondition(db::Backend backend) {
    return QStringLiteral("(Code = ? or %1)").arg(db::likePrefixCondition(backend, QStringLiteral("Name")));
}

QVariantList itemMatchValues(const QString &typed) { return {storedKey(typed), db::likePrefix(typed)}; }

db::Statement mainStoreItems(const QString &typed, db::Backend backend) {
    return {QStringLiteral("select * from Stock where ") + itemMatchCondition(backend), itemMatchValues(typed)};
}

db::Statement mainStoreSearch(const QString &typed, db::Connection &c) {
    return itemNameRangeSearch(c, QStringLiteral("Code, Name, Retail, CDisc, Cost, TP, Stax, Qty + Bonus as Qty"), QStringLiteral("Stock"), {}, typed);
}

db::Statement pointItems(int point, const QString &typed, db::Backend backend) {
    return {QStringLiteral("select * from StockIssued where %1 and IssID = ?").arg(itemMatchCondition(backend)),
            itemMatchValues(typed) << point};
}

db::Statement pointSearch(int point, const QString &typed, db::Connection &c) {
    return itemNameRangeSearch(c, QStringLiteral("Code, Name, Retail, Cost, Stax, Qty * Pack + Units as QtyUnits, Pack, Location"),
                               QStringLiteral("StockIssued"), {QStringLiteral("IssID = ?"), {point}}, typed);
}

db::Statement mainStoreItemName(const QString &code) { return {QStringLiteral("select Name from Stock where Code = ?"), {code}}; }

db::Statement issuedItemName(const QString &code) { return {QStringLiteral("select Name from StockIssued where Code = ? limit 1"), {code}}; }

}  // namespace stores
