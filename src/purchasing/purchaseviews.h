#pragma once
// The reads of the purchase and purchase-return viewers: the newest number, a document's
// lines and header, its total, and the reprint of a return. The purchase card's reprint is
// purchaseCardReport (purchasereports.h).
//
//   d.highestNumber = [] { return purchasing::PurchaseViews::highestCard(); };
//   const purchasing::DocumentHeader h = purchasing::PurchaseViews::cardHeader(n);
#include <QDate>
#include <QString>
#include <QVariant>

#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace purchasing {

// A saved card's or return's header, with its supplier; invalid values where a read found
// nothing.
struct DocumentHeader {
    QVariant supplier;
    QVariant supplierName;
    QVariant date;
    QVariant reference;  // cards only
    QVariant balance;    // the supplier's stored balance
};

// What a reprinted return says about itself, as the return viewer shows it.
struct ReturnHeading {
    QString supplier;
    QString supplierName;
    qint64 number = 0;
    QString date;  // as the date box shows it
};

class PurchaseViews {
public:
    // One value each: the highest card (Null: none) and a card's line count.
    static db::Statement highestCard();
    static db::Statement cardLineCount(qint64 card);
    // SNO, Code, Name, Batch, Retail, CDisc, TP, Qty, Bon, Stax, Disc, Net of the card, in line order.
    static db::Statement cardLines(qint64 card);
    static DocumentHeader cardHeader(qint64 card);
    // The card's total as posted: its stored line amounts summed, in whole units.
    static db::Money cardTotal(qint64 card);
    // Saved cards without a supplier's reference get "0", as the printed card shows it.
    static void repairEmptyReferences();

    static db::Statement highestReturn();
    static db::Statement returnLineCount(qint64 number);
    // The lowest and highest return numbers that have lines (0 when none).
    static qint64 lowestReturnWithLines();
    static qint64 highestReturnWithLines();
    static bool returnHasLines(qint64 number);
    // SNO, Code, Name, Batch, TP, Qty, Bon, Stax, STP, Disc, Net of the return, in line order.
    static db::Statement returnLines(qint64 number);
    static DocumentHeader returnHeader(qint64 number);
    static db::Money returnTotal(qint64 number);
    // rptPurchRet titled "PURCHASE RETURN" over the return's lines.
    static reports::ReportRequest returnReport(const ReturnHeading &heading);

    // "<name>  <address>" of a supplier; "" for an unknown code.
    static QString supplierNameAndAddress(qint64 sid);
};

}  // namespace purchasing
