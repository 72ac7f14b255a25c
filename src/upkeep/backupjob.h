#pragma once
// The backup file of the whole database, written on demand ("Data Backup") and once a day by
// the upkeep timer, into the folder kept in Info row 20.
//
//   const upkeep::BackupResult r = upkeep::backupNow(conn, ui::Clock::now());
#include <QDateTime>
#include <QString>

#include "platform/db/connection.h"

namespace upkeep {

// The folder kept in Info row 20, as typed (empty when none).
QString backupFolder(db::Connection &connection);
void setBackupFolder(db::Connection &connection, const QString &folder);

// folder + "WLK_Backup (14_Dec_2026)13_30.bak": the day with English month names, the hour and
// minute without leading zeros, so two backups of one minute share the name.
QString backupFileName(const QString &folder, const QDateTime &at);

struct BackupResult {
    enum Kind { Written, NoFolder } kind = Written;
    QString file;
};

// Writes the backup into the folder of row 20 (db::backupDatabase); NoFolder when that folder
// does not exist. Throws db::Error when the copy fails (no file is left then).
BackupResult backupNow(db::Connection &connection, const QDateTime &at);

// Claims today's backup for this desk: one update of Info row 42 from another day to today, as
// the login claims its daily jobs; only the desk whose update changed the row gets true.
bool claimDailyBackup(db::Connection &connection, const QDate &today);

}  // namespace upkeep
