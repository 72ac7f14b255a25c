/*
 * Lays out an item's ledger through the shared stock heading and column helper. No column names a
 * total: the balance already runs from line to line, so adding it up would mean nothing.
 */
#include "reports/stores/rptStockPosition.h"

#include "reports/stores/stockcolumns.h"
#include "reports/stores/stockheading.h"

namespace reports {

report::Layout rptStockPosition() {
    report::Layout r(QStringLiteral("rptStockPosition"), QStringLiteral("STOCK POSITION"), report::PageSetup::a4());
    addStockHeading(r, QStringLiteral("STOCK POSITION"));
    r.reportHeader(44).label(QStringLiteral("Label15"), QString(), {0, 37, 190, 6});
    // The two nullptrs leave Details without a format or a total and are there to reach the flag
    // after them.
    addStockColumns(r, {{"S.No", 12, "0"}, {"Date", 22, "dd-MM-yyyy"}, {"Type", 24}, {"Ref. No", 16}, {"Details", 46, nullptr, nullptr, true},
                        {"Stock In", 20, "#,##0"}, {"Stock Out", 20, "#,##0"}, {"Balance", 20, "#,##0"}});
    addPageNumbers(r);
    return r;
}

}  // namespace reports
