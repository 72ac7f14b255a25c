#include "purchasing/supplieraccountstore.h"

#include "frame/ledger/accountids.h"
#include "frame/ledger/journallisting.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/payabletotals.h"
#include "frame/ledger/recalc.h"
#include "platform/db/like.h"
#include "platform/db/transaction.h"
#include "purchasing/purchasereports.h"
#include "reports/frame/rptTranDetails.h"

namespace purchasing {

namespace {

frame::LineFilter payableTitle() { return {QStringLiteral("AccTID = ?"), {frame::PayableAccount}}; }

frame::LineFilter payable(qint64 supplier) { return frame::PartyLedgerStore::withParty(payableTitle(), supplier); }

}  // namespace

SupplierAccountStore::SupplierAccountStore(db::Connection &connection)
    : PartyLedgerStore({.posting = {.location = frame::Loc::SupplierVoucher, .partyAsSerial = true, .tokenTable = QStringLiteral("PurchM")},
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
    const db::Backend b = m_connection.backend();
    db::Transaction tx(m_connection);
    // Only the lines from the first one written since the last look on can have moved: the
    // running balance carries on from the stored one of the line before it.
    if (const std::optional<qint64> from = frame::takeRunningBalanceStart(supplier, m_connection)) {
        const db::Money before = db::Money::fromVariant(m_connection.scalar(
            QStringLiteral("select CSum from AccTransactions where AccTID = ? and PerID = ? and TrID < ? order by TrID desc limit 1"),
            {frame::PayableAccount, supplier, *from}));
        // SQLite adds whole cents and divides once, as the full sum did, so a balance already
        // stored compares equal and is left alone.
        const QString running =
            b == db::Backend::Sqlite
                ? QStringLiteral("((CAST(? AS INTEGER) + sum(CAST(round(coalesce(CR, 0) * 100) AS INTEGER) - CAST(round(coalesce(DR, 0) * 100) AS INTEGER)) "
                                 "over (order by TrID)) / 100.0)")
                : QStringLiteral("(CAST(? AS BIGINT) / 100.0 + sum(coalesce(CR, 0) - coalesce(DR, 0)) over (order by TrID))");
        m_connection.execute(QStringLiteral("update AccTransactions set CSum = r.run from "
                                            "(select TrID, %1 as run from AccTransactions where AccTID = ? and PerID = ? and TrID >= ?) r "
                                            "where AccTransactions.TrID = r.TrID and AccTransactions.CSum is distinct from r.run")
                                 .arg(running),
                             {qint64(before.cents()), frame::PayableAccount, supplier, *from});
    }
    const db::Money last = db::Money::fromVariant(m_connection.scalar(
        QStringLiteral("select CSum from AccTransactions where AccTID = ? and PerID = ? order by TrID desc limit 1"), {frame::PayableAccount, supplier}));
    tx.commit();
    return last;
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
