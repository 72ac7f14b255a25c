#pragma once
// The two printed forms of the purchase desk: a saved card (rptPurch) and a supplier's
// payable ledger (PartyDetail, also printed by the supplier accounts and the return desk).
//
//   frame::ShowReport(purchasing::purchaseCardReport({Text1->text(), Text2->text(), Text4->text().toLongLong(),
//                                                     ui::Clock::today(), Text9->text()}));
//   const db::Money balance = frame::RecalcSupplierBalance(sid);
//   frame::ShowReport(purchasing::supplierLedgerReport(sid, "Supplier : " + code + " / " + name, balance, ui::Clock::today()));
#include <QDate>
#include <QString>

#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace purchasing {

// The header of a printed card as the purchase screen shows it.
struct CardHeading {
    QString supplier;       // the supplier box
    QString supplierName;   // the name box
    qint64 card = 0;        // the card number box
    QDate date;             // the date box
    QString reference;      // "Ref #:"
};

// SNO, Code, Name, TP, qty, Bon, Disc, STax, Net of the card's lines in line order.
db::Statement purchaseCardLines(qint64 card);
reports::ReportRequest purchaseCardReport(const CardHeading &heading);

// Trdate, TrID, Description, Cr, Dr, CSum of the supplier's lines on the payable title, in
// journal order, whatever their date.
db::Statement supplierLedger(int supplier);
// PartyDetail over supplierLedger: title line (Label11) as given, the final balance in whole
// units, dated today.
reports::ReportRequest supplierLedgerReport(int supplier, const QString &supplierLine, db::Money finalBalance, const QDate &today);

}  // namespace purchasing
