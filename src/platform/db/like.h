#pragma once
// Searches on typed text: the text is bound and matched literally, so that a typed "%" or "_"
// is a percent sign or an underscore, not a wildcard.
//
//   const QString sql = "select Code, Name from Stock where " + db::likeCondition("Name") + " order by Name";
//   conn.query(sql, {db::likeContains(typed)});
#include <QString>

namespace db {

// "<column> like ? escape '\'", for a pattern made by likeContains or likePrefix.
QString likeCondition(const QString &column);
// The text anywhere in the column: "%" + the escaped text + "%".
QString likeContains(const QString &text);
// The column starts with the text: the escaped text + "%".
QString likePrefix(const QString &text);

}  // namespace db
