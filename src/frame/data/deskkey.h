#pragma once
// The workstation half of a work row's owner (the CompN column). A Null QString binds as SQL
// Null, and "CompN = ?" never finds a Null, so a workstation without a name would write rows
// it could neither read back nor clear: its key is the empty text instead.
//
//   c.execute("delete from GenSummary where UID = ? and CompN = ?", {user, frame::deskKey(computerName)});
#include <QString>

namespace frame {

inline QString deskKey(const QString &computerName) { return computerName.isNull() ? QStringLiteral("") : computerName; }

}  // namespace frame
