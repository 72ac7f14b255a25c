#pragma once
// The monthly attendance sheet: a row per employee, session and month with a mark per day,
// shown one day at a time. Month and weekday names are English whatever the workstation's
// language, as the stored months and the weekly holiday are.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

#include "frame/core/refusal.h"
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
    QString mark;          // the shown day's mark; empty while unmarked, on a holiday, or outside his employment
    bool employed = true;  // the shown day lies inside his employment (hiring to departure)
    // The day's mark as stored when the sheet read it, whatever the day shows: what a mark typed
    // over it is compared with.
    QVariant stored;
};

class AttendanceStore {
public:
    explicit AttendanceStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // No calendar holiday of the session covers the day (bounds included) and its weekday is
    // not the weekly holiday (compared without regard to case).
    bool isWorkingDay(const QString &session, const QDate &day, const QString &weeklyHoliday);
    bool monthHasRows(const QString &session, const QDate &day);

    // Each day of the day's month, from the 1st: whether it is a working day.
    QList<bool> workingDays(const QString &session, const QDate &day, const QString &weeklyHoliday);

    // The day's rows of the sheet (and category; 0: all), in employee order, each showing the
    // day's mark only on a working day inside his employment. On a working day up to today the
    // unmarked ones employed that day are marked present first, in the same transaction.
    QList<AttendanceRow> showDay(const QString &session, qint64 category, const QDate &day, bool workingDay, const QDate &today);
    // The row's mark for that day of its month (an empty mark clears it); a mark for a day
    // outside the employee's employment is not written. Refused, nothing written, when another
    // desk marked the day otherwise, or removed the row, since the sheet read it; written, the
    // row's stored mark becomes the one it wrote.
    std::optional<frame::Refusal> setMark(AttendanceRow &row, const QDate &day);
    // Brings the session's month in line with the register, whatever the category: a row for
    // everybody employed on some day of the month (added when missing), none for anybody else,
    // and the marks of days outside each one's employment cleared; the marks inside it stay.
    // Gives the number of rows added.
    int createMonth(const QString &session, const QDate &day);

    // The month's sheet, each day printed as the screen shows it (weeklyHoliday as the screen
    // read it). categoryName: empty for all categories.
    reports::ReportRequest report(const QString &session, qint64 category, const QString &categoryName, const QDate &day,
                                  const QString &weeklyHoliday, const QDate &today, bool heading);

private:
    db::Connection &m_connection;
};

}  // namespace staff
