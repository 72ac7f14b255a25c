#pragma once
// The one place that runs SQL an administrator typed (the backup screen's "Execute" box and the
// direct-SQL screen). What is typed runs as it stands: that is those screens' job, behind their
// rights; nothing here pretends to check or clean it.
#include <QList>
#include <QStringList>
#include <QVariant>

namespace db {
class Connection;
}

namespace upkeep {

// What a typed statement gave back: the column names and rows of a select (none for a statement
// that returns no rows).
struct TypedSqlResult {
    QStringList columns;
    QList<QVariantList> rows;
};

// Runs one typed statement on the connection; throws db::Error with the server's message when
// it fails. Blank text runs nothing and gives an empty result.
TypedSqlResult runTypedSql(db::Connection &connection, const QString &sql);

// The statements of a typed text, split at the semicolons between them. A semicolon inside
// quotes or a comment does not split; a piece of blanks and comments alone is no statement.
//   typedStatements("update A set x = ';'; select 1;") -> {"update A set x = ';'", " select 1"}
QStringList typedStatements(const QString &sql);

// Runs each typed statement in turn: the embedded database takes one statement a call, and a
// text of several would otherwise fail there with no message worth showing. Stops at the first
// that fails, with its error; what ran before it stays, as typed statements have no undo.
void executeTypedSql(db::Connection &connection, const QString &sql);

}  // namespace upkeep
