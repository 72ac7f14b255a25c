#pragma once
// The holidays the attendance sheet respects: one weekly holiday for everybody (Info row 23)
// and the named date ranges of each session, numbered within their session.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/data/namedrecords.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace staff {

// The English weekday names, Sunday first, as the weekly holiday is stored.
QStringList weekdayNames();

struct Holiday {
    QString session;
    qint64 serial = 0;  // the serial shown; 0: the next of the session, taken at the save
    QString name;
    QDate from, to;
    // The holiday as the screen read it before showing it (record()); empty: none loaded.
    frame::RecordRead read;
    // `serial` is one the screen offered for a new holiday of the session (not the one read).
    bool offered = false;
};

struct HolidaySaved {
    std::optional<frame::Refusal> refusal;
    qint64 serial = 0;
};

class HolidayStore {
public:
    explicit HolidayStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    QString weeklyHoliday();
    void setWeeklyHoliday(const QString &day);

    // The labels that have holidays, each once, in label order (the newest last).
    QStringList sessionLabels();
    // The labels of the session list, newest first.
    QStringList sessionsNewestFirst();
    // The academic year a day falls in: July starts a new one ("2025-26"); before July the
    // year that began the previous July ("2024-25").
    static QString defaultSession(const QDate &day);

    // The serial a new holiday of the session is expected to get (another desk may take it).
    qint64 expectedSerial(const QString &session);
    // A holiday as its save writes it, named "Holiday 2 Summer (2024-25)".
    frame::RecordShape record(const QString &session, qint64 serial);
    // The holiday read is updated in place, only as it was read: changed or deleted at another
    // desk since, it is refused, never added again. Any other is added under the session and
    // serial shown, or under the session's next serial when that one is taken (another desk's, or
    // the serial of a holiday read in another session): never written over a holiday the screen
    // did not show (frame::landMasterSave). HolidaySaved::serial gives the serial saved.
    HolidaySaved save(const Holiday &holiday);
    // The stored holiday of that session and serial, as loaded for editing.
    std::optional<Holiday> load(const QString &session, qint64 serial);
    // The holiday as its screen showed it (`shown`: its name there; empty: the session and serial
    // alone tell it), held before it goes: nothing names a holiday. Refused, nothing removed, when
    // the holiday now under the serial is one made after the shown one was deleted; nothing
    // removed without a refusal when it is gone already.
    frame::MasterRemoval remove(const QString &session, qint64 serial, const frame::Shown &shown);

    static db::Statement grid(const QString &session);
    static reports::ReportRequest report(const QString &session, const QDate &today, bool heading);

private:
    db::Connection &m_connection;
};

}  // namespace staff
