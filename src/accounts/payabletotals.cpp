/*
 * Builds the SQL that keeps two tables in step with the journal's payable lines: sums per supplier
 * and day, and the line from which each supplier's running balance is stale. adjustDay and
 * markRunFrom write one upsert each for a single row; the SQLite and Postgres trigger builders
 * wrap that pair, taking OLD out and putting NEW in. rebuildStatements derives the same contents
 * from the whole journal, so a change in how a line is chosen, keyed or summed has to be made on
 * both paths.
 */
#include "accounts/payabletotals.h"

#include "accounts/daytotals.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/payabletotals.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"

namespace accounts {

// Named rather than anonymous: the unity build puts this file beside daytotals.cpp.
namespace payablekeeping {

using db::Backend;

// Trigger bodies take no bound parameters, so the number goes into the SQL as text, and a trigger
// keeps the one it was created with.
const QString payable = QString::number(frame::PayableAccount);

// Adds one journal line (the trigger's OLD or NEW row) to its supplier's day (a line without a
// supplier counts under 0), with the sign, when it is a payable line.
QString adjustDay(Backend backend, const QString &row, const QString &sign) {
    return QStringLiteral("INSERT INTO PayableDayTotals (PerID, Dy, DrCents, CrCents, Lines) SELECT coalesce(%1.PerID, 0), %2, %3%4, %3%5, %3%6 "
                          "WHERE %1.AccTID = %7 "
                          "ON CONFLICT (PerID, Dy) DO UPDATE SET DrCents = PayableDayTotals.DrCents + excluded.DrCents, "
                          "CrCents = PayableDayTotals.CrCents + excluded.CrCents, Lines = PayableDayTotals.Lines + excluded.Lines")
        .arg(row, dayKeySql(backend, row + QStringLiteral(".TrDate")), sign, centsSql(row + QStringLiteral(".DR")),
             centsSql(row + QStringLiteral(".CR")), QStringLiteral("1"), payable);
}

// The line's supplier has running balances to recompute from this line on (or from an earlier one).
QString markRunFrom(const QString &row) {
    return QStringLiteral("INSERT INTO PayableRunFrom (PerID, TrID) SELECT coalesce(%1.PerID, 0), %1.TrID WHERE %1.AccTID = %2 "
                          "ON CONFLICT (PerID) DO UPDATE SET TrID = CASE WHEN excluded.TrID < PayableRunFrom.TrID "
                          "THEN excluded.TrID ELSE PayableRunFrom.TrID END")
        .arg(row, payable);
}

// An update matters when it moves a line onto, off or within the payable title, or changes its
// supplier, day or amounts.
const QString changedLine = QStringLiteral(
    "(OLD.AccTID = %1 OR NEW.AccTID = %1) AND (OLD.AccTID IS DISTINCT FROM NEW.AccTID OR OLD.PerID IS DISTINCT FROM NEW.PerID OR "
    "OLD.TrDate IS DISTINCT FROM NEW.TrDate OR OLD.DR IS DISTINCT FROM NEW.DR OR OLD.CR IS DISTINCT FROM NEW.CR)");

const QStringList triggerNames{QStringLiteral("PayableTotals_ins"), QStringLiteral("PayableTotals_upd"), QStringLiteral("PayableTotals_del")};

db::TriggerSet sqliteTriggers() {
    const Backend b = Backend::Sqlite;
    QString changed = changedLine.arg(payable);
    // IS NOT is SQLite's null-safe inequality. A plain <> would give null when a line without a
    // supplier gets one, and the trigger would not fire.
    changed.replace(QStringLiteral("IS DISTINCT FROM"), QStringLiteral("IS NOT"));
    const QString removeOld = adjustDay(b, "OLD", "-") + QStringLiteral("; ") + markRunFrom("OLD");
    const QString addNew = adjustDay(b, "NEW", "") + QStringLiteral("; ") + markRunFrom("NEW");
    // An update runs both pairs: raising a debit from 100 to 150 takes off 100 and adds 150, Lines
    // ends unchanged, and a change of supplier marks the old and the new one.
    return {triggerNames,
            {QStringLiteral("CREATE TRIGGER PayableTotals_ins AFTER INSERT ON AccTransactions WHEN NEW.AccTID = %1 BEGIN %2; END").arg(payable, addNew),
             QStringLiteral("CREATE TRIGGER PayableTotals_upd AFTER UPDATE OF AccTID, PerID, TrDate, DR, CR ON AccTransactions WHEN %1 "
                            "BEGIN %2; %3; END")
                 .arg(changed, removeOld, addNew),
             QStringLiteral("CREATE TRIGGER PayableTotals_del AFTER DELETE ON AccTransactions WHEN OLD.AccTID = %1 BEGIN %2; END").arg(payable, removeOld)},
            {}};
}

db::TriggerSet postgresTriggers() {
    const Backend b = Backend::Postgres;
    // The functions come first because CREATE TRIGGER needs them to exist. TG_OP keeps an insert
    // away from OLD and a delete away from NEW. TRUNCATE fires no row triggers, hence the
    // statement trigger that empties both tables.
    return {triggerNames + QStringList{QStringLiteral("PayableTotals_truncate")},
            {QStringLiteral("CREATE OR REPLACE FUNCTION PayableTotals_keep() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                            "IF TG_OP <> 'INSERT' THEN %1; %2; END IF; IF TG_OP <> 'DELETE' THEN %3; %4; END IF; RETURN NULL; END $$")
                 .arg(adjustDay(b, "OLD", "-"), markRunFrom("OLD"), adjustDay(b, "NEW", ""), markRunFrom("NEW")),
             QStringLiteral("CREATE OR REPLACE FUNCTION PayableTotals_clear() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                            "DELETE FROM PayableDayTotals; DELETE FROM PayableRunFrom; RETURN NULL; END $$"),
             QStringLiteral("CREATE TRIGGER PayableTotals_ins AFTER INSERT ON AccTransactions FOR EACH ROW WHEN (NEW.AccTID = %1) "
                            "EXECUTE FUNCTION PayableTotals_keep()")
                 .arg(payable),
             QStringLiteral("CREATE TRIGGER PayableTotals_upd AFTER UPDATE OF AccTID, PerID, TrDate, DR, CR ON AccTransactions FOR EACH ROW "
                            "WHEN (%1) EXECUTE FUNCTION PayableTotals_keep()")
                 .arg(changedLine.arg(payable)),
             QStringLiteral("CREATE TRIGGER PayableTotals_del AFTER DELETE ON AccTransactions FOR EACH ROW WHEN (OLD.AccTID = %1) "
                            "EXECUTE FUNCTION PayableTotals_keep()")
                 .arg(payable),
             QStringLiteral("CREATE TRIGGER PayableTotals_truncate AFTER TRUNCATE ON AccTransactions FOR EACH STATEMENT "
                            "EXECUTE FUNCTION PayableTotals_clear()")},
            {}};
}

// The totals from the journal as it stands, and every supplier's running balance to be
// recomputed from his first line (an older database's CSum was kept by nothing).
QStringList rebuildStatements(Backend backend) {
    // Each DELETE must run before its INSERT, which has no ON CONFLICT and would fail on the
    // primary key. Grouping by the coalesced PerID puts null and 0 in one row, as the triggers do.
    return {QStringLiteral("DELETE FROM PayableDayTotals"),
            QStringLiteral("INSERT INTO PayableDayTotals (PerID, Dy, DrCents, CrCents, Lines) "
                           "SELECT coalesce(PerID, 0), %1, sum(%2), sum(%3), count(*) FROM AccTransactions WHERE AccTID = %4 "
                           "GROUP BY coalesce(PerID, 0), %1")
                .arg(dayKeySql(backend, QStringLiteral("TrDate")), centsSql(QStringLiteral("DR")), centsSql(QStringLiteral("CR")), payable),
            QStringLiteral("DELETE FROM PayableRunFrom"),
            QStringLiteral("INSERT INTO PayableRunFrom (PerID, TrID) SELECT coalesce(PerID, 0), min(TrID) FROM AccTransactions WHERE AccTID = %1 "
                           "GROUP BY coalesce(PerID, 0)")
                .arg(payable)};
}

}  // namespace payablekeeping

void declarePayableTotals(db::Schema &s) {
    // The triggers' ON CONFLICT names this primary key, so the two must change together. Whole
    // cents let amounts be added and taken off again without rounding residue.
    s.table(frame::PayableTotalsTable)
        .column("PerID", db::Type::BigInt).notNull()
        .column("Dy", db::Type::Integer).notNull()
        .column("DrCents", db::Type::BigInt).notNull().defaultValue(0)
        .column("CrCents", db::Type::BigInt).notNull().defaultValue(0)
        .column("Lines", db::Type::BigInt).notNull().defaultValue(0)
        .primaryKey({"PerID", "Dy"});
    s.table(frame::PayableRunFromTable)
        .column("PerID", db::Type::BigInt).notNull()
        .column("TrID", db::Type::BigInt).notNull()
        .primaryKey({"PerID"});
    s.triggers(QStringLiteral("AccTransactions"), [](db::Backend backend) {
        db::TriggerSet set = backend == db::Backend::Sqlite ? payablekeeping::sqliteTriggers() : payablekeeping::postgresTriggers();
        set.catchUp = payablekeeping::rebuildStatements(backend);
        return set;
    });
}

void rebuildPayableTotals(db::Connection &connection) {
    db::Transaction tx(connection);
    // Held before the first DELETE, since a line posted while the sums are being taken could
    // otherwise be missed or counted twice.
    db::holdTablesForWriting(connection, {QStringLiteral("AccTransactions"), frame::PayableTotalsTable, frame::PayableRunFromTable});
    for (const QString &sql : payablekeeping::rebuildStatements(connection.backend())) connection.execute(sql);
    tx.commit();
}

}  // namespace accounts
