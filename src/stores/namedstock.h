#pragma once
// The stores' master records as a save names them to the frame's guard (frame::holdNamed), each
// named as the screens show it: "Item Q500", "Issue point 4 Ward Store", "Section 2 Ward A",
// "Equipment 7 Infusion pump". A document holds its point or section before the stock locks and
// checks its items after them (stocklocks.h), which already hold the rows.
//
//   if (auto gone = frame::holdNamed({stores::namedPoint(4, "Ward Store", "Combo1")}, "IssuePoints", c)) return *gone;
#include <QString>

#include "frame/data/namedrecords.h"

namespace stores {

// The main store's item (Stock) of a document line.
frame::NamedRecord namedItem(const QString &code, const QString &field, int line = -1);
// An item as an issue point keeps it (StockIssued), for a movement at the point alone.
frame::NamedRecord namedPointItem(int point, const QString &code, const QString &field, int line = -1);
// A maker of items (Company), as the item card names it.
frame::NamedRecord namedCompany(int company, const QString &name, const QString &field);
// An issue point; the name as its list shows it, none when not known.
frame::NamedRecord namedPoint(int point, const QString &name, const QString &field);
// The equipment store's sections and items.
frame::NamedRecord namedSection(qint64 section, const QString &name, const QString &field);
frame::NamedRecord namedEquipment(qint64 item, const QString &name, const QString &field, int line = -1);

}  // namespace stores
