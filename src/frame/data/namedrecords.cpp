#include "frame/data/namedrecords.h"

#include "frame/data/recordread.h"

#include <QMap>
#include <QSet>
#include <stdexcept>

#include "platform/db/dialect.h"
#include "platform/db/foldkey.h"
#include "platform/db/identifier.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace frame {

namespace {

QString selectKey(const RecordKey &key, const QString &lock) {
    return QStringLiteral("select %1 from %2 where %3%4")
        .arg(db::checkedIdentifier(key.columns.value(0)), db::checkedIdentifier(key.table), key.condition(), lock);
}

// One text per record as the server tells records apart: the table and each key value folded.
QString identity(const QString &table, const QVariantList &values, db::CaseFolding folding) {
    QStringList parts{db::foldKey(table, db::CaseFolding::Ascii)};
    for (const QVariant &value : values) parts << db::foldKey(value.toString(), folding);
    return parts.join(QChar(0x1f));
}
QString identity(const RecordKey &key, db::CaseFolding folding) { return identity(key.table, key.values, folding); }

// Records of one table are held by one statement (a voucher's titles, a document's items), in
// parts the embedded engine binds at once.
constexpr qsizetype RecordsPerStatement = 500;

// Holds the rows of keys of one table and key columns that exist, and gives their identities.
QSet<QString> holdRows(const QList<const RecordKey *> &keys, const QString &lock, db::CaseFolding folding, db::Connection &c) {
    QSet<QString> found;
    const RecordKey &first = *keys.first();
    QStringList columns;
    for (const QString &column : first.columns) columns << db::checkedIdentifier(column);
    const QString select = QStringLiteral("select %1 from %2 where ").arg(columns.join(QStringLiteral(", ")), db::checkedIdentifier(first.table));
    for (qsizetype from = 0; from < keys.size(); from += RecordsPerStatement) {
        const QList<const RecordKey *> part = keys.mid(from, RecordsPerStatement);
        db::Statement s{select, {}};
        // The first column's list, which the server looks up in its index at once; a key of
        // several columns then picks its rows (as the stock locks do).
        s.sql += columns.first() + QStringLiteral(" in (") + db::placeholders(part.size()) + u')';
        for (const RecordKey *key : part) s.params << key->values.value(0);
        if (columns.size() > 1) {
            QStringList alternatives;
            for (const RecordKey *key : part) {
                alternatives << u'(' + first.condition() + u')';
                s.params << key->values;
            }
            s.sql += QStringLiteral(" and (") + alternatives.join(QStringLiteral(" or ")) + u')';
        }
        db::Result r = c.query(s.sql + lock, s.params);
        while (r.next()) {
            QVariantList values;
            for (int i = 0; i < columns.size(); ++i) values << r.value(i);
            found.insert(identity(first.table, values, folding));
        }
    }
    return found;
}

// The record under a key that is not the one the screen showed: one made after that one was
// deleted. Its key and name as they stand, read from the row (the save holds it already).
struct Replacement {
    QString key;
    QString name;
};
std::optional<Replacement> replacedBy(const NamedRecord &record, db::Connection &c) {
    if (record.shown.trimmed().isEmpty() || record.nameColumn.isEmpty()) return std::nullopt;
    QStringList columns;
    for (const QString &column : record.key.columns) columns << db::checkedIdentifier(column);
    const QString permanent = record.permanent.isEmpty() ? QStringLiteral("0") : QStringLiteral("case when %1 then 1 else 0 end").arg(record.permanent);
    db::Result r = c.query(QStringLiteral("select %1, %2, %3 from %4 where %5")
                               .arg(columns.join(QStringLiteral(", ")), db::checkedIdentifier(record.nameColumn), permanent,
                                    db::checkedIdentifier(record.key.table), record.key.condition()),
                           record.key.values);
    if (!r.next()) return std::nullopt;
    if (r.value(columns.size() + 1).toInt() != 0) return std::nullopt;  // never deleted: its key alone tells it
    const QString now = r.value(columns.size()).toString();
    if (now.trimmed().compare(record.shown.trimmed(), Qt::CaseInsensitive) == 0) return std::nullopt;
    QVariantList key;
    for (int i = 0; i < columns.size(); ++i) key << r.value(i);
    // Renamed since it was shown, or shown under a name no record of the key had (copied from a
    // document's line): the key tells it. Only a name of a record deleted before this one was made
    // says the screen showed another.
    if (shownNameOf(record.key.table, key, record.shown, c) != ShownName::Earlier) return std::nullopt;
    // A record of several key columns (a list's item under its title) goes by its own number,
    // the last of them, as its screen lists it.
    return Replacement{shownKey(key), now};
}

// The record as the screen showed it: how the refusal names it, with the name it showed where
// that name does not say it already ("Item Q500" shown as "Quinine 500": "Item Q500 Quinine 500").
QString asShown(const NamedRecord &record) {
    const QString shown = record.shown.trimmed();
    if (shown.isEmpty() || record.name.trimmed().endsWith(shown, Qt::CaseInsensitive)) return record.name.trimmed();
    return record.name.trimmed() + u' ' + shown;
}

// A master's record held without what its screen showed of it would be told by its key alone,
// and a record made anew under the key taken for it: a fault of the caller, never a refusal.
void requireShown(const QList<NamedRecord> &records) {
    for (const NamedRecord &record : records)
        if (const MasterTable *master = registeredMaster(record.key.table);
            master && record.nameColumn.isEmpty() && QStringList(record.key.columns).join(u',').compare(master->key.join(u','), Qt::CaseInsensitive) == 0)
            throw std::logic_error("a record of master " + record.key.table.toStdString() + " is named without what its screen showed (frame::namedAsShown)");
}

// The first use that finds rows naming the record: its refusal.
std::optional<Refusal> firstUse(const QList<MasterUse> &uses, db::Connection &c) {
    for (const MasterUse &use : uses)
        if (c.scalar(use.count.sql, use.count.params).toLongLong() > 0) return use.refusal;
    return std::nullopt;
}

}  // namespace

NamedRecord namedRecord(RecordKey key, QString name, QString field, int line) {
    return NamedRecord(std::move(key), std::move(name), std::move(field), line);
}

NamedRecord namedAsShown(const MasterTable &master, const QVariantList &key, const Shown &shown, QString name, QString field, int line) {
    NamedRecord record(master.keyOf(key), std::move(name), std::move(field), line);
    record.shown = shown.name();
    record.nameColumn = master.nameColumn;
    record.permanent = master.permanent;
    return record;
}

NamedRecord namedAsShown(const QString &masterTable, const QVariantList &key, const Shown &shown, QString name, QString field, int line) {
    const MasterTable *master = registeredMaster(masterTable);
    if (!master) throw std::logic_error("no master of table " + masterTable.toStdString() + " is registered");
    return namedAsShown(*master, key, shown, std::move(name), std::move(field), line);
}

QString deletedRecordText(const QString &name) {
    return name + QStringLiteral(" does not exist: another desk deleted it. Nothing was saved.");
}

std::optional<Refusal> holdNamed(const QList<NamedRecord> &records, const QString &title, db::Connection &c) {
    requireShown(records);
    const QString lock = db::dialect::keepRows(c.backend());
    const db::CaseFolding folding = db::caseFolding(c);
    // Each record once, grouped by its table and key columns.
    QList<const NamedRecord *> distinct;
    QSet<QString> named;
    QMap<QString, QList<const RecordKey *>> byTable;
    for (const NamedRecord &record : records) {
        const QString id = identity(record.key, folding);
        if (named.contains(id)) continue;
        named.insert(id);
        distinct << &record;
        byTable[record.key.table + QChar(0x1f) + record.key.columns.join(QChar(0x1f))] << &record.key;
    }
    QSet<QString> found;
    for (const QList<const RecordKey *> &keys : std::as_const(byTable)) found.unite(holdRows(keys, lock, folding, c));
    // A key the rows found do not show as given (a number typed with a leading zero) is looked
    // up on its own: only a record the server does not find is gone.
    for (const NamedRecord *record : std::as_const(distinct)) {
        if (found.contains(identity(record->key, folding))) continue;
        if (!c.query(selectKey(record->key, lock), record->key.values).next())
            return Refusal{record->field, deletedRecordText(record->name), title, record->line, Meanwhile::NamedGone};
    }
    QList<NamedRecord> held;
    for (const NamedRecord *record : std::as_const(distinct)) held << *record;
    return firstMadeAnew(held, title, c);
}

std::optional<Refusal> firstMadeAnew(const QList<NamedRecord> &records, const QString &title, db::Connection &c) {
    requireShown(records);
    for (const NamedRecord &record : records)
        if (std::optional<Replacement> replaced = replacedBy(record, c))
            return Refusal{record.field, replacedRecordText(asShown(record), replaced->key, replaced->name), title, record.line, Meanwhile::NamedGone};
    return std::nullopt;
}

MasterRemoval removeMaster(const MasterDelete &doomed, db::Connection &c, const std::function<void()> &alsoRemove) {
    const RecordKey key = doomed.master.keyOf(doomed.key);
    db::Transaction tx(c);
    if (!c.query(selectKey(key, db::dialect::lockRows(c.backend())), key.values).next()) return {};
    const NamedRecord shown = namedAsShown(doomed.master, doomed.key, doomed.shown, doomed.shownRecordName, doomed.field);
    if (std::optional<Replacement> replaced = replacedBy(shown, c))
        return {Refusal{doomed.field, replacedRecordText(doomed.shownRecordName, replaced->key, replaced->name, QStringLiteral("Nothing was deleted.")),
                        doomed.title, -1, Meanwhile::Gone},
                false};
    // The rows that go with it are held before anything is counted: a save writing one of them
    // (a point's first issue of the item) is waited for, and what it wrote is then counted.
    doomed.master.holdOwned(doomed.key, c);
    if (std::optional<Refusal> used = usesRefusal(doomed, c)) return {used, false};
    if (alsoRemove) alsoRemove();
    doomed.master.removeOwned(doomed.key, c);
    c.execute(QStringLiteral("delete from %1 where %2").arg(db::checkedIdentifier(key.table), key.condition()), key.values);
    tx.commit();
    // This desk deleted it: what its screens read of it is no longer a record to save over.
    dropReadsOf(key, c);
    return {std::nullopt, true};
}

std::optional<Refusal> usesRefusal(const MasterDelete &doomed, db::Connection &c) {
    QList<MasterUse> uses = doomed.uses;
    uses << doomed.master.uses(doomed.key, doomed.inUse);
    return firstUse(uses, c);
}

}  // namespace frame
