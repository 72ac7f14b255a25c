#pragma once
// Writes of one save that need nothing from one another, sent to the server at once: on
// PostgreSQL as one statement (each write but the last a step of its WITH clause), on SQLite
// one after another. A save that holds a lock while it writes a few rows then holds it for one
// round trip instead of one a row.
//
//   db::executeTogether(c, {{"update PHistory set PRNO = ? where SNO = ?", {prNo, sno}},
//                           {"update PAccount set PRNO = ? where PRNO = ?", {prNo, standIn}}});
//
// Each write is a plain insert, update or delete without a WITH or RETURNING clause of its own.
// On PostgreSQL all of them read the rows as they were before any of them ran: no two may write
// the same rows, and none may read what another writes.
#include <QList>

#include "platform/db/statement.h"

namespace db {

class Connection;

void executeTogether(Connection &connection, const QList<Statement> &writes);

}  // namespace db
