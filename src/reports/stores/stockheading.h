#pragma once
// What the stock lists print around their columns: the letterhead, the title (Label1), the
// caption the caller sets (Label14) and the page numbers.
#include "platform/report/layout.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

void addStockHeading(report::Layout &layout, const QString &title);

}  // namespace reports
