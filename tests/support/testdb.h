#pragma once
// A fresh database per test case, on the backend this run was started for
// (WELKARA_TEST_BACKEND=sqlite|postgres; scripts/test runs every such test on both), or on
// one named by the caller (the benchmarks run on each backend in turn).
//
//   void init() { testdb::fresh(); }            // whole schema and fixed rows
//   void init() { testdb::fresh(testdb::Empty); } // no tables at all
//   testdb::fresh(db::Backend::Postgres);        // if testdb::available(db::Backend::Postgres)
//
// db::mainConnection() is opened on it; testdb::open(second) opens another connection
// to the same database, as a second desk would.
#include "platform/db/connection.h"

namespace testdb {

enum Contents { WholeSchema, Empty };

// The backend this run was started for.
db::Backend backend();
// Whether a database can be made on the backend: SQLite always, PostgreSQL when the server of
// scripts/test is named (WELKARA_TEST_PGHOST/WELKARA_TEST_PGPORT).
bool available(db::Backend backend);
// Opens db::mainConnection() on a new database and returns its settings.
db::ConnectionSettings fresh(Contents contents = WholeSchema);
db::ConnectionSettings fresh(db::Backend backend, Contents contents = WholeSchema);
// The settings of a database on the test PostgreSQL server (stops the run when none is set).
db::ConnectionSettings serverSettings(const QString &database);
// Settings of the database the last fresh() made.
db::ConnectionSettings current();
// Opens another connection on the current database.
void open(db::Connection &connection);
// Ends the connections of the current database on the server, as a failing network would
// (PostgreSQL only; on SQLite it closes the main connection's file underneath).
void killMainConnection();

// Runs the statement on the main connection; true when a unique index refused it. Any other
// failure is thrown, so that a test never takes a broken statement for a refusal.
bool refusedAsDuplicate(const QString &sql, const QVariantList &values = {});

}  // namespace testdb
