#pragma once
// The one-time import of the card medicine master: the items of kind 2 of Stock and
// StockIssued, copied from a database of the same layout ("WLKDummy") with their quantities at
// zero.
//
//   const upkeep::ImportCounts n = upkeep::importMedicineMaster(upkeep::importSourceSettings(frame::session()));
//
// One transaction on the working database: an item code already present stops the import with
// the server's error, and nothing of it is kept.
#include <QString>

#include "platform/db/connection.h"

namespace frame {
struct Session;
}

namespace upkeep {

inline const QString ImportSourceDatabase = QStringLiteral("WLKDummy");

// The data-server name of the import source, a workstation setting ("WLK/ImportSource.ini",
// [source] server=...). Empty, or this workstation's name, is the embedded "WLKDummy" file in
// the workstation folder; any other name a PostgreSQL server, as the login's data-server box.
QString importSourceServer(const QString &systemPath);
void saveImportSourceServer(const QString &systemPath, const QString &serverName);
// Where the import source lives for this workstation and install.
db::ConnectionSettings importSourceSettings(const frame::Session &session);

struct ImportCounts {
    int items = 0;       // Stock rows inserted
    int pointItems = 0;  // StockIssued rows inserted
};

// Copies the kind-2 rows from the source into the working database.
ImportCounts importMedicineMaster(db::Connection &source, db::Connection &target = db::mainConnection());
// Opens a connection of its own to the source for the import, and closes it after.
ImportCounts importMedicineMaster(const db::ConnectionSettings &source, db::Connection &target = db::mainConnection());

}  // namespace upkeep
