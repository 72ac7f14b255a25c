#include "frame/data/namedrecords.h"

#include "frame/data/masteronscreen.h"
#include "frame/data/recordread.h"
#include "frame/data/shownrecord.h"

#include <QHash>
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

// The record as the screen showed it: how the refusal names it.
QString asShown(const NamedRecord &record) { return withShownName(record.name, record.shown); }

// A master's record held without what its screen showed of it would be told by its key alone,
// and a record made anew under the key taken for it: a fault of the caller, never a refusal.
void requireShown(const QList<NamedRecord> &records) {
    for (const NamedRecord &record : records)
        if (const MasterTable *master = registeredMaster(record.key.table);
            master && record.nameColumn.isEmpty() && QStringList(record.key.columns).join(u',').compare(master->key.join(u','), Qt::CaseInsensitive) == 0)
            throw std::logic_error("a record of master " + record.key.table.toStdString() + " is named without what its screen showed (frame::namedAsShown)");
}

// Whether the screen showed the record by a name its master keeps: then a record made anew under
// the key is told from it by that name.
bool shownByName(const NamedRecord &record) { return !record.shown.trimmed().isEmpty() && !record.nameColumn.isEmpty(); }

// A named record's row as a read found it: its key as stored, its name now, and whether its
// master never deletes it (then its key alone tells it).
struct RowAsRead {
    QVariantList key;
    QString name;
    bool permanent = false;
};

// The columns a read takes of a record's row: its key, then, when it was shown by name, that
// name's column and whether the row is a permanent one.
QStringList rowColumns(const NamedRecord &record, bool byName) {
    QStringList columns;
    for (const QString &column : record.key.columns) columns << db::checkedIdentifier(column);
    if (byName)
        columns << db::checkedIdentifier(record.nameColumn)
                << (record.permanent.isEmpty() ? QStringLiteral("0") : QStringLiteral("case when %1 then 1 else 0 end").arg(record.permanent));
    return columns;
}

RowAsRead rowOf(const db::Result &r, qsizetype keyColumns, bool byName) {
    RowAsRead row;
    for (int i = 0; i < keyColumns; ++i) row.key << r.value(i);
    if (byName) {
        row.name = r.value(int(keyColumns)).toString();
        row.permanent = r.value(int(keyColumns) + 1).toInt() != 0;
    }
    return row;
}

// Reads the rows of records of one table and key columns that exist, holding them by `lock`
// (none: only read), by their identities. The name each was shown by is read in the same
// statement, so that telling a record made anew from the one shown costs no statement of its
// own while the names agree.
QHash<QString, RowAsRead> readRows(const QList<const NamedRecord *> &records, const QString &lock, db::CaseFolding folding, db::Connection &c) {
    QHash<QString, RowAsRead> found;
    const RecordKey &first = records.first()->key;
    const NamedRecord *byName = nullptr;  // records of one table share their master's name column
    for (const NamedRecord *record : records)
        if (shownByName(*record)) {
            byName = record;
            break;
        }
    const QStringList columns = rowColumns(byName ? *byName : *records.first(), byName != nullptr);
    const QString select = QStringLiteral("select %1 from %2 where ").arg(columns.join(QStringLiteral(", ")), db::checkedIdentifier(first.table));
    const QString firstColumn = db::checkedIdentifier(first.columns.value(0));
    for (qsizetype from = 0; from < records.size(); from += RecordsPerStatement) {
        const QList<const NamedRecord *> part = records.mid(from, RecordsPerStatement);
        db::Statement s{select, {}};
        // The first column's list, which the server looks up in its index at once; a key of
        // several columns then picks its rows (as the stock locks do).
        s.sql += firstColumn + QStringLiteral(" in (") + db::placeholders(part.size()) + u')';
        for (const NamedRecord *record : part) s.params << record->key.values.value(0);
        if (first.columns.size() > 1) {
            QStringList alternatives;
            for (const NamedRecord *record : part) {
                alternatives << u'(' + first.condition() + u')';
                s.params << record->key.values;
            }
            s.sql += QStringLiteral(" and (") + alternatives.join(QStringLiteral(" or ")) + u')';
        }
        db::Result r = c.query(s.sql + lock, s.params);
        while (r.next()) {
            RowAsRead row = rowOf(r, first.columns.size(), byName != nullptr);
            const QString id = identity(first.table, row.key, folding);
            found.insert(id, std::move(row));
        }
    }
    return found;
}

// The records grouped by table and key columns, each group read by one statement.
QList<QList<const NamedRecord *>> byTable(const QList<const NamedRecord *> &records) {
    QMap<QString, QList<const NamedRecord *>> groups;
    for (const NamedRecord *record : records) groups[record->key.table + QChar(0x1f) + record->key.columns.join(QChar(0x1f))] << record;
    return groups.values();
}

// The record's row read on its own, by its key as given (a number typed with a leading zero
// that a read of many did not find as given).
std::optional<RowAsRead> readRow(const NamedRecord &record, db::Connection &c) {
    const QStringList columns = rowColumns(record, true);
    db::Result r = c.query(QStringLiteral("select %1 from %2 where %3")
                               .arg(columns.join(QStringLiteral(", ")), db::checkedIdentifier(record.key.table), record.key.condition()),
                           record.key.values);
    if (!r.next()) return std::nullopt;
    return rowOf(r, record.key.columns.size(), true);
}

// The record under a key that is not the one the screen showed: one made after that one was
// deleted. Its key and name as they stand, as read from the row (the save holds it already).
struct Replacement {
    QString key;
    QString name;
};
std::optional<Replacement> replacedBy(const NamedRecord &record, const RowAsRead &row, db::Connection &c) {
    if (!shownByName(record) || row.permanent) return std::nullopt;  // a permanent record: its key alone tells it
    if (row.name.trimmed().compare(record.shown.trimmed(), Qt::CaseInsensitive) == 0) return std::nullopt;
    // Renamed since it was shown, or shown under a name no record of the key had (copied from a
    // document's line): the key tells it. Only a name of a record deleted before this one was made
    // says the screen showed another.
    if (shownNameOf(record.key.table, row.key, record.shown, c) != ShownName::Earlier) return std::nullopt;
    // A record of several key columns (a list's item under its title) goes by its own number,
    // the last of them, as its screen lists it.
    return Replacement{shownKey(row.key), row.name};
}
std::optional<Replacement> replacedBy(const NamedRecord &record, db::Connection &c) {
    if (!shownByName(record)) return std::nullopt;
    const std::optional<RowAsRead> row = readRow(record, c);
    return row ? replacedBy(record, *row, c) : std::nullopt;
}

// The first record, in the order given, that is one made anew under its key since its screen
// showed it, from the rows read of them (a record they lack is read on its own).
std::optional<Refusal> firstReplaced(const QList<const NamedRecord *> &records, const QHash<QString, RowAsRead> &rows, db::CaseFolding folding,
                                     const QString &title, db::Connection &c) {
    for (const NamedRecord *record : records) {
        if (!shownByName(*record)) continue;
        const auto row = rows.constFind(identity(record->key, folding));
        if (const std::optional<Replacement> replaced = row != rows.cend() ? replacedBy(*record, *row, c) : replacedBy(*record, c))
            return Refusal{record->field, replacedRecordText(asShown(*record), replaced->key, replaced->name), title, record->line, Meanwhile::NamedGone};
    }
    return std::nullopt;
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
    // Each record once.
    QList<const NamedRecord *> distinct;
    QSet<QString> named;
    for (const NamedRecord &record : records) {
        const QString id = identity(record.key, folding);
        if (named.contains(id)) continue;
        named.insert(id);
        distinct << &record;
    }
    // The hold reads the names the records were shown by too.
    QHash<QString, RowAsRead> found;
    for (const QList<const NamedRecord *> &group : byTable(distinct)) found.insert(readRows(group, lock, folding, c));
    // A key the rows found do not show as given (a number typed with a leading zero) is looked
    // up on its own: only a record the server does not find is gone.
    for (const NamedRecord *record : std::as_const(distinct)) {
        if (found.contains(identity(record->key, folding))) continue;
        if (!c.query(selectKey(record->key, lock), record->key.values).next())
            return Refusal{record->field, deletedRecordText(record->name), title, record->line, Meanwhile::NamedGone};
    }
    return firstReplaced(distinct, found, folding, title, c);
}

std::optional<Refusal> firstMadeAnew(const QList<NamedRecord> &records, const QString &title, db::Connection &c) {
    requireShown(records);
    // Only the records shown by name can be told from one made anew; their rows, held already,
    // are read by one statement per table.
    QList<const NamedRecord *> shown;
    for (const NamedRecord &record : records)
        if (shownByName(record)) shown << &record;
    if (shown.isEmpty()) return std::nullopt;
    const db::CaseFolding folding = db::caseFolding(c);
    QHash<QString, RowAsRead> rows;
    for (const QList<const NamedRecord *> &group : byTable(shown)) rows.insert(readRows(group, {}, folding, c));
    return firstReplaced(shown, rows, folding, title, c);
}

namespace {

MasterRemoval removeNamed(const MasterDelete &doomed, db::Connection &c, const std::function<void()> &alsoRemove) {
    // A number the screen only offered names no record: whatever another desk saved under it
    // since is not what the user asked to delete.
    if (doomed.shown.isOffered()) return {};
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

}  // namespace

MasterRemoval removeMaster(const MasterDelete &doomed, db::Connection &c, const std::function<void()> &alsoRemove) {
    MasterRemoval removal = removeNamed(doomed, c, alsoRemove);
    removal.shownRecordName = doomed.shownRecordName;
    return removal;
}

std::optional<Shown> standingRecord(const MasterTable &master, const QVariantList &key, const Shown &shown, db::Connection &c) {
    if (shown.isOffered()) return std::nullopt;
    const RecordKey record = master.keyOf(key);
    db::Result r = c.query(QStringLiteral("select %1 from %2 where %3")
                               .arg(db::checkedIdentifier(master.nameColumn), db::checkedIdentifier(record.table), record.condition()),
                           record.values);
    // Nothing under the key: the record shown was deleted at another desk, or none was typed.
    if (!r.next()) return std::nullopt;
    // A record shown stays the one asked about, whatever stands under its key now: one made anew
    // there is refused by the delete, naming both.
    if (!shown.name().isEmpty()) return shown;
    return Shown::as(r.value(0).toString());
}

std::optional<Refusal> goneBeforeDelete(const MasterDelete &doomed, db::Connection &c) {
    if (doomed.shown.isOffered() || standingRecord(doomed.master, doomed.key, doomed.shown, c)) return std::nullopt;
    return Refusal{doomed.field, deletedMeanwhileText(doomed.shownRecordName), doomed.title, -1, Meanwhile::Gone};
}

MasterRemoval removeMasterOrSayWhy(const MasterDelete &doomed, const QString &what, db::Connection &c, const std::function<void()> &alsoRemove) {
    MasterRemoval removal = removeMaster(doomed, c, alsoRemove);
    if (removal.refusal || removal.removed) return removal;
    removal.refusal = Refusal{doomed.field, nothingDeletedText(doomed.shown, what, removal.shownRecordName), doomed.title, -1,
                              doomed.shown.isOffered() ? Meanwhile::Nothing : Meanwhile::Gone};
    return removal;
}

std::optional<Refusal> usesRefusal(const MasterDelete &doomed, db::Connection &c) {
    if (doomed.shown.isOffered()) return std::nullopt;
    QList<MasterUse> uses = doomed.uses;
    uses << doomed.master.uses(doomed.key, doomed.inUse);
    return firstUse(uses, c);
}

}  // namespace frame
