#include "platform/db/backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDriver>
#include <QUuid>
#include <cstdio>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/db/error.h"
#include "platform/db/gatheredwrites.h"

namespace db {

namespace {

// A name beside the target, unique to this run, so that two desks never write one file.
QString temporaryBeside(const QString &file) {
    const QFileInfo info(file);
    return info.absoluteDir().filePath(QStringLiteral(".%1.%2.part").arg(info.fileName(), QUuid::createUuid().toString(QUuid::Id128)));
}

void removeQuietly(const QString &file) {
    if (QFile::exists(file)) QFile::remove(file);
}

// rename(2) replaces an existing target in one step, so a reader never sees it missing.
void moveInto(const QString &from, const QString &to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        removeQuietly(from);
        throw Error(ErrorKind::Statement, QStringLiteral("The backup could not be written as %1.").arg(to));
    }
}

// SQLite's online backup copies the file's pages as they are while the connection stays usable;
// the copy is consistent even while other desks write. The copy's pages are written in
// gathered pieces, not a system call each, which brings it near a plain copy of the file.
void backupSqlite(Connection &connection, const QString &temporary) {
    const QVariant handle = connection.database().driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0 || !handle.data())
        throw Error(ErrorKind::Statement, QStringLiteral("The embedded database gives no handle to copy from."));
    sqlite3 *source = *static_cast<sqlite3 *const *>(handle.data());
    sqlite3 *target = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(temporary).constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, gatheringVfs());
    // The copy is a new file renamed into place only when whole, so it needs no journal of its
    // own; it is flushed to disk once, at the end, instead of at every step.
    if (rc == SQLITE_OK) rc = sqlite3_exec(target, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup *copy = sqlite3_backup_init(target, "main", source, "main");
        if (copy) {
            do {
                rc = sqlite3_backup_step(copy, -1);
                if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) sqlite3_sleep(50);
            } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
            sqlite3_backup_finish(copy);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        if (rc == SQLITE_OK) rc = sqlite3_errcode(target);
    }
    QString message = target ? QString::fromUtf8(sqlite3_errmsg(target)) : QStringLiteral("out of memory");
    if (rc == SQLITE_OK) {
        // What the copy still holds is written before the close, which reports no failure.
        rc = writeGathered(target);
        if (rc != SQLITE_OK) message = QString::fromUtf8(sqlite3_errstr(rc));
    }
    sqlite3_close(target);
    if (rc != SQLITE_OK) throw Error(ErrorKind::Statement, message);
    QFile written(temporary);
    if (!written.open(QIODevice::ReadWrite) || ::fsync(written.handle()) != 0)
        throw Error(ErrorKind::Statement, QStringLiteral("The backup could not be flushed to disk."));
}

void backupPostgres(Connection &connection, const QString &temporary) {
    const ConnectionSettings &settings = connection.settings();
    QProcess dump;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!settings.password.isEmpty()) environment.insert(QStringLiteral("PGPASSWORD"), settings.password);
    environment.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("30"));
    dump.setProcessEnvironment(environment);
    dump.setProcessChannelMode(QProcess::SeparateChannels);
    dump.start(QStringLiteral("pg_dump"), pgDumpArguments(settings, temporary));
    if (!dump.waitForStarted(30000))
        throw Error(ErrorKind::Statement, QStringLiteral("The backup program pg_dump could not be started: %1").arg(dump.errorString()));
    dump.waitForFinished(-1);
    if (dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0) {
        const QString said = QString::fromLocal8Bit(dump.readAllStandardError()).trimmed();
        throw Error(ErrorKind::Statement, said.isEmpty() ? QStringLiteral("pg_dump ended with code %1.").arg(dump.exitCode()) : said);
    }
}

}  // namespace

void shrinkDatabase(Connection &connection) {
    if (connection.backend() != Backend::Sqlite) return;
    // A kept statement that was read part way holds the file open for reading, which VACUUM refuses.
    connection.clearStatementCache();
    connection.executeDirect(QStringLiteral("VACUUM"));
}

QStringList pgDumpArguments(const ConnectionSettings &settings, const QString &file) {
    QStringList arguments{QStringLiteral("--format=custom"), QStringLiteral("--no-password"), QStringLiteral("--file"), file};
    if (!settings.host.isEmpty()) arguments << QStringLiteral("--host") << settings.host;
    arguments << QStringLiteral("--port") << QString::number(settings.port);
    if (!settings.user.isEmpty()) arguments << QStringLiteral("--username") << settings.user;
    // The database name last, after "--", so that no name can pass for an option.
    arguments << QStringLiteral("--") << settings.database;
    return arguments;
}

void backupDatabase(Connection &connection, const QString &file) {
    const QString temporary = temporaryBeside(file);
    try {
        if (connection.backend() == Backend::Sqlite) backupSqlite(connection, temporary);
        else backupPostgres(connection, temporary);
    } catch (...) {
        removeQuietly(temporary);
        throw;
    }
    if (!QFileInfo(temporary).isFile())
        throw Error(ErrorKind::Statement, QStringLiteral("The backup wrote no file."));
    moveInto(temporary, file);
}

}  // namespace db
