#include "accounts/daytotals.h"

#include "platform/db/dialect.h"
#include "platform/db/transaction.h"

namespace accounts {

namespace {

using db::Backend;

// Adds one journal line (of the trigger's OLD or NEW row) to its day, with the given sign.
QString adjustDay(Backend backend, const QString &row, const QString &sign) {
    return QStringLiteral("INSERT INTO AccDayTotals (AccTID, Dy, DrCents, CrCents, Lines) VALUES (%1.AccTID, %2, %3%4, %3%5, %3%6) "
                          "ON CONFLICT (AccTID, Dy) DO UPDATE SET DrCents = AccDayTotals.DrCents + excluded.DrCents, "
                          "CrCents = AccDayTotals.CrCents + excluded.CrCents, Lines = AccDayTotals.Lines + excluded.Lines")
        .arg(row, dayKeySql(backend, row + QStringLiteral(".TrDate")), sign, centsSql(row + QStringLiteral(".DR")),
             centsSql(row + QStringLiteral(".CR")), QStringLiteral("1"));
}

// An update moves a line's amounts only when one of these changed.
const QString changedLine = QStringLiteral(
    "OLD.AccTID IS DISTINCT FROM NEW.AccTID OR OLD.TrDate IS DISTINCT FROM NEW.TrDate OR OLD.DR IS DISTINCT FROM NEW.DR OR "
    "OLD.CR IS DISTINCT FROM NEW.CR");

db::TriggerSet sqliteTriggers() {
    const Backend b = Backend::Sqlite;
    QString changed = changedLine;
    changed.replace(QStringLiteral("IS DISTINCT FROM"), QStringLiteral("IS NOT"));
    return {{QStringLiteral("AccDayTotals_ins"), QStringLiteral("AccDayTotals_upd"), QStringLiteral("AccDayTotals_del")},
            {QStringLiteral("CREATE TRIGGER AccDayTotals_ins AFTER INSERT ON AccTransactions BEGIN %1; END").arg(adjustDay(b, "NEW", "")),
             QStringLiteral("CREATE TRIGGER AccDayTotals_upd AFTER UPDATE OF AccTID, TrDate, DR, CR ON AccTransactions WHEN %1 "
                            "BEGIN %2; %3; END")
                 .arg(changed, adjustDay(b, "OLD", "-"), adjustDay(b, "NEW", "")),
             QStringLiteral("CREATE TRIGGER AccDayTotals_del AFTER DELETE ON AccTransactions BEGIN %1; END").arg(adjustDay(b, "OLD", "-"))},
            {}};
}

db::TriggerSet postgresTriggers() {
    const Backend b = Backend::Postgres;
    return {{QStringLiteral("AccDayTotals_ins"), QStringLiteral("AccDayTotals_upd"), QStringLiteral("AccDayTotals_del"),
             QStringLiteral("AccDayTotals_truncate")},
            {QStringLiteral("CREATE OR REPLACE FUNCTION AccDayTotals_keep() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                            "IF TG_OP <> 'INSERT' THEN %1; END IF; IF TG_OP <> 'DELETE' THEN %2; END IF; RETURN NULL; END $$")
                 .arg(adjustDay(b, "OLD", "-"), adjustDay(b, "NEW", "")),
             QStringLiteral("CREATE OR REPLACE FUNCTION AccDayTotals_clear() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                            "DELETE FROM AccDayTotals; RETURN NULL; END $$"),
             QStringLiteral("CREATE TRIGGER AccDayTotals_ins AFTER INSERT ON AccTransactions FOR EACH ROW EXECUTE FUNCTION AccDayTotals_keep()"),
             QStringLiteral("CREATE TRIGGER AccDayTotals_upd AFTER UPDATE OF AccTID, TrDate, DR, CR ON AccTransactions FOR EACH ROW "
                            "WHEN (%1) EXECUTE FUNCTION AccDayTotals_keep()")
                 .arg(changedLine),
             QStringLiteral("CREATE TRIGGER AccDayTotals_del AFTER DELETE ON AccTransactions FOR EACH ROW EXECUTE FUNCTION AccDayTotals_keep()"),
             QStringLiteral("CREATE TRIGGER AccDayTotals_truncate AFTER TRUNCATE ON AccTransactions FOR EACH STATEMENT "
                            "EXECUTE FUNCTION AccDayTotals_clear()")},
            {}};
}

QStringList rebuildStatements(Backend backend) {
    return {QStringLiteral("DELETE FROM AccDayTotals"),
            QStringLiteral("INSERT INTO AccDayTotals (AccTID, Dy, DrCents, CrCents, Lines) "
                           "SELECT AccTID, %1, sum(%2), sum(%3), count(*) FROM AccTransactions GROUP BY AccTID, %1")
                .arg(dayKeySql(backend, QStringLiteral("TrDate")), centsSql(QStringLiteral("DR")), centsSql(QStringLiteral("CR")))};
}

}  // namespace

int dayKey(const QDate &date) { return date.isValid() ? date.year() * 10000 + date.month() * 100 + date.day() : 0; }

QString dayKeySql(Backend backend, const QString &dateExpression) {
    return QStringLiteral("coalesce(%1 * 10000 + %2 * 100 + %3, 0)")
        .arg(db::dialect::yearOf(backend, dateExpression), db::dialect::monthOf(backend, dateExpression),
             db::dialect::dayOf(backend, dateExpression));
}

QString centsSql(const QString &moneyExpression) {
    return QStringLiteral("CAST(round(coalesce(%1, 0) * 100) AS BIGINT)").arg(moneyExpression);
}

void declareDayTotals(db::Schema &s) {
    s.table(DayTotalsTable)
        .column("AccTID", db::Type::Integer).notNull()
        .column("Dy", db::Type::Integer).notNull()
        .column("DrCents", db::Type::BigInt).notNull().defaultValue(0)
        .column("CrCents", db::Type::BigInt).notNull().defaultValue(0)
        .column("Lines", db::Type::BigInt).notNull().defaultValue(0)
        .primaryKey({"AccTID", "Dy"})
        .index({"Dy"});
    // Created with the totals they fill in from the journal as it stands (an older database's lines).
    s.triggers(QStringLiteral("AccTransactions"), [](Backend backend) {
        db::TriggerSet set = backend == Backend::Sqlite ? sqliteTriggers() : postgresTriggers();
        set.catchUp = rebuildStatements(backend);
        return set;
    });
}

void rebuildDayTotals(db::Connection &connection) {
    db::Transaction tx(connection);
    const QString lock = db::dialect::lockForWriting(connection.backend(), {QStringLiteral("AccTransactions"), DayTotalsTable});
    if (!lock.isEmpty()) connection.executeDirect(lock);
    for (const QString &sql : rebuildStatements(connection.backend())) connection.execute(sql);
    tx.commit();
}

}  // namespace accounts
