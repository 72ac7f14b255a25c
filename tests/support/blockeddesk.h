#pragma once
// Two desks racing for the same rows: desk 1 holds its transaction open while desk 2, on a
// connection of its own, waits for its locks; desk 1 commits only once desk 2 is seen waiting,
// so that the race really happened whatever the machine's speed. raceTwoDesks (deskrace.h)
// runs that order; these are its parts, for races of another shape.
#include "platform/db/connection.h"

namespace testsupport {

// Lets waitForABlockedDesk() see this connection wait. PostgreSQL shows every wait of every
// connection itself; an SQLite connection reports its waits through its busy handler, which
// this installs (keeping the connection's time limit).
void reportWaits(db::Connection &desk);

// Waits until a connection of the current test database is held up by a lock another holds, or,
// as a job alone does (db::runAlone), waits for the transactions under way by looking at the gate
// again and again without queueing (each look that finds it held ends in a rollback). False when
// none was within 10 seconds.
bool waitForABlockedDesk();
// The same for one server session of the current database on PostgreSQL (0: any but the
// observer's), within withinMs.
bool waitForABlockedSession(qint64 session, int withinMs);

}  // namespace testsupport
