#include "accounts/ledgerlisting.h"

#include "reports/frame/rptTranDetails.h"

namespace accounts {

namespace {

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

db::Statement transactionDetails(const QDate &from, const QDate &to, const LineFilter &filter, bool withAccountType) {
    return {QStringLiteral("select AccHID, HeadName, AccTID, account_title, ") + (withAccountType ? QStringLiteral("account_type, ") : QString()) +
                QStringLiteral("TrID, TrDate, TrTime, Description, DR, CR, Name from QTransactionDetails") + datedCondition(filter.condition) +
                QStringLiteral(" order by TrID desc"),
            QVariantList{from, to} + filter.params};
}

reports::ReportRequest transactionReport(const QDate &from, const QDate &to, const QDate &today, bool newestFirst,
                                         const LineFilter &filter) {
    db::Statement rows{QStringLiteral("select TrID, AccHID, HeadName, account_title, TrDate, Description, DR, CR, Name from QTransactionDetails") +
                           datedCondition(filter.condition) + (newestFirst ? QStringLiteral(" order by TrID desc") : QStringLiteral(" order by TrID")),
                       QVariantList{from, to} + filter.params};
    return {reports::rptTranDetails(), rows,
            {{QStringLiteral("Label11"), periodCaption(from, to)}, {QStringLiteral("lblDate"), reportingDate(today, QStringLiteral("Reporting Date : "))}}};
}

db::Statement mainHeads() { return {QStringLiteral("select AccHID, HeadName from AccHeads order by AccHID"), {}}; }

db::Statement titlesOfHead(qint64 head) {
    return {QStringLiteral("select AccTID, account_title from AccTitles where AccHID = ? order by AccHID, AccTID"), {head}};
}

}  // namespace accounts
