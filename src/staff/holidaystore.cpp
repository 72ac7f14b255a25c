/*
 * Keeps one weekly holiday in a settings row and the dated holidays of each session in Holidays,
 * where session and serial together are the key. For a save or a removal the frame's master
 * functions are given holidayTable() and what the screen had read. save then runs its own update
 * or insert as the landing says, while remove leaves the delete to the frame. grid and report only
 * build statements for their callers to run. Nothing is cached between calls, so each read goes to
 * the database.
 */
#include "staff/holidaystore.h"

#include <QLocale>

#include "frame/data/masterlanding.h"
#include "frame/data/namedrecords.h"
#include "frame/data/settingsstore.h"
#include "frame/data/shownrecord.h"
#include "platform/db/dialect.h"
#include "platform/db/numbering.h"
#include "reports/staff/rptCalHolidays.h"
#include "staff/masters.h"

namespace staff {

namespace {

constexpr int WeeklyHolidayRow = 23;  // Info.SNO

// The session is added in brackets because serials are counted within a session, so serial 2 alone
// could mean several holidays.
QString holidayName(const QString &session, qint64 serial, const QString &name) {
    return frame::shownRecord(QStringLiteral("Holiday"), serial, name) + QStringLiteral(" (%1)").arg(session);
}

}  // namespace

QStringList weekdayNames() {
    return {QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
            QStringLiteral("Thursday"), QStringLiteral("Friday"), QStringLiteral("Saturday")};
}

QString HolidayStore::weeklyHoliday() {
    return frame::SettingsStore(m_connection).info(WeeklyHolidayRow, "Valu").toString().trimmed();
}

void HolidayStore::setWeeklyHoliday(const QString &day) {
    frame::SettingsStore(m_connection).setInfo(WeeklyHolidayRow, "Valu", day);
}

QStringList HolidayStore::sessionLabels() {
    QStringList labels;
    db::Result r = m_connection.query(QStringLiteral("select distinct SchSession from Holidays order by SchSession"));
    while (r.next()) labels << r.value(0).toString();
    return labels;
}

QStringList HolidayStore::sessionsNewestFirst() {
    QStringList labels;
    // Newest means the highest SNID here, not the highest label.
    db::Result r = m_connection.query(QStringLiteral("select SchSession from Sessions order by SNID desc"));
    while (r.next()) labels << r.value(0).toString();
    return labels;
}

QString HolidayStore::defaultSession(const QDate &day) {
    // 30 June 2025 has month 6, so first is 2024. For a first year of 1999 the second part is 2000
    // % 100 = 0, padded to two digits: "1999-00".
    const int first = day.month() >= 7 ? day.year() : day.year() - 1;
    return QStringLiteral("%1-%2").arg(first).arg((first + 1) % 100, 2, 10, QLatin1Char('0'));
}

qint64 HolidayStore::expectedSerial(const QString &session) {
    // The filter keeps the numbering within one session. Nothing is reserved by asking, which is
    // why save asks again while it writes.
    return db::nextNumber(m_connection, QStringLiteral("Holidays"), QStringLiteral("SNO"), QStringLiteral("SchSession = ?"), {session});
}

HolidaySaved HolidayStore::save(const Holiday &holiday) {
    const QString name = holiday.name.trimmed();
    // A name of blanks only is refused before any database work, and the serial goes back just as
    // it came in.
    if (name.isEmpty())
        return {frame::Refusal{QStringLiteral("Text1"), QStringLiteral("Enter a valid Name for this holiday please."), QStringLiteral("Name")},
                holiday.serial};
    HolidaySaved saved;
    db::saveWithNumberRetry(m_connection, [&] {
        // The block can run more than once when a number is taken, so each run starts from a blank
        // result.
        saved = {};
        // A serial of 0 passes an empty key, and the lambda then supplies the session's next
        // number. The key's order, session then serial, must match the columns of holidayTable().
        const frame::MasterLanding at = frame::landMasterSave(
            holidayTable(), {holiday.serial > 0 ? QVariantList{holiday.session, holiday.serial} : QVariantList{}, holiday.read, holiday.offered},
            [&] { return QVariantList{holiday.session, expectedSerial(holiday.session)}; }, QStringLiteral("Save"), m_connection, QStringLiteral("Text1"));
        // The landed serial can differ from holiday.serial, so everything below uses this one.
        saved.serial = at.key.value(1).toLongLong();
        // The assignment is meant: it copies the refusal and leaves without writing when there is
        // one.
        if ((saved.refusal = at.refusal)) return;
        if (at.writesOver()) {
            // Session and serial are the key and stay as they are; only the name and the dates
            // change.
            m_connection.execute(QStringLiteral("update Holidays set HolidayName = ?, DatF = ?, Datt = ? where SchSession = ? and SNO = ?"),
                                 {name, holiday.from, holiday.to, holiday.session, saved.serial});
            return;
        }
        m_connection.execute(QStringLiteral("insert into Holidays (SchSession, SNO, HolidayName, DatF, Datt) values (?, ?, ?, ?, ?)"),
                             {holiday.session, saved.serial, name, holiday.from, holiday.to});
    });
    return saved;
}

frame::RecordShape HolidayStore::record(const QString &session, qint64 serial) {
    const QString name =
        m_connection.scalar(QStringLiteral("select HolidayName from Holidays where SchSession = ? and SNO = ?"), {session, serial}).toString();
    return {QStringLiteral("Holidays"), QStringLiteral("SchSession = ? and SNO = ?"), {session, serial},
            {{QStringLiteral("HolidayName"), QStringLiteral("Name")}, {QStringLiteral("DatF"), QStringLiteral("From")},
             {QStringLiteral("Datt"), QStringLiteral("To")}},
            {}, holidayName(session, serial, name)};
}

// A missing row gives nullopt. read and offered keep their defaults, so until the caller fills
// read, save takes the holiday as one not loaded.
std::optional<Holiday> HolidayStore::load(const QString &session, qint64 serial) {
    db::Result r = m_connection.query(
        QStringLiteral("select SchSession, SNO, HolidayName, DatF, Datt from Holidays where SchSession = ? and SNO = ?"), {session, serial});
    if (!r.next()) return std::nullopt;
    Holiday h;
    h.session = r.value(0).toString();
    h.serial = r.value(1).toLongLong();
    h.name = r.value(2).toString();
    h.from = db::toDate(r.value(3));
    h.to = db::toDate(r.value(4));
    return h;
}

frame::MasterRemoval HolidayStore::remove(const QString &session, qint64 serial, const frame::Shown &shown) {
    // The name comes from what the screen showed, not from a fresh read, so messages speak of the
    // holiday the user saw.
    return frame::removeMaster({.master = holidayTable(), .key = {session, serial}, .shown = shown, .shownRecordName = holidayName(session, serial, shown.name())},
                               m_connection);
}

db::Statement HolidayStore::grid(const QString &session) {
    return {QStringLiteral("select SNO, HolidayName as Name, DatF as DateFrom, Datt as DateTo, SchSession from Holidays"
                           " where SchSession = ? order by SNO"),
            {session}};
}

reports::ReportRequest HolidayStore::report(const QString &session, const QDate &today, bool heading) {
    reports::ReportRequest request{
        reports::rptCalHolidays(),
        {QStringLiteral("select SNO, HolidayName, DatF, Datt as DatT, SchSession from Holidays where SchSession = ? order by SNO"), {session}},
        {{QStringLiteral("lblDate"), QStringLiteral("Reporting Date : ") + QLocale::c().toString(today, QStringLiteral("dd-MMM-yyyy"))},
         {QStringLiteral("Label7"), QStringLiteral("Session : ") + session}}};
    request.heading = heading;
    request.logo = heading;
    return request;
}

}  // namespace staff
