#pragma once
// Searches on typed text: the text is bound and matched literally, so that a typed "%" or "_"
// is a percent sign or an underscore, not a wildcard.
//
//   const QString sql = "select Code, Name from Stock where " + db::likeCondition("Name") + " order by Name";
//   conn.query(sql, {db::likeContains(typed)});
//
// A search that types the start of a name and runs on every keystroke uses the prefix form,
// which an index serves on both servers (declare the column's prefixSearchIndex):
//
//   const QString sql = "select Code, Name from Stock where " + db::likePrefixCondition(backend, "Name");
//   conn.query(sql, {db::likePrefix(typed)});
#include <QString>
#include <QVariantList>

namespace db {

enum class Backend;

// "<column> like ? escape '\'", for a pattern made by likeContains or likePrefix.
QString likeCondition(const QString &column);
// The column starts with the pattern (made by likePrefix), without regard to letter case.
// PostgreSQL's case-insensitive text cannot use an index for "like", so there the match is on
// the lower-cased column, which its prefixSearchIndex holds.
QString likePrefixCondition(Backend backend, const QString &column);
// The column holds the pattern (made by likeContains) anywhere, without regard to letter case;
// on PostgreSQL on the lower-cased column, which its containsSearchIndex holds.
QString likeContainsCondition(Backend backend, const QString &column);
// The text anywhere in the column: "%" + the escaped text + "%".
QString likeContains(const QString &text);
// The column starts with the text: the escaped text + "%".
QString likePrefix(const QString &text);

// The column starts with the text, as a range of the column's own values: "(col >= ? and col < ?)"
// with the two values of prefixRange. An ordinary index on the column (or one leading with it)
// serves it on both servers, with the index's further columns read from the index alone. The
// columns compare without case, so the range does too; the text is taken literally.
QString prefixRangeCondition(const QString &column);
// The two bounds of the range: the text and the first text after every text starting with it.
QVariantList prefixRange(const QString &text);

// The column starts with the text, without regard to letter case, for a column with a
// foldedPrefixIndex: on PostgreSQL a range of the lower-cased text ordered byte by byte, which
// that index holds and compares without folding each entry again (a range of the
// case-insensitive column lowers both sides of every comparison); on SQLite prefixRangeCondition.
// Its values are foldedPrefix(backend, text).
QString foldedPrefixCondition(Backend backend, const QString &column);
QVariantList foldedPrefix(Backend backend, const QString &text);

// The column holds the pattern (made by likeContains) anywhere, its ASCII letters compared
// without case and other characters as written, as SQLite's like compares. For keys the program
// writes in ASCII (PR numbers): on PostgreSQL it spares the lowering of every row under the
// database's locale, which costs more than the match.
QString likeAsciiCondition(Backend backend, const QString &column);

}  // namespace db
