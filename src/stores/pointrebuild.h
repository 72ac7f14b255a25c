#pragma once
// A point's stock rows recounted from their opening and the totals the triggers keep of the
// lines that move them (movementtotals.h): issues to the point add, returns from it and its
// consumption subtract, and at the sale counter (point 1) sales subtract and sale returns add.
// The loose units are then kept below the pack (see inWholePacks). The recount of one item or
// batch, of a document's items and of a whole point are the same statement over more or fewer
// rows, so they never differ.
#include <QList>
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "stores/quantityprocs.h"

namespace stores {

// The point every sale and sale return belongs to.
inline constexpr int SaleCounterPoint = 1;

// Which rows: the point's, narrowed to one item or one batch of it when given.
struct PointLines {
    int point = 0;
    std::optional<QString> code{};   // none: every item
    std::optional<QString> batch{};  // none: every batch
    bool perBatch = false;           // the batch rows (BatchExpIssued) rather than the item rows
};

// The same for several items or batches of one point at once (none listed: every row).
struct PointRowFilter {
    struct Row {
        QString code;
        std::optional<QString> batch{};  // none: every batch of the item
    };
    int point = 0;
    QList<Row> rows{};
    bool perBatch = false;
};

// The filter's rows as a condition on the table or alias given, their codes and batches bound:
// the rows the recount rewrites, found as the server compares text (any letter case, blanks as
// stored), so a caller that asks which of them exist asks what the recount will find.
db::Statement pointRowCondition(const PointRowFilter &filter, const QString &alias);

// The whole packs in `units` loose units, `pack` to a pack, rounded down (negative units give
// negative packs), as SQL over whole-number expressions, the pack at least 1: what
// inWholePacks moves between the units and the packs.
QString wholePacksSql(const QString &units, const QString &pack);

// "select IssID, Code, Batch, Qty, Units, Pack" of the rows as the recount makes them (Batch ''
// for item rows), with their bound values.
db::Statement countedPointRows(const PointRowFilter &filter);

// Rewrites Qty and Units of the StockIssued rows (BatchExpIssued rows when perBatch) named, in
// one statement. Rows that already hold the result are not written; lines without a row change
// nothing.
void rebuildPointRows(const PointRowFilter &filter, db::Connection &connection);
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
