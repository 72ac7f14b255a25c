#include "purchasing/supplieraccountstore.h"

#include "frame/ledger/accountids.h"
#include "frame/ledger/journallisting.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/payabletotals.h"
#include "frame/ledger/recalc.h"
#include "platform/db/like.h"
#include "platform/db/transaction.h"
#include "purchasing/masters.h"
#include "purchasing/purchasereports.h"
#include "reports/frame/rptTranDetails.h"

namespace purchasing {

namespace {

frame::LineFilter payableTitle() { return {QStringLiteral("AccTID = ?"), {frame::PayableAccount}}; }

frame::LineFilter payable(qint64 supplier) { return frame::PartyLedgerStore::withParty(payableTitle(), supplier); }

// A line's credit less its debit in whole cents, and whole cents as a stored amount: what a
// list works out then compares equal to what a look stores (SQLite keeps a binary real).
QString centsOf(const QString &line) {
    return QStringLiteral("(CAST(round(coalesce(%1CR, 0) * 100) AS BIGINT) - CAST(round(coalesce(%1DR, 0) * 100) AS BIGINT))").arg(line);
}
QString amountOfCents(db::Backend backend, const QString &cents) {
    return backend == db::Backend::Sqlite ? QStringLiteral("((%1) / 100.0)").arg(cents) : QStringLiteral("CAST((%1) / 100.0 AS NUMERIC(18, 2))").arg(cents);
}

// The columns asked for and Run of the supplier's payable lines within `range` (a condition on
// TrID; none: all of them), Run being the running balance, carrying on from `startCents`, the
// balance before the first of them in whole cents.
db::Statement runningBalances(db::Backend backend, const QString &columns, const db::Statement &startCents, qint64 supplier, const db::Statement &range) {
    const QString running =
        backend == db::Backend::Sqlite
            ? amountOfCents(backend, QStringLiteral("CAST(%1 AS BIGINT) + sum(%2) over (order by TrID)").arg(startCents.sql, centsOf({})))
            : QStringLiteral("CAST(CAST(%1 AS BIGINT) / 100.0 + sum(coalesce(CR, 0) - coalesce(DR, 0)) over (order by TrID) AS NUMERIC(18, 2))").arg(startCents.sql);
    return {QStringLiteral("select %1, %2 as Run from AccTransactions where AccTID = ? and PerID = ?%3")
                .arg(columns, running, range.sql.isEmpty() ? QString() : QStringLiteral(" and ") + range.sql),
            startCents.params + QVariantList{frame::PayableAccount, supplier} + range.params};
}

// CSum of a page's line: as stored, unless the line lies at or after the first one the looks
// have yet to rewrite; then the balance it will be given, worked out as the supplier's balance
// less his lines after it. Those are summed from the page's top, the newest of his lines the
// page may hold, so a page costs its own lines however far back it lies.
db::Statement pageRunningBalance(db::Backend backend, qint64 supplier, const frame::StatementQuery &query, const QVariantList &pageAfter) {
    const bool sqlite = backend == db::Backend::Sqlite;
    const QString top = QStringLiteral("(select t.TrID from AccTransactions t where t.AccTID = ? and t.PerID = ? and %1t.TrDate <= ?%2 order by t.TrID desc limit 1)")
                      .arg(sqlite ? QStringLiteral("+") : QString(), pageAfter.isEmpty() ? QString() : QStringLiteral(" and t.TrID < ?"));
    QVariantList topParams{frame::PayableAccount, supplier, query.to};
    if (!pageAfter.isEmpty()) topParams << pageAfter.first();
    const QString afterTop = QStringLiteral("(select coalesce(sum(%1), 0) from AccTransactions n where n.AccTID = ? and n.PerID = ? and n.TrID > %2)")
                                 .arg(centsOf(QStringLiteral("n.")), top);
    const QString upToTop = QStringLiteral("(select coalesce(sum(%1), 0) from AccTransactions b where b.AccTID = ? and b.PerID = ? and b.TrID > a.TrID and b.TrID <= %2)")
                                .arg(centsOf(QStringLiteral("b.")), top);
    const QString balance = QStringLiteral("(select coalesce(sum(CrCents) - sum(DrCents), 0) from PayableDayTotals where PerID = ?)");
    return {QStringLiteral("TrID, TrDate, Description, DR, CR, case when a.TrID >= (select TrID from PayableRunFrom where PerID = ?) then %1 else a.CSum end as CSum")
                .arg(amountOfCents(backend, balance + QStringLiteral(" - ") + afterTop + QStringLiteral(" - ") + upToTop)),
            QVariantList{supplier, supplier, frame::PayableAccount, supplier} + topParams + QVariantList{frame::PayableAccount, supplier} + topParams};
}

}  // namespace

SupplierAccountStore::SupplierAccountStore(db::Connection &connection)
    : PartyLedgerStore({.posting = {.location = frame::Loc::SupplierVoucher,
                                    .partyAsSerial = true,
                                    .tokenTable = QStringLiteral("PurchM"),
                                    .party = frame::voucherParty(supplierTable(), QStringLiteral("Supplier"), QStringLiteral("Combo1"), frame::PayableAccount),
                                    .titleField = QStringLiteral("Combo5")},
                        .statementLines = payableTitle(),
                        .statementColumns = QStringLiteral("TrID, TrDate, Description, DR, CR, CSum"),
                        .userColumn = QStringLiteral("UserName"),
                        .byPartyIndex = true},
                       connection) {}

db::Statement SupplierAccountStore::suppliersNamed(const QString &text) const {
    return {QStringLiteral("select SID, Name from Supplier where ") + db::likeCondition(QStringLiteral("Name")) + QStringLiteral(" order by Name"),
            {db::likePrefix(text)}};
}

db::Money SupplierAccountStore::storedBalance(qint64 supplier) const {
    return db::Money::fromVariant(m_connection.scalar(QStringLiteral("select Balance from Supplier where SID = ?"), {supplier}));
}

db::Statement SupplierAccountStore::payableLines(const QDate &from, const QDate &to, qint64 supplier) const {
    return frame::transactionDetails(from, to, payable(supplier));
}

DebitCredit SupplierAccountStore::payableTotals(const QDate &from, const QDate &to, qint64 supplier) const {
    return frame::transactionTotals(from, to, payable(supplier), m_connection);
}

reports::ReportRequest SupplierAccountStore::voucherReport(const QDate &from, const QDate &to, qint64 supplier, const QDate &today) const {
    const frame::LineFilter vouchers = withParty({QStringLiteral("LOC = ?"), {frame::Loc::SupplierVoucher}}, supplier);
    return reports::tranDetailsRequest(frame::transactionReportRows(from, to, true, vouchers), from, to, today);
}

db::Money SupplierAccountStore::RecalcRunningBalance(qint64 supplier) const {
    db::Transaction tx(m_connection);
    rewriteRunningBalance(supplier, std::nullopt);
    const db::Money last = db::Money::fromVariant(m_connection.scalar(
        QStringLiteral("select CSum from AccTransactions where AccTID = ? and PerID = ? order by TrID desc limit 1"), {frame::PayableAccount, supplier}));
    tx.commit();
    return last;
}

void SupplierAccountStore::updateRunningBalance(qint64 supplier) const {
    db::Transaction tx(m_connection);
    // With no supplier picked, the list of every supplier's lines shows the blank supplier's
    // balances as stored: his are all rewritten first.
    rewriteRunningBalance(supplier, supplier == 0 ? std::nullopt : std::optional<qint64>(LinesRewrittenPerLook));
    tx.commit();
}

void SupplierAccountStore::rewriteRunningBalance(qint64 supplier, std::optional<qint64> lineLimit) const {
    // Only the lines from the first one written since the last look on can have moved: the
    // running balance carries on from the stored one of the line before it.
    const std::optional<qint64> from = frame::takeRunningBalanceStart(supplier, m_connection);
    if (!from) return;
    const db::Money before = db::Money::fromVariant(
        m_connection.scalar(QStringLiteral("select CSum from AccTransactions where AccTID = ? and PerID = ? and TrID < ? order by TrID desc limit 1"),
                            {frame::PayableAccount, supplier, *from}));
    // Every later line sits on a journal page of its own: past the limit, the rest waits for the
    // next look, and the lists work its balances out meanwhile.
    const QVariant next =
        lineLimit ? m_connection.scalar(QStringLiteral("select TrID from AccTransactions where AccTID = ? and PerID = ? and TrID >= ? order by TrID limit 1 offset ?"),
                                        {frame::PayableAccount, supplier, *from, *lineLimit})
                  : QVariant();
    const db::Statement range = next.isNull() ? db::Statement{QStringLiteral("TrID >= ?"), {*from}}
                                              : db::Statement{QStringLiteral("TrID >= ? and TrID < ?"), {*from, next}};
    const db::Statement running =
        runningBalances(m_connection.backend(), QStringLiteral("TrID as RunID"), {QStringLiteral("?"), {qint64(before.cents())}}, supplier, range);
    m_connection.execute(QStringLiteral("update AccTransactions set CSum = r.Run from (") + running.sql +
                             QStringLiteral(") r where AccTransactions.TrID = r.RunID and AccTransactions.CSum is distinct from r.Run"),
                         running.params);
    if (!next.isNull()) frame::markRunningBalanceFrom(supplier, next.toLongLong(), m_connection);
}

db::Statement SupplierAccountStore::statementRows(const frame::StatementQuery &query, bool newestFirst,
                                                  const std::optional<QVariantList> &pageAfter) const {
    // Every supplier's lines show their balances as stored.
    if (query.party == 0) return PartyLedgerStore::statementRows(query, newestFirst, pageAfter);
    const db::Backend b = m_connection.backend();
    if (pageAfter) return statementRowsWith(pageRunningBalance(b, query.party, query, *pageAfter), query, newestFirst, pageAfter);
    // Read whole, the balances are worked out in one pass over the lines from the period's first
    // line to its last (by TrID), carrying on from the balance before the first; the period's
    // lines of the type are taken from them. That balance is the stored CSum of the line before
    // when the looks have rewritten it, else the sum of every line before, from the party index
    // (whose entries the server still checks against table pages a rewrite touched): either
    // way a year far into a long history reads the table pages of about its own lines only.
    const QString bound = QStringLiteral("(select f.TrID from AccTransactions f where f.AccTID = ? and f.PerID = ? and %1f.TrDate >= ? and %1f.TrDate <= ? "
                                         "order by f.TrID%2 limit 1)")
                              .arg(b == db::Backend::Sqlite ? QStringLiteral("+") : QString());
    const QString first = bound.arg(QString()), last = bound.arg(QStringLiteral(" desc"));
    const QVariantList boundParams{frame::PayableAccount, query.party, query.from, query.to};
    const QString sumBefore = QStringLiteral("(select coalesce(sum(%1), 0) from AccTransactions s where s.AccTID = ? and s.PerID = ? and s.TrID < %2)")
                                  .arg(centsOf(QStringLiteral("s.")), first);
    const db::Statement before{
        QStringLiteral("coalesce((select case when p.TrID < coalesce((select r.TrID from PayableRunFrom r where r.PerID = ?), p.TrID + 1) "
                       "then CAST(round(p.CSum * 100) AS BIGINT) else %1 end "
                       "from AccTransactions p where p.AccTID = ? and p.PerID = ? and p.TrID < %2 order by p.TrID desc limit 1), 0)")
            .arg(sumBefore, first),
        QVariantList{query.party, frame::PayableAccount, query.party} + boundParams + QVariantList{frame::PayableAccount, query.party} + boundParams};
    const db::Statement running = runningBalances(b, QStringLiteral("TrID, TrDate, Description, DR, CR, UID"), before, query.party,
                                                  {QStringLiteral("TrID >= %1 and TrID <= %2").arg(first, last), boundParams + boundParams});
    const QString type = query.type == frame::EntryType::Debits    ? QStringLiteral(" and w.DR > 0")
                         : query.type == frame::EntryType::Credits ? QStringLiteral(" and w.CR > 0")
                                                                   : QString();
    return {QStringLiteral("select w.TrID, w.TrDate, w.Description, w.DR, w.CR, w.Run as CSum, u.Name as UserName "
                           "from (%1) w left join Users u on u.UID = w.UID where w.TrDate >= ? and w.TrDate <= ?%2 order by w.TrID%3")
                .arg(running.sql, type, newestFirst ? QStringLiteral(" desc") : QString()),
            running.params + QVariantList{query.from, query.to}};
}

DebitCredit SupplierAccountStore::statementTotals(const frame::StatementQuery &query) const {
    // One supplier's every line of the period: his day totals hold the sums.
    if (query.party != 0 && query.type == frame::EntryType::All) {
        const frame::PayableSums sums = frame::payableSums(query.party, query.from, query.to, m_connection);
        return {sums.debit, sums.credit};
    }
    return PartyLedgerStore::statementTotals(query);
}

reports::ReportRequest SupplierAccountStore::ledgerReport(qint64 supplier, const QString &entry, const QDate &today) const {
    RecalcRunningBalance(supplier);
    const db::Money balance = frame::RecalcSupplierBalance(int(supplier), m_connection);
    return supplierLedgerReport(int(supplier), QStringLiteral("Supplier : ") + entry, balance, today);
}

}  // namespace purchasing
