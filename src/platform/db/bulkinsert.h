#pragma once
// Many rows into one table in few statements. Each value travels inside one bound text per
// statement (a JSON array of the rows on SQLite, an array per column on PostgreSQL) instead of
// one bound value each: a server parses and converts thousands of separate values far more
// slowly than one array of them, and a statement with thousands of marks is slow to prepare.
//
//   db::insertRows(c, "General", {{"SNO", db::Type::Integer}, {"Details", db::Type::Text}},
//                  {{1, "Opening"}, {2, "Cheque 1021"}});
#include <QList>
#include <functional>
#include <QString>
#include <QVariant>

#include "platform/db/connection.h"
#include "platform/db/schema.h"

namespace db {

struct BulkColumn {
    QString name;   // a column name of the program's own, never typed text
    Type type = Type::Text;
};

// Every row holds one value per column, in order; a null QVariant writes NULL. Blob columns
// are not taken. Runs on the caller's transaction when one is open.
void insertRows(Connection &connection, const QString &table, const QList<BulkColumn> &columns, const QList<QVariantList> &rows);

// The rows as a named table of a WITH clause, "name (columns) AS (...)" with its bound values,
// for one statement that updates or upserts many rows. Text compares as the tables' text does
// (case-insensitively). At least one row.
//
//   const db::Statement v = db::rowsTable(c.backend(), "v", {{"Code", db::Type::Text}, {"Retail", db::Type::Money}}, rows);
//   c.execute("with " + v.sql + " update Stock set Retail = v.Retail from v where Stock.Code = v.Code", v.params);
Statement rowsTable(Backend backend, const QString &name, const QList<BulkColumn> &columns, const QList<QVariantList> &rows);

// The same for a list of any length, as parts: the embedded engine binds each value on its own
// and takes no more than 32,766 in one statement, so `run` is called once for each part that
// stays below that (20,000 rows to a part on PostgreSQL, as for an insert), on the caller's
// transaction. For statements whose parts
// can run one after another (an update, an upsert). Nothing runs without rows.
//
//   db::forEachRowsTable(c, "v", {{"EID", db::Type::Integer}, {"Bal", db::Type::Money}}, moved, [&](const db::Statement &v) {
//       c.execute("with " + v.sql + " update MonthSalary set Bal = v.Bal from v where MonthSalary.EID = v.EID", v.params);
//   });
void forEachRowsTable(Connection &connection, const QString &name, const QList<BulkColumn> &columns, const QList<QVariantList> &rows,
                      const std::function<void(const Statement &part)> &run);

}  // namespace db
