#pragma once
// The stock at present, per store (the main store and each point) and item, and the
// statements of the stock report's "Present Report" and period lists.
//
//   QStockPosition: Store (0 main, else the point), Code, Name, TQty (packs), Units (loose),
//   Net (value at cost, loose units as their fraction of a pack), cmp.
#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "platform/db/statement.h"

namespace stores {

void declareStockPositionView(db::Schema &schema);

// Every store together, per item: Code, Name, Retail, TP, Disc, Cost, Qty, Units, Net, cmp.
db::Statement presentStockAll(std::optional<int> company);
// The main store with its bonus packs, valued at cost: Code, Name, Retail, TP, Disc, Cost, TQty, Net.
db::Statement presentStockMain(std::optional<int> company);
// One point: Code, Name, Retail, TP, Cost, Pack, Qty, Units, Net.
db::Statement presentStockPoint(int point, std::optional<int> company);

enum class StockList { Purchase, PurchaseReturn, Sale, SaleReturn, Issue, IssueReturn };

struct StockListFilter {
    QDate from, to;                 // both days included
    std::optional<QString> code;    // the item, when "Item code" is ticked and a code typed
    std::optional<int> company;
    int point = 0;                  // the issue lists' section
};

// Purchase lists: Dat, CRD, Code, Name, Batch, Qty, Net. Sale lists: Dat, InvNo, Code, Name,
// Batch, Qty, Units, Net. Issue lists: date, number, Code, Name, Batch, Qty. By date, then number.
db::Statement stockList(StockList list, const StockListFilter &filter);

// What "Purchase Report" and "Sale Report" rebuild first: the code's main-store and sale
// counter quantities, in one transaction. An unknown or empty code changes nothing.
void rebuildListedItem(const QString &code, db::Connection &connection = db::mainConnection());

// The item's name in the main store, or at a point; empty when it holds no such code.
QString itemNameInStore(const QString &code, db::Connection &connection = db::mainConnection());
QString itemNameAtPoint(const QString &code, int point, db::Connection &connection = db::mainConnection());

}  // namespace stores
