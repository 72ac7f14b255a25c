/*
 * Adds the owner columns to a table under declaration and puts them first in its index or key, so
 * that a search by owner can use it whatever columns follow.
 */
#include "frame/data/schema_owner.h"

#include "frame/data/columnwidths.h"

namespace frame {

void ownedByUserAndDesk(db::TableBuilder table, const QStringList &thenBy, OwnerKey key) {
    // With thenBy {"FlagID"} this gives UID, CompN, FlagID; only the first two are declared here,
    // the rest by the caller.
    const QStringList columns = QStringList{QStringLiteral("UID"), QStringLiteral("CompN")} + thenBy;
    if (key == OwnerKey::PrimaryKey) {
        table.column(QStringLiteral("UID"), db::Type::Integer).notNull();
        table.column(QStringLiteral("CompN"), db::Type::Text, width::ComputerName).caseSensitive().notNull();
        table.primaryKey(columns);
    } else {
        table.column(QStringLiteral("UID"), db::Type::Integer);
        table.column(QStringLiteral("CompN"), db::Type::Text, width::ComputerName).caseSensitive();
        table.index(columns);
    }
}

void ownedByDesk(db::TableBuilder table, const QStringList &thenBy) {
    table.column(QStringLiteral("CompN"), db::Type::Text, width::ComputerName).caseSensitive();
    table.index(QStringList{QStringLiteral("CompN")} + thenBy);
}

}  // namespace frame
