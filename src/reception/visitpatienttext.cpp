#include "reception/visitpatienttext.h"

#include "frame/data/columnwidths.h"
#include "platform/db/schema.h"

namespace reception {

namespace {

using db::Backend;

const QString columns = QStringLiteral("INSERT INTO VisitPatientText (SNO, PID, PName, PContactNo, Address) ");

// A visit number may come back after its visits were cleared: the new visit's row replaces what
// was kept for the old one.
const QString replacing =
    QStringLiteral(" ON CONFLICT (SNO) DO UPDATE SET PID = excluded.PID, PName = excluded.PName, PContactNo = excluded.PContactNo, Address = excluded.Address");

// Rows for visits (of `visits`, a trigger's row or transition table) from their patients.
QString addVisits(const QString &visits, const QString &from) {
    return columns + QStringLiteral("SELECT %1.SNO, p.PID, p.PName, p.PContactNo, p.Address FROM %2Patients p WHERE p.PID = %1.PID").arg(visits, from) +
           replacing;
}

// Rows for every visit of patients (of `patients`, a trigger's row or transition table).
QString addPatients(const QString &patients, const QString &from) {
    return columns + QStringLiteral("SELECT h.SNO, %1.PID, %1.PName, %1.PContactNo, %1.Address FROM %2PHistory h WHERE h.PID = %1.PID").arg(patients, from) +
           replacing;
}

// In visit order, so that the newest visits' rows lie together as those added one by one do.
const QString refill[] = {QStringLiteral("DELETE FROM VisitPatientText"),
                          columns + QStringLiteral("SELECT h.SNO, p.PID, p.PName, p.PContactNo, p.Address FROM PHistory h INNER JOIN Patients p ON p.PID = h.PID "
                                                   "ORDER BY h.SNO")};

const QString visitMoved = QStringLiteral("OLD.SNO IS DISTINCT FROM NEW.SNO OR OLD.PID IS DISTINCT FROM NEW.PID");
const QString patientChanged = QStringLiteral(
    "OLD.PID IS DISTINCT FROM NEW.PID OR OLD.PName IS DISTINCT FROM NEW.PName OR OLD.PContactNo IS DISTINCT FROM NEW.PContactNo OR "
    "OLD.Address IS DISTINCT FROM NEW.Address");

QString sqliteForm(QString condition) { return condition.replace(QStringLiteral("IS DISTINCT FROM"), QStringLiteral("IS NOT")); }

db::TriggerSet sqliteTriggers() {
    const QString p = QStringLiteral("VisitPatientText_");
    return {{p + "visit_ins", p + "visit_upd", p + "visit_del", p + "patient_ins", p + "patient_upd", p + "patient_del"},
            {QStringLiteral("CREATE TRIGGER %1visit_ins AFTER INSERT ON PHistory BEGIN %2; END").arg(p, addVisits("NEW", "")),
             QStringLiteral("CREATE TRIGGER %1visit_upd AFTER UPDATE OF SNO, PID ON PHistory WHEN %2 "
                            "BEGIN DELETE FROM VisitPatientText WHERE SNO = OLD.SNO; %3; END")
                 .arg(p, sqliteForm(visitMoved), addVisits("NEW", "")),
             QStringLiteral("CREATE TRIGGER %1visit_del AFTER DELETE ON PHistory BEGIN DELETE FROM VisitPatientText WHERE SNO = OLD.SNO; END").arg(p),
             QStringLiteral("CREATE TRIGGER %1patient_ins AFTER INSERT ON Patients BEGIN %2; END").arg(p, addPatients("NEW", "")),
             QStringLiteral("CREATE TRIGGER %1patient_upd AFTER UPDATE OF PID, PName, PContactNo, Address ON Patients WHEN %2 "
                            "BEGIN DELETE FROM VisitPatientText WHERE PID = OLD.PID; %3; END")
                 .arg(p, sqliteForm(patientChanged), addPatients("NEW", "")),
             QStringLiteral("CREATE TRIGGER %1patient_del AFTER DELETE ON Patients BEGIN DELETE FROM VisitPatientText WHERE PID = OLD.PID; END").arg(p)},
            {refill[0], refill[1]}};
}

QString function(const QString &name, const QString &body) {
    return QStringLiteral("CREATE OR REPLACE FUNCTION VisitPatientText_%1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN %2; RETURN NULL; END $$")
        .arg(name, body);
}

// PostgreSQL: what a statement adds or removes is kept in one statement from its transition
// table (a bulk load of visits costs one join, not a call per row); a change of a visit's
// patient or of a patient's texts is kept row by row, by triggers that fire only when those
// columns are written (a column list rules out transition tables).
db::TriggerSet postgresTriggers() {
    const QString p = QStringLiteral("VisitPatientText_");
    QStringList patientTriggers{p + "patient_ins", p + "patient_upd", p + "patient_del", p + "patient_truncate"};
    db::TriggerSet set;
    set.names = QStringList{p + "visit_ins", p + "visit_upd", p + "visit_del", p + "visit_truncate"} + patientTriggers;
    // The set is declared on PHistory; the patients' triggers are dropped here by their own table.
    for (const QString &name : patientTriggers) set.create << QStringLiteral("DROP TRIGGER IF EXISTS %1 ON Patients").arg(name);
    set.create << function(QStringLiteral("visitsAdded"), addVisits("n", "new_rows n, "))
               << function(QStringLiteral("visitsRemoved"), QStringLiteral("DELETE FROM VisitPatientText t USING old_rows o WHERE t.SNO = o.SNO"))
               << function(QStringLiteral("visitMoved"), QStringLiteral("DELETE FROM VisitPatientText WHERE SNO = OLD.SNO; ") + addVisits("NEW", ""))
               << function(QStringLiteral("patientsAdded"), addPatients("n", "new_rows n, "))
               << function(QStringLiteral("patientsRemoved"), QStringLiteral("DELETE FROM VisitPatientText t USING old_rows o WHERE t.PID = o.PID"))
               << function(QStringLiteral("patientChanged"), QStringLiteral("DELETE FROM VisitPatientText WHERE PID = OLD.PID; ") + addPatients("NEW", ""))
               << function(QStringLiteral("refill"), refill[0] + QStringLiteral("; ") + refill[1]);
    const auto onStatement = [&](const QString &name, const QString &event, const QString &table, const QString &rows, const QString &fn) {
        set.create << QStringLiteral("CREATE TRIGGER %1%2 AFTER %3 ON %4 REFERENCING %5 FOR EACH STATEMENT EXECUTE FUNCTION VisitPatientText_%6()")
                          .arg(p, name, event, table, rows, fn);
    };
    const auto onRow = [&](const QString &name, const QString &columns, const QString &table, const QString &when, const QString &fn) {
        set.create << QStringLiteral("CREATE TRIGGER %1%2 AFTER UPDATE OF %3 ON %4 FOR EACH ROW WHEN (%5) EXECUTE FUNCTION VisitPatientText_%6()")
                          .arg(p, name, columns, table, when, fn);
    };
    const auto onTruncate = [&](const QString &name, const QString &table) {
        set.create << QStringLiteral("CREATE TRIGGER %1%2 AFTER TRUNCATE ON %3 FOR EACH STATEMENT EXECUTE FUNCTION VisitPatientText_refill()")
                          .arg(p, name, table);
    };
    onStatement(QStringLiteral("visit_ins"), QStringLiteral("INSERT"), QStringLiteral("PHistory"), QStringLiteral("NEW TABLE AS new_rows"),
                QStringLiteral("visitsAdded"));
    onRow(QStringLiteral("visit_upd"), QStringLiteral("SNO, PID"), QStringLiteral("PHistory"), visitMoved, QStringLiteral("visitMoved"));
    onStatement(QStringLiteral("visit_del"), QStringLiteral("DELETE"), QStringLiteral("PHistory"), QStringLiteral("OLD TABLE AS old_rows"),
                QStringLiteral("visitsRemoved"));
    onTruncate(QStringLiteral("visit_truncate"), QStringLiteral("PHistory"));
    onStatement(QStringLiteral("patient_ins"), QStringLiteral("INSERT"), QStringLiteral("Patients"), QStringLiteral("NEW TABLE AS new_rows"),
                QStringLiteral("patientsAdded"));
    onRow(QStringLiteral("patient_upd"), QStringLiteral("PID, PName, PContactNo, Address"), QStringLiteral("Patients"), patientChanged,
          QStringLiteral("patientChanged"));
    onStatement(QStringLiteral("patient_del"), QStringLiteral("DELETE"), QStringLiteral("Patients"), QStringLiteral("OLD TABLE AS old_rows"),
                QStringLiteral("patientsRemoved"));
    onTruncate(QStringLiteral("patient_truncate"), QStringLiteral("Patients"));
    // The search tests the texts folded to lower case. Without statistics of the folded texts
    // the server guesses a part of an address rare, and reads every visit's row and sorts the
    // matches where walking the newest few hundred would do.
    for (const QString &column : {QStringLiteral("PName"), QStringLiteral("Address"), QStringLiteral("PContactNo")})
        set.create << QStringLiteral("CREATE STATISTICS IF NOT EXISTS VisitPatientText_%1_folded ON (lower(%1::text)) FROM VisitPatientText").arg(column);
    set.catchUp = {refill[0], refill[1], QStringLiteral("ANALYZE VisitPatientText")};
    return set;
}

}  // namespace

void declareVisitPatientText(db::Schema &s) {
    s.table(VisitPatientTextTable)
        .column("SNO", db::Type::Integer)
        .column("PID", db::Type::Integer)
        .column("PName", db::Type::Text, frame::width::Name)
        .column("PContactNo", db::Type::Text, 50)
        .column("Address", db::Type::Text, 200)
        .primaryKey({"SNO"})
        // A rare name's or text's patients give their visit numbers from this index alone.
        .coveringIndex({"PID"}, {"SNO"})
        .retiredIndex({"PID"});
    s.triggers(QStringLiteral("PHistory"), [](Backend backend) { return backend == Backend::Postgres ? postgresTriggers() : sqliteTriggers(); });
}

}  // namespace reception
