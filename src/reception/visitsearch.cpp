#include "reception/visitsearch.h"

namespace reception {

namespace {

// The first text after every text starting with prefix: a prefix search as a range, which
// the name and PR number indexes serve on both servers (a LIKE on a case-insensitive column
// cannot use a btree index on PostgreSQL). The columns compare without case, so the range does too.
QString pastPrefix(const QString &prefix) {
    QString end = prefix;
    end[end.size() - 1] = QChar(end.at(end.size() - 1).unicode() + 1);
    return end;
}

}  // namespace

db::Statement visitSearch(const VisitSearch &s) {
    // From the visits to their patients: the newest visits are read first and the limit ends
    // the scan early.
    QString sql = QStringLiteral(
        "select h.SNO, h.MSNO, h.PRNO as PRNo, p.PID, p.PName, p.Gender, p.Address, p.PContactNo, d.DepName, h.RgDate, "
        "h.RTime, h.admitted as Admitted, p.BloodGroup, p.RDate as Rdate "
        "from PHistory h inner join Patients p on p.PID = h.PID left join Departments d on d.DepID = h.DepID where 1 = 1");
    QVariantList params;
    const auto add = [&](const char *condition, const QVariant &value) {
        sql += QLatin1String(" and ") + QLatin1String(condition);
        params << value;
    };
    if (!s.name.trimmed().isEmpty()) {
        const QString prefix = s.name.trimmed();
        add("p.PName >= ?", prefix);
        add("p.PName < ?", pastPrefix(prefix));
    }
    if (!s.contact.trimmed().isEmpty()) add("p.PContactNo like ?", u'%' + s.contact.trimmed() + u'%');
    if (!s.address.trimmed().isEmpty()) add("p.Address like ?", u'%' + s.address.trimmed() + u'%');
    if (!s.prNo.trimmed().isEmpty()) {
        const QString prefix = s.prNo.trimmed();
        add("h.PRNO >= ?", prefix);
        add("h.PRNO < ?", pastPrefix(prefix));
    }
    if (s.pid > 0) add("h.PID = ?", s.pid);
    if (s.visitId > 0) add("h.VisitID = ?", s.visitId);
    if (s.state != VisitState::Any) add("h.admitted = ?", int(s.state));
    sql += QStringLiteral(" order by h.SNO desc limit ?");
    params << s.limit;
    return {sql, params};
}

}  // namespace reception
