/*
 * Chooses between the embedded SQLite file and a PostgreSQL server by the server name, and opens
 * the one shared connection accordingly. ConnectDatabase records the install kind in the session,
 * builds the settings, opens the connection and turns a db::Error into a message box and false.
 * ReopenMainConnection relies on the settings the connection already holds, so the server name is
 * not needed again.
 */
#include "frame/core/connectdatabase.h"

#include <QDir>
#include <QCoreApplication>
#include <QSettings>

#include "frame/core/installkind.h"
#include "frame/core/modules.h"
#include "platform/db/schema.h"
#include "frame/core/session.h"
#include "platform/ui/ui.h"

namespace frame {

static QString loginFile(const QString &systemPath) { return systemPath + QStringLiteral("WLK/DbLogin.ini"); }

ClientLogin clientLogin(const QString &systemPath) {
    QSettings settings(loginFile(systemPath), QSettings::IniFormat);
    return {settings.value(QStringLiteral("login/user"), QStringLiteral("sa")).toString(),
            settings.value(QStringLiteral("login/password"), QStringLiteral("tumbo")).toString()};
}

void saveClientLogin(const QString &systemPath, const ClientLogin &login) {
    QDir().mkpath(systemPath + QStringLiteral("WLK"));
    QSettings settings(loginFile(systemPath), QSettings::IniFormat);
    settings.setValue(QStringLiteral("login/user"), login.user);
    settings.setValue(QStringLiteral("login/password"), login.password);
    QFile::setPermissions(loginFile(systemPath), QFile::ReadOwner | QFile::WriteOwner);
}

// The comparison ignores case and surrounding blanks, so " DESK1 " matches the computer name
// "desk1". The name "(local)" counts as this workstation too.
bool isEmbeddedServer(const QString &serverName, const QString &computerName) {
    const QString name = serverName.trimmed();
    return name.isEmpty() || name.compare(computerName.trimmed(), Qt::CaseInsensitive) == 0 ||
           name.compare(QStringLiteral("(local)"), Qt::CaseInsensitive) == 0;
}

QString embeddedDatabaseFile(const QString &systemPath) { return systemPath + QStringLiteral("WLK/Welkara.sqlite"); }

db::ConnectionSettings connectionSettings(const QString &serverName, bool isServerInstall, const QString &computerName,
                                          const QString &systemPath) {
    db::ConnectionSettings settings;
    if (isEmbeddedServer(serverName, computerName)) {
        // SQLite creates a missing database file but not a missing folder, so the folder must
        // exist before the connection opens.
        QDir().mkpath(systemPath + QStringLiteral("WLK"));
        settings.backend = db::Backend::Sqlite;
        settings.sqliteFile = embeddedDatabaseFile(systemPath);
        return settings;
    }
    settings.backend = db::Backend::Postgres;
    // The name is used as typed, a trailing blank included.
    QString host = serverName;
    // Only a number after the last colon is taken as a port: "db1:5433" gives host "db1" and port
    // 5433, while "db1:x" stays whole as the host. A name starting with a slash is left alone,
    // because PostgreSQL reads such a host as a socket directory.
    const qsizetype colon = host.lastIndexOf(u':');
    if (colon > 0 && !host.startsWith(u'/')) {
        bool ok = false;
        const int port = host.mid(colon + 1).toInt(&ok);
        if (ok) {
            settings.port = port;
            host.truncate(colon);
        }
    }
    settings.host = host;
    settings.database = QStringLiteral("welkara");
    // A server install leaves user and password unset here.
    if (!isServerInstall) {
        const ClientLogin login = clientLogin(systemPath);
        settings.user = login.user;
        settings.password = login.password;
    }
    return settings;
}

// The embedded file is this workstation's alone and nobody else creates its tables: a new file,
// or one an earlier failed start left without tables, gets them as it opens, so that the
// login's checks meet real tables.
static void completeEmbeddedDatabase(db::Connection &connection) {
    if (connection.backend() != db::Backend::Sqlite) return;
    const QStringList tables = db::existingTables(connection);
    // SQLite matches table names without regard to case, so this test does the same.
    const auto has = [&](const QString &table) { return tables.contains(table, Qt::CaseInsensitive); };
    // These two tables stand for a completed database; if either is missing, the whole creation
    // step runs.
    if (has(QStringLiteral("Users")) && has(QStringLiteral("UsrRight"))) return;
    createOrUpgradeDatabase(connection);
}

void openMainConnection(const db::ConnectionSettings &settings) {
    db::Connection &main = db::mainConnection();
    // The connection is shared, so an earlier one is closed before the new settings are applied.
    if (main.isOpen()) main.close();
    main.open(settings);
    completeEmbeddedDatabase(main);
}

static void showDataServerMissing(const QString &serverName) {
    ui::message(QStringLiteral("Data Server : ") + serverName + QStringLiteral(" does not exist."), QStringLiteral("Data Server"),
                ui::Icon::Critical);
}

bool ConnectDatabase(const QString &serverName) {
    Session &s = session();
    // The install kind must be known before the settings are built, as it decides whether a login
    // is filled in.
    s.isServerInstall = isServerInstallPath(QCoreApplication::applicationDirPath());
    try {
        openMainConnection(connectionSettings(serverName, s.isServerInstall, s.computerName, s.systemPath));
        return true;
    } catch (const db::Error &error) {
        // Only a lost connection is reported as a missing server; other errors, including those
        // from creating the embedded tables, show their own text.
        if (error.isConnectionLost())
            showDataServerMissing(serverName);
        else
            ui::message(error.message(), QStringLiteral("Error"), ui::Icon::Critical);
        return false;
    }
}

bool ReopenMainConnection() {
    db::Connection &main = db::mainConnection();
    try {
        main.reopen();
        return true;
    } catch (const db::Error &error) {
        const db::ConnectionSettings &settings = main.settings();
        // The embedded database has no host to name, so the message gives the workstation's name
        // instead.
        showDataServerMissing(settings.backend == db::Backend::Sqlite ? session().computerName : settings.host);
        return false;
    }
}

}  // namespace frame
