#pragma once
// One of the dialect's differences, in a header of its own since only the data clearing needs it.
#include <QString>

#include "platform/db/dialect.h"

namespace db::dialect {

// Makes the server-assigned numbers of a table start again at 1. Run it inside the transaction
// that emptied the table, once the table is empty: a rollback undoes it with the rows.
// SQLite forgets the table's sqlite_sequence row; PostgreSQL truncates the (empty) table with
// RESTART IDENTITY, since a sequence set with setval keeps its value through a rollback.
// A table without a server-assigned column is left as it is.
Statement restartNumbering(Backend backend, const QString &table);

}  // namespace db::dialect
