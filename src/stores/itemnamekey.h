#pragma once
// The item's name as the database compares it, kept beside the name: Stock.NameKey and
// StockIssued.NameKey hold lower(Name), written by triggers on both servers, so every writer of
// a name (the item card, a purchase, a point's first issue, an import) keeps it without knowing.
// The column orders by code point on both servers, so a range of it is exactly the names
// starting with a text, and an index on (NameKey, Code) hands a search its rows in the order it
// shows them: the first screenful is read without gathering and sorting every match.
//
//   where NameKey >= lower(?) and NameKey < lower(?)   -- itemsearch.cpp's name range
#include "platform/db/schema.h"

namespace stores {

// The triggers that keep Stock.NameKey and StockIssued.NameKey, and the catch-up that fills the
// key of rows written before them.
void declareItemNameKeys(db::Schema &s);

}  // namespace stores
