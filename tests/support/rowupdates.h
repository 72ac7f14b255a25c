#pragma once
// Counts the rows a save updates in one table, to show that it writes a row once where the
// row was already right. Like the planted faults, the count is a trigger: the save carries no
// hook.
//
//   testsupport::countUpdatesOf("MonthSalary");
//   save(...);
//   QCOMPARE(testsupport::updatesCounted(), 0);
//   testsupport::stopCountingUpdates("MonthSalary");
#include <QString>

#include "platform/db/connection.h"
#include "support/testdb.h"

namespace testsupport {

// Every row updated in the table from now on adds one to the count. One table at a time.
inline void countUpdatesOf(const QString &table) {
    db::Connection &c = db::mainConnection();
    c.executeDirect(QStringLiteral("create table updates_counted (n integer)"));
    if (testdb::backend() == db::Backend::Sqlite) {
        c.executeDirect(QStringLiteral("create trigger counting after update on %1 begin insert into updates_counted values (1); end").arg(table));
    } else {
        c.executeDirect(QStringLiteral("create function counting() returns trigger as $$ begin insert into updates_counted values (1); "
                                       "return null; end $$ language plpgsql"));
        c.executeDirect(QStringLiteral("create trigger counting after update on %1 for each row execute function counting()").arg(table));
    }
}

inline int updatesCounted() { return db::mainConnection().scalar(QStringLiteral("select count(*) from updates_counted")).toInt(); }

// Undoes countUpdatesOf on the table.
inline void stopCountingUpdates(const QString &table) {
    db::Connection &c = db::mainConnection();
    if (testdb::backend() == db::Backend::Sqlite) {
        c.executeDirect(QStringLiteral("drop trigger counting"));
    } else {
        c.executeDirect(QStringLiteral("drop trigger counting on %1").arg(table));
        c.executeDirect(QStringLiteral("drop function counting()"));
    }
    c.executeDirect(QStringLiteral("drop table updates_counted"));
}

}  // namespace testsupport
