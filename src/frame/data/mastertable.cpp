/*
 * Turns a master table's description (key, name column, references, owned rows) into the SQL that
 * guards its records, and keeps a history of the names each key has carried. Database triggers
 * write that history to MasterNames, numbering by generation the records that held a key in turn;
 * shownNameOf reads it back to tell whether a name on a screen belongs to the record there now or
 * to an earlier one. This works only while the triggers and keyText spell a key alike. A
 * process-wide list under a mutex holds the registered masters, so that they can be found by table
 * name.
 */
#include "frame/data/mastertable.h"

#include <QMutex>
#include <QMutexLocker>
#include <algorithm>

#include "platform/db/dialect.h"
#include "platform/db/identifier.h"

namespace frame {

namespace {

// The trigger statements below spell this name out in their SQL, so a change here has to be made
// there too.
const QString NamesTable = QStringLiteral("MasterNames");

// The key of the row a trigger sees (`row`: NEW or OLD) as text, as keyText gives it.
QString keyExpression(db::Backend backend, const QStringList &key, const QString &row) {
    // An empty `row` gives bare column names, for the catch-up select that reads the table itself.
    // With key columns A and B and row NEW, SQLite gets CAST(NEW.A AS TEXT) || '|' || CAST(NEW.B
    // AS TEXT).
    QStringList parts;
    for (const QString &column : key) {
        const QString value = row.isEmpty() ? db::checkedIdentifier(column) : row + u'.' + db::checkedIdentifier(column);
        parts << (backend == db::Backend::Postgres ? value + QStringLiteral("::text") : QStringLiteral("CAST(%1 AS TEXT)").arg(value));
    }
    // Compared as the names table's column compares (SQLite takes the column's collation; on
    // PostgreSQL plain text would compare case by case): "q900" is the key "Q900".
    const QString joined = parts.join(QStringLiteral(" || '|' || "));
    return backend == db::Backend::Postgres ? QStringLiteral("CAST(%1 AS citext)").arg(joined) : joined;
}

db::TriggerSet nameTriggers(db::Backend backend, const MasterTable &master) {
    const QString table = db::checkedIdentifier(master.table);
    const QString name = db::checkedIdentifier(master.nameColumn);
    const QString newKey = keyExpression(backend, master.key, QStringLiteral("NEW"));
    const QString oldKey = keyExpression(backend, master.key, QStringLiteral("OLD"));
    // max(Gen) is null for a key with no names yet, hence the coalesce around each use: a first
    // record gets 0 + 1 = 1, and one made after generation 2 was deleted gets 3.
    const QString lastMade = QStringLiteral("(SELECT max(Gen) FROM MasterNames WHERE TableName = '%1' AND KeyText = %2)").arg(table, newKey);
    // A record made under the key (inserted, or moved there) starts the key's next generation,
    // with its name (or none yet). The names of the records deleted before it stay, each under
    // its own generation: a screen that shows one of them shows a record that is gone.
    const QString made = QStringLiteral("INSERT INTO MasterNames (TableName, KeyText, Name, Gen) SELECT '%1', %2, coalesce(NEW.%3, ''), coalesce(%4, 0) + 1")
                             .arg(table, newKey, name, lastMade);
    // A rename keeps the new name beside the old ones, once per record: one renamed back and
    // forth keeps two.
    const QString renamed = QStringLiteral(
                                "INSERT INTO MasterNames (TableName, KeyText, Name, Gen) SELECT '%1', %2, NEW.%3, coalesce(%4, 1) WHERE NEW.%3 IS NOT NULL "
                                "AND NOT EXISTS (SELECT 1 FROM MasterNames WHERE TableName = '%1' AND KeyText = %2 AND Name = NEW.%3 AND Gen = coalesce(%4, 1))")
                                .arg(table, newKey, name, lastMade);
    // Only updates that set the name or a key column fire the trigger; a save of other columns
    // leaves the history alone.
    QStringList watched{name};
    for (const QString &column : master.key) watched << db::checkedIdentifier(column);
    db::TriggerSet set;
    // PostgreSQL runs a trigger through a function, so one function serves both events and
    // branches inside. IS DISTINCT FROM gives true or false even with a null key, where <> would
    // give null.
    if (backend == db::Backend::Postgres) {
        const QString function = table + QStringLiteral("_names");
        set.names = {function};
        set.create = {QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                     "IF TG_OP = 'INSERT' OR %2 IS DISTINCT FROM %3 THEN %4; ELSE %5; END IF; RETURN NEW; END $$")
                          .arg(function, oldKey, newKey, made, renamed),
                      QStringLiteral("CREATE TRIGGER %1 AFTER INSERT OR UPDATE OF %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()")
                          .arg(function, watched.join(QStringLiteral(", ")), table)};
    } else {
        // An SQLite trigger takes one event, so there are two. The update trigger runs both
        // inserts under opposite conditions: a moved key starts a generation, an unchanged key
        // records a rename. `made` ends without a WHERE and `renamed` already has one, which is
        // why one is extended with WHERE and the other with AND.
        const QString prefix = table + QStringLiteral("_names");
        set.names = {prefix + QStringLiteral("_ins"), prefix + QStringLiteral("_upd")};
        set.create = {QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 BEGIN %3; END").arg(set.names[0], table, made),
                      QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 BEGIN %4 WHERE %5 IS NOT %6; %7 AND %5 IS %6; END")
                          .arg(set.names[1], watched.join(QStringLiteral(", ")), table, made, oldKey, newKey, renamed)};
    }
    // The records there before the triggers: each keeps the name it has now, as its key's first.
    set.catchUp = {QStringLiteral("DELETE FROM MasterNames WHERE TableName = '%1'").arg(table),
                   QStringLiteral("INSERT INTO MasterNames (TableName, KeyText, Name, Gen) SELECT '%1', %2, coalesce(%3, ''), 1 FROM %1")
                       .arg(table, keyExpression(backend, master.key, {}), name)};
    // The catch-up deletes before it inserts, so running it again doubles nothing, but it also
    // drops earlier names and sets the table's keys back to generation 1.
    return set;
}

QString simplified(const QString &name) { return name.trimmed(); }

// "a = ? and b = ? and (where)" of a reference, and its values bound in column order.
QString referenceCondition(const Reference &reference) {
    // The brackets keep an "or" inside `where` from escaping the column conditions. That text goes
    // in as it stands and gets no bound values, so it must hold no placeholder.
    QStringList conditions;
    for (const QString &column : reference.columns) conditions << db::checkedIdentifier(column) + QStringLiteral(" = ?");
    if (!reference.where.isEmpty()) conditions << u'(' + reference.where + u')';
    return conditions.join(QStringLiteral(" and "));
}
// A reference with fewer columns than the key takes the leading values: {5, 2} against one column
// binds 5.
QVariantList referenceValues(const Reference &reference, const QVariantList &values) { return values.mid(0, reference.columns.size()); }

}  // namespace

// Despite the name, the statement gives 1 or 0, not a number of rows. Values are appended in the
// same loop as the conditions, since the placeholders are matched by position: two one-column
// references to key 7 bind 7, 7.
db::Statement MasterTable::countOfReferences(const QVariantList &values) const {
    db::Statement s;
    QStringList exists;
    for (const Reference &reference : references) {
        exists << QStringLiteral("exists (select 1 from %1 where %2)").arg(db::checkedIdentifier(reference.table), referenceCondition(reference));
        s.params << referenceValues(reference, values);
    }
    s.sql = exists.isEmpty() ? QStringLiteral("select 0") : QStringLiteral("select case when %1 then 1 else 0 end").arg(exists.join(QStringLiteral(" or ")));
    return s;
}

QList<MasterUse> MasterTable::uses(const QVariantList &values, const Refusal &refusal) const {
    if (references.isEmpty()) return {};
    return {{countOfReferences(values), refusal}};
}

// Answers at once on the given connection, where uses() hands the same statement on together with
// its refusal.
bool MasterTable::isNamed(const QVariantList &values, db::Connection &c) const {
    if (references.isEmpty()) return false;
    const db::Statement count = countOfReferences(values);
    return c.scalar(count.sql, count.params).toLongLong() > 0;
}

// The rows selected are ignored; the query is run for its locks, which last until the transaction
// ends, so it has to run inside the one that deletes.
void MasterTable::holdOwned(const QVariantList &values, db::Connection &c) const {
    const QString lock = db::dialect::lockRows(c.backend());
    if (lock.isEmpty()) return;  // SQLite's write transaction already lets one desk write at a time
    for (const Reference &rows : owned)
        c.query(QStringLiteral("select 1 from %1 where %2%3").arg(db::checkedIdentifier(rows.table), referenceCondition(rows), lock), referenceValues(rows, values));
}

// Uses the same conditions as holdOwned, so what is deleted is what was held. Tables are emptied
// in the order of `owned`.
void MasterTable::removeOwned(const QVariantList &values, db::Connection &c) const {
    for (const Reference &rows : owned)
        c.execute(QStringLiteral("delete from %1 where %2").arg(db::checkedIdentifier(rows.table), referenceCondition(rows)), referenceValues(rows, values));
}

namespace {

// Holds pointers, not copies: a registered master must live as long as the program, as a
// function's static does.
struct MasterRegistry {
    QMutex mutex;
    QList<const MasterTable *> masters;
};
// Built on first use, so a caller running during static initialisation still finds it ready.
MasterRegistry &masterRegistry() {
    static MasterRegistry registry;
    return registry;
}

}  // namespace

// Masters are told apart by address, so registering one again adds nothing.
void registerMasters(const QList<const MasterTable *> &masters) {
    MasterRegistry &registry = masterRegistry();
    const QMutexLocker lock(&registry.mutex);
    for (const MasterTable *master : masters)
        if (!registry.masters.contains(master)) registry.masters << master;
}

// The list is returned by value, so the caller walks it without holding the mutex.
QList<const MasterTable *> registeredMasters() {
    MasterRegistry &registry = masterRegistry();
    const QMutexLocker lock(&registry.mutex);
    return registry.masters;
}

// Table names match whatever their case; null when none is registered under the name.
const MasterTable *registeredMaster(const QString &table) {
    MasterRegistry &registry = masterRegistry();
    const QMutexLocker lock(&registry.mutex);
    for (const MasterTable *master : std::as_const(registry.masters))
        if (master->table.compare(table, Qt::CaseInsensitive) == 0) return master;
    return nullptr;
}

// A key has one row for each name of each generation, so the index cannot be a unique one. It
// serves the triggers' max(Gen) lookup and shownNameOf alike.
void declareMasterNames(db::Schema &schema) {
    schema.table(NamesTable)
        .column("TableName", db::Type::Text, 40).notNull()
        .column("KeyText", db::Type::Text, 100).notNull()
        .column("Name", db::Type::Text, 255).notNull()
        .column("Gen", db::Type::Integer).notNull().defaultValue(1)
        .index({"TableName", "KeyText"});
}

// The master is captured by value, because the triggers are built later, once the backend is
// known.
void keepNames(db::Schema &schema, const MasterTable &master) {
    schema.triggers(master.table, [master](db::Backend backend) { return nameTriggers(backend, master); });
}

void keepNames(db::Schema &schema, const QList<const MasterTable *> &masters) {
    for (const MasterTable *master : masters) keepNames(schema, *master);
}

// Must give the same text as keyExpression, with the same column order and separator: {12, "A"}
// gives "12|A".
QString keyText(const QVariantList &values) {
    QStringList parts;
    for (const QVariant &value : values) parts << value.toString();
    return parts.join(u'|');
}

// Only the last value of a key is shown: {3, 41} reads "41".
QString shownKey(const QVariantList &values) { return values.isEmpty() ? QString() : values.last().toString().trimmed(); }

// With Ali and Ahmed in generation 1 and Sara in generation 2, "ali" gives Earlier, "Sara" Current
// and "Omar" Unknown. A name the present record had before a rename still counts as Current, since
// it shares the generation.
ShownName shownNameOf(const QString &table, const QVariantList &key, const QString &shown, db::Connection &c) {
    db::Result r = c.query(QStringLiteral("select Name, Gen from MasterNames where TableName = ? and KeyText = ?"), {table, keyText(key)});
    qint64 last = 0, latestShown = 0;
    while (r.next()) {
        const qint64 generation = r.value(1).toLongLong();
        last = std::max(last, generation);
        if (r.value(0).toString().trimmed().compare(simplified(shown), Qt::CaseInsensitive) == 0) latestShown = std::max(latestShown, generation);
    }
    // Generations start at 1, so 0 means that no row matched.
    if (latestShown == 0) return ShownName::Unknown;
    return latestShown == last ? ShownName::Current : ShownName::Earlier;
}

QString replacedRecordText(const QString &shownRecordName, const QString &key, const QString &nowName, const QString &outcome) {
    return shownRecordName + QStringLiteral(" was deleted at another desk; ") + key + QStringLiteral(" is now ") + nowName.trimmed() + QStringLiteral(". ") +
           outcome;
}

}  // namespace frame
