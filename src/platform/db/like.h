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

namespace db {

enum class Backend;

// "<column> like ? escape '\'", for a pattern made by likeContains or likePrefix.
QString likeCondition(const QString &column);
// The column starts with the pattern (made by likePrefix), without regard to letter case.
// PostgreSQL's case-insensitive text cannot use an index for "like", so there the match is on
// the lower-cased column, which its prefixSearchIndex holds.
QString likePrefixCondition(Backend backend, const QString &column);
// The text anywhere in the column: "%" + the escaped text + "%".
QString likeContains(const QString &text);
// The column starts with the text: the escaped text + "%".
QString likePrefix(const QString &text);

}  // namespace db
