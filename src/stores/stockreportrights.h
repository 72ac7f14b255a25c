#pragma once
// Which rights open which parts of the stock report: each store's present stock and each
// point's issue lists belong to that store's report right.
#include <QList>
#include <optional>

#include "frame/core/rights.h"

namespace stores {

// The rights "Present Report" needs for a section entry: the main store (0) and points 1 to 3
// one right each; "All Stock" (-1) and any other entry all four.
QList<frame::Right> presentStockRights(int section);

// The right the issue lists of a point need; none (the buttons stay off) past point 3.
std::optional<frame::Right> issueListRight(int point);

}  // namespace stores
