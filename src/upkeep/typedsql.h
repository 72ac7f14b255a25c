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

}  // namespace upkeep
