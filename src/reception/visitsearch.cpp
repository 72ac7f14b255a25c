#include "reception/visitsearch.h"

#include "platform/db/connection.h"
#include "platform/db/like.h"
#include "reception/patienttext.h"

namespace reception {

namespace {

// Patients sharing a name start past which walking the visits newest first, each visit's
// patient fetched by its key, reads fewer rows than gathering every visit of every such
// patient and sorting them: the walk meets the 200 it shows after about 200 * all / sharing visits.
constexpr int CommonNameStart = 8000;

// Whether at least CommonNameStart patients' names start with the prefix, counted on the
// name index up to that many.
bool isCommonNameStart(db::Connection &c, const QString &prefix) {
    QVariantList params = db::prefixRange(prefix);
    params << CommonNameStart;
    return c.scalar(QStringLiteral("select count(*) from (select 1 from Patients where %1 limit ?) x")
                        .arg(db::prefixRangeCondition(QStringLiteral("PName"))),
                    params)
               .toInt() >= CommonNameStart;
}

}  // namespace

db::Statement visitSearch(const VisitSearch &s) {
    db::Connection &c = db::mainConnection();
    const bool sqlite = c.backend() == db::Backend::Sqlite;
    const QString name = s.name.trimmed();
    // From the visits to their patients: the newest visits are read first and the limit ends
    // the scan early. SQLite keeps the written order of a cross join, so on a common name start
    // it walks the visits rather than sorting every visit of every patient of the name.
    const bool walkVisits = sqlite && !name.isEmpty() && isCommonNameStart(c, name);
    QString sql = QStringLiteral(
                      "select h.SNO, h.MSNO, h.PRNO as PRNo, p.PID, p.PName, p.Gender, p.Address, p.PContactNo, d.DepName, h.RgDate, "
                      "h.RTime, h.admitted as Admitted, p.BloodGroup, p.RDate as Rdate "
                      "from PHistory h %1 left join Departments d on d.DepID = h.DepID where 1 = 1")
                      .arg(walkVisits ? QStringLiteral("cross join Patients p") : QStringLiteral("inner join Patients p on p.PID = h.PID"));
    QVariantList params;
    const auto add = [&](const QString &condition, const QVariantList &values) {
        sql += QLatin1String(" and ") + condition;
        params << values;
    };
    if (walkVisits) add(QStringLiteral("p.PID = h.PID"), {});
    if (!name.isEmpty()) {
        // The patients of the name come from the name index alone (it holds their numbers), so
        // PostgreSQL finds the visits without reading a patient row per visit.
        if (walkVisits)
            add(db::prefixRangeCondition(QStringLiteral("p.PName")), db::prefixRange(name));
        else
            add(QStringLiteral("h.PID in (select PID from Patients where %1)").arg(db::prefixRangeCondition(QStringLiteral("PName"))),
                db::prefixRange(name));
    }
    const auto part = [&](const QString &column, const QString &typed) {
        const QString text = typed.trimmed();
        if (text.isEmpty()) return;
        // The patients holding the text come from the text index (a trigram index on PostgreSQL,
        // the patients' text table on SQLite); the like keeps the result exactly like's.
        const PatientTextMatch m = patientTextMatch(c.backend(), column, text);
        if (!m.condition.isEmpty()) add(QStringLiteral("h.PID in (%1)").arg(m.condition), m.params);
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
