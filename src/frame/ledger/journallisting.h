#pragma once
// The journal listings every ledger screen shows (the general voucher, the bank, expense and
// supplier ledgers), the voucher's head and title lists, and the period captions they print.
//
//   frame::FillGrid(frame::transactionDetails(from, to, {"AccTID = ?", {frame::PayableAccount}}), MSTrD);
//   frame::FillCombo(frame::mainHeads(), Combo4, true, false);
#include <QDate>
#include <QString>

#include "frame/data/partyledger.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"

namespace frame {

// "From : 01-Mar-2024    To : 05-Mar-2024"
QString periodCaption(const QDate &from, const QDate &to);
// "Reporting Date :    05-Mar-2024", the caption a layout's date label takes.
QString reportingDate(const QDate &today, const QString &lead = QStringLiteral("Reporting Date :    "));

// A condition on QTransactionDetails (empty: none) with its values.
struct LineFilter {
    QString condition;
    QVariantList params;
};

// Journal lines between two dates (inclusive) for the grid, newest first; the general
// voucher's list also shows the title's type.
db::Statement transactionDetails(const QDate &from, const QDate &to, const LineFilter &filter = {}, bool withAccountType = false);
// The same lines as rptTranDetails reads them, in the given TrID order.
db::Statement transactionReportRows(const QDate &from, const QDate &to, bool newestFirst, const LineFilter &filter = {});

// The totals of the lines transactionDetails lists, summed by the server in one read.
DebitCredit transactionTotals(const QDate &from, const QDate &to, const LineFilter &filter, db::Connection &connection = db::mainConnection());

// Main heads, and the titles of one head, as the voucher lists show them.
db::Statement mainHeads();
db::Statement titlesOfHead(qint64 head);

}  // namespace frame
