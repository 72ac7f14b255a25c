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

#include "support/plantedtrigger.h"

namespace testsupport {

// Every row updated in the table from now on adds one to the count. One table at a time.
inline void countUpdatesOf(const QString &table) {
    db::mainConnection().executeDirect(QStringLiteral("create table updates_counted (n integer)"));
    plantTrigger(QStringLiteral("counting"), QStringLiteral("after update"), table, QStringLiteral("begin insert into updates_counted values (1); end"),
                 QStringLiteral("insert into updates_counted values (1); return null;"));
}

inline int updatesCounted() { return db::mainConnection().scalar(QStringLiteral("select count(*) from updates_counted")).toInt(); }

// Undoes countUpdatesOf on the table.
inline void stopCountingUpdates(const QString &table) {
    removePlantedTrigger(QStringLiteral("counting"), table);
    db::mainConnection().executeDirect(QStringLiteral("drop table updates_counted"));
}

}  // namespace testsupport
