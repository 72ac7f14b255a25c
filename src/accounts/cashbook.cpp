/*
 * Builds the statements, captions and report requests of the cash book and of the credit line
 * listing, and goes to the database only for balances and pick lists. The cash book takes its
 * lines from the title ledger of one fixed account, a page at a time for the grid and whole for
 * print, with the two balances asked for separately. The credit listing hangs on one CreditFilter,
 * which creditLines turns into SQL and the caption functions into words. Nothing is kept between
 * calls.
 */
#include "accounts/cashbook.h"

#include "accounts/journalsums.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/journallisting.h"
#include "platform/db/dialect.h"
#include "reports/accounts/rptAccTransRep.h"
#include "reports/accounts/rptCashTrans.h"

namespace accounts {

namespace {

const QString CashBookDate = QStringLiteral("dd-MMM-yyyy");

// Reads by position: the statement must select the name first and the number second. The list
// keeps the order of the statement, and a null number comes out as 0.
QList<NamedNumber> namedNumbers(db::Connection &connection, const QString &sql, const QVariantList &params = {}) {
    QList<NamedNumber> list;
    db::Result r = connection.query(sql, params);
    while (r.next()) list.append({r.value(0).toString().trimmed(), r.value(1).toLongLong()});
    return list;
}

}  // namespace

// Both balances are asked for by date and not added up from listed lines, so they do not depend on
// how many pages the grid has loaded.
CashBalances cashBalances(const QDate &from, const QDate &to, db::Connection &connection) {
    return {openingBalance(frame::CashAccount, from, connection), closingBalance(frame::CashAccount, to, connection)};
}

QString openingCaption(db::Money opening) { return QStringLiteral("Opening Balance : ") + opening.toString(0); }
QString closingCaption(db::Money closing) { return QStringLiteral("Closing Balance : ") + closing.toString(0); }

QString cashPeriodCaption(const QDate &from, const QDate &to) {
    return QStringLiteral("From : ") + from.toString(CashBookDate) + QStringLiteral("  To:") + to.toString(CashBookDate);
}

db::Statement cashBookPage(const QDate &from, const QDate &to, const QVariantList &lastRow, int rows, db::Backend backend) {
    // Headed alike on both servers (the server folds unquoted names to lower case); the day as
    // the old listing showed it, whichever way the backend keeps dates.
    const QString columns = QStringLiteral("a.TrID as \"TrID\", %1 as \"Dated\", a.TrTime as \"TrTime\", a.Description as \"Description\", "
                                           "a.DR as \"DR\", a.CR as \"CR\", a.UID as \"UID\", u.Name as \"Name\"")
                                .arg(db::dialect::dayShortMonthYear(backend, QStringLiteral("a.TrDate")));
    // The paging position is the first value of the last row, so TrID has to stay the first of the
    // columns above. A last row that starts with 812 passes 812 on; no last row passes 0.
    return titleLedgerPage(frame::CashAccount, from, to, lastRow.isEmpty() ? 0 : lastRow.first().toLongLong(), rows, columns, backend);
}

reports::ReportRequest cashBookReport(const QDate &from, const QDate &to, const QDate &today, bool heading, db::Connection &connection) {
    const CashBalances b = cashBalances(from, to, connection);
    // Only built here, not run. The outer select below adds no placeholder of its own, so the
    // parameters of the inner statement still fit. It sorts again because the order of a subquery
    // does not bind the select around it.
    const db::Statement lines = titleLedger(frame::CashAccount, from, to, 0, connection.backend());
    // The printed columns of the listed lines, in the listing's order.
    db::Statement printed{QStringLiteral("select l.TrDate, l.Description, l.DR, l.CR from (%1) l order by l.TrDate, l.TrID").arg(lines.sql),
                          lines.params};
    reports::ReportRequest request{reports::rptCashTrans(), printed,
                                   {{QStringLiteral("Label3"), openingCaption(b.opening)},
                                    {QStringLiteral("Label10"), closingCaption(b.closing)},
                                    {QStringLiteral("Label5"), cashPeriodCaption(from, to)},
                                    {QStringLiteral("lblDate"), frame::reportingDate(today, QStringLiteral("Reporting Date : "))}}};
    request.heading = heading;
    request.logo = heading;
    return request;
}

// Only the titles under the revenue head, by name, for a pick list.
QList<NamedNumber> revenueTitles(db::Connection &connection) {
    return namedNumbers(connection, QStringLiteral("select account_title, AccTID from AccTitles where AccHID = ? order by account_title"),
                        {frame::RevenueHead});
}

QList<NamedNumber> allTitles(db::Connection &connection) {
    return namedNumbers(connection, QStringLiteral("select account_title, AccTID from AccTitles order by account_title"));
}

QList<NamedNumber> userNames(db::Connection &connection) {
    return namedNumbers(connection, QStringLiteral("select Name, UID from Users order by Name"));
}

// Each ticked filter adds its condition and its values in the same step, which keeps the
// placeholders and parameters in one order: with date and user ticked, the values are from, to,
// user. The inner joins leave out a line whose user or title has no row, and CR > 0 leaves out
// lines with a null or zero credit.
db::Statement creditLines(const CreditFilter &filter) {
    // The names quoted, so that the grid heads them alike on both servers.
    db::Statement s{QStringLiteral("select a.AccTID as \"AccTID\", t.account_title, a.TrDate as \"TrDate\", a.Description as \"Description\", "
                                   "a.CR as \"CR\", a.UID as \"UID\", u.Name as name "
                                   "from AccTransactions a inner join Users u on a.UID = u.UID "
                                   "inner join AccTitles t on a.AccTID = t.AccTID where a.CR > 0"),
                    {}};
    if (filter.byDate) {
        // Both days belong to the period; a from later than to lists nothing.
        s.sql += QStringLiteral(" and a.TrDate >= ? and a.TrDate <= ?");
        s.params << filter.from << filter.to;
    }
    if (filter.byTitle) {
        s.sql += QStringLiteral(" and a.AccTID = ?");
        s.params << filter.title;
    }
    if (filter.byUser) {
        s.sql += QStringLiteral(" and u.UID = ?");
        s.params << filter.user;
    }
    // TrID leads the sort, so the date only decides between lines of the same TrID.
    s.sql += QStringLiteral(" order by a.TrID, a.TrDate");
    return s;
}

QString creditPeriodCaption(const CreditFilter &filter) {
    if (!filter.byDate) return {};
    const QString f = QStringLiteral("dd-MMMM-yyyy");
    return QStringLiteral("From : ") + filter.from.toString(f) + QStringLiteral(" To : ") + filter.to.toString(f);
}

// The words come from the entry texts while creditLines filters by the numbers, so the caller must
// set both from the same pick, or the heading names another account or user than the lines listed.
QString creditFilterCaption(const CreditFilter &filter) {
    const QString title = filter.byTitle ? QStringLiteral("Account : ") + filter.titleEntry : QString();
    const QString user = filter.byUser ? QStringLiteral("User Name : ") + filter.userEntry : QString();
    return title + QStringLiteral(", ") + user;
}

// One filter feeds the lines and both captions, so the heading describes the rows printed. The
// statement is handed over unrun.
reports::ReportRequest creditListingReport(const CreditFilter &filter, const QDate &today) {
    return {reports::rptAccTransRep(), creditLines(filter),
            {{QStringLiteral("Label9"), creditPeriodCaption(filter)},
             {QStringLiteral("Label10"), creditFilterCaption(filter)},
             {QStringLiteral("lblDate"), QStringLiteral("Date: ") + today.toString(CashBookDate)}}};
}

}  // namespace accounts
