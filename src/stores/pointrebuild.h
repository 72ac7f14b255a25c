#pragma once
// The document lines that move stock at an issue point, as one signed list of packs (q) and
// loose units (u): issue lines of issues to the point add, issue-return lines of returns from
// it subtract, consumption lines of its vouchers subtract, and at the sale counter (point 1)
// sale lines subtract and sale-return lines add. The rebuild of one item or batch and the
// refresh of a whole point are the same rebuild over more or fewer rows, so they never differ.
#include <QString>
#include <QVariantList>
#include <optional>

#include "platform/db/connection.h"
#include "stores/quantityprocs.h"

namespace stores {

// The point every sale and sale return belongs to.
inline constexpr int SaleCounterPoint = 1;

// Which lines: the point's, narrowed to one item or one batch of it when given. Each branch is
// filtered on its own (the item's lines are found through the line tables' code index).
struct PointLines {
    int point = 0;
    std::optional<QString> code{};   // none: every item
    std::optional<QString> batch{};  // none: every batch
    bool perBatch = false;           // list Batch beside Code
};

// "select Code[, Batch], q, u from ... union all ..." with its bound values.
db::Statement pointMovements(const PointLines &lines);

// Rewrites Qty and Units of the StockIssued rows (BatchExpIssued rows when perBatch) the lines
// name, from their opening and the signed lines, borrowing packs for negative loose units.
// Rows that already hold the result are not written; lines without a row change nothing.
void rebuildPointRows(const PointLines &lines, db::Connection &connection);

// What rebuildPointRows would write to the first row the lines name, read without writing
// anything: for a desk that shows a point's stock while saves recount it under their locks.
// None when the point has no such row.
struct CountedPointRow {
    PointQuantity quantity;
    int pack = 1;  // below 1 counts as 1
};
std::optional<CountedPointRow> countedPointRow(const PointLines &lines, db::Connection &connection);

}  // namespace stores
