/*
 * Prepares two printed forms by pairing each with a query for its rows and a set of label texts.
 * No query is run here: the statement travels in the request, and names, dates and the balance are
 * printed as the caller passes them.
 */
#include "purchasing/purchasereports.h"

#include <QLocale>

#include "frame/ledger/accountids.h"
#include "reports/purchasing/PartyDetail.h"
#include "reports/purchasing/rptPurch.h"

namespace purchasing {

namespace {
QString dayText(const QDate &date) { return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy")); }
}  // namespace

db::Statement purchaseCardLines(qint64 card) {
    return {QStringLiteral("select SNO, Code, Name, TP, Qty, Bon, Disc, STax, Net from Purchase where Crd = ? order by sno"), {card}};
}

// The same card number selects the lines and is printed in the header. The lines come from the
// Purchase table, so the card must be saved before it is printed.
reports::ReportRequest purchaseCardReport(const CardHeading &heading) {
    return {reports::rptPurch(),
            purchaseCardLines(heading.card),
            {{QStringLiteral("Label7"), heading.supplier + QStringLiteral(" / ") + heading.supplierName},
             {QStringLiteral("Label14"), QString::number(heading.card)},
             {QStringLiteral("Label15"), dayText(heading.date)},
             {QStringLiteral("Label19"), QString()},
             {QStringLiteral("Label21"), heading.reference}}};
}

// Both conditions are needed, as suppliers share the payable title. Cash purchases are posted
// against the cash title instead.
db::Statement supplierLedger(int supplier) {
    return {QStringLiteral("select TrDate, TrID, Description, CR, DR, CSum from AccTransactions "
                           "where AccTID = ? and PerID = ? order by TrID"),
            {frame::PayableAccount, supplier}};
}

// The balance is not worked out from the ledger rows, so the caller must bring it up to date
// first.
reports::ReportRequest supplierLedgerReport(int supplier, const QString &supplierLine, db::Money finalBalance, const QDate &today) {
    return {reports::PartyDetail(),
            supplierLedger(supplier),
            {{QStringLiteral("lblDate"), QStringLiteral("Reporting Date :    ") + dayText(today)},
             {QStringLiteral("Label11"), supplierLine},
             {QStringLiteral("Label15"), QStringLiteral(" ")},
             {QStringLiteral("Label7"), QStringLiteral("Final Balance Rs : ") + finalBalance.toString(0)}}};
}

}  // namespace purchasing
