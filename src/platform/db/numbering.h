#pragma once
// "Highest plus one" numbers that two desks can take at the same moment.
//
//   db::saveWithNumberRetry(conn, [&] {
//       const qint64 no = db::nextNumber(conn, "Departments", "DepID");
//       conn.execute("insert into Departments (DepID, DepName) values (?, ?)", {no, name});
//   });
//
// The number is read inside the saving transaction, after the dialect's numbering lock
// (on PostgreSQL a second desk waits there until the first one commits, then reads past its
// number). The column also carries a unique index: should two desks still meet, the loser
// gets a unique violation and the whole save runs again.
//
// The lock is held to the commit, and every other desk numbering the same rows queues behind
// it: take the number as the save's last step, after its other writes and checks. A number
// counted within a part of the table (whereSql) locks that part only: every caller numbering
// one column names its part the same way.
#include <functional>

#include "platform/db/connection.h"

namespace db {

// MAX(column) + 1 over the rows matching whereSql (bound with params); 1 when there are none.
// Table and column must be plain names (db::checkedIdentifier).
qint64 nextNumber(Connection &connection, const QString &table, const QString &column,
                  const QString &whereSql = {}, const QVariantList &params = {});

// What a desk is told when a unique index refused its save: a save still meeting another record
// under its number after its tries, or any record whose number or code (checked before the write)
// was stored meanwhile. Never the server's own words, and never a desk it cannot know of: nothing
// of the save was kept, and the boxes keep what was typed.
inline const QString KeyTakenMessage =
    QStringLiteral("Nothing was saved: a record with the same number or code was stored meanwhile. Please save again.");

// Runs save inside one transaction; on a unique violation rolls back and runs it again. Still
// refused after the last try, it fails with KeyTakenMessage.
void saveWithNumberRetry(Connection &connection, const std::function<void()> &save, int attempts = 8);

// Makes the server-assigned numbers of a table start again at 1. Run it inside the transaction
// that emptied the table, once the table is empty: a rollback undoes it with the rows. SQLite
// forgets the table's sqlite_sequence row; PostgreSQL restarts the sequences the table's columns
// own with ALTER SEQUENCE, which a rollback undoes (a sequence set with setval keeps its value
// through one) and which locks no table: a read of the table (a report's, the backup's) neither
// waits for it nor holds it up. A table without a server-assigned column is left as it is.
void restartNumbering(Connection &connection, const QString &table);

}  // namespace db
