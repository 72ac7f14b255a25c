#include "reception/patienttext.h"

#include "platform/db/like.h"
#include "platform/db/schema.h"

namespace reception {

namespace {

// The trigram table holds no trigram of a shorter text: such a text is searched by like alone.
constexpr int TrigramLength = 3;

// The text as one quoted phrase of the full-text query language, so that no character of it
// (quotes, "%", "_", "*", ":") is read as an operator.
QString phrase(const QString &text) {
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace

PatientTextMatch patientTextMatch(db::Backend backend, const QString &column, const QString &text) {
    if (backend == db::Backend::Postgres)
        return {QStringLiteral("select PID from Patients where %1").arg(db::likeContainsCondition(backend, column)), {db::likeContains(text)}};
    if (text.size() < TrigramLength) return {};
    const QString table = column.compare(QLatin1String("PName"), Qt::CaseInsensitive) == 0 ? QStringLiteral("PatientsName") : QStringLiteral("PatientsText");
    return {QStringLiteral("select rowid from %1 where %1 match ?").arg(table), {column + QStringLiteral(" : ") + phrase(text)}};
}

void declarePatientText(db::Schema &s) {
    s.triggers(QStringLiteral("Patients"), [](db::Backend backend) {
        db::TriggerSet set;
        if (backend != db::Backend::Sqlite) return set;
        const QString add = QStringLiteral("insert into PatientsText (rowid, PContactNo, Address) values (new.PID, new.PContactNo, new.Address);");
        const QString remove = QStringLiteral(
            "insert into PatientsText (PatientsText, rowid, PContactNo, Address) values ('delete', old.PID, old.PContactNo, old.Address);");
        set.names = {QStringLiteral("PatientsText_ins"), QStringLiteral("PatientsText_del"), QStringLiteral("PatientsText_upd")};
        set.create = {
            QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS PatientsText USING fts5(PContactNo, Address, content='Patients', "
                           "content_rowid='PID', tokenize='trigram')"),
            QStringLiteral("CREATE TRIGGER PatientsText_ins AFTER INSERT ON Patients BEGIN %1 END").arg(add),
            QStringLiteral("CREATE TRIGGER PatientsText_del AFTER DELETE ON Patients BEGIN %1 END").arg(remove),
            QStringLiteral("CREATE TRIGGER PatientsText_upd AFTER UPDATE ON Patients BEGIN %1 %2 END").arg(remove, add)};
        // The table indexes what the patients hold now (those written while the triggers were away).
        set.catchUp = {QStringLiteral("insert into PatientsText (PatientsText) values ('rebuild')")};
        return set;
    });
    // The names in a table of their own: written only when a name changes.
    s.triggers(QStringLiteral("Patients"), [](db::Backend backend) {
        db::TriggerSet set;
        if (backend != db::Backend::Sqlite) return set;
        const QString add = QStringLiteral("insert into PatientsName (rowid, PName) values (new.PID, new.PName);");
        const QString remove = QStringLiteral("insert into PatientsName (PatientsName, rowid, PName) values ('delete', old.PID, old.PName);");
        set.names = {QStringLiteral("PatientsName_ins"), QStringLiteral("PatientsName_del"), QStringLiteral("PatientsName_upd")};
        set.create = {
            QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS PatientsName USING fts5(PName, content='Patients', content_rowid='PID', "
                           "tokenize='trigram')"),
            QStringLiteral("CREATE TRIGGER PatientsName_ins AFTER INSERT ON Patients BEGIN %1 END").arg(add),
            QStringLiteral("CREATE TRIGGER PatientsName_del AFTER DELETE ON Patients BEGIN %1 END").arg(remove),
            QStringLiteral("CREATE TRIGGER PatientsName_upd AFTER UPDATE OF PName ON Patients BEGIN %1 %2 END").arg(remove, add)};
        set.catchUp = {QStringLiteral("insert into PatientsName (PatientsName) values ('rebuild')")};
        return set;
    });
}

}  // namespace reception
