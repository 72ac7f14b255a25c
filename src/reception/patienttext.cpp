#include "reception/patienttext.h"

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

// Whether the index's match of the text is like's. The index folds letter case as Unicode does,
// like only within ASCII: a text beyond ASCII may match names like would not, and so may the
// two ASCII letters the index also folds from beyond ASCII (the Kelvin sign to k, the long s
// to s). Any other ASCII text matches exactly where like does.
bool matchedAsLike(const QString &text) {
    for (const QChar c : text) {
        if (c.unicode() > 0x7f) return false;
        const char letter = char(c.toLower().unicode());
        if (letter == 'k' || letter == 's') return false;
    }
    return true;
}

}  // namespace

PatientTextMatch patientTextMatch(const QString &column, const QString &text) {
    if (text.size() < TrigramLength) return {};
    const QString table = column.compare(QLatin1String("PName"), Qt::CaseInsensitive) == 0 ? QStringLiteral("PatientsName") : QStringLiteral("PatientsText");
    return {QStringLiteral("select rowid from %1 where %1 match ?").arg(table), {column + QStringLiteral(" : ") + phrase(text)}, matchedAsLike(text)};
}

namespace {

// A trigram table over some of the patients' columns, kept by triggers. `updateOf` limits the
// update trigger to those columns (empty: any update).
db::TriggerSet trigramTable(db::Backend backend, const QString &table, const QStringList &columns, const QString &updateOf) {
    db::TriggerSet set;
    if (backend != db::Backend::Sqlite) return set;
    const QString list = columns.join(QStringLiteral(", "));
    const QString added = QStringLiteral("new.") + columns.join(QStringLiteral(", new."));
    const QString removed = QStringLiteral("old.") + columns.join(QStringLiteral(", old."));
    const QString add = QStringLiteral("insert into %1 (rowid, %2) values (new.PID, %3);").arg(table, list, added);
    const QString remove = QStringLiteral("insert into %1 (%1, rowid, %2) values ('delete', old.PID, %3);").arg(table, list, removed);
    const QString onUpdate = updateOf.isEmpty() ? QStringLiteral("UPDATE") : QStringLiteral("UPDATE OF ") + updateOf;
    set.names = {table + QStringLiteral("_ins"), table + QStringLiteral("_del"), table + QStringLiteral("_upd")};
    set.create = {
        QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS %1 USING fts5(%2, content='Patients', content_rowid='PID', "
                       "tokenize='trigram')")
            .arg(table, list),
        QStringLiteral("CREATE TRIGGER %1_ins AFTER INSERT ON Patients BEGIN %2 END").arg(table, add),
        QStringLiteral("CREATE TRIGGER %1_del AFTER DELETE ON Patients BEGIN %2 END").arg(table, remove),
        QStringLiteral("CREATE TRIGGER %1_upd AFTER %2 ON Patients BEGIN %3 %4 END").arg(table, onUpdate, remove, add)};
    // The table indexes what the patients hold now (those written while the triggers were away).
    set.catchUp = {QStringLiteral("insert into %1 (%1) values ('rebuild')").arg(table)};
    return set;
}

}  // namespace

void declarePatientText(db::Schema &s) {
    s.triggers(QStringLiteral("Patients"), [](db::Backend backend) {
        return trigramTable(backend, QStringLiteral("PatientsText"), {QStringLiteral("PContactNo"), QStringLiteral("Address")}, {});
    });
    // The names in a table of their own: written only when a name changes.
    s.triggers(QStringLiteral("Patients"), [](db::Backend backend) {
        return trigramTable(backend, QStringLiteral("PatientsName"), {QStringLiteral("PName")}, QStringLiteral("PName"));
    });
}

}  // namespace reception
