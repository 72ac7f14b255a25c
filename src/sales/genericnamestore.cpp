/*
 * Builds the list queries of the generics screen and carries out its save, delete and item
 * assignment. The list methods are static and only return SQL with its parameters for others to
 * run; the rest work on the store's connection. save and remove hand the question of what other
 * desks did meanwhile to the shared master helpers, described by genericNameTable, while assign
 * holds the name and the item itself before it links them.
 */
#include "sales/genericnamestore.h"

#include "frame/data/namedrecords.h"
#include "frame/data/shownrecord.h"
#include "platform/db/like.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "sales/masters.h"
#include "stores/namedstock.h"

namespace sales {

namespace {

const QString GenericNames = QStringLiteral("GenericNames");
const QString Gid = QStringLiteral("GID");

// Stock rows with their generic name and company; a row without either is not listed.
const QString ItemsWithGenericNames = QStringLiteral(
    "select Stock.Code, Stock.Name, GenericNames.GID, GenericNames.GName, Company.Name as Company "
    "from Stock inner join GenericNames on Stock.GID = GenericNames.GID inner join Company on Stock.cmp = Company.ID where ");

// "Generic name 5 Paracetamol", as a refusal names it.
QString shownName(qint64 gid, const QString &name = {}) { return frame::shownRecord(QStringLiteral("Generic name"), gid, name); }

}  // namespace

// A blank search drops the condition altogether. GID as second sort key keeps equal names in a
// fixed order.
db::Statement GenericNameStore::names(const QString &search) {
    if (search.trimmed().isEmpty()) return {QStringLiteral("select GID, GName from GenericNames order by GName, GID"), {}};
    return {QStringLiteral("select GID, GName from GenericNames where %1 order by GName, GID").arg(db::likeCondition(QStringLiteral("GName"))),
            {db::likeContains(search.trimmed())}};
}

qint64 GenericNameStore::proposedNumber() { return db::nextNumber(m_connection, GenericNames, Gid); }

// The name is read only for the caption; when the row is gone an empty text stands in, so a
// missing name is no error here.
frame::RecordShape GenericNameStore::record(qint64 gid) {
    return {GenericNames, QStringLiteral("GID = ?"), {gid}, {{QStringLiteral("GName"), QStringLiteral("Generic Name")}}, {},
            shownName(gid, name(gid).value_or(QString()))};
}

std::optional<QString> GenericNameStore::name(qint64 gid) {
    db::Result r = m_connection.query(QStringLiteral("select GName from GenericNames where GID = ?"), {gid});
    if (!r.next()) return std::nullopt;
    return r.value(0).toString();
}

frame::SaveOutcome<qint64> GenericNameStore::save(const frame::MasterTarget &entry, const QString &name) {
    frame::SaveOutcome<qint64> outcome;
    const QString title = QStringLiteral("Name"), box = QStringLiteral("Text2");
    // The whole landing sits inside the lambda because it may run again when the number was taken
    // meanwhile: each pass draws the next number anew and overwrites outcome.
    db::saveWithNumberRetry(m_connection, [&] {
        const frame::MasterLanding at = frame::landMasterSave(
            genericNameTable(), entry, [&] { return QVariantList{db::nextNumber(m_connection, GenericNames, Gid)}; }, title, m_connection, box);
        if (at.refusal) {
            outcome = *at.refusal;
            return;
        }
        // Use the landed key from here on, not entry.key: a new name may land on another number
        // than the one offered.
        const qint64 gid = at.key.value(0).toLongLong();
        if (at.writesOver()) {
            m_connection.execute(QStringLiteral("update GenericNames set GName = ? where GID = ?"), {name.trimmed(), gid});
        } else if (!entry.offered && !entry.key.isEmpty()) {
            // A number given alone whose name another desk deleted: not made again under it.
            outcome = frame::Refusal{box, frame::goneRecordText(shownName(gid)), title, -1, frame::Meanwhile::Gone};
            return;
        } else {
            m_connection.execute(QStringLiteral("insert into GenericNames (GID, GName) values (?, ?)"), {gid, name.trimmed()});
        }
        outcome = gid;
    });
    return outcome;
}

namespace {

frame::Refusal usedByItems() {
    return {{}, QStringLiteral("Some items are using this generic name. Can not delete this."), QStringLiteral("Delete")};
}

// Shared by inUse and remove, so the early question and the delete itself apply the same
// conditions and give the same refusal.
frame::MasterDelete genericNameDelete(qint64 gid, const frame::Shown &shown) {
    return {.master = genericNameTable(), .key = {gid}, .shown = shown, .shownRecordName = shownName(gid, shown.name()), .inUse = usedByItems()};
}

}  // namespace

std::optional<frame::Refusal> GenericNameStore::inUse(qint64 gid, const frame::Shown &shown) {
    return frame::usesRefusal(genericNameDelete(gid, shown), m_connection);
}

frame::MasterRemoval GenericNameStore::remove(qint64 gid, const frame::Shown &shown) {
    return frame::removeMaster(genericNameDelete(gid, shown), m_connection);
}

// The parameters follow the placeholders: gid first, then the text. In SQL Null <> 5 is not true,
// so without coalesce the items with no generic name would drop out; counted as 0 they stay for a
// gid other than 0.
db::Statement GenericNameStore::itemsOutside(qint64 gid, ItemSearchBy by, const QString &text) {
    // An item that has no generic name yet (Null) is the first one to give one.
    db::Statement s{QStringLiteral("select Code, Name, GID from Stock where coalesce(GID, 0) <> ? and "), {gid}};
    if (by == ItemSearchBy::Code) {
        s.sql += QStringLiteral("Code = ?");
        s.params << text.trimmed();
    } else {
        // A static method has no connection of its own, so the backend comes from the main one.
        s.sql += db::likeContainsCondition(db::mainConnection().backend(), QStringLiteral("Name"));
        s.params << db::likeContains(text.trimmed());
    }
    s.sql += QStringLiteral(" order by Name, Code limit %1").arg(ItemListLimit);
    return s;
}

db::Statement GenericNameStore::itemsOf(qint64 gid) {
    return {QStringLiteral("select Code, Name from Stock where GID = ? order by Name, Code"), {gid}};
}

// Here a code is matched by part, unlike in itemsOutside: "500" finds PAN500.
db::Statement GenericNameStore::itemsWithGenerics(ItemSearchBy by, const QString &text) {
    const QString column = by == ItemSearchBy::Code ? QStringLiteral("Stock.Code") : QStringLiteral("Stock.Name");
    return {ItemsWithGenericNames + db::likeCondition(column) + QStringLiteral(" order by Stock.Name, Stock.Code"),
            {db::likeContains(text.trimmed())}};
}

db::Statement GenericNameStore::itemsOfGenericName(const QString &text) {
    return {ItemsWithGenericNames + db::likeCondition(QStringLiteral("GenericNames.GName")) + QStringLiteral(" order by Stock.Name, Stock.Code"),
            {db::likeContains(text.trimmed())}};
}

// Both rows are held inside the transaction before the update, so neither can be deleted between
// check and write. A refusal returns ahead of the update and the commit. An item's earlier generic
// name is simply replaced, as its Stock row has a single GID.
std::optional<frame::Refusal> GenericNameStore::assign(const QString &code, qint64 gid, const QString &genericName, const QString &itemName) {
    const frame::NamedRecord generic = frame::namedAsShown(genericNameTable(), {gid}, frame::Shown::as(genericName), shownName(gid, genericName), QStringLiteral("Combo1"));
    db::Transaction tx(m_connection);
    if (auto gone = frame::holdNamed({generic, stores::namedItem(code, frame::Shown::as(itemName), QStringLiteral("MSPrd"))}, QStringLiteral("Add"), m_connection))
        return gone;
    m_connection.execute(QStringLiteral("update Stock set GID = ? where Code = ?"), {gid, code});
    tx.commit();
    return std::nullopt;
}

}  // namespace sales
