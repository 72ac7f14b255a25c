#pragma once
// The item look-ups of the document entry screens (frame::ItemEntryGrid's item and search
// queries): items whose code is the text typed or whose name starts with it, in the main store
// or at one issue point. They run on every keystroke of the search box, so the name match is
// the indexed prefix form (db::likePrefixCondition) and what is typed is matched literally.
//
//   d.itemQuery = [](const QString &t) { return stores::mainStoreItems(t); };
//   d.searchQuery = [](const QString &t) { return stores::mainStoreSearch(t); };
//   d.itemQuery = [this](const QString &t) { return stores::pointItems(point(), t); };
#include <QString>
#include <QVariantList>

#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace stores {

// "(Code = ? or <Name starts with ?>)" for the backend, and its two values for the text typed.
QString itemMatchCondition(db::Backend backend);
QVariantList itemMatchValues(const QString &typed);

// Every column of the main-store items matching the text.
db::Statement mainStoreItems(const QString &typed, db::Backend backend = db::mainConnection().backend());
// Code, Name, Retail, CDisc, Cost, TP, Stax, Qty (packs with bonus) by name.
db::Statement mainStoreSearch(const QString &typed, db::Backend backend = db::mainConnection().backend());
// Every column of the point's items matching the text.
db::Statement pointItems(int point, const QString &typed, db::Backend backend = db::mainConnection().backend());
// Code, Name, Retail, Cost, Stax, QtyUnits (units held), Pack, Location of the point's items by name.
db::Statement pointSearch(int point, const QString &typed, db::Backend backend = db::mainConnection().backend());

}  // namespace stores
