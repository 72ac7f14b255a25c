#include "upkeep/backupjob.h"

#include <QDir>
#include <QLocale>

#include "platform/db/backup.h"
#include "platform/db/error.h"
#include "upkeep/inforows.h"

namespace upkeep {

QString backupFolder(db::Connection &connection) {
    const QVariant v = connection.scalar(QStringLiteral("select Valu from Info where SNO = ?"), {inforow::BackupFolder});
    return v.isValid() && !v.isNull() ? v.toString().trimmed() : QString();
}

void setBackupFolder(db::Connection &connection, const QString &folder) {
    const QVariantList values{QStringLiteral("Data Bakup Location"), folder, inforow::BackupFolder};
    if (connection.execute(QStringLiteral("update Info set DES = ?, Valu = ? where SNO = ?"), values) == 0)
        connection.execute(QStringLiteral("insert into Info (DES, Valu, SNO) values (?, ?, ?)"), values);
}

QString backupFileName(const QString &folder, const QDateTime &at) {
    QString base = folder;
    if (!base.isEmpty() && !base.endsWith(u'/')) base += u'/';
    return base + QStringLiteral("WLK_Backup (") + QLocale(QLocale::English).toString(at.date(), QStringLiteral("dd_MMM_yyyy")) +
           QStringLiteral(")") + QString::number(at.time().hour()) + u'_' + QString::number(at.time().minute()) + QStringLiteral(".bak");
}

BackupResult backupNow(db::Connection &connection, const QDateTime &at) {
    const QString folder = backupFolder(connection);
    if (folder.isEmpty() || !QDir(folder).exists()) return {BackupResult::NoFolder, {}};
    const QString file = backupFileName(folder, at);
    db::backupDatabase(connection, file);
    return {BackupResult::Written, file};
}

bool claimDailyBackup(db::Connection &connection, const QDate &today) {
    const QString day = today.toString(Qt::ISODate);
    if (connection.execute(QStringLiteral("update Info set Valu = ? where SNO = ? and (Valu is null or Valu <> ?)"),
                           {day, inforow::DailyBackup, day}) > 0)
        return true;
    if (connection.scalar(QStringLiteral("select count(*) from Info where SNO = ?"), {inforow::DailyBackup}).toInt() > 0) return false;
    try {
        connection.execute(QStringLiteral("insert into Info (SNO, Valu, DES) values (?, ?, ?)"),
                           {inforow::DailyBackup, day, QStringLiteral("Daily backup last claimed")});
        return true;
    } catch (const db::Error &error) {
        if (error.isUniqueViolation()) return false;
        throw;
    }
}

}  // namespace upkeep
