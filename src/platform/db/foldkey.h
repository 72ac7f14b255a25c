#pragma once
// Codes and batches as the program names them to the database. A text column is compared
// case-insensitively, and each server folds case its own way: SQLite's NOCASE folds the ASCII
// letters only; PostgreSQL's citext lowercases with the database's character type, every letter
// on a UTF-8 locale and the ASCII letters only on the C locale. Trailing blanks count to both
// servers, but text is bound without them (db::toBound), so a code the program binds is found
// as its trimmed text. foldKey gives one text per value the program may bind for one row, so
// two keys are equal exactly when the server finds the same row for both. A stored value an
// older program left with a trailing blank is found by no bound text: which stored rows answer
// to a key is for the server to say (select them by the bound values), not for foldKey of what
// was read.
//
//   const db::CaseFolding folding = db::caseFolding(connection);     // asked once per server
//   QMap<QString, Line> byItem;                                      // or std::sort(.., db::foldedBefore)
//   byItem[db::foldKey(line.code, folding)] = line;
//
// Folded keys are ordered by code point (foldedBefore): the byte order of their UTF-8 form,
// which is how the server orders dialect::foldedText(...). Every desk takes its row locks in
// this one order, so it is a total order on rows that every desk and the server agree on.
#include <QString>

#include "platform/db/connection.h"

namespace db {

enum class CaseFolding {
    Ascii,    // A-Z to a-z, nothing else (SQLite NOCASE; PostgreSQL on the C locale)
    Unicode,  // every letter lowercased (PostgreSQL on a UTF-8 locale)
};

// How the connected server folds case: SQLite folds ASCII; PostgreSQL is asked once per server
// and database (lower() of a few letters beyond ASCII).
CaseFolding caseFolding(Connection &connection);

// The text without trailing blanks, with case folded as the server folds it.
QString foldKey(const QString &text, CaseFolding folding);
inline QString foldKey(const QString &text, Connection &connection) { return foldKey(text, caseFolding(connection)); }

// Code point order (UTF-16 order differs from it above U+D7FF).
bool foldedBefore(const QString &a, const QString &b);

}  // namespace db
