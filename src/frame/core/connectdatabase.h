#pragma once
// Opening the shared connection from the login window, and reopening it after a loss.
//
// A data-server name that is empty or the workstation's own name opens the embedded
// database in the workstation folder; any other name is a PostgreSQL host ("host" or
// "host:port"). A server install signs in without a password (local socket, the operating
// system's account); a client install with the login kept in the workstation setting
// "WLK/DbLogin.ini" (defaults: user "sa", password "tumbo").
#include <QString>

#include "platform/db/connection.h"

namespace frame {

struct ClientLogin {
    QString user;
    QString password;
};

// The client install's database login; the defaults when the setting was never written.
ClientLogin clientLogin(const QString &systemPath);
void saveClientLogin(const QString &systemPath, const ClientLogin &login);

bool isEmbeddedServer(const QString &serverName, const QString &computerName);
QString embeddedDatabaseFile(const QString &systemPath);

// The connection settings ("ConnStr") for a data-server name on this workstation.
db::ConnectionSettings connectionSettings(const QString &serverName, bool isServerInstall,
                                          const QString &computerName, const QString &systemPath);

// Opens MainConnection with the settings; the embedded database is completed at once with
// every table it lacks (a server's are created by the administrator's entry or the update).
// Throws db::Error.
void openMainConnection(const db::ConnectionSettings &settings);

// Opens MainConnection for the data-server name; on failure shows "Data Server : <name>
// does not exist." (server unreachable) or the "Error" box, and returns false.
bool ConnectDatabase(const QString &serverName);

// Closes MainConnection when still open and opens it again from its last settings.
// A failure is shown with the "Data Server" message; the program keeps running.
bool ReopenMainConnection();

}  // namespace frame
