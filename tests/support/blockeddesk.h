#pragma once
// Two desks racing for the same rows: the test holds desk 1's transaction open, starts desk 2
// on its own connection, and lets desk 1 commit only once desk 2 is seen waiting for its
// locks, so that the race really happened whatever the machine's speed.
//
//   std::thread desk2([&] {
//       db::Connection c(QStringLiteral("desk2"));
//       testdb::open(c);
//       testsupport::reportWaits(c);
//       outcome = save(c);
//   });
//   const bool waited = testsupport::waitForABlockedDesk();
//   desk1.commit();
//   desk2.join();
//   QVERIFY(waited);
#include "platform/db/connection.h"

namespace testsupport {

// Lets waitForABlockedDesk() see this connection wait. PostgreSQL shows every wait of every
// connection itself; an SQLite connection reports its waits through its busy handler, which
// this installs (keeping the connection's time limit).
void reportWaits(db::Connection &desk);

// Waits until a connection of the current test database is held up by a lock another holds.
// False when none was within 10 seconds.
bool waitForABlockedDesk();

}  // namespace testsupport
