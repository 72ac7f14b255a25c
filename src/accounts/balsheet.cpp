#include "accounts/balsheet.h"

#include "accounts/journalsums.h"
#include "frame/ledger/accountids.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"

namespace accounts {

namespace {

// Debit and credit totals (in cents) of every title of the given heads that has lines, from
// the daily totals of the whole journal.
QString titleTotals(const QString &heads) {
    return QStringLiteral("select t.AccTID, t.AccHID, t.account_title, s.DrCents as d, s.CrCents as c "
                          "from (%1) s inner join AccTitles t on t.AccTID = s.AccTID where s.Lines > 0 and t.AccHID in (%2)")
        .arg(titleSumsStatement({}, {}).sql, heads);
}

}  // namespace

void BalSheet(db::Connection &connection) {
    using namespace frame;
    db::Transaction tx(connection);
    // A second desk refilling at the same time waits here until this refill is committed and
    // then replaces it, so the tables never hold two refills.
    db::holdTablesForWriting(connection, {QStringLiteral("incomestmt"), QStringLiteral("BalanceSheet")});
    connection.execute(QStringLiteral("delete from incomestmt"));
    connection.execute(QStringLiteral("delete from BalanceSheet"));

    connection.execute(QStringLiteral("insert into incomestmt (Account_Title, AccHID, drcr) "
                                      "select s.account_title, s.AccHID, (case when s.AccHID = ? then s.c - s.d else s.d - s.c end) / 100.0 "
                                      "from (%1) s")
                           .arg(titleTotals(QStringLiteral("?, ?"))),
                       {RevenueHead, RevenueHead, ExpensesHead});

    connection.execute(QStringLiteral("insert into BalanceSheet (account_title, AccHID, dr, cr) "
                                      "select s.account_title, s.AccHID, "
                                      "case when s.AccHID = ? then (s.d - s.c) / 100.0 else 0 end, "
                                      "case when s.AccHID = ? then 0 else (s.c - s.d) / 100.0 end "
                                      "from (%1) s")
                           .arg(titleTotals(QStringLiteral("?, ?, ?"))),
                       {AssetsHead, AssetsHead, AssetsHead, LiabilitiesHead, CapitalHead});

    // Revenue less expenses (credits less debits of both heads) belongs to the owners: without
    // it the sheet could not balance. Added up in whole cents, so that it is exact on both servers.
    connection.execute(QStringLiteral("insert into BalanceSheet (account_title, AccHID, dr, cr) "
                                      "select ?, ?, 0, sum(s.c - s.d) / 100.0 from (%1) s having count(*) > 0")
                           .arg(titleTotals(QStringLiteral("?, ?"))),
                       {ProfitAndLossTitle, CapitalHead, RevenueHead, ExpensesHead});
    tx.commit();
}

}  // namespace accounts
