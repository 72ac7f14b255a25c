/*
 * Keeps the backup folder in an Info row, names the file by date and time, and writes it. Claiming
 * the day and writing the backup are separate calls; a claim alone writes no file.
 */
#include "upkeep/backupjob.h"

#include <QDir>
#include <QLocale>

#include "frame/core/loginsteps.h"
#include "frame/data/settingsstore.h"
#include "platform/db/backup.h"
#include "upkeep/inforows.h"

namespace upkeep {

QString backupFolder(db::Connection &connection) { return frame::SettingsStore(connection).infoText(inforow::BackupFolder, "Valu"); }

void setBackupFolder(db::Connection &connection, const QString &folder) {
    frame::SettingsStore(connection).keepInfo(inforow::BackupFolder, folder, QStringLiteral("Data Bakup Location"));
}

QString backupFileName(const QString &folder, const QDateTime &at) {
    QString base = folder;
    if (!base.isEmpty() && !base.endsWith(u'/')) base += u'/';
    // The underscore keeps times apart: 1:15 gives 1_15 and 11:05 gives 11_5, which would both
    // read 115 without it.
    return base + QStringLiteral("WLK_Backup (") + QLocale(QLocale::English).toString(at.date(), QStringLiteral("dd_MMM_yyyy")) +
           QStringLiteral(")") + QString::number(at.time().hour()) + u'_' + QString::number(at.time().minute()) + QStringLiteral(".bak");
}

BackupResult backupNow(db::Connection &connection, const QDateTime &at) {
    const QString folder = backupFolder(connection);
    // The empty test comes first because QDir takes an empty path as the working directory, which
    // exists.
    if (folder.isEmpty() || !QDir(folder).exists()) return {BackupResult::NoFolder, {}};
    const QString file = backupFileName(folder, at);
    db::backupDatabase(connection, file);
    return {BackupResult::Written, file};
}

bool claimDailyBackup(db::Connection &connection, const QDate &today) {
    return frame::claimInfoDay(connection, inforow::DailyBackup, today, QStringLiteral("Daily backup last claimed"));
}

}  // namespace upkeep
