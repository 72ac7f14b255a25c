#include "platform/db/backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUuid>
#include <cstdio>

#include "platform/db/error.h"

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

void backupSqlite(Connection &connection, const QString &temporary) {
    connection.execute(QStringLiteral("VACUUM INTO ?"), {temporary});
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
