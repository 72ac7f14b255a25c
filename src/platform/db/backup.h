#pragma once
// Shrinking and copying the whole database, the two jobs whose statements differ most between
// the backends.
//
//   db::shrinkDatabase(conn);                          // outside any transaction
//   db::backupDatabase(conn, folder + "WLK_Backup (14_Dec_2026)13_30.bak");
#include <QString>

#include "platform/db/connection.h"

namespace db {

// Gives the space of deleted rows back to the file system: VACUUM on SQLite (it cannot run
// inside a transaction, so the connection must be outside one); nothing on PostgreSQL, whose
// own autovacuum keeps the tables.
void shrinkDatabase(Connection &connection);

// Writes a copy of the whole database to `file`: on SQLite through its online backup (no SQL,
// so the file name never reaches a statement); on PostgreSQL a pg_dump
// archive in its custom format, started with an argument list (no shell) and the password in
// its environment. The copy is written under a temporary name in the same folder and renamed
// when complete, so that `file` is never a partial copy: a second backup to the same name
// replaces the first, and a failed one leaves nothing behind. Throws db::Error on failure.
void backupDatabase(Connection &connection, const QString &file);

// The pg_dump arguments for the settings and the target file, as backupDatabase passes them
// (no password among them: it travels in the environment).
QStringList pgDumpArguments(const ConnectionSettings &settings, const QString &file);

}  // namespace db
