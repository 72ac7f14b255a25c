#pragma once
// Table and column names are the one part of a statement that cannot be bound. Where a
// helper puts a name from its caller into SQL, it passes it through here first, so that a
// name is never a place where other SQL can ride along.
//
//   const QString sql = QStringLiteral("select max(%1) from %2")
//                           .arg(db::checkedIdentifier(column), db::checkedIdentifier(table));
//   const QString column = db::checkedIdentifier(name, {"Valu1", "Valu2"});   // "valu1" -> "Valu1"
//
// A refused name raises db::Error (a statement that cannot be built), naming what was refused.
#include <QStringList>

namespace db {

// The name itself when it is a plain identifier: ASCII letters, digits and underscores,
// not starting with a digit.
QString checkedIdentifier(const QString &name);

// The known spelling of name (compared without letter case, as the servers compare names)
// when it is one of the names given.
QString checkedIdentifier(const QString &name, const QStringList &known);

}  // namespace db
