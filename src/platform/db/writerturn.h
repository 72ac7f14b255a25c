#pragma once
// A long job made of short write transactions (a repair walking many rows) lets the desks' saves
// in between them. PostgreSQL queues a desk that waits for a row the job holds and hands the row
// over at the job's commit, so the job goes straight on to its next transaction. SQLite keeps
// no queue: a desk that finds the file being written tries again after a pause of its own (up to
// a tenth of a second), and a job that began its next transaction at once would nearly always be
// there first, until the desk's wait ran out. So on SQLite the job rests after each transaction,
// twice as long as it held the file: a desk's every try then finds the file free two times in
// three, and waits for a few of the job's transactions at most.
//
//   QElapsedTimer held;
//   held.start();
//   ... a short transaction, committed ...
//   db::letWaitingWritersIn(connection, held.elapsed());
#include "platform/db/connection.h"

namespace db {

void letWaitingWritersIn(Connection &connection, qint64 heldMs);

}  // namespace db
