#pragma once
// The reads of the sale invoice and sale return viewers: the newest number, a document's
// header, lines and totals. The viewers only read: an invoice whose lines were saved without
// their nets is shown with nets worked out from price, discount, tax and counts, and nothing
// is written back.
//
//   d.highestNumber = [] { return sales::SaleViews::highest(sales::ViewedDocument::Invoice); };
//   const sales::ViewedHeader h = sales::SaleViews::header(sales::ViewedDocument::Invoice, n);
#include <QDate>
#include <QString>
#include <QVariant>

#include "frame/data/receiptstore.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"

namespace sales {

enum class ViewedDocument { Invoice, Return };

// One document's header as the viewers show it; found is false when the document has none.
struct ViewedHeader {
    bool found = false;
    QDate date;
    QString time;      // as stored
    QString pid;
    QString patientName;
    QString address;
    QString prNo;      // the document's own visit
    int discType = 1;  // invoices: 1 amount, else percent
    QString discount;  // as stored
    frame::DocumentFigures figures;  // total, discount and net as saved
    db::Money received;
    db::Money returned;
};

// The sums under the grid: the lines' nets in whole units, the profit in whole units.
struct ViewedTotals {
    db::Money total;
    db::Money profit;
    int lines = 0;
};

class SaleViews {
public:
    // One value: the highest number (Null: none).
    static db::Statement highest(ViewedDocument document);
    static db::Statement lineCount(ViewedDocument document, qint64 number);
    // SNO, Code, Name, Batch, STP, Qty, Units, STax, Disc, Net, Profit in line order.
    static db::Statement lines(ViewedDocument document, qint64 number);
    static bool exists(ViewedDocument document, qint64 number);
    static ViewedHeader header(ViewedDocument document, qint64 number);
    // The total (an invoice's lines' nets in whole units, a return's as saved), the profit and
    // the lines.
    static ViewedTotals totals(ViewedDocument document, qint64 number);
};

}  // namespace sales
