#pragma once
// Failures planted in the database, to show that a save leaves nothing behind when a statement
// fails part-way. The saves carry no test hooks: a trigger that raises is the fault, planted
// where the save would be half done (its journal lines come after its header, lines and stock).
//
//   testsupport::failInsertsWhen("AccTransactions", "new.Description = 'cash'");
//   QVERIFY_THROWS_EXCEPTION(db::Error, save(...));
//   testsupport::stopFailingInserts("AccTransactions");    // the next save goes through
#include <QString>

#include "support/plantedtrigger.h"

namespace testsupport {

// Every insert into the table whose new row meets the condition (SQL over "new") fails. One
// table at a time.
inline void failInsertsWhen(const QString &table, const QString &condition) {
    plantTrigger(QStringLiteral("failing"), QStringLiteral("before insert"), table,
                 QStringLiteral("when %1 begin select raise(abort, 'injected'); end").arg(condition),
                 QStringLiteral("if %1 then raise exception 'injected'; end if; return new;").arg(condition));
}

// Every insert into the table fails.
inline void failEveryInsert(const QString &table) { failInsertsWhen(table, QStringLiteral("1 = 1")); }

// Undoes failInsertsWhen on the table.
inline void stopFailingInserts(const QString &table) { removePlantedTrigger(QStringLiteral("failing"), table); }

}  // namespace testsupport
