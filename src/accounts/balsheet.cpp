#include "accounts/balsheet.h"

#include "frame/ledger/accountids.h"
#include "frame/ledger/recalc.h"
#include "platform/db/transaction.h"

namespace accounts {

namespace {

// Debit and credit totals (in cents) of every title of the given heads that has lines. The
// titles drive the join, so each statement reads only its own titles' lines, straight from
// the journal's title index, which carries the amounts.
QString titleTotals(const QString &heads) {
    return QStringLiteral("select t.AccTID, t.AccHID, t.account_title, %1 as d, %2 as c "
                          "from AccTitles t inner join AccTransactions a on a.AccTID = t.AccTID "
                          "where t.AccHID in (%3) group by t.AccTID, t.AccHID, t.account_title")
        .arg(frame::centsSum(QStringLiteral("a.DR")), frame::centsSum(QStringLiteral("a.CR")), heads);
}

}  // namespace

void BalSheet(db::Connection &connection) {
    using namespace frame;
    db::Transaction tx(connection);
    connection.execute(QStringLiteral("delete from incomestmt"));
    connection.execute(QStringLiteral("delete from BalanceSheet"));

    connection.execute(QStringLiteral("insert into incomestmt (Account_Title, AccHID, drcr) "
                                      "select s.account_title, s.AccHID, (case when s.AccHID = ? then s.c - s.d else s.d - s.c end) / 100.0 "
                                      "from (%1) s order by s.AccHID, s.AccTID")
                           .arg(titleTotals(QStringLiteral("?, ?"))),
                       {RevenueHead, RevenueHead, ExpensesHead});

    connection.execute(QStringLiteral("insert into BalanceSheet (account_title, AccHID, dr, cr) "
                                      "select s.account_title, s.AccHID, "
                                      "case when s.AccHID = ? then (s.d - s.c) / 100.0 else 0 end, "
                                      "case when s.AccHID = ? then 0 else (s.c - s.d) / 100.0 end "
                                      "from (%1) s order by s.AccHID, s.AccTID")
                           .arg(titleTotals(QStringLiteral("?, ?, ?"))),
                       {AssetsHead, AssetsHead, AssetsHead, LiabilitiesHead, CapitalHead});

    // Revenue less expenses belongs to the owners: without it the sheet could not balance.
    connection.execute(QStringLiteral("insert into BalanceSheet (account_title, AccHID, dr, cr) "
                                      "select ?, ?, 0, sum(case when AccHID = ? then drcr else -drcr end) from incomestmt "
                                      "having count(*) > 0"),
                       {ProfitAndLossTitle, CapitalHead, RevenueHead});
    tx.commit();
}

}  // namespace accounts
