/*
 * Reads a supplier's payable sums from kept day rows, and hands over the mark telling where his
 * running balance must be recomputed. Taking the mark deletes it, so a recomputation that stops
 * early has to put it back from the line it reached.
 */
#include "frame/ledger/payabletotals.h"

#include "frame/ledger/daykey.h"

namespace frame {

// With no rows the sum is null, which converts to 0. Credits of 50000 and debits of 20000 cents
// give 300.00.
db::Money payableBalance(qint64 supplier, db::Connection &connection) {
    return db::Money::fromCents(
        connection.scalar(QStringLiteral("select sum(CrCents) - sum(DrCents) from PayableDayTotals where PerID = ?"), {supplier}).toLongLong());
}

// Tests the line count, not the amounts, since debits and credits may cancel out.
bool hasPayableLines(qint64 supplier, db::Connection &connection) {
    db::Result r = connection.query(QStringLiteral("select 1 from PayableDayTotals where PerID = ? and Lines <> 0 limit 1"), {supplier});
    return r.next();
}

PayableSums payableSums(qint64 supplier, const QDate &from, const QDate &to, db::Connection &connection) {
    // Day 0 (no date) lies below every range.
    const int fromKey = from.isValid() ? dayKey(from) : 1;
    const int toKey = to.isValid() ? dayKey(to) : 99991231;
    db::Result r = connection.query(QStringLiteral("select sum(DrCents), sum(CrCents) from PayableDayTotals where PerID = ? and Dy >= ? and Dy <= ?"),
                                    {supplier, fromKey, toKey});
    if (!r.next()) return {};
    return {db::Money::fromCents(r.value(0).toLongLong()), db::Money::fromCents(r.value(1).toLongLong())};
}

std::optional<qint64> takeRunningBalanceStart(qint64 supplier, db::Connection &connection) {
    const bool server = connection.backend() == db::Backend::Postgres;
    // The lock lasts until the caller's transaction ends, so read, delete and recomputation belong
    // in one.
    const QVariant from = connection.scalar(
        QStringLiteral("select TrID from PayableRunFrom where PerID = ?") + (server ? QStringLiteral(" for update") : QString()), {supplier});
    if (from.isNull()) return std::nullopt;
    connection.execute(QStringLiteral("delete from PayableRunFrom where PerID = ?"), {supplier});
    return from.toLongLong();
}

// The smaller line wins: with 40 marked, 55 leaves 40, while 25 replaces it.
void markRunningBalanceFrom(qint64 supplier, qint64 line, db::Connection &connection) {
    connection.execute(QStringLiteral("insert into PayableRunFrom (PerID, TrID) values (?, ?) on conflict (PerID) do update set TrID = "
                                      "case when excluded.TrID < PayableRunFrom.TrID then excluded.TrID else PayableRunFrom.TrID end"),
                       {supplier, line});
}

}  // namespace frame
