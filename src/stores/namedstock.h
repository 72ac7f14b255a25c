#pragma once
// The stores' master records as a save names them to the frame's guard (frame::holdNamed), each
// named as the screens show it: "Item Q500", "Issue point 4 Ward Store", "Section 2 Ward A",
// "Equipment 7 Infusion pump", with the name the screen showed, so that a record made anew under
// the code or number since the screen listed the one it names is refused (frame::namedAsShown).
// A document holds its point or section before the stock locks and checks its items with what
// those locks found (stocklocks.h), which already hold the rows.
//
//   if (auto gone = frame::holdNamed({stores::namedPoint(4, frame::Shown::as("Ward Store"), "Combo1")}, "IssuePoints", c)) return *gone;
//   const stores::HeldItems held = stores::lockFindingItems(rows, c);
//   if (auto gone = stores::firstGone({stores::namedItem("Q500", frame::Shown::as("Quinine 500"), "txtCode", 0)}, held, "Item", c)) return *gone;
#include <QList>
#include <QString>
#include <optional>

#include "frame/data/namedrecords.h"
#include "platform/db/connection.h"
#include "stores/stocklocks.h"

namespace stores {

// The main store's item (Stock) of a document line, as the line shows it.
frame::NamedRecord namedItem(const QString &code, const frame::Shown &shown, const QString &field, int line = -1);
// An item as an issue point keeps it (StockIssued), for a movement at the point alone.
frame::NamedRecord namedPointItem(int point, const QString &code, const QString &field, int line = -1);
// A maker of items (Company), as the item card shows it.
frame::NamedRecord namedCompany(int company, const frame::Shown &shown, const QString &field);
// An issue point, as its list shows it.
frame::NamedRecord namedPoint(int point, const frame::Shown &shown, const QString &field);
// The equipment store's sections and items; an item named in a refusal by `name`, and told by
// what its line shows.
frame::NamedRecord namedSection(qint64 section, const frame::Shown &shown, const QString &field);
frame::NamedRecord namedEquipment(qint64 item, const QString &name, const frame::Shown &shown, const QString &field, int line = -1);

// After the locks: the first of the items (named above, each of a row the locks took) that they
// found no row of, refused as frame::holdNamed refuses a record another desk deleted, or whose
// row is one made anew under its code since the screen showed it (frame::firstMadeAnew, asked
// only of the items the locks found under another name than the one shown).
std::optional<frame::Refusal> firstGone(const QList<frame::NamedRecord> &items, const HeldItems &held, const QString &title, db::Connection &connection);

}  // namespace stores
