#pragma once
// Failures planted in the database, to show that a save leaves nothing behind when a statement
// fails part-way. The saves carry no test hooks: a trigger that raises is the fault, planted
// where the save would be half done (its journal lines come after its header, lines and stock).
//
//   testsupport::failInsertsWhen("AccTransactions", "new.Description = 'cash'");
//   QVERIFY_THROWS_EXCEPTION(db::Error, save(...));
//   testsupport::stopFailingInserts("AccTransactions");    // the next save goes through
#include <QString>

#include "platform/db/connection.h"
#include "support/testdb.h"

namespace testsupport {

// Every insert into the table whose new row meets the condition (SQL over "new") fails. One
// table at a time.
inline void failInsertsWhen(const QString &table, const QString &condition) {
    db::Connection &c = db::mainConnection();
    if (testdb::backend() == db::Backend::Sqlite) {
        c.executeDirect(QStringLiteral("create trigger failing before insert on %1 when %2 begin select raise(abort, 'injected'); end").arg(table, condition));
    } else {
        c.executeDirect(QStringLiteral("create function failing() returns trigger as $$ begin if %1 then "
                                       "raise exception 'injected'; end if; return new; end $$ language plpgsql")
                            .arg(condition));
        c.executeDirect(QStringLiteral("create trigger failing before insert on %1 for each row execute function failing()").arg(table));
    }
}

// Every insert into the table fails.
inline void failEveryInsert(const QString &table) { failInsertsWhen(table, QStringLiteral("1 = 1")); }

// Undoes failInsertsWhen on the table.
inline void stopFailingInserts(const QString &table) {
    db::Connection &c = db::mainConnection();
    if (testdb::backend() == db::Backend::Sqlite) {
        c.executeDirect(QStringLiteral("drop trigger failing"));
    } else {
        c.executeDirect(QStringLiteral("drop trigger failing on %1").arg(table));
        c.executeDirect(QStringLiteral("drop function failing()"));
    }
}

}  // namespace testsupport
