#include "stores/itemnamekey.h"

namespace stores {

namespace {

// One function serves both tables; it folds with the server's own lower(), the function the
// search folds what is typed with, so the two never disagree on a letter.
const QString postgresFunction = QStringLiteral(
    "CREATE OR REPLACE FUNCTION ItemNameKey_fold() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
    "NEW.NameKey := lower(NEW.Name::text); RETURN NEW; END $$");

db::TriggerSet nameKeyTriggers(db::Backend backend, const QString &table) {
    db::TriggerSet set;
    const QString fold = backend == db::Backend::Postgres ? QStringLiteral("lower(Name::text)") : QStringLiteral("lower(Name)");
    if (backend == db::Backend::Postgres) {
        const QString name = table + QStringLiteral("_nameKey");
        set.names = {name};
        set.create = {postgresFunction,
                      QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT OR UPDATE OF Name ON %2 FOR EACH ROW EXECUTE FUNCTION ItemNameKey_fold()")
                          .arg(name, table),
                      // A search for one or two letters must be estimated near its true count, or
                      // the server sorts the matches rather than read the first page in key order:
                      // a finer histogram than the default tells apart the two-letter starts.
                      QStringLiteral("ALTER TABLE %1 ALTER COLUMN NameKey SET STATISTICS 1000").arg(table)};
    } else {
        // SQLite cannot change the row being written: the key is set just after it.
        const QString setKey = QStringLiteral("UPDATE %1 SET NameKey = lower(new.Name) WHERE rowid = new.rowid;").arg(table);
        set.names = {table + QStringLiteral("_nameKey_ins"), table + QStringLiteral("_nameKey_upd")};
        set.create = {QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 BEGIN %3 END").arg(set.names[0], table, setKey),
                      QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF Name ON %2 BEGIN %3 END").arg(set.names[1], table, setKey)};
    }
    set.catchUp = {QStringLiteral("UPDATE %1 SET NameKey = %2 WHERE NameKey IS NULL AND Name IS NOT NULL OR NameKey <> %2").arg(table, fold)};
    return set;
}

}  // namespace

void declareItemNameKeys(db::Schema &s) {
    for (const QString table : {QStringLiteral("Stock"), QStringLiteral("StockIssued")})
        s.triggers(table, [table](db::Backend backend) { return nameKeyTriggers(backend, table); });
}

}  // namespace stores
