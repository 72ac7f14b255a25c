#pragma once
// Tables, views and fixed rows, declared once in the subsystem that owns them:
//
//   void declareTables(db::Schema &s) {
//       s.table("Departments")
//           .column("DepID", db::Type::Integer).notNull()
//           .column("DepName", db::Type::Text, 50)
//           .column("Fee", db::Type::Money).defaultValue(0)
//           .primaryKey({"DepID"})
//           .uniqueIndex({"DepName"});
//       s.seed("Departments", {"DepID"}, {{"DepID", 1}, {"DepName", "General"}});
//       s.view("QDepartments", "select DepID, DepName from Departments");
//       s.triggers("Departments", [](db::Backend b) { return db::TriggerSet{names, create(b), catchUp(b)}; });
//   }
//
// db::applySchema() then creates what is missing, renames and adds columns, (re)creates the
// views, creates missing triggers and inserts missing fixed rows, in one transaction; running
// it twice changes nothing. It reads the server's catalog first and runs a statement only for
// what differs, so a run over a database that has it all locks no table. A fixed row that users may change or remove is declared
// Seed::WithNewTable: it is written when its table is created and never again.
// Every text column compares case-insensitively (SQLite NOCASE, PostgreSQL citext).
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "platform/db/connection.h"

namespace db {

enum class Type {
    Integer,   // whole number
    BigInt,    // large whole number
    Text,      // text of a given length, case-insensitive
    Money,     // NUMERIC(18,2)
    Numeric,   // NUMERIC(precision, scale)
    Real,      // floating point
    Date,
    Time,
    DateTime,
    Bit,       // 0/1 flag, stored as a small integer so "Act=1" works on both servers
    Blob,      // pictures and files
};

struct ColumnDef {
    QString name;
    Type type = Type::Integer;
    int length = 0;       // text length, or numeric precision
    int scale = 0;        // numeric scale
    bool notNull = false;
    bool identity = false;  // the server assigns the number
    bool caseSensitive = false;  // text compared as written (keys the program writes itself)
    bool codePointOrder = false;  // and ordered by code point on every server, whatever its locale
    QVariant defaultValue;
    QString formerName;  // what an older build called it: renamed on upgrade, values and all
};

struct IndexDef {
    QStringList columns;
    bool unique = false;
    QString name;  // derived from table and columns when empty
    bool prefixSearch = false;  // serves db::likePrefixCondition on its one column
    bool containsSearch = false;  // serves db::likeContainsCondition on its one column (PostgreSQL only)
    bool foldedPrefix = false;    // serves db::foldedPrefixCondition on its one column
    QString where;                // a partial index: only the rows this condition holds for
    QStringList carried;          // a covering index: columns held in its entries, not searched on
    bool keyLookup = false;       // a hash index for look-ups of one value (PostgreSQL only)
};

struct TableDef {
    QString name;
    QList<ColumnDef> columns;
    QStringList primaryKey;
    QList<IndexDef> indexes;
    QStringList retiredIndexes;  // dropped where an older build made them
    int fillFactor = 100;        // PostgreSQL: how full a new page is filled (room for updated rows)
    const ColumnDef *findColumn(const QString &name) const;
};

struct ViewDef {
    QString name;
    std::function<QString(Backend)> sql;
};

// When a fixed row is written: whenever it is missing (rows the program relies on and users
// cannot change), or only with its new table (rows users may change or remove).
enum class Seed { WheneverMissing, WithNewTable };

struct SeedRow {
    QString table;
    QStringList keyColumns;                       // the row counts as present when these match
    QList<QPair<QString, QVariant>> values;
    Seed when = Seed::WheneverMissing;
};

// Triggers that keep something in step with a table, as a backend declares them. When any of
// the named triggers is missing, all are dropped and created again by the create statements
// (on PostgreSQL the trigger functions first), then the catch-up statements bring what they
// keep up to date with the table.
struct TriggerSet {
    QStringList names;
    QStringList create;
    QStringList catchUp;
};

struct TriggerDef {
    QString table;
    std::function<TriggerSet(Backend)> declare;
};

class TableBuilder {
public:
    TableBuilder(TableDef &def) : m_def(def) {}
    TableBuilder &column(const QString &name, Type type, int length = 0, int scale = 0);
    TableBuilder &identity(const QString &name);  // whole-number key assigned by the server
    TableBuilder &notNull();
    // The last text column compares as written. For keys only the program writes (a
    // workstation's name on its work rows): an index on them costs far less to keep on
    // PostgreSQL than one on case-insensitive text. An older database's column is converted.
    TableBuilder &caseSensitive();
    // The last text column compares as written and orders by code point on both servers
    // (PostgreSQL's "C" collation whatever the database's locale; SQLite's own byte order), so
    // that a range of it holds exactly the texts starting with a given one, and an index on it
    // hands them over in that order. For keys a trigger folds from another column.
    TableBuilder &codePointOrder();
    TableBuilder &defaultValue(const QVariant &value);
    // The name an older build gave the last column. A database that has the column under that
    // name, and not under the new one, has it renamed, keeping its values and indexes.
    TableBuilder &formerlyNamed(const QString &name);
    TableBuilder &primaryKey(const QStringList &columns);
    TableBuilder &index(const QStringList &columns);
    TableBuilder &uniqueIndex(const QStringList &columns);
    // An index of only the rows `where` holds for (program text, never typed input): rows that
    // no search of the index would look for cost nothing to write. A query uses it when its
    // conditions imply `where` (an "= ?" on a column implies "is not null").
    TableBuilder &partialIndex(const QStringList &columns, const QString &where);
    // An index whose entries also carry `carried`, so a reader of those columns in the index's
    // order needs no table page: on PostgreSQL they ride along (INCLUDE), on SQLite they follow
    // the keys.
    TableBuilder &coveringIndex(const QStringList &columns, const QStringList &carried);
    // The plain index an older build made on these columns, dropped on upgrade.
    TableBuilder &retiredIndex(const QStringList &columns);
    // PostgreSQL fills the table's new pages only to this percentage, so a row rewritten in
    // a column no index holds stays on its page: the server then writes no index entry for it
    // and clears the old version on the page itself. SQLite rewrites in place and ignores it.
    TableBuilder &fillFactor(int percent);
    // An index for searches on the start of the column's text (db::likePrefixCondition): on
    // PostgreSQL over the lower-cased text; on SQLite the column's own case-insensitive index.
    TableBuilder &prefixSearchIndex(const QString &column);
    // A search for typed text anywhere in the column: on PostgreSQL a trigram index on the
    // lower-cased text (when the server lets the database have the trigram extension; without it
    // the search still works, reading the table). SQLite has no such index and reads the table.
    TableBuilder &containsSearchIndex(const QString &column);
    // A search for the start of the column's text that hands over `carried` from the index
    // alone (db::foldedPrefixCondition): on PostgreSQL over the lower-cased text ordered byte by
    // byte, carrying the column too, since the server reads an indexed expression's column from
    // the index only when the entry holds it. On SQLite an index leading with the column (its
    // own case-insensitive order) serves it, and none is added when the table has one.
    TableBuilder &foldedPrefixIndex(const QString &column, const QStringList &carried);
    // Look-ups of a case-insensitive key by its whole value, one by one or joined from another
    // table: on PostgreSQL a hash index, which folds the looked-up text once where the column's
    // own index folds both texts at every comparison of its descent (about three times the
    // cost). It comes beside the column's own index, which keeps the key unique and serves
    // ranges and searches by a part. SQLite's own index sets letter case aside byte by byte as
    // it compares, cheaply, and gets no second one.
    TableBuilder &keyLookupIndex(const QString &column);

private:
    TableDef &m_def;
};

class Schema {
public:
    TableBuilder table(const QString &name);
    void view(const QString &name, const QString &sql);
    void view(const QString &name, std::function<QString(Backend)> sql);
    void seed(const QString &table, const QStringList &keyColumns, const QList<QPair<QString, QVariant>> &values,
              Seed when = Seed::WheneverMissing);
    void triggers(const QString &table, std::function<TriggerSet(Backend)> declare);
    // Functions the server keeps (none on SQLite): statements that make or replace them, run on
    // every schema run, so a database always has this build's version.
    void routines(std::function<QStringList(Backend)> create);

    const QList<TableDef> &tables() const { return m_tables; }
    const QList<ViewDef> &views() const { return m_views; }
    const QList<SeedRow> &seeds() const { return m_seeds; }
    const QList<TriggerDef> &triggerSets() const { return m_triggers; }
    const QList<std::function<QStringList(Backend)>> &routineSets() const { return m_routines; }
    const TableDef *findTable(const QString &name) const;

private:
    QList<TableDef> m_tables;
    QList<ViewDef> m_views;
    QList<SeedRow> m_seeds;
    QList<TriggerDef> m_triggers;
    QList<std::function<QStringList(Backend)>> m_routines;
};

// The SQL type of a column on a backend (also used by tests and the upkeep).
QString columnSql(Backend backend, const ColumnDef &column);

struct SchemaReport {
    QStringList createdTables;
    QStringList addedColumns;  // "Table.Column"
    QStringList renamedColumns;  // "Table.Column", by the new name
    int insertedSeeds = 0;
    QStringList createdTriggers;
    bool viewsRecreated = false;
    QString viewFingerprint;  // of the declared views and tables, as viewFingerprint() gives it
};

// When applySchema drops and makes the views again. Dropping a view fails or stalls the desks
// reading it at that moment, so a routine run leaves views whose declarations are unchanged.
struct SchemaOptions {
    // The fingerprint the views were made with last: they are made again only when it differs
    // from this build's, a view is missing or a table was made. Empty (the default, and what a
    // menu's "update the views" asks for) never matches, so the views are always made again.
    QString knownViewFingerprint;
};

// A digest of everything the views depend on: each view's SQL on this backend and each
// table's declared columns. Equal digests mean the views made last time are this build's.
QString viewFingerprint(const Schema &schema, Backend backend);

// Brings the database up to the declared schema; one transaction, alone (db::TransactionMode)
// when it changes anything.
SchemaReport applySchema(Connection &connection, const Schema &schema, const SchemaOptions &options = {});

// What the database lacks of the declared schema that the program's statements would fail on:
// tables ("Table"), columns ("Table.Column") and triggers (by name); empty when it has it all.
// Reads the server's catalog only.
QStringList missingFromSchema(Connection &connection, const Schema &schema);

// Tables and columns as the server has them (names as the server reports them).
QStringList existingTables(Connection &connection);
QStringList existingColumns(Connection &connection, const QString &table);

// After explicit keys were inserted into an identity column, the next assigned key
// must continue above them (PostgreSQL sequences do not follow inserted values).
void resyncIdentity(Connection &connection, const QString &table, const QString &column);

}  // namespace db
