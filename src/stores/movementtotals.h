#pragma once
// What the stock documents have moved, kept added up by the database's triggers, so that a
// recount reads an opening and a handful of totals instead of every line since the first day.
//
//   StockMoveTotals  main store, per item and batch: paid packs (Qty) and bonus packs (Bon), signed
//                    as the main store counts them (purchases add, purchase returns take away,
//                    issues take away, issue returns add).
//   PointMoveTotals  an issue point, per item and batch: packs (Qty) and loose units (Units), signed
//                    as the point counts them (issues add, issue returns and consumption take away,
//                    and at the sale counter sales take away and sale returns add).
//
// A line's batch is kept as written: Batched says whether it had one, Batch holds it ('' for none),
// so that the lines without a batch count for their item but never for a batch named ''. A line
// without an item code counts nowhere, as in the recounts. Codes and batches compare as the line
// tables compare them (case-insensitively), since the totals' key columns are declared alike.
//
// The triggers on the seven line tables and on the three voucher headers that give a line its
// point add every insert, update (code, batch, counts, voucher, point) and delete; a truncate
// refills the totals from the lines (PostgreSQL). On PostgreSQL they run once per statement and
// add up its rows per key first, so a document's lines written in one insert make one write per
// total they touch; SQLite, which has no statement triggers, adds row by row. Saves hold their
// items' stock rows (stores::lockStockRows) before writing lines, so each item's totals rows are
// written by one desk at a time and no row is shared by all items.
#include <QStringList>

#include "platform/db/connection.h"
#include "platform/db/schema.h"

namespace stores {

inline const QString MainMoveTotalsTable = QStringLiteral("StockMoveTotals");
inline const QString PointMoveTotalsTable = QStringLiteral("PointMoveTotals");

// The two tables and their triggers; a database that gets the triggers is filled from its lines once.
void declareMovementTotals(db::Schema &schema);

// Refills the totals from the lines on the caller's transaction (opens one when there is none):
// every total, the main store's, or one point's. The caller holds what must not move meanwhile
// (the refreshes of quantityrefresh.h hold the tables whole).
void refillMovementTotals(db::Connection &connection = db::mainConnection());
void refillMainStoreMoves(db::Connection &connection = db::mainConnection());
void refillPointMoves(int point, db::Connection &connection = db::mainConnection());

// For a bulk load of lines: drops the triggers, so that the load writes no totals line by line;
// the next schema run (frame::createOrUpgradeDatabase) makes them again and refills the totals.
void dropMovementTriggers(db::Connection &connection = db::mainConnection());

}  // namespace stores
