#pragma once
// The database update the login runs once the user is accepted (also the administrator's entry
// and "Database Update"): the version guard; on a client install of a newer release than the
// database last saw, the check that a server install has brought the schema up to date (a client
// install makes none); then on a server install the schema and its views,
// then on every install the main-store recount and the older sale returns linked to their sales
// (upkeep/olderreturns.h); on the first login of a newer release than the database last saw, the
// stored balances recounted (upkeep/storedbalances.h) and the loose units carried into packs
// (upkeep/loosepacks.h); then the version recorded and the fixed titles.
//
//   upkeep::mnuDataupdate_Click(conn, {.serverInstall = session().isServerInstall});
#include <QString>

#include "platform/db/connection.h"
#include "upkeep/version.h"

namespace upkeep {

struct UpdateOptions {
    bool serverInstall = true;
    Version running = Version::running();
    bool recreateViews = false;  // the menu's "SQL Views Update": make them whatever the digest says
};

// The newest version that has run on the database: the version row, else row 2's older text;
// nullopt when neither holds one (or the database has no Info table yet).
std::optional<Version> storedVersion(db::Connection &connection);

// Refused when the running program is older than the newest that has run here. Reads only.
bool versionRefused(db::Connection &connection, const Version &running);

// Records the running version as the newest (row 40 and row 2's older text); never lowers it.
void recordVersion(db::Connection &connection, const Version &running);

// The codes of main-store items whose packs and bonus differ from their batches' sums; each
// is recounted through stores::UpdateQty on its own transaction. Gives the codes recounted.
QStringList recountMainStore(db::Connection &connection);

// The schema with its views (made again only when their digest changed, or when asked).
void updateSchema(db::Connection &connection, bool recreateViews);

// The whole update. On an outdated program shows "Old Version !!", and on a client install over a
// schema no server install of this release has updated says so, and ends the program through
// frame::endProgram(), before anything is written; gives false then. Failures are thrown.
bool mnuDataupdate_Click(db::Connection &connection, const UpdateOptions &options = {});

// "SQL Views Update": the views made again, on a server install only.
void QryUpdate(db::Connection &connection, bool serverInstall);

}  // namespace upkeep
