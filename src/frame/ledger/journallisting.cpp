/*
 * Builds the SQL for journal listings over QTransactionDetails, and the captions printed with
 * them. The grid list, the report rows and the totals share one date-and-filter condition, so the
 * same period and filter select the same lines in all three. The listings are returned as
 * statements for the caller to run, while the totals are read at once on the given connection.
 */
#include "frame/ledger/journallisting.h"

#include "platform/db/dialect.h"

namespace frame {

namespace {

// The date placeholders come first, so callers bind from and to ahead of the filter's own values.
// The condition is joined without parentheses: one with an "or" at its top level must bring its
// own, or it would reach past the dates.
QString datedCondition(const QString &condition) {
    QString where = QStringLiteral(" where TrDate >= ? and TrDate <= ?");
    if (!condition.isEmpty()) where += QStringLiteral(" and ") + condition;
    return where;
}

}  // namespace

QString periodCaption(const QDate &from, const QDate &to) {
    const QString format = QStringLiteral("dd-MMM-yyyy");
    return QStringLiteral("From : ") + from.toString(format) + QStringLiteral("    To : ") + to.toString(format);
}

QString reportingDate(const QDate &today, const QString &lead) { return lead + today.toString(QStringLiteral("dd-MMM-yyyy")); }

// The account type goes in after account_title and shifts what follows: TrID is column 4 without
// it and 5 with it, counting from 0.
db::Statement transactionDetails(const QDate &from, const QDate &to, const LineFilter &filter, bool withAccountType) {
    return {QStringLiteral("select AccHID, HeadName, AccTID, account_title, ") + (withAccountType ? QStringLiteral("account_type, ") : QString()) +
                QStringLiteral("TrID, TrDate, TrTime, Description, DR, CR, Name from QTransactionDetails") + datedCondition(filter.condition) +
                QStringLiteral(" order by TrID desc"),
            QVariantList{from, to} + filter.params};
}

db::Statement transactionReportRows(const QDate &from, const QDate &to, bool newestFirst, const LineFilter &filter) {
    return {QStringLiteral("select TrID, AccHID, HeadName, account_title, TrDate, Description, DR, CR, Name from QTransactionDetails") +
                datedCondition(filter.condition) + (newestFirst ? QStringLiteral(" order by TrID desc") : QStringLiteral(" order by TrID")),
            QVariantList{from, to} + filter.params};
}

DebitCredit transactionTotals(const QDate &from, const QDate &to, const LineFilter &filter, db::Connection &connection) {
    const db::Backend b = connection.backend();
    db::Result r = connection.query(QStringLiteral("select %1, %2 from QTransactionDetails")
                                            .arg(db::dialect::moneySum(b, QStringLiteral("DR")), db::dialect::moneySum(b, QStringLiteral("CR"))) +
                                        datedCondition(filter.condition),
                                    QVariantList{from, to} + filter.params);
    // A sum without "group by" gives one row even when no line matches, so this covers a read that
    // yields no row.
    if (!r.next()) return {};
    return {db::Money::fromVariant(r.value(0)), db::Money::fromVariant(r.value(1))};
}

db::Statement mainHeads() { return {QStringLiteral("select AccHID, HeadName from AccHeads order by AccHID"), {}}; }

db::Statement titlesOfHead(qint64 head) {
    return {QStringLiteral("select AccTID, account_title from AccTitles where AccHID = ? order by AccHID, AccTID"), {head}};
}

}  // namespace frame
