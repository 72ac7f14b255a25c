#pragma once
// The cash listing: the cash book of title 107 over a period (its lines with the balance before
// the period and at its end) and the listing of the journal's credit lines by date, title and
// user. Balances come from the daily totals (journalsums.h) and show in whole units.
//
//   const accounts::CashBalances b = accounts::cashBalances(from, to);
//   frame::FillGridAsScrolled([from, to](const QVariantList &lastRow, int rows) {
//       return accounts::cashBookPage(from, to, lastRow, rows); }, MSF);
//   frame::ShowReport(accounts::cashBookReport(from, to, today, heading));
#include <QDate>
#include <QList>

#include "frame/data/rowset.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "reports/frame/reportrequest.h"

namespace accounts {

struct CashBalances {
    db::Money opening;  // before the first day
    db::Money closing;  // at the end of the last day
};
CashBalances cashBalances(const QDate &from, const QDate &to, db::Connection &connection = db::mainConnection());
// "Opening Balance : 3", "Closing Balance : -3": whole units, half away from zero.
QString openingCaption(db::Money opening);
QString closingCaption(db::Money closing);
// "From : 01-Mar-2024  To:05-Mar-2024"
QString cashPeriodCaption(const QDate &from, const QDate &to);

// The cash lines of the period by date and line, as the screen lists them (TrID, Dated
// ("14 May 24"), TrTime, Description, DR, CR, UID, Name), a page at a time: at most `rows`
// lines after `lastRow` (a row of the page before; empty: from the first line).
db::Statement cashBookPage(const QDate &from, const QDate &to, const QVariantList &lastRow, int rows,
                           db::Backend backend = db::mainConnection().backend());
// rptCashTrans over the period, with both balances and the period; the letterhead and the logo
// when `heading` is set.
reports::ReportRequest cashBookReport(const QDate &from, const QDate &to, const QDate &today, bool heading,
                                      db::Connection &connection = db::mainConnection());

// One entry of a pick list: what it shows and the number it stands for.
struct NamedNumber {
    QString name;
    qint64 number = 0;
};
QList<NamedNumber> revenueTitles(db::Connection &connection = db::mainConnection());
QList<NamedNumber> allTitles(db::Connection &connection = db::mainConnection());
QList<NamedNumber> userNames(db::Connection &connection = db::mainConnection());

// The credit listing's filters: each applies only when ticked. The entries are the list texts,
// which the captions repeat.
struct CreditFilter {
    bool byDate = false;
    QDate from, to;
    bool byTitle = false;
    qint64 title = 0;
    QString titleEntry;
    bool byUser = false;
    qint64 user = 0;
    QString userEntry;
};
// AccTID, account_title, TrDate, Description, CR, UID, name of every credit line the filter
// lets through, by line.
db::Statement creditLines(const CreditFilter &filter);
// "From : 01-March-2024 To : 05-March-2024", or empty without the date filter.
QString creditPeriodCaption(const CreditFilter &filter);
// "Account : <entry>, User Name : <entry>", each part empty without its filter.
QString creditFilterCaption(const CreditFilter &filter);
reports::ReportRequest creditListingReport(const CreditFilter &filter, const QDate &today);

}  // namespace accounts
