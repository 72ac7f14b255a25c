/*
 * Brings a database to a declared schema without rebuilding what is already there. The builder
 * calls fill a Schema in memory; applySchema reads the server's own lists into a Catalog and
 * compares the two by name. That comparison runs twice through the same code: first as a look
 * ahead that only counts the statements, then for real inside a transaction, with the count
 * deciding how the run takes its locks. Statements follow an order that must be kept: old views
 * are dropped, then tables, columns and indexes change, then come routines, triggers, views and
 * the seed rows.
 */
#include "platform/db/schema.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <algorithm>

#include "platform/db/dialect.h"
#include "platform/db/transaction.h"

namespace db {

// Names are compared without letter case, as the servers treat unquoted names. The pointer goes
// into the table's own column list, so adding a column may invalidate it.
const ColumnDef *TableDef::findColumn(const QString &column) const {
    for (const ColumnDef &c : columns)
        if (c.name.compare(column, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// Appends the column and leaves it last in the list. The modifiers that follow in a chain
// (notNull, defaultValue, formerlyNamed and the like) change whatever column is last, so each must
// come directly after its own column and never before the first one.
TableBuilder &TableBuilder::column(const QString &name, Type type, int length, int scale) {
    ColumnDef c;
    c.name = name;
    c.type = type;
    c.length = length;
    c.scale = scale;
    m_def.columns.append(c);
    return *this;
}

// Sets the table's primary key to this column alone, replacing a key declared earlier; a later
// primaryKey call replaces it in turn. Whether the key is written on the column or as a clause of
// the table is settled in columnDefinition and identityIsKey.
TableBuilder &TableBuilder::identity(const QString &name) {
    column(name, Type::Integer);
    m_def.columns.last().identity = true;
    m_def.columns.last().notNull = true;
    m_def.primaryKey = {name};
    return *this;
}

TableBuilder &TableBuilder::notNull() {
    m_def.columns.last().notNull = true;
    return *this;
}

TableBuilder &TableBuilder::caseSensitive() {
    m_def.columns.last().caseSensitive = true;
    return *this;
}

// Code point order includes case sensitivity: SQLite then gets plain TEXT, which compares bytewise
// by default, and PostgreSQL gets TEXT with the "C" collation.
TableBuilder &TableBuilder::codePointOrder() {
    m_def.columns.last().caseSensitive = true;
    m_def.columns.last().codePointOrder = true;
    return *this;
}

TableBuilder &TableBuilder::defaultValue(const QVariant &value) {
    m_def.columns.last().defaultValue = value;
    return *this;
}

// The old name matters only while the database lacks the new one: changeWhatDiffers then renames
// the column, keeping its data, where it would otherwise add an empty one.
TableBuilder &TableBuilder::formerlyNamed(const QString &name) {
    m_def.columns.last().formerName = name;
    return *this;
}

TableBuilder &TableBuilder::primaryKey(const QStringList &columns) {
    m_def.primaryKey = columns;
    return *this;
}

// The name is left empty, so indexName derives it from the table and columns: Code on Stock gives
// "ix_Stock_Code".
TableBuilder &TableBuilder::index(const QStringList &columns) {
    m_def.indexes.append({columns, false, {}});
    return *this;
}

// The named kinds of index each carry a prefix of their own (px_, cx_, fx_, hx_), so that one
// column can have an ordinary index and a search index side by side: Name on Stock gives
// "px_Stock_Name" beside "ix_Stock_Name".
TableBuilder &TableBuilder::prefixSearchIndex(const QString &column) {
    m_def.indexes.append({{column}, false, QStringLiteral("px_") + m_def.name + u'_' + column, true});
    return *this;
}

TableBuilder &TableBuilder::containsSearchIndex(const QString &column) {
    IndexDef index{{column}, false, QStringLiteral("cx_") + m_def.name + u'_' + column};
    index.containsSearch = true;
    m_def.indexes.append(index);
    return *this;
}

TableBuilder &TableBuilder::foldedPrefixIndex(const QString &column, const QStringList &carried) {
    IndexDef index{{column}, false, QStringLiteral("fx_") + m_def.name + u'_' + column};
    index.foldedPrefix = true;
    index.carried = carried;
    m_def.indexes.append(index);
    return *this;
}

// Becomes a hash index, which serves equality only. It is made on PostgreSQL alone; indexWanted
// turns it away elsewhere.
TableBuilder &TableBuilder::keyLookupIndex(const QString &column) {
    IndexDef index{{column}, false, QStringLiteral("hx_") + m_def.name + u'_' + column};
    index.keyLookup = true;
    m_def.indexes.append(index);
    return *this;
}

// The name holds the columns but not the condition. Since a run finds an index by its name, a
// changed condition alone leaves an existing index as it is.
TableBuilder &TableBuilder::partialIndex(const QStringList &columns, const QString &where) {
    IndexDef index{columns, false, QStringLiteral("ix_") + m_def.name + u'_' + columns.join(u'_') + QStringLiteral("_where")};
    index.where = where;
    m_def.indexes.append(index);
    return *this;
}

// The carried columns are part of the name, so a changed list of them gives a new index: Code
// carrying Name and Price on Stock is "ix_Stock_Code_with_Name_Price". The one it succeeds stays
// until something drops it.
TableBuilder &TableBuilder::coveringIndex(const QStringList &columns, const QStringList &carried) {
    IndexDef index{columns, false, QStringLiteral("ix_") + m_def.name + u'_' + columns.join(u'_') + QStringLiteral("_with_") + carried.join(u'_')};
    index.carried = carried;
    m_def.indexes.append(index);
    return *this;
}

TableBuilder &TableBuilder::fillFactor(int percent) {
    m_def.fillFactor = percent;
    return *this;
}

// Builds the very name that index() leads to, so it retires an ordinary index and not a unique,
// search, partial or covering one.
TableBuilder &TableBuilder::retiredIndex(const QStringList &columns) {
    m_def.retiredIndexes << QStringLiteral("ix_") + m_def.name + u'_' + columns.join(u'_');
    return *this;
}

TableBuilder &TableBuilder::uniqueIndex(const QStringList &columns) {
    m_def.indexes.append({columns, true, {}});
    return *this;
}

// A name already declared, in whatever letter case, gives a builder on the existing entry, so
// separate places can add columns and indexes to one table.
TableBuilder Schema::table(const QString &name) {
    for (TableDef &t : m_tables)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return TableBuilder(t);
    m_tables.append(TableDef{name, {}, {}, {}});
    return TableBuilder(m_tables.last());
}

// Wraps the text in a function that ignores the backend, so that the rest of the code meets one
// form of view only.
void Schema::view(const QString &name, const QString &sql) {
    view(name, [sql](Backend) { return sql; });
}

// Declaration order counts: views are created in this order and dropped in the reverse, so a view
// that reads another must be declared after it.
void Schema::view(const QString &name, std::function<QString(Backend)> sql) { m_views.append({name, std::move(sql)}); }

// Each key column must also appear in values, because insertMissingSeeds takes the value it looks
// for from there.
void Schema::seed(const QString &table, const QStringList &keyColumns, const QList<QPair<QString, QVariant>> &values, Seed when) {
    m_seeds.append({table, keyColumns, values, when});
}

void Schema::triggers(const QString &table, std::function<TriggerSet(Backend)> declare) { m_triggers.append({table, std::move(declare)}); }

void Schema::routines(std::function<QStringList(Backend)> create) { m_routines.append(std::move(create)); }

const TableDef *Schema::findTable(const QString &name) const {
    for (const TableDef &t : m_tables)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

// Quotes inside a string are doubled, so O'Neil becomes 'O''Neil'. A truth value becomes 1 or 0
// because Bit columns are SMALLINT. Other values go in bare, which suits numbers; a default that
// needs quotes has to be given as a string.
static QString literal(const QVariant &value) {
    if (value.typeId() == QMetaType::QString) return u'\'' + value.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return value.toString();
}

// The text made here also enters viewFingerprint, so a changed type name makes existing databases
// recreate their views on the next run. A Numeric without a length takes 18 digits: length 0 with
// scale 4 gives NUMERIC(18,4).
QString columnSql(Backend backend, const ColumnDef &c) {
    const bool pg = backend == Backend::Postgres;
    switch (c.type) {
    case Type::Integer: return QStringLiteral("INTEGER");
    case Type::BigInt: return pg ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER");
    case Type::Text:
        // Tested before caseSensitive, which codePointOrder sets as well; the other way round the
        // collation would be lost.
        if (c.codePointOrder && pg) return QStringLiteral("TEXT COLLATE \"C\"");
        if (c.caseSensitive) return QStringLiteral("TEXT");
        return pg ? QStringLiteral("CITEXT") : QStringLiteral("TEXT COLLATE NOCASE");
    case Type::Money: return QStringLiteral("NUMERIC(18,2)");
    case Type::Numeric: return QStringLiteral("NUMERIC(%1,%2)").arg(c.length > 0 ? c.length : 18).arg(c.scale);
    case Type::Real: return pg ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL");
    // SQLite has no date or time types of its own, so these three are kept there as text.
    case Type::Date: return pg ? QStringLiteral("DATE") : QStringLiteral("TEXT");
    case Type::Time: return pg ? QStringLiteral("TIME") : QStringLiteral("TEXT");
    case Type::DateTime: return pg ? QStringLiteral("TIMESTAMP") : QStringLiteral("TEXT");
    case Type::Bit: return QStringLiteral("SMALLINT");
    case Type::Blob: return pg ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
    }
    return QStringLiteral("TEXT");
}

// Writes a column for CREATE TABLE (inCreate) or for ADD COLUMN. The second form leaves out the
// key and NOT NULL: existing rows have no value for a new column, and a NOT NULL without a default
// would be refused.
static QString columnDefinition(Backend backend, const TableDef &table, const ColumnDef &c, bool inCreate) {
    QString sql = c.name + u' ';
    if (c.identity) {
        const bool soleKey = table.primaryKey.size() == 1 && table.primaryKey.first().compare(c.name, Qt::CaseInsensitive) == 0;
        // SQLite accepts AUTOINCREMENT only on a column written exactly as INTEGER PRIMARY KEY, so
        // the key must stand on the column itself here.
        if (backend == Backend::Sqlite)
            return sql + (soleKey && inCreate ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT") : QStringLiteral("INTEGER"));
        // BY DEFAULT lets a seed row bring its own number. Such an insert does not move the
        // sequence, which is why insertMissingSeeds ends with resyncIdentity.
        return sql + QStringLiteral("INTEGER GENERATED BY DEFAULT AS IDENTITY") + (soleKey && inCreate ? QStringLiteral(" PRIMARY KEY") : QString());
    }
    sql += columnSql(backend, c);
    if (c.defaultValue.isValid()) sql += QStringLiteral(" DEFAULT ") + literal(c.defaultValue);
    if (c.notNull && inCreate) sql += QStringLiteral(" NOT NULL");
    return sql;
}

// Must make the same test as soleKey in columnDefinition. If the two differed, a table would get
// its primary key twice, which the servers refuse, or not at all.
static bool identityIsKey(const TableDef &t) {
    for (const ColumnDef &c : t.columns)
        if (c.identity && t.primaryKey.size() == 1 && t.primaryKey.first().compare(c.name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

static QString createTableSql(Backend backend, const TableDef &t) {
    QStringList parts;
    for (const ColumnDef &c : t.columns) parts << columnDefinition(backend, t, c, true);
    if (!t.primaryKey.isEmpty() && !identityIsKey(t)) parts << QStringLiteral("PRIMARY KEY (%1)").arg(t.primaryKey.join(QStringLiteral(", ")));
    QString sql = QStringLiteral("CREATE TABLE %1 (%2)").arg(t.name, parts.join(QStringLiteral(", ")));
    // A table's pages are filled to 100 percent by default on PostgreSQL, so only a lower value is
    // written. SQLite has no such setting.
    if (backend == Backend::Postgres && t.fillFactor < 100) sql += QStringLiteral(" WITH (fillfactor = %1)").arg(t.fillFactor);
    return sql;
}

// What the database holds, from the server's own lists, read in a few statements before a schema
// run: the run makes only what is missing. A statement making something that is already there
// is not free on PostgreSQL: "create index if not exists" locks its table against writes before
// it finds the index, and the lock is kept to the end of the run.
struct Catalog {
    Backend backend = Backend::Sqlite;
    QSet<QString> tables;                    // tables and views
    QHash<QString, QSet<QString>> columns;   // of each table
    QSet<QString> indexes;
    QSet<QString> triggers;
    QSet<QString> caseInsensitiveColumns;    // "table.column" (PostgreSQL)
    QHash<QString, int> fillFactors;         // of each table whose pages are not filled whole (PostgreSQL)
    bool trigrams = false;                   // the trigram extension is there (PostgreSQL)

    // A name as the server keeps it: PostgreSQL folds an unquoted name to lower case and keeps
    // its first 63 bytes (all of the program's names are plain ASCII).
    QString key(const QString &name) const { return backend == Backend::Postgres ? name.toLower().left(63) : name.toLower(); }
    bool hasTable(const QString &name) const { return tables.contains(key(name)); }
    // An unknown table gives an empty set and so false.
    bool hasColumn(const QString &table, const QString &column) const { return columns.value(key(table)).contains(key(column)); }
    bool hasIndex(const QString &name) const { return indexes.contains(key(name)); }
    bool hasTrigger(const QString &name) const { return triggers.contains(key(name)); }
    bool isCaseInsensitive(const QString &table, const QString &column) const {
        return caseInsensitiveColumns.contains(key(table) + u'.' + key(column));
    }
    // Tables without the setting are absent from the list and count as 100, the server's default,
    // which lets applyFillFactor compare plain numbers.
    int fillFactor(const QString &table) const { return fillFactors.value(key(table), 100); }
};

// Each name passes through catalog.key on its way in, as it does in the lookups, so both sides are
// folded alike; the backend has to be set before the first name is read.
static Catalog readCatalog(Connection &connection) {
    Catalog catalog;
    catalog.backend = connection.backend();
    const auto names = [&](const QString &sql, QSet<QString> &into) {
        Result r = connection.query(sql);
        while (r.next()) into.insert(catalog.key(r.value(0).toString()));
    };
    const auto columnsOf = [&](const QString &sql, QHash<QString, QSet<QString>> &into) {
        Result r = connection.query(sql);
        while (r.next()) into[catalog.key(r.value(0).toString())].insert(catalog.key(r.value(1).toString()));
    };
    // Views come along with the tables, which is what lets hasTable answer for a view too.
    for (const QString &table : existingTables(connection)) catalog.tables.insert(catalog.key(table));
    if (catalog.backend == Backend::Sqlite) {
        names(QStringLiteral("select name from sqlite_master where type = 'index'"), catalog.indexes);
        names(QStringLiteral("select name from sqlite_master where type = 'trigger'"), catalog.triggers);
        columnsOf(QStringLiteral("select m.name, c.name from sqlite_master m join pragma_table_info(m.name) c where m.type in ('table', 'view')"),
                  catalog.columns);
        return catalog;
    }
    names(QStringLiteral("select indexname from pg_indexes where schemaname = current_schema()"), catalog.indexes);
    // Internal triggers are those PostgreSQL makes for constraints such as foreign keys; they are
    // not the schema's.
    names(QStringLiteral("select tgname from pg_trigger where not tgisinternal"), catalog.triggers);
    columnsOf(QStringLiteral("select table_name, column_name from information_schema.columns where table_schema = current_schema()"), catalog.columns);
    // citext is an extension's type, so it is recognised by udt_name; data_type would only say
    // that it is user-defined.
    Result citext = connection.query(QStringLiteral("select table_name, column_name from information_schema.columns "
                                                    "where table_schema = current_schema() and udt_name = 'citext'"));
    while (citext.next()) catalog.caseInsensitiveColumns.insert(catalog.key(citext.value(0).toString()) + u'.' + catalog.key(citext.value(1).toString()));
    // A table without storage options has null reloptions and yields no row here, so only tables
    // with an explicit fill factor are listed.
    Result options = connection.query(QStringLiteral("select c.relname, o.option_value from pg_class c "
                                                     "cross join lateral pg_options_to_table(c.reloptions) o "
                                                     "where c.relnamespace = current_schema()::regnamespace and o.option_name = 'fillfactor'"));
    while (options.next()) catalog.fillFactors.insert(catalog.key(options.value(0).toString()), options.value(1).toInt());
    catalog.trigrams = connection.scalar(QStringLiteral("select count(*) from pg_extension where extname = 'pg_trgm'")).toInt() > 0;
    return catalog;
}

// Presence is tested by this name, so changing how it is built would make every database create
// its indexes again beside the old ones.
static QString indexName(const TableDef &t, const IndexDef &i) {
    if (!i.name.isEmpty()) return i.name;
    return (i.unique ? QStringLiteral("ux_") : QStringLiteral("ix_")) + t.name + u'_' + i.columns.join(u'_');
}

static QString indexedColumns(Backend backend, const IndexDef &i) {
    // The same dialect expression is used by foldedPrefixCondition. PostgreSQL uses an expression
    // index only for a query with the same expression, so the two must stay alike.
    if (i.foldedPrefix && backend == Backend::Postgres) return dialect::foldedText(backend, i.columns.value(0));
    // Needs no test of the backend, since indexWanted lets a contains-search index through on
    // PostgreSQL only. The operator class comes from the trigram extension.
    if (i.containsSearch) return QStringLiteral("lower(%1::text) gin_trgm_ops").arg(i.columns.value(0));
    // Matches the lower(column::text) that likePrefixCondition writes. Under most locales an
    // ordinary index cannot serve a "like" prefix; text_pattern_ops compares character by
    // character and can.
    if (i.prefixSearch && backend == Backend::Postgres)
        return QStringLiteral("lower(%1::text) text_pattern_ops").arg(i.columns.value(0));
    // SQLite has no INCLUDE, so the carried columns become trailing key columns: Code carrying
    // Name and Price is indexed as "Code, Name, Price", and a query can still be answered from the
    // index alone.
    if (!i.carried.isEmpty() && backend == Backend::Sqlite) return (i.columns + i.carried).join(QStringLiteral(", "));
    return i.columns.join(QStringLiteral(", "));
}

// The kind of index where it is not the server's ordered one (PostgreSQL only).
static QString indexMethod(const IndexDef &i) {
    if (i.containsSearch) return QStringLiteral(" USING gin");
    if (i.keyLookup) return QStringLiteral(" USING hash");
    return {};
}

static QString carriedColumns(Backend backend, const IndexDef &i) {
    if (i.carried.isEmpty() || backend != Backend::Postgres) return {};
    // The key of a folded index is an expression, so the column as written is not in it. Adding
    // the column to the carried ones lets a query read it from the index: Name carrying Code gives
    // " INCLUDE (Code, Name)".
    if (i.foldedPrefix) return QStringLiteral(" INCLUDE (%1)").arg((i.carried + i.columns).join(QStringLiteral(", ")));
    return QStringLiteral(" INCLUDE (%1)").arg(i.carried.join(QStringLiteral(", ")));
}

// The trigram extension, made available to the database once. A login that may not add it
// (no CREATE right on the database) goes without the contains-search indexes.
static bool haveTrigrams(Connection &connection) {
    if (connection.scalar(QStringLiteral("select count(*) from pg_extension where extname = 'pg_trgm'")).toInt() > 0) return true;
    try {
        // On PostgreSQL a failed statement spoils the whole transaction. The savepoint confines a
        // refused CREATE EXTENSION, so that the rest of the schema run goes on; it also means this
        // must be called inside a transaction.
        connection.executeDirect(QStringLiteral("SAVEPOINT trigrams"));
        connection.executeDirect(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm"));
        connection.executeDirect(QStringLiteral("RELEASE SAVEPOINT trigrams"));
        return true;
    } catch (const Error &) {
        connection.executeDirect(QStringLiteral("ROLLBACK TO SAVEPOINT trigrams"));
        return false;
    }
}

// SQLite's like uses a case-insensitive column's own index; a second one would only slow writes.
static bool servedByPlainIndex(Backend backend, const TableDef &t, const IndexDef &i) {
    if (backend != Backend::Sqlite) return false;
    // A folded prefix search on SQLite is a plain range of the column, so an index that merely
    // leads with the column serves it, whatever columns follow.
    if (i.foldedPrefix)
        return std::ranges::any_of(t.indexes, [&](const IndexDef &other) {
            return !other.foldedPrefix && other.columns.value(0).compare(i.columns.first(), Qt::CaseInsensitive) == 0;
        });
    // For the like form only a single-column index counts as serving it.
    if (!i.prefixSearch) return false;
    for (const IndexDef &other : t.indexes)
        if (!other.prefixSearch && other.columns.size() == 1 && other.columns.first().compare(i.columns.first(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList existingTables(Connection &connection) {
    QStringList names;
    Result r = connection.backend() == Backend::Sqlite
                   ? connection.query(QStringLiteral("select name from sqlite_master where type in ('table','view')"))
                   : connection.query(QStringLiteral("select table_name from information_schema.tables where table_schema = current_schema()"));
    while (r.next()) names << r.value(0).toString();
    return names;
}

// The names come back as the server keeps them, in lower case on PostgreSQL for unquoted names, so
// callers should compare them without letter case.
QStringList existingColumns(Connection &connection, const QString &table) {
    QStringList names;
    if (connection.backend() == Backend::Sqlite) {
        Result r = connection.query(QStringLiteral("select name from pragma_table_info(?)"), {table});
        while (r.next()) names << r.value(0).toString();
    } else {
        Result r = connection.query(QStringLiteral("select column_name from information_schema.columns "
                                                   "where table_schema = current_schema() and table_name = lower(?)"),
                                    {table});
        while (r.next()) names << r.value(0).toString();
    }
    return names;
}

// Moves the sequence past the rows that brought their own numbers. The last argument false makes
// the given value the next one handed out: with a highest number of 7 the next is 8, and an empty
// table starts at 1. pg_get_serial_sequence takes the column name literally, hence the lowering.
void resyncIdentity(Connection &connection, const QString &table, const QString &column) {
    if (connection.backend() != Backend::Postgres) return;  // SQLite's AUTOINCREMENT follows inserted keys
    connection.scalar(QStringLiteral("select setval(pg_get_serial_sequence(lower(?), lower(?)), "
                                     "coalesce((select max(%2) from %1), 0) + 1, false)")
                          .arg(table, column),
                      {table, column});
}

static bool containsName(const QStringList &names, const QString &name) {
    for (const QString &n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// CASCADE also drops views that depend on this one, so a later drop in the same run may find its
// view gone already; IF EXISTS lets that pass.
static QString dropViewSql(Backend backend, const QString &name) {
    return backend == Backend::Postgres ? QStringLiteral("DROP VIEW IF EXISTS %1 CASCADE").arg(name)
                                        : QStringLiteral("DROP VIEW IF EXISTS %1").arg(name);
}

// Hashes the views' texts and each table's column names and types, because a view is bound to the
// columns it reads. Defaults, NOT NULL and indexes do not enter, so changing those leaves the
// views alone. The order of declaration does enter.
QString viewFingerprint(const Schema &schema, Backend backend) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const ViewDef &v : schema.views()) hash.addData(QStringLiteral("view %1 %2\n").arg(v.name, v.sql(backend)).toUtf8());
    for (const TableDef &t : schema.tables()) {
        hash.addData(QStringLiteral("table %1\n").arg(t.name).toUtf8());
        for (const ColumnDef &c : t.columns) hash.addData(QStringLiteral("%1 %2\n").arg(c.name, columnSql(backend, c)).toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex());
}

namespace {

// The changes of a schema run, made or, in a look ahead, only counted.
class SchemaChanges {
public:
    SchemaChanges(Connection &connection, bool lookAhead) : m_connection(connection), m_lookAhead(lookAhead) {}
    // Counts in both modes but runs the statement only in the real one, so code calling this must
    // not depend on the statement having taken effect.
    void make(const QString &sql) {
        ++m_count;
        if (!m_lookAhead) m_connection.executeDirect(sql);
    }
    bool lookAhead() const { return m_lookAhead; }
    int count() const { return m_count; }

private:
    Connection &m_connection;
    bool m_lookAhead;
    int m_count = 0;
};

}  // namespace

// Whether the index can be made here: SQLite serves some from an index it has, and keeps no hash
// or trigram index; PostgreSQL has the trigram extension, or the run may add it.
static bool indexWanted(Connection &connection, const Catalog &catalog, const TableDef &t, const IndexDef &i, const SchemaChanges &changes) {
    const Backend backend = catalog.backend;
    if (servedByPlainIndex(backend, t, i)) return false;
    if (i.keyLookup && backend != Backend::Postgres) return false;
    if (!i.containsSearch) return true;
    if (backend != Backend::Postgres) return false;
    // A look ahead never adds the extension, nor does it count an index that waits for it. A login
    // without the right to add it therefore does not make every run look like one with changes.
    return catalog.trigrams || (!changes.lookAhead() && haveTrigrams(connection));
}

// A column declared case-sensitive that an older build made case-insensitive. The views were
// dropped first; its indexes are rebuilt with it. SQLite keeps the older declaration: its
// case-insensitive comparison costs no more.
static void convertToCaseSensitive(const Catalog &catalog, const TableDef &t, SchemaChanges &changes) {
    // PostgreSQL refuses to change the type of a column that a view uses. The change from CITEXT
    // to TEXT also changes the view fingerprint, which is how the views come to be dropped before
    // this.
    for (const ColumnDef &c : t.columns)
        if (c.caseSensitive && catalog.isCaseInsensitive(t.name, c.name))
            changes.make(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE TEXT").arg(t.name, c.name));
}

// An older table takes a changed fill factor for the pages it fills from now on.
static void applyFillFactor(const Catalog &catalog, const TableDef &t, SchemaChanges &changes) {
    if (catalog.fillFactor(t.name) == t.fillFactor) return;
    changes.make(QStringLiteral("ALTER TABLE %1 SET (fillfactor = %2)").arg(t.name).arg(t.fillFactor));
}

// Tables, columns, indexes, routines, triggers and views as declared, each made or changed only
// where the catalog shows it missing or otherwise (the routines are made again on every run).
static void changeWhatDiffers(Connection &connection, const Schema &schema, const SchemaOptions &options, const Catalog &catalog,
                              SchemaReport &report, SchemaChanges &changes) {
    const Backend backend = catalog.backend;
    const auto there = [&](const auto &declared) { return catalog.hasTable(declared.name); };
    // The views are made anew when the fingerprint the caller remembers differs, or when a
    // declared view or table is missing.
    report.viewsRecreated = options.knownViewFingerprint != report.viewFingerprint || !std::ranges::all_of(schema.views(), there) ||
                            !std::ranges::all_of(schema.tables(), there);
    // Views go first, so that a changed table is never held by an old view.
    if (report.viewsRecreated)
        for (auto it = schema.views().rbegin(); it != schema.views().rend(); ++it)
            if (catalog.hasTable(it->name)) changes.make(dropViewSql(backend, it->name));

    for (const TableDef &t : schema.tables()) {
        if (!catalog.hasTable(t.name)) {
            changes.make(createTableSql(backend, t));
            report.createdTables << t.name;
        } else {
            if (backend == Backend::Postgres) {
                convertToCaseSensitive(catalog, t, changes);
                applyFillFactor(catalog, t, changes);
            }
            for (const ColumnDef &c : t.columns) {
                if (catalog.hasColumn(t.name, c.name)) continue;
                // Tried before adding, so that the data moves to the new name. Once the new column
                // is there, a leftover old one is not touched.
                if (!c.formerName.isEmpty() && catalog.hasColumn(t.name, c.formerName)) {
                    changes.make(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(t.name, c.formerName, c.name));
                    report.renamedColumns << t.name + u'.' + c.name;
                    continue;
                }
                changes.make(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(t.name, columnDefinition(backend, t, c, false)));
                report.addedColumns << t.name + u'.' + c.name;
            }
        }
        // Indexes come after the columns, since they may name one just added or renamed, and
        // retired ones go before new ones are made.
        for (const QString &retired : t.retiredIndexes)
            if (catalog.hasIndex(retired)) changes.make(QStringLiteral("DROP INDEX IF EXISTS %1").arg(retired));
        for (const IndexDef &i : t.indexes) {
            // The name is checked first because indexWanted may try to add the trigram extension,
            // which is worth doing only for an index that is missing.
            if (catalog.hasIndex(indexName(t, i)) || !indexWanted(connection, catalog, t, i, changes)) continue;
            // The arguments are filled in together in one pass, so a percent sign with a digit
            // inside a where condition is not taken for a placeholder. A unique index on Code
            // gives "CREATE UNIQUE INDEX IF NOT EXISTS ux_Stock_Code ON Stock (Code)".
            changes.make(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3%4 (%5)%6%7")
                             .arg(i.unique ? QStringLiteral("UNIQUE ") : QString(), indexName(t, i), t.name, indexMethod(i),
                                  indexedColumns(backend, i), carriedColumns(backend, i),
                                  i.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + i.where));
        }
    }
    if (!changes.lookAhead()) {
        // Lets go of statements prepared against the tables as they were before the changes above.
        connection.clearStatementCache();
        // Made or replaced on every run, before the triggers that may call them; they lock no table.
        for (const auto &create : schema.routineSets())
            for (const QString &sql : create(backend)) connection.executeDirect(sql);
    }

    for (const TriggerDef &def : schema.triggerSets()) {
        const TriggerSet set = def.declare(backend);
        // The check is by name only: a trigger whose definition changes while its name stays is
        // not made again. A set without names for this backend is passed over.
        if (std::ranges::all_of(set.names, [&](const QString &name) { return catalog.hasTrigger(name); })) continue;
        // If even one trigger of a set is missing, the whole set is made again, so those still
        // there are dropped first; creating them a second time would fail.
        for (const QString &name : set.names)
            changes.make(backend == Backend::Postgres ? QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2").arg(name, def.table)
                                                      : QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(name));
        for (const QString &sql : set.create) changes.make(sql);
        // Runs only when the set has just been made, after its triggers, and not on later runs
        // that find them in place.
        for (const QString &sql : set.catchUp) changes.make(sql);
        report.createdTriggers << set.names;
    }

    // Created last and in declared order, when the tables, columns and routines they may use are
    // in place.
    if (report.viewsRecreated)
        for (const ViewDef &v : schema.views()) changes.make(QStringLiteral("CREATE VIEW %1 AS %2").arg(v.name, v.sql(backend)));
}

// The fixed rows a table lacks, written.
static void insertMissingSeeds(Connection &connection, const Schema &schema, SchemaReport &report) {
    // Collects table and column pairs in a set, so that each sequence is moved once after all rows
    // are in, not once per row.
    QSet<QString> identityTablesSeeded;
    for (const SeedRow &seed : schema.seeds()) {
        // Rows that users may change or remove are written with their table only.
        if (seed.when == Seed::WithNewTable && !containsName(report.createdTables, seed.table)) continue;
        QStringList conditions;
        QVariantList keyValues;
        // Builds "Code = ? and Kind = ?" from the key columns, with the values taken from the seed
        // itself. Key values must not be null: "= ?" matches no row then, and the seed would be
        // inserted again on every run that considers it.
        for (const QString &key : seed.keyColumns) {
            for (const auto &[column, value] : seed.values)
                if (column.compare(key, Qt::CaseInsensitive) == 0) {
                    conditions << key + QStringLiteral(" = ?");
                    keyValues << value;
                }
        }
        const QString exists = QStringLiteral("select count(*) from %1 where %2").arg(seed.table, conditions.join(QStringLiteral(" and ")));
        // A row found by its key is left as it is, even where its other values differ from the
        // seed.
        if (connection.scalar(exists, keyValues).toLongLong() > 0) continue;
        QStringList columns, marks;
        QVariantList values;
        for (const auto &[column, value] : seed.values) {
            columns << column;
            marks << QStringLiteral("?");
            values << value;
        }
        connection.execute(QStringLiteral("insert into %1 (%2) values (%3)").arg(seed.table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                           values);
        ++report.insertedSeeds;
        if (const TableDef *t = schema.findTable(seed.table))
            for (const ColumnDef &c : t->columns)
                if (c.identity) identityTablesSeeded.insert(t->name + u'\n' + c.name);
    }
    // The line feed cannot occur in a plain name, so it splits the pair back into table and
    // column.
    for (const QString &pair : identityTablesSeeded) resyncIdentity(connection, pair.section(u'\n', 0, 0), pair.section(u'\n', 1, 1));
}

// Can be run at every start: what is in place is left alone, apart from the routines, which are
// made again. The report tells what this run created, and its viewFingerprint is what a caller
// passes as knownViewFingerprint next time to spare the views.
SchemaReport applySchema(Connection &connection, const Schema &schema, const SchemaOptions &options) {
    SchemaReport report;
    const Backend backend = connection.backend();
    // Set before the report is copied, because changeWhatDiffers compares the caller's fingerprint
    // with the one in the report it is given.
    report.viewFingerprint = viewFingerprint(schema, backend);
    // Has to come before any table, as case-insensitive text columns are declared with this type.
    if (backend == Backend::Postgres) connection.executeDirect(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"));
    // A run that changes the schema has the database to itself: the desks' transactions wait for
    // it as a whole rather than meet its table locks in another order than their own, and it waits
    // for what runs without holding them up longer than it must (runAlone: a view or table a read
    // holds is waited for a little at a time, the run put back and made again; an autovacuum on
    // one is cancelled by the server). A run that finds everything in place takes no table's lock.
    SchemaReport ahead = report;
    SchemaChanges look(connection, true);
    changeWhatDiffers(connection, schema, options, readCatalog(connection), ahead, look);
    // runAlone may put the run back and make it again, so each attempt starts from this copy;
    // otherwise tables and columns of an abandoned attempt would be reported twice.
    const SchemaReport before = report;
    const auto change = [&] {
        report = before;
        // Read again inside: another desk's run may have made it all meanwhile.
        const Catalog catalog = readCatalog(connection);
        SchemaChanges changes(connection, false);
        changeWhatDiffers(connection, schema, options, catalog, report, changes);
        insertMissingSeeds(connection, schema, report);
    };
    // Routines and seed rows are not in the count. When only those are to be written, an ordinary
    // transaction is enough.
    if (look.count() > 0) {
        runAlone(connection, change);
    } else {
        Transaction tx(connection);
        change();
        tx.commit();
    }
    connection.clearStatementCache();
    return report;
}

// Reads only and changes nothing. A missing table is listed once by its name, without its columns;
// a missing column appears as "Stock.Name" and a trigger by its own name. Indexes are not looked
// at, nor are views.
QStringList missingFromSchema(Connection &connection, const Schema &schema) {
    const Catalog catalog = readCatalog(connection);
    QStringList missing;
    for (const TableDef &t : schema.tables()) {
        if (!catalog.hasTable(t.name)) {
            missing << t.name;
            continue;
        }
        for (const ColumnDef &c : t.columns)
            if (!catalog.hasColumn(t.name, c.name)) missing << t.name + u'.' + c.name;
    }
    for (const TriggerDef &def : schema.triggerSets())
        for (const QString &name : def.declare(catalog.backend).names)
            if (!catalog.hasTrigger(name)) missing << name;
    return missing;
}


}  // namespace db
