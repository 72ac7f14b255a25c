#pragma once
// Failures planted in the database, to show that a save leaves nothing behind when a statement
// fails part-way.
//
//   testsupport::failInsertsWhen("AccTransactions", "new.Description = 'cash'");
#include <QString>

#include "platform/db/connection.h"
#include "support/testdb.h"

namespace testsupport {

// Every insert into the table whose new row meets the condition (SQL over "new") fails.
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

}  // namespace testsupport
