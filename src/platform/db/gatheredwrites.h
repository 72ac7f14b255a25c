#pragma once
// SQLite writing a file that no other connection opens in large pieces: writes that follow
// one another are gathered and handed to the system together. Made for the backup's copy,
// whose pages SQLite otherwise writes one system call each (a quarter of a million calls for a
// 1 GB database, which cost more than the copying itself).
//
//   sqlite3_open_v2(file, &target, flags, db::gatheringVfs());
//   ... write ...
//   rc = db::writeGathered(target);    // before sqlite3_close, which cannot report a failure
struct sqlite3;

namespace db {

// The name of the gathering VFS, registered with SQLite on first use (never as the default).
const char *gatheringVfs();

// Writes what the connection's main file still holds; SQLITE_OK, or the write's error.
int writeGathered(sqlite3 *connection);

}  // namespace db
