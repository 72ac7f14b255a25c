#pragma once
// A fresh database per test case, on the backend this run was started for
// (WELKARA_TEST_BACKEND=sqlite|postgres; scripts/test runs every such test on both).
//
//   void init() { testdb::fresh(); }            // whole schema and fixed rows
//   void init() { testdb::fresh(testdb::Empty); } // no tables at all
//
// db::mainConnection() is opened on it; testdb::open(second) opens another connection
// to the same database, as a second desk would.
#include "platform/db/connection.h"

namespace testdb {

enum Contents { WholeSchema, Empty };

db::Backend backend();
// Opens db::mainConnection() on a new database and returns its settings.
db::ConnectionSettings fresh(Contents contents = WholeSchema);
// Settings of the database the last fresh() made.
db::ConnectionSettings current();
// Opens another connection on the current database.
void open(db::Connection &connection);
// Ends the connections of the current database on the server, as a failing network would
// (PostgreSQL only; on SQLite it closes the main connection's file underneath).
void killMainConnection();

}  // namespace testdb
