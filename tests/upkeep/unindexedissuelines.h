#pragma once
// A release that adds an index to the issue lines' copy (IssueDetTemp), on a server database whose
// copy has dead rows for the autovacuum to clear: what a login's update beside the autovacuum has
// to make (the test's and the benchmark's case), beside the autovacuum or a VACUUM typed at a desk.
//
//   unindexedissuelines::make(conn(), 5000);
//   ... the login's update ...
//   QVERIFY(unindexedissuelines::indexed(conn()));
#include "platform/db/connection.h"

namespace unindexedissuelines {

// The index the release adds dropped; `rows` lines written and deleted.
inline void make(db::Connection &c, int rows) {
    c.executeDirect(QStringLiteral("drop index ix_issuedettemp_issno"));
    c.execute("insert into IssueDetTemp (SNO, IssNo, Code, Name, Batch, Qty) "
              "select g, g, 'I' || g, repeat('n', 100), 'B1', 1 from generate_series(1, ?) g",
              {rows});
    c.execute("delete from IssueDetTemp");
}

// A VACUUM of the copy typed at a desk, slowed as the autovacuum of a large table is (a pause after
// every page); returns once it has ended, and throws when it was cancelled.
inline void vacuumAsTyped(db::Connection &c) {
    c.executeDirect(QStringLiteral("set vacuum_cost_delay = 100"));
    c.executeDirect(QStringLiteral("set vacuum_cost_limit = 1"));
    c.executeDirect(QStringLiteral("vacuum IssueDetTemp"));
}

inline bool indexed(db::Connection &c) {
    return c.scalar("select count(*) from pg_indexes where schemaname = current_schema() and indexname = 'ix_issuedettemp_issno'").toLongLong() == 1;
}

}  // namespace unindexedissuelines
