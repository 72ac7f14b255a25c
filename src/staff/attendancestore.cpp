#include "staff/attendancestore.h"

#include <QLocale>
#include <QStringList>

#include "frame/data/recordread.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "reports/staff/rptStaffAtt.h"
#include "staff/employeestore.h"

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

// The sheet of a session and month, narrowed to one category when one is given. prefix: the
// sheet's alias and a dot, when the statement names one.
QString sheetFilter(qint64 category, QVariantList &params, const QString &session, const QString &month,
                    const QString &prefix = QString()) {
    params << session << month;
    QString sql = QStringLiteral("%1SchSession = ? and %1Mont = ?").arg(prefix);
    if (category <= 0) return sql;
    params << category;
    return sql + QStringLiteral(" and %1CID = ?").arg(prefix);
}

// The employee of the register row s was employed on some day from first to last: hired by
// the last day (a row without a hiring date counts from always) and, when he has left, departed
// on or after the first. An inactive row without a departure date was never on the roll.
QString employedBetween(const QString &s, const QDate &first, const QDate &last, QVariantList &params) {
    params << last << first;
    return QStringLiteral("(%1.DOH is null or %1.DOH <= ?) and (%1.act = 1 or %1.DODep >= ?)").arg(s);
}

// The employee of the sheet's row was employed on the day.
QString employedOn(const QDate &day, QVariantList &params) {
    return QStringLiteral("exists (select 1 from Staff s where s.EID = StaffAttendance.EID and %1)")
        .arg(employedBetween(QStringLiteral("s"), day, day, params));
}

// What the sheet shows for one day of its row a, whose employee is s (left joined): the stored
// mark on a working day of his employment, none on a holiday or outside his employment. The
// screen's day and the printed month both read it.
QString shownMark(int dayOfMonth, const QDate &date, bool working, QVariantList &params) {
    params << (working ? 1 : 0);
    const QString employed = employedBetween(QStringLiteral("s"), date, date, params);
    return QStringLiteral("case when ? = 1 and %1 then a.%2 end").arg(employed, dayColumn(dayOfMonth));
}

QDate firstOfMonth(const QDate &day) { return QDate(day.year(), day.month(), 1); }

// The row's mark of the day as the sheet read it, named as a refusal names it. Made only when a
// mark is written, not for every row of a sheet shown.
frame::RecordRead markAsRead(const AttendanceRow &row, const QDate &day, db::Connection &c) {
    const QString column = dayColumn(day.day());
    const frame::RecordShape shape{QStringLiteral("StaffAttendance"), QStringLiteral("EID = ? and SchSession = ? and Mont = ?"),
                                   {QVariant::fromValue<qlonglong>(row.eid), row.session, row.month}, {{column, column}}, {},
                                   QStringLiteral("The attendance of %1 on %2")
                                       .arg(EmployeeStore::employeeName(row.eid, row.name), QLocale::c().toString(day, QStringLiteral("dd-MMM-yyyy")))};
    return frame::RecordRead::asRead(shape, {{row.stored}}, c);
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
    const QString month = attendanceMonth(day);
    db::Transaction tx(m_connection);
    // Days not yet lived are left unmarked: browsing forward must not record presence. Nor is
    // anybody present on a day before his hiring or after his departure.
    if (workingDay && day <= today) {
        QVariantList params;
        const QString filter = sheetFilter(category, params, session, month);
        const QString employed = employedOn(day, params);
        m_connection.execute(QStringLiteral("update StaffAttendance set %1 = 'P' where %2 and %1 is null and %3").arg(column, filter, employed),
                             params);
    }
    QVariantList params;
    const QString mark = shownMark(day.day(), day, workingDay, params);
    const QString employed = employedBetween(QStringLiteral("s"), day, day, params);
    const QString filter = sheetFilter(category, params, session, month, QStringLiteral("a."));
    QList<AttendanceRow> rows;
    db::Result r = m_connection.query(QStringLiteral("select a.CID, a.EID, a.Name, a.CategName, a.Desig, a.Mont, a.SchSession, %1,"
                                                     " case when %2 then 1 else 0 end, a.%4"
                                                     " from StaffAttendance a left join Staff s on s.EID = a.EID where %3 order by a.EID")
                                          .arg(mark, employed, filter, column),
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
        row.employed = r.value(8).toInt() == 1;
        row.stored = r.value(9);
        rows << row;
    }
    tx.commit();
    return rows;
}

std::optional<frame::Refusal> AttendanceStore::setMark(AttendanceRow &row, const QDate &day) {
    const QVariant mark = row.mark.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(row.mark);
    QVariantList params{mark, row.eid, row.session, row.month};
    QString sql = QStringLiteral("update StaffAttendance set %1 = ? where EID = ? and SchSession = ? and Mont = ?").arg(dayColumn(day.day()));
    // A mark outside the employee's employment is not written, whoever asks.
    if (!row.mark.isEmpty()) sql += QStringLiteral(" and ") + employedOn(day, params);
    db::Transaction tx(m_connection);
    if (auto refused = markAsRead(row, day, m_connection).holdAsRead(QStringLiteral("Staff Attendance"), m_connection)) return refused;
    const bool written = m_connection.execute(sql, params) > 0;
    tx.commit();
    if (written) row.stored = mark;
    return std::nullopt;
}

int AttendanceStore::createMonth(const QString &session, const QDate &day) {
    const QString month = attendanceMonth(day);
    const QDate first = firstOfMonth(day), last = first.addMonths(1).addDays(-1);
    int added = 0;
    // The unique (EID, SchSession, Mont) index turns a second desk's identical insert into a
    // conflict; the retry then finds those rows present and adds nothing twice.
    db::saveWithNumberRetry(m_connection, [&] {
        // The rows follow the register: a row for everybody employed on some day of the month,
        // none for anybody else, and no mark on a day outside his employment.
        QVariantList params{session, month};
        m_connection.execute(QStringLiteral("delete from StaffAttendance where SchSession = ? and Mont = ? and not exists"
                                            " (select 1 from Staff s where s.EID = StaffAttendance.EID and %1)")
                                 .arg(employedBetween(QStringLiteral("s"), first, last, params)),
                             params);
        for (QDate date = first; date <= last; date = date.addDays(1)) {
            const QString column = dayColumn(date.day());
            params = {session, month};
            m_connection.execute(QStringLiteral("update StaffAttendance set %1 = null where SchSession = ? and Mont = ? and %1 is not null"
                                                " and not %2")
                                     .arg(column, employedOn(date, params)),
                                 params);
        }
        params = {session, month};
        const QString employed = employedBetween(QStringLiteral("s"), first, last, params);
        params << session << month;
        added = m_connection.execute(
            QStringLiteral("insert into StaffAttendance (EID, CID, Name, CategName, Desig, SchSession, Mont)"
                           " select q.EID, q.CID, q.EmpName, q.CategName, q.Designation, ?, ? from QStaff2 q"
                           " inner join Staff s on s.EID = q.EID"
                           " where %1 and not exists (select 1 from StaffAttendance x"
                           " where x.EID = q.EID and x.SchSession = ? and x.Mont = ?)")
                .arg(employed),
            params);
    });
    return added;
}

QList<bool> AttendanceStore::workingDays(const QString &session, const QDate &day, const QString &weeklyHoliday) {
    const QDate first = firstOfMonth(day);
    QList<bool> working;
    for (QDate date = first; date.month() == first.month(); date = date.addDays(1)) working << isWorkingDay(session, date, weeklyHoliday);
    return working;
}

reports::ReportRequest AttendanceStore::report(const QString &session, qint64 category, const QString &categoryName, const QDate &day,
                                               const QString &weeklyHoliday, const QDate &today, bool heading) {
    // Each day prints as the screen shows it: a holiday declared after the day was marked
    // prints blank, and so does a day outside an employee's employment.
    const QList<bool> working = workingDays(session, day, weeklyHoliday);
    const QDate first = firstOfMonth(day);
    QVariantList params;
    QStringList days;
    for (int d = 1; d <= 31; ++d)
        days << (d <= working.size() ? shownMark(d, first.addDays(d - 1), working.at(d - 1), params) : QStringLiteral("a.") + dayColumn(d)) +
                    QStringLiteral(" as ") + dayColumn(d);
    const QString filter = sheetFilter(category, params, session, attendanceMonth(day), QStringLiteral("a."));
    const QString categoryText = category > 0 ? QStringLiteral(", Category : ") + categoryName.trimmed() : QString();
    reports::ReportRequest request{
        reports::rptStaffAtt(),
        {QStringLiteral("select a.EID, a.Name, %1 from StaffAttendance a left join Staff s on s.EID = a.EID where %2 order by a.EID")
             .arg(days.join(QStringLiteral(", ")), filter),
         params},
        {{QStringLiteral("lblDate"), QLocale::c().toString(today, QStringLiteral("dd-MMM-yyyy"))},
         {QStringLiteral("Label24"), QStringLiteral("Session : ") + session + categoryText},
         {QStringLiteral("Label3"), QStringLiteral("Month : ") + attendanceMonth(day)}}};
    request.heading = heading;
    request.logo = heading;
    return request;
}

}  // namespace staff
