#pragma once
// The item look-ups of the document entry screens (frame::ItemPicker's item, search and name
// queries): items whose code is the text typed or whose name starts with it, in the main store
// or at one issue point. They run on every keystroke of the search box, so the name match is
// indexed (the look-ups by db::likePrefixCondition; the result lists as a range of the folded
// name, itemnamekey.h, read a page at a time in index order) and what is typed is matched
// literally.
//
//   d.itemQuery = [](const QString &t) { return stores::mainStoreItems(t); };
//   d.searchQuery = [](const QString &t) { return stores::mainStoreSearch(t); };
//   d.itemQuery = [this](const QString &t) { return stores::pointItems(point(), t); };
#include <QString>
#include <QVariantList>

#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace stores {

// A result list of items: `columns` of the rows of `table` (Stock or StockIssued) that `filter`
// chooses (terms joined by "and", e.g. "IssID = ? and PType = ?"; empty for every row) whose
// code is the typed text or whose name starts with it, by name, then code. The names are a
// range of the folded name read in the order of an index on (<filter's equalities>, NameKey,
// Code), so a grid reading it a page at a time stops after a page; the typed code is looked up
// on the connection first, and an item whose code alone matches joins the range. Every desk's
// item search list is this one statement.
db::Statement itemNameRangeSearch(db::Connection &connection, const QString &columns, const QString &table, const db::Statement &filter,
                                  const QString &typed);

// "(Code = ? or <Name starts with ?>)" for the backend, and its two values for the text typed.
QString itemMatchCondition(db::Backend backend);
QVariantList itemMatchValues(const QString &typed);

// Every column of the main-store items matching the text.
db::Statement mainStoreItems(const QString &typed, db::Backend backend = db::mainConnection().backend());
// Code, Name, Retail, CDisc, Cost, TP, Stax, Qty (packs with bonus) by name, then code (the
// result grid reads it a page at a time). Looks up the typed code on the connection first: the
// name range is read in its index's order, and an item whose code alone matches joins it.
db::Statement mainStoreSearch(const QString &typed, db::Connection &connection = db::mainConnection());
// Every column of the point's items matching the text.
db::Statement pointItems(int point, const QString &typed, db::Backend backend = db::mainConnection().backend());
// Code, Name, Retail, Cost, Stax, QtyUnits (units held), Pack, Location of the point's items by
// name, then code; looked up as mainStoreSearch is.
db::Statement pointSearch(int point, const QString &typed, db::Connection &connection = db::mainConnection());

// The name of the main-store item with the code; of the item with the code at any point.
db::Statement mainStoreItemName(const QString &code);
db::Statement issuedItemName(const QString &code);

}  // namespace stores
