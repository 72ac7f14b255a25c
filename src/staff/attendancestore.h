#pragma once
// The monthly attendance sheet: a row per employee, session and month with a mark per day,
// shown one day at a time. Month and weekday names are English whatever the workstation's
// language, as the stored months and the weekly holiday are.
#include <QDate>
#include <QList>
#include <QString>

#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace staff {

// "March-2025".
QString attendanceMonth(const QDate &day);
// "Monday".
QString weekdayName(const QDate &day);
// "D1" ... "D31".
QString dayColumn(int day);

// One employee's row of the sheet as a day shows it.
struct AttendanceRow {
    qint64 cid = 0;
    qint64 eid = 0;
    QString name, category, designation, month, session;
    QString mark;  // the shown day's mark; empty while unmarked
};

class AttendanceStore {
public:
    explicit AttendanceStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // No calendar holiday of the session covers the day (bounds included) and its weekday is
    // not the weekly holiday (compared without regard to case).
    bool isWorkingDay(const QString &session, const QDate &day, const QString &weeklyHoliday);
    bool monthHasRows(const QString &session, const QDate &day);

    // The day's rows of the sheet (and category; 0: all), in employee order. On a working day
    // up to today the unmarked ones are marked present first, in the same transaction.
    QList<AttendanceRow> showDay(const QString &session, qint64 category, const QDate &day, bool workingDay, const QDate &today);
    // The row's mark for that day of its month (an empty mark clears it).
    void setMark(const AttendanceRow &row, int day);
    // A row for every active employee without one for the session and month, whatever his
    // category; gives the number added.
    int createMonth(const QString &session, const QDate &day);

    // categoryName: empty for all categories.
    static reports::ReportRequest report(const QString &session, qint64 category, const QString &categoryName, const QDate &day,
                                         const QDate &today, bool heading);

private:
    db::Connection &m_connection;
};

}  // namespace staff
