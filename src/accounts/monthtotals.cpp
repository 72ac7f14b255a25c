/*
 * Builds the SQL that keeps sums per title and month beside the journal. Both trigger sets use the
 * one upsert from adjustMonth, while rebuildStatements computes the same sums in bulk. Both ways
 * take their month and cents from monthKeySql and centsSql, and must go on doing so, or a rebuild
 * would give other figures than the triggers. declareMonthTotals hands triggers and rebuild to the
 * schema; rebuildMonthTotals runs the rebuild by itself.
 */
#include "accounts/monthtotals.h"

#include "platform/db/dialect.h"
#include "platform/db/transaction.h"

namespace accounts {

namespace {

using db::Backend;

// Adds one journal line (of the trigger's OLD or NEW row) to its month, with the given sign.
QString adjustMonth(Backend backend, const QString &row, const QString &sign) {
    // The sign stands before each amount and the line count, so the same upsert adds or takes out.
    // Deleting a 12.50 debit dated March 2024 adds -1250 to DrCents and -1 to Lines of month
    // 202403. A month whose last line goes keeps its row, with zeros.
    return QStringLiteral("INSERT INTO AccMonthTotals (AccTID, Mon, DrCents, CrCents, Lines) VALUES (%1.AccTID, %2, %3%4, %3%5, %3%6) "
                          "ON CONFLICT (AccTID, Mon) DO UPDATE SET DrCents = AccMonthTotals.DrCents + excluded.DrCents, "
                          "CrCents = AccMonthTotals.CrCents + excluded.CrCents, Lines = AccMonthTotals.Lines + excluded.Lines")
        .arg(row, monthKeySql(backend, row + QStringLiteral(".TrDate")), sign, centsSql(row + QStringLiteral(".DR")),
             centsSql(row + QStringLiteral(".CR")), QStringLiteral("1"));
}

// An update moves a line's amounts only when one of these changed.
const QString changedLine = QStringLiteral(
    "OLD.AccTID IS DISTINCT FROM NEW.AccTID OR OLD.TrDate IS DISTINCT FROM NEW.TrDate OR OLD.DR IS DISTINCT FROM NEW.DR OR "
    "OLD.CR IS DISTINCT FROM NEW.CR");

db::TriggerSet sqliteTriggers() {
    const Backend b = Backend::Sqlite;
    QString changed = changedLine;
    // IS NOT is SQLite's comparison that treats Null as a value, so a date going from Null to a
    // day counts as a change; with <> the condition would be Null and the trigger would not fire.
    changed.replace(QStringLiteral("IS DISTINCT FROM"), QStringLiteral("IS NOT"));
    return {{QStringLiteral("AccMonthTotals_ins"), QStringLiteral("AccMonthTotals_upd"), QStringLiteral("AccMonthTotals_del")},
            {QStringLiteral("CREATE TRIGGER AccMonthTotals_ins AFTER INSERT ON AccTransactions BEGIN %1; END").arg(adjustMonth(b, "NEW", "")),
             QStringLiteral("CREATE TRIGGER AccMonthTotals_upd AFTER UPDATE OF AccTID, TrDate, DR, CR ON AccTransactions WHEN %1 "
                            "BEGIN %2; %3; END")
                 .arg(changed, adjustMonth(b, "OLD", "-"), adjustMonth(b, "NEW", "")),
             QStringLiteral("CREATE TRIGGER AccMonthTotals_del AFTER DELETE ON AccTransactions BEGIN %1; END").arg(adjustMonth(b, "OLD", "-"))},
            {}};
}

// One function serves the three row triggers: whatever is not an insert takes OLD out, whatever is
// not a delete puts NEW in, so an update does both. The functions are created before the triggers
// that name them. TRUNCATE fires no row triggers, hence the statement trigger that empties the
// totals.
db::TriggerSet postgresTriggers() {
    const Backend b = Backend::Postgres;
    return {{QStringLiteral("AccMonthTotals_ins"), QStringLiteral("AccMonthTotals_upd"), QStringLiteral("AccMonthTotals_del"),
             QStringLiteral("AccMonthTotals_truncate")},
            {QStringLiteral("CREATE OR REPLACE FUNCTION AccMonthTotals_keep() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                            "IF TG_OP <> 'INSERT' THEN %1; END IF; IF TG_OP <> 'DELETE' THEN %2; END IF; RETURN NULL; END $$")
                 .arg(adjustMonth(b, "OLD", "-"), adjustMonth(b, "NEW", "")),
             QStringLiteral("CREATE OR REPLACE FUNCTION AccMonthTotals_clear() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                            "DELETE FROM AccMonthTotals; RETURN NULL; END $$"),
             QStringLiteral("CREATE TRIGGER AccMonthTotals_ins AFTER INSERT ON AccTransactions FOR EACH ROW EXECUTE FUNCTION AccMonthTotals_keep()"),
             QStringLiteral("CREATE TRIGGER AccMonthTotals_upd AFTER UPDATE OF AccTID, TrDate, DR, CR ON AccTransactions FOR EACH ROW "
                            "WHEN (%1) EXECUTE FUNCTION AccMonthTotals_keep()")
                 .arg(changedLine),
             QStringLiteral("CREATE TRIGGER AccMonthTotals_del AFTER DELETE ON AccTransactions FOR EACH ROW EXECUTE FUNCTION AccMonthTotals_keep()"),
             QStringLiteral("CREATE TRIGGER AccMonthTotals_truncate AFTER TRUNCATE ON AccTransactions FOR EACH STATEMENT "
                            "EXECUTE FUNCTION AccMonthTotals_clear()")},
            {}};
}

// The delete must come first: the insert has no conflict clause and would break the (AccTID, Mon)
// key. Cents are rounded line by line before summing, as in the triggers.
QStringList rebuildStatements(Backend backend) {
    return {QStringLiteral("DELETE FROM AccMonthTotals"),
            QStringLiteral("INSERT INTO AccMonthTotals (AccTID, Mon, DrCents, CrCents, Lines) "
                           "SELECT AccTID, %1, sum(%2), sum(%3), count(*) FROM AccTransactions GROUP BY AccTID, %1")
                .arg(monthKeySql(backend, QStringLiteral("TrDate")), centsSql(QStringLiteral("DR")), centsSql(QStringLiteral("CR")))};
}

}  // namespace

// 15 March 2024 gives 2024 * 100 + 3 = 202403. An invalid QDate has year and month 0, so it gives
// 0, the key of undated lines.
int monthKey(const QDate &date) { return date.year() * 100 + date.month(); }

QString monthKeySql(Backend backend, const QString &dateExpression) {
    // The coalesce wraps the whole sum because a Null year or month makes all of it Null, and Mon
    // is a not-null key column.
    return QStringLiteral("coalesce(%1 * 100 + %2, 0)")
        .arg(db::dialect::yearOf(backend, dateExpression), db::dialect::monthOf(backend, dateExpression));
}

QString centsSql(const QString &moneyExpression) {
    // Rounded before the cast, which may cut off the fraction: in floating point 0.29 * 100 is
    // 28.999999999999996, which would become 28 cents instead of 29.
    return QStringLiteral("CAST(round(coalesce(%1, 0) * 100) AS BIGINT)").arg(moneyExpression);
}

void declareMonthTotals(db::Schema &s) {
    s.table(MonthTotalsTable)
        .column("AccTID", db::Type::Integer).notNull()
        .column("Mon", db::Type::Integer).notNull()
        .column("DrCents", db::Type::BigInt).notNull().defaultValue(0)
        .column("CrCents", db::Type::BigInt).notNull().defaultValue(0)
        .column("Lines", db::Type::BigInt).notNull().defaultValue(0)
        .primaryKey({"AccTID", "Mon"})
        .index({"Mon"});
    // Created with the totals they fill in from the journal as it stands (an older database's lines).
    s.triggers(QStringLiteral("AccTransactions"), [](Backend backend) {
        db::TriggerSet set = backend == Backend::Sqlite ? sqliteTriggers() : postgresTriggers();
        set.catchUp = rebuildStatements(backend);
        return set;
    });
}

void rebuildMonthTotals(db::Connection &connection) {
    db::Transaction tx(connection);
    // Locked before the delete, so that no line is posted between the clearing and the new sum and
    // counted by both its trigger and the sum. A backend that needs no lock statement gives an
    // empty text.
    const QString lock = db::dialect::lockForWriting(connection.backend(), {QStringLiteral("AccTransactions"), MonthTotalsTable});
    if (!lock.isEmpty()) connection.executeDirect(lock);
    for (const QString &sql : rebuildStatements(connection.backend())) connection.execute(sql);
    tx.commit();
}

}  // namespace accounts
