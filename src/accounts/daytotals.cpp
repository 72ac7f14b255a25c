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

// PostgreSQL: a line's trigger only records its difference among the transaction's pending
// ones (rows no other transaction sees, so recording waits on nobody); at commit one deferred
// step moves all of them into the totals in one statement, in the order of title and day. Two
// saves posting the same titles in opposite orders thus take the totals' rows in the same order,
// and hold them only while their commit runs. The first pending row of a transaction (or after
// the previous step) arms the step, so it runs once however many lines were written.
QString recordPending(const QString &row, const QString &sign) {
    return QStringLiteral("INSERT INTO AccDayTotalsPending (AccTID, Dy, DrCents, CrCents, Lines, Arms) VALUES (%1.AccTID, %2, %3%4, %3%5, %3%6, armed)")
        .arg(row, dayKeySql(Backend::Postgres, row + QStringLiteral(".TrDate")), sign, centsSql(row + QStringLiteral(".DR")),
             centsSql(row + QStringLiteral(".CR")), QStringLiteral("1"));
}

// A transaction-local setting tells whether the step is armed; a rolled-back savepoint takes
// the setting back with the pending rows and the armed step it held.
const QString armedSetting = QStringLiteral("'welkara.day_totals_armed'");
// A trigger function's start: armed is 1 when the step is not armed yet, so that this call arms it
// (%1 the setting).
const QString armedBefore =
    QStringLiteral("DECLARE armed smallint := CASE WHEN coalesce(current_setting(%1, true), '') = '1' THEN 0 ELSE 1 END; BEGIN ");

// The lines a statement wrote or removed (its transition table "lines"), recorded as one pending
// difference per title and day: a run that posts thousands of lines on one day records a few
// rows, not one row and one call per line. The first row arms the step when it is not armed yet.
QString recordPendingLines(const QString &sign) {
    return QStringLiteral("INSERT INTO AccDayTotalsPending (AccTID, Dy, DrCents, CrCents, Lines, Arms) "
                          "SELECT AccTID, Dy, %1sum(DrCents), %1sum(CrCents), %1count(*), "
                          "CASE WHEN armed = 1 AND row_number() OVER () = 1 THEN 1 ELSE 0 END "
                          "FROM (SELECT AccTID, %2 AS Dy, %3 AS DrCents, %4 AS CrCents FROM lines) l GROUP BY AccTID, Dy")
        .arg(sign, dayKeySql(Backend::Postgres, QStringLiteral("TrDate")), centsSql(QStringLiteral("DR")), centsSql(QStringLiteral("CR")));
}

// Names the PostgreSQL journal's triggers had when they recorded inserted and deleted lines one
// by one; a database made by such a build has them dropped when the statement triggers come.
const QStringList lineByLineTriggers{QStringLiteral("AccDayTotals_ins"), QStringLiteral("AccDayTotals_del")};

// All of PostgreSQL's in one set, so that a database whose triggers wrote the totals line by
// line gets this build's functions with the deferred step.
db::TriggerSet postgresTriggers() {
    db::TriggerSet set{{QStringLiteral("AccDayTotals_inserted"), QStringLiteral("AccDayTotals_upd"), QStringLiteral("AccDayTotals_deleted"),
             QStringLiteral("AccDayTotals_truncate"), QStringLiteral("AccDayTotals_apply")},
            {(QStringLiteral("CREATE OR REPLACE FUNCTION AccDayTotals_keep() RETURNS trigger LANGUAGE plpgsql AS $$ ") + armedBefore +
              QStringLiteral("IF armed = 1 THEN PERFORM set_config(%1, '1', true); END IF; "
                            "IF TG_OP <> 'INSERT' THEN %2; armed := 0; END IF; IF TG_OP <> 'DELETE' THEN %3; END IF; "
                            "RETURN NULL; END $$"))
                 .arg(armedSetting, recordPending(QStringLiteral("OLD"), QStringLiteral("-")), recordPending(QStringLiteral("NEW"), QString())),
             QStringLiteral("CREATE OR REPLACE FUNCTION AccDayTotals_apply() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                            "PERFORM set_config(%1, '', true); "
                            "WITH moved AS (DELETE FROM AccDayTotalsPending RETURNING AccTID, Dy, DrCents, CrCents, Lines) "
                            "INSERT INTO AccDayTotals (AccTID, Dy, DrCents, CrCents, Lines) "
                            "SELECT AccTID, Dy, sum(DrCents), sum(CrCents), sum(Lines) FROM moved GROUP BY AccTID, Dy ORDER BY AccTID, Dy "
                            "ON CONFLICT (AccTID, Dy) DO UPDATE SET DrCents = AccDayTotals.DrCents + excluded.DrCents, "
                            "CrCents = AccDayTotals.CrCents + excluded.CrCents, Lines = AccDayTotals.Lines + excluded.Lines; "
                            "RETURN NULL; END $$")
                 .arg(armedSetting),
             QStringLiteral("CREATE OR REPLACE FUNCTION AccDayTotals_clear() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                            "DELETE FROM AccDayTotals; DELETE FROM AccDayTotalsPending; RETURN NULL; END $$"),
             // A statement's inserted or deleted lines at once; an update stays line by line,
             // as PostgreSQL keeps no transition table for a trigger on named columns.
             (QStringLiteral("CREATE OR REPLACE FUNCTION AccDayTotals_keep_lines() RETURNS trigger LANGUAGE plpgsql AS $$ ") + armedBefore +
              QStringLiteral("IF TG_OP = 'INSERT' THEN %2; ELSE %3; END IF; "
                             "IF FOUND AND armed = 1 THEN PERFORM set_config(%1, '1', true); END IF; "
                             "RETURN NULL; END $$"))
                 .arg(armedSetting, recordPendingLines(QString()), recordPendingLines(QStringLiteral("-"))),
             QStringLiteral("CREATE TRIGGER AccDayTotals_inserted AFTER INSERT ON AccTransactions REFERENCING NEW TABLE AS lines "
                            "FOR EACH STATEMENT EXECUTE FUNCTION AccDayTotals_keep_lines()"),
             QStringLiteral("CREATE TRIGGER AccDayTotals_upd AFTER UPDATE OF AccTID, TrDate, DR, CR ON AccTransactions FOR EACH ROW "
                            "WHEN (%1) EXECUTE FUNCTION AccDayTotals_keep()")
                 .arg(changedLine),
             QStringLiteral("CREATE TRIGGER AccDayTotals_deleted AFTER DELETE ON AccTransactions REFERENCING OLD TABLE AS lines "
                            "FOR EACH STATEMENT EXECUTE FUNCTION AccDayTotals_keep_lines()"),
             QStringLiteral("CREATE TRIGGER AccDayTotals_truncate AFTER TRUNCATE ON AccTransactions FOR EACH STATEMENT "
                            "EXECUTE FUNCTION AccDayTotals_clear()"),
             // The deferred step sits on the pending table, which the set's drops do not name.
             QStringLiteral("DROP TRIGGER IF EXISTS AccDayTotals_apply ON AccDayTotalsPending"),
             QStringLiteral("CREATE CONSTRAINT TRIGGER AccDayTotals_apply AFTER INSERT ON AccDayTotalsPending DEFERRABLE INITIALLY DEFERRED "
                            "FOR EACH ROW WHEN (NEW.Arms = 1) EXECUTE FUNCTION AccDayTotals_apply()")},
            {}};
    for (const QString &name : lineByLineTriggers)
        set.create.prepend(QStringLiteral("DROP TRIGGER IF EXISTS %1 ON AccTransactions").arg(name));
    return set;
}

QStringList rebuildStatements(Backend backend) {
    // Totals rebuilt from the journal already count this transaction's pending differences.
    return {QStringLiteral("DELETE FROM AccDayTotalsPending"), QStringLiteral("DELETE FROM AccDayTotals"),
            QStringLiteral("INSERT INTO AccDayTotals (AccTID, Dy, DrCents, CrCents, Lines) "
                           "SELECT AccTID, %1, sum(%2), sum(%3), count(*) FROM AccTransactions GROUP BY AccTID, %1")
                .arg(dayKeySql(backend, QStringLiteral("TrDate")), centsSql(QStringLiteral("DR")), centsSql(QStringLiteral("CR")))};
}

}  // namespace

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
    // The differences a PostgreSQL transaction has written and not yet moved into the totals
    // (empty once it commits; always empty on SQLite, whose triggers write the totals at once).
    s.table(PendingDayTotalsTable)
        .column("AccTID", db::Type::Integer).notNull()
        .column("Dy", db::Type::Integer).notNull()
        .column("DrCents", db::Type::BigInt).notNull().defaultValue(0)
        .column("CrCents", db::Type::BigInt).notNull().defaultValue(0)
        .column("Lines", db::Type::BigInt).notNull().defaultValue(0)
        .column("Arms", db::Type::Bit).notNull().defaultValue(0);
    // Created with the totals they fill in from the journal as it stands (an older database's lines).
    s.triggers(QStringLiteral("AccTransactions"), [](Backend backend) {
        db::TriggerSet set = backend == Backend::Sqlite ? sqliteTriggers() : postgresTriggers();
        set.catchUp = rebuildStatements(backend);
        return set;
    });
}

void rebuildDayTotals(db::Connection &connection) {
    db::Transaction tx(connection);
    db::holdTablesForWriting(connection, {QStringLiteral("AccTransactions"), DayTotalsTable});
    for (const QString &sql : rebuildStatements(connection.backend())) connection.execute(sql);
    tx.commit();
}

}  // namespace accounts
