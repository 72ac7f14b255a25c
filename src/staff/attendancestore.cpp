#include "staff/attendancestore.h"

#include <QLocale>
#include <QStringList>

#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "reports/staff/rptStaffAtt.h"

namespace staff {

namespace {

const QStringList &dayColumns() {
    static const QStringList columns = [] {
        QStringList c;
        for (int day = 1; day <= 31; ++day) c << QStringLiteral("D%1").arg(day);
        return c;
    }();
    return columns;
}

// The sheet of a session and month, narrowed to one category when one is given.
QString sheetFilter(qint64 category, QVariantList &params, const QString &session, const QString &month) {
    params << session << month;
    if (category <= 0) return QStringLiteral("SchSession = ? and Mont = ?");
    params << category;
    return QStringLiteral("SchSession = ? and Mont = ? and CID = ?");
}

}  // namespace

QString attendanceMonth(const QDate &day) { return QLocale::c().toString(day, QStringLiteral("MMMM-yyyy")); }

QString weekdayName(const QDate &day) { return QLocale::c().dayName(day.dayOfWeek(), QLocale::LongFormat); }

QString dayColumn(int day) { return dayColumns().at(day - 1); }

bool AttendanceStore::isWorkingDay(const QString &session, const QDate &day, const QString &weeklyHoliday) {
    if (QString::compare(weekdayName(day), weeklyHoliday.trimmed(), Qt::CaseInsensitive) == 0) return false;
    return m_connection.scalar(QStringLiteral("select count(*) from Holidays where SchSession = ? and DatF <= ? and Datt >= ?"),
                               {session, day, day})
               .toInt() == 0;
}

bool AttendanceStore::monthHasRows(const QString &session, const QDate &day) {
    return m_connection
        .scalar(QStringLiteral("select EID from StaffAttendance where SchSession = ? and Mont = ?"), {session, attendanceMonth(day)})
        .isValid();
}

QList<AttendanceRow> AttendanceStore::showDay(const QString &session, qint64 category, const QDate &day, bool workingDay,
                                             const QDate &today) {
    const QString column = dayColumn(day.day());
    QVariantList params;
    const QString filter = sheetFilter(category, params, session, attendanceMonth(day));
    db::Transaction tx(m_connection);
    // Days not yet lived are left unmarked: browsing forward must not record presence.
    if (workingDay && day <= today)
        m_connection.execute(QStringLiteral("update StaffAttendance set %1 = 'P' where %2 and %1 is null").arg(column, filter), params);
    QList<AttendanceRow> rows;
    db::Result r = m_connection.query(
        QStringLiteral("select CID, EID, Name, CategName, Desig, Mont, SchSession, %1 from StaffAttendance where %2 order by EID")
            .arg(column, filter),
        params);
    while (r.next()) {
        AttendanceRow row;
        row.cid = r.value(0).toLongLong();
        row.eid = r.value(1).toLongLong();
        row.name = r.value(2).toString();
        row.category = r.value(3).toString();
        row.designation = r.value(4).toString();
        row.month = r.value(5).toString();
        row.session = r.value(6).toString();
        row.mark = r.value(7).toString();
        rows << row;
    }
    tx.commit();
    return rows;
}

void AttendanceStore::setMark(const AttendanceRow &row, int day) {
    m_connection.execute(QStringLiteral("update StaffAttendance set %1 = ? where EID = ? and SchSession = ? and Mont = ?").arg(dayColumn(day)),
                         {row.mark.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(row.mark), row.eid, row.session, row.month});
}

int AttendanceStore::createMonth(const QString &session, const QDate &day) {
    const QString month = attendanceMonth(day);
    int added = 0;
    // The unique (EID, SchSession, Mont) index turns a second desk's identical insert into a
    // conflict; the retry then finds those rows present and adds nothing twice.
    db::saveWithNumberRetry(m_connection, [&] {
        added = m_connection.execute(
            QStringLiteral("insert into StaffAttendance (EID, CID, Name, CategName, Desig, SchSession, Mont)"
                           " select q.EID, q.CID, q.EmpName, q.CategName, q.Designation, ?, ? from QStaff2 q"
                           " where q.act = 1 and not exists (select 1 from StaffAttendance s"
                           " where s.EID = q.EID and s.SchSession = ? and s.Mont = ?)"),
            {session, month, session, month});
    });
    return added;
}

reports::ReportRequest AttendanceStore::report(const QString &session, qint64 category, const QString &categoryName, const QDate &day,
                                               const QDate &today, bool heading) {
    QVariantList params;
    const QString filter = sheetFilter(category, params, session, attendanceMonth(day));
    const QString categoryText = category > 0 ? QStringLiteral(", Category : ") + categoryName.trimmed() : QString();
    reports::ReportRequest request{
        reports::rptStaffAtt(),
        {QStringLiteral("select EID, Name, %1 from StaffAttendance where %2 order by EID").arg(dayColumns().join(QStringLiteral(", ")), filter),
         params},
        {{QStringLiteral("lblDate"), QLocale::c().toString(today, QStringLiteral("dd-MMM-yyyy"))},
         {QStringLiteral("Label24"), QStringLiteral("Session : ") + session + categoryText},
         {QStringLiteral("Label3"), QStringLiteral("Month : ") + attendanceMonth(day)}}};
    request.heading = heading;
    request.logo = heading;
    return request;
}

}  // namespace staff
