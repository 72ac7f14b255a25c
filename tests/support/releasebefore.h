#pragma once
// A database as the release before this one (2.9.0) left it: without the table of the names each
// master's records had (MasterNames) and the triggers that keep it, which this release adds, and
// with that release's own record of itself.
//
//   testsupport::asTheReleaseBeforeLeftIt(conn());
//   testsupport::dropNameTriggers(conn(), 1);     // or only one trigger keeping the names gone
#include <QString>

#include "frame/core/modules.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"

namespace testsupport {

// Drops the first `count` triggers that keep the names table (all of them when negative).
inline void dropNameTriggers(db::Connection &c, int count = -1) {
    const db::Schema schema = frame::Modules::instance().schema();
    for (const db::TriggerDef &def : schema.triggerSets()) {
        const db::TriggerSet set = def.declare(c.backend());
        if (!set.create.join(u'\n').contains(QStringLiteral("MasterNames"), Qt::CaseInsensitive)) continue;
        for (const QString &name : set.names) {
            if (count == 0) return;
            c.executeDirect(c.backend() == db::Backend::Postgres ? QStringLiteral("DROP TRIGGER %1 ON %2").arg(name, def.table)
                                                                 : QStringLiteral("DROP TRIGGER %1").arg(name));
            --count;
        }
    }
}

// The version the release before recorded: the newest-version row and row 2's older text.
inline void recordTheReleaseBefore(db::Connection &c) {
    c.execute(QStringLiteral("update Info set Valu = '2.9.0' where SNO = 40"));
    c.execute(QStringLiteral("update Info set Valu2 = '2.90' where SNO = 2"));
}

inline void asTheReleaseBeforeLeftIt(db::Connection &c) {
    dropNameTriggers(c);
    c.executeDirect(QStringLiteral("DROP TABLE MasterNames"));
    recordTheReleaseBefore(c);
}

}  // namespace testsupport
