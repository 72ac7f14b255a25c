#pragma once
// Reading the program's own SQL text: where its quoted parts end, and its bound values' marks.
#include <QString>

namespace db {

// The position after the quoted text or identifier that starts at i (closing quote doubled
// inside it).
qsizetype skipQuoted(const QString &sql, qsizetype i);

// The statement with its bound values' marks numbered as PostgreSQL's own ("?" to "$1", "$2"
// ...), outside quoted text, identifiers and comments.
QString numberedPlaceholders(const QString &sql);

}  // namespace db
