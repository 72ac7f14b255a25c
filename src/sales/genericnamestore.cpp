#include "sales/genericnamestore.h"

#include "platform/db/like.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"

namespace sales {

namespace {

const QString GenericNames = QStringLiteral("GenericNames");
const QString Gid = QStringLiteral("GID");

// Stock rows with their generic name and company; a row without either is not listed.
const QString ItemsWithGenericNames = QStringLiteral(
    "select Stock.Code, Stock.Name, GenericNames.GID, GenericNames.GName, Company.Name as Company "
    "from Stock inner join GenericNames on Stock.GID = GenericNames.GID inner join Company on Stock.cmp = Company.ID where ");

}  // namespace

db::Statement GenericNameStore::names(const QString &search) {
    if (search.trimmed().isEmpty()) return {QStringLiteral("select GID, GName from GenericNames order by GName, GID"), {}};
    return {QStringLiteral("select GID, GName from GenericNames where %1 order by GName, GID").arg(db::likeCondition(QStringLiteral("GName"))),
            {db::likeContains(search.trimmed())}};
}

qint64 GenericNameStore::proposedNumber() { return db::nextNumber(m_connection, GenericNames, Gid); }

qint64 GenericNameStore::save(std::optional<qint64> loadedGid, const QString &name) {
    qint64 gid = 0;
    db::saveWithNumberRetry(m_connection, [&] {
        if (loadedGid &&
            m_connection.execute(QStringLiteral("update GenericNames set GName = ? where GID = ?"), {name.trimmed(), *loadedGid}) > 0) {
            gid = *loadedGid;
            return;
        }
        gid = db::nextNumber(m_connection, GenericNames, Gid);
        m_connection.execute(QStringLiteral("insert into GenericNames (GID, GName) values (?, ?)"), {gid, name.trimmed()});
    });
    return gid;
}

std::optional<frame::Refusal> GenericNameStore::inUse(qint64 gid) {
    if (m_connection.scalar(QStringLiteral("select count(*) from Stock where GID = ?"), {gid}).toLongLong() > 0)
        return frame::Refusal{{}, QStringLiteral("Some items are using this generic name. Can not delete this."), QStringLiteral("Delete")};
    return std::nullopt;
}

std::optional<frame::Refusal> GenericNameStore::remove(qint64 gid) {
    db::Transaction tx(m_connection);
    if (auto used = inUse(gid)) return used;
    m_connection.execute(QStringLiteral("delete from GenericNames where GID = ?"), {gid});
    tx.commit();
    return std::nullopt;
}

db::Statement GenericNameStore::itemsOutside(qint64 gid, ItemSearchBy by, const QString &text) {
    // An item that has no generic name yet (Null) is the first one to give one.
    db::Statement s{QStringLiteral("select Code, Name, GID from Stock where coalesce(GID, 0) <> ? and "), {gid}};
    if (by == ItemSearchBy::Code) {
        s.sql += QStringLiteral("Code = ?");
        s.params << text.trimmed();
    } else {
        s.sql += db::likeContainsCondition(db::mainConnection().backend(), QStringLiteral("Name"));
        s.params << db::likeContains(text.trimmed());
    }
    s.sql += QStringLiteral(" order by Name, Code limit %1").arg(ItemListLimit);
    return s;
}

db::Statement GenericNameStore::itemsOf(qint64 gid) {
    return {QStringLiteral("select Code, Name from Stock where GID = ? order by Name, Code"), {gid}};
}

db::Statement GenericNameStore::itemsWithGenerics(ItemSearchBy by, const QString &text) {
    const QString column = by == ItemSearchBy::Code ? QStringLiteral("Stock.Code") : QStringLiteral("Stock.Name");
    return {ItemsWithGenericNames + db::likeCondition(column) + QStringLiteral(" order by Stock.Name, Stock.Code"),
            {db::likeContains(text.trimmed())}};
}

db::Statement GenericNameStore::itemsOfGenericName(const QString &text) {
    return {ItemsWithGenericNames + db::likeCondition(QStringLiteral("GenericNames.GName")) + QStringLiteral(" order by Stock.Name, Stock.Code"),
            {db::likeContains(text.trimmed())}};
}

void GenericNameStore::assign(const QString &code, qint64 gid) {
    m_connection.execute(QStringLiteral("update Stock set GID = ? where Code = ?"), {gid, code});
}

}  // namespace sales
