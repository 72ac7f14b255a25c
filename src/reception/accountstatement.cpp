/*
 * Reads the patient ledger: the rows of one PR number are built as a statement for the caller to
 * run, while their sums are queried here over the same join, so a list and its totals agree. The
 * newest PR number is looked up in the whole ledger, titled or not.
 */
#include "reception/accountstatement.h"

#include "platform/db/dialect.h"

namespace reception {

namespace {

// The inner join drops a row whose ACTNo has no title, from the list and the sums alike. Its one
// placeholder takes the PR number.
const QString TitledFrom = QStringLiteral(" from AccTitles inner join PAccount on AccTitles.ACCTID = PAccount.ACTNo where PAccount.PRNO = ?");

}  // namespace

db::Statement AccountStatement::titledLines(const QString &prNo) {
    return {QStringLiteral("select PAccount.SNO, PAccount.ACTNo, PAccount.Dat, PAccount.EID, PAccount.Loc, PAccount.RefNo, PAccount.PRNO, "
                           "PAccount.Details, PAccount.Amount, PAccount.Disc, PAccount.AmountIn, PAccount.UID, PAccount.CompN, "
                           "PAccount.Code, AccTitles.account_title") +
                TitledFrom + QStringLiteral(" order by PAccount.SNO"),
            {prNo}};
}

StatementTotals AccountStatement::totals(const QString &prNo) {
    const db::Backend b = m_connection.backend();
    db::Result r = m_connection.query(QStringLiteral("select %1, %2, %3")
                                              .arg(db::dialect::moneySum(b, QStringLiteral("PAccount.Amount")),
                                                   db::dialect::moneySum(b, QStringLiteral("PAccount.Disc")),
                                                   db::dialect::moneySum(b, QStringLiteral("PAccount.AmountIn"))) +
                                          TitledFrom,
                                      {prNo});
    if (!r.next()) return {};
    return {db::Money::fromVariant(r.value(0)), db::Money::fromVariant(r.value(1)), db::Money::fromVariant(r.value(2))};
}

QString AccountStatement::newestPrNo() {
    // On an empty ledger max(SNO) is null, which equals no SNO, so no row is found. A null PRNO in
    // the newest row gives "0" too.
    const QVariant prNo = m_connection.scalar(QStringLiteral("select PRNO from PAccount where SNO = (select max(SNO) from PAccount)"));
    return prNo.isValid() && !prNo.isNull() ? prNo.toString() : QStringLiteral("0");
}

}  // namespace reception
