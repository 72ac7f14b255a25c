#pragma once
// A trigger planted on a table for a test, on both backends: the saves carry no test hooks, so a
// fault or a count is a trigger the test plants and removes (see faults.h, rowupdates.h).
//
//   plantTrigger("failing", "before insert", "Lab", "begin select raise(abort, 'x'); end",
//                "raise exception 'x'; return new;");
//   removePlantedTrigger("failing", "Lab");
#include <QString>

#include "platform/db/connection.h"
#include "support/testdb.h"

namespace testsupport {

// `event` as "before insert" or "after update"; SQLite's trigger takes `sqliteAction` after the
// table (an optional "when ..." and its "begin ... end"), PostgreSQL's runs a row function of
// the same name whose body is `postgresBody` (between begin and end).
inline void plantTrigger(const QString &name, const QString &event, const QString &table, const QString &sqliteAction,
                         const QString &postgresBody) {
    db::Connection &c = db::mainConnection();
    if (testdb::backend() == db::Backend::Sqlite) {
        c.executeDirect(QStringLiteral("create trigger %1 %2 on %3 %4").arg(name, event, table, sqliteAction));
    } else {
        c.executeDirect(QStringLiteral("create function %1() returns trigger as $$ begin %2 end $$ language plpgsql").arg(name, postgresBody));
        c.executeDirect(QStringLiteral("create trigger %1 %2 on %3 for each row execute function %1()").arg(name, event, table));
    }
}

// Undoes plantTrigger.
inline void removePlantedTrigger(const QString &name, const QString &table) {
    db::Connection &c = db::mainConnection();
    if (testdb::backend() == db::Backend::Sqlite) {
        c.executeDirect(QStringLiteral("drop trigger %1").arg(name));
    } else {
        c.executeDirect(QStringLiteral("drop trigger %1 on %2").arg(name, table));
        c.executeDirect(QStringLiteral("drop function %1()").arg(name));
    }
}

}  // namespace testsupport
