#include "reception/visitsearch.h"

#include "platform/db/connection.h"
#include "platform/db/like.h"
#include "reception/patienttext.h"

namespace reception {

namespace {

// Patients sharing a name start (or a part of a text) past which walking the visits newest
// first reads fewer rows than gathering every visit of every such patient and sorting them:
// the walk meets the 200 it shows after about 200 * all / sharing visits.
constexpr int CommonMatch = 8000;

// Whether at least CommonMatch patients are given by the statement of patient numbers,
// counted through its index up to that many.
bool isCommon(db::Connection &c, const QString &patients, QVariantList params) {
    params << CommonMatch;
    return c.scalar(QStringLiteral("select count(*) from (%1 limit ?) x").arg(patients), params).toInt() >= CommonMatch;
}

}  // namespace

db::Statement visitSearch(const VisitSearch &s) {
    db::Connection &c = db::mainConnection();
    const bool sqlite = c.backend() == db::Backend::Sqlite;
    const QString name = s.name.trimmed();
    // From the visits to their patients: the newest visits are read first and the limit ends
    // the scan early. On a common name start the visits are walked newest first against the
    // name's patients rather than every visit of every such patient gathered and sorted.
    const bool walkVisits =
        !name.isEmpty() &&
        isCommon(c, QStringLiteral("select PID from Patients where %1").arg(db::prefixRangeCondition(QStringLiteral("PName"))), db::prefixRange(name));
    // SQLite keeps the written order of a cross join: the visits outside, each one's patient
    // fetched by its key.
    const bool crossJoin = walkVisits && sqlite;
    QString sql = QStringLiteral(
                      "select h.SNO, h.MSNO, h.PRNO as PRNo, p.PID, p.PName, p.Gender, p.Address, p.PContactNo, d.DepName, h.RgDate, "
                      "h.RTime, h.admitted as Admitted, p.BloodGroup, p.RDate as Rdate "
                      "from PHistory h %1 left join Departments d on d.DepID = h.DepID where 1 = 1")
                      .arg(crossJoin ? QStringLiteral("cross join Patients p") : QStringLiteral("inner join Patients p on p.PID = h.PID"));
    QVariantList params;
    const auto add = [&](const QString &condition, const QVariantList &values) {
        sql += QLatin1String(" and ") + condition;
        params << values;
    };
    if (crossJoin) add(QStringLiteral("p.PID = h.PID"), {});
    if (!name.isEmpty()) {
        // The name's patients come from the name index alone (it holds their numbers).
        const QString patientsOfName =
            QStringLiteral("h.PID in (select PID from Patients where %1)").arg(db::prefixRangeCondition(QStringLiteral("PName")));
        if (crossJoin)
            add(db::prefixRangeCondition(QStringLiteral("p.PName")), db::prefixRange(name));
        else if (walkVisits)
            // Under an "or" PostgreSQL keeps the sub-select as one hashed set, read once from the
            // name index, and tests the visits against it as it walks them; the "or" adds no
            // visit, as a visit without a patient joins none.
            add(QStringLiteral("(%1 or h.PID is null)").arg(patientsOfName), db::prefixRange(name));
        else
            add(patientsOfName, db::prefixRange(name));
    }
    const auto part = [&](const QString &column, const QString &typed) {
        const QString text = typed.trimmed();
        if (text.isEmpty()) return;
        // The patients holding the text come from the text index (a trigram index on PostgreSQL,
        // the patients' text table on SQLite); the like keeps the result exactly like's.
        // A text most patients hold is met soonest walking the visits (as the like alone does).
        const PatientTextMatch m = patientTextMatch(c.backend(), column, text);
        if (!m.condition.isEmpty() && !isCommon(c, m.condition, m.params)) add(QStringLiteral("h.PID in (%1)").arg(m.condition), m.params);
        add(db::likeContainsCondition(c.backend(), QStringLiteral("p.") + column), {db::likeContains(text)});
    };
    part(QStringLiteral("PContactNo"), s.contact);
    part(QStringLiteral("Address"), s.address);
    if (!s.prNo.trimmed().isEmpty()) add(db::prefixRangeCondition(QStringLiteral("h.PRNO")), db::prefixRange(s.prNo.trimmed()));
    if (s.pid > 0) add(QStringLiteral("h.PID = ?"), {s.pid});
    if (s.visitId > 0) add(QStringLiteral("h.VisitID = ?"), {s.visitId});
    if (s.state != VisitState::Any) add(QStringLiteral("h.admitted = ?"), {int(s.state)});
    sql += QStringLiteral(" order by h.SNO desc limit ?");
    params << s.limit;
    return {sql, params};
}

}  // namespace reception
