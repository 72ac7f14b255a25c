#pragma once
// Users for a test, written as the administrator's screen writes them.
//
//   testsupport::seedUser(1, "amina", {frame::Right::AccountsView}, "Secret1");
#include <QList>
#include <QString>

#include "frame/core/rights.h"

namespace testsupport {

// Adds (or replaces) the user with that id: active unless said, with the password given and
// the rights rows of every section, the rights listed switched on. Gives the id.
int seedUser(int id, const QString &name, const QList<frame::Right> &rights = {}, const QString &password = QStringLiteral("pw"),
             bool active = true);

}  // namespace testsupport
