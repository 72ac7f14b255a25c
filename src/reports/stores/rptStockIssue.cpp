/*
 * Lays out the issue lines through the shared stock heading and column helper; no column names a
 * total.
 */
#include "reports/stores/rptStockIssue.h"

#include "reports/stores/stockcolumns.h"
#include "reports/stores/stockheading.h"

namespace reports {

report::Layout rptStockIssue() {
    report::Layout r(QStringLiteral("rptStockIssue"), QStringLiteral("STOCK ISSUED"), report::PageSetup::a4());
    addStockHeading(r, QStringLiteral("STOCK ISSUED"));
    // Label15 ends at 43, so it needs the 44 mm height given here.
    r.reportHeader(44).label(QStringLiteral("Label15"), QString(), {0, 37, 190, 6});
    // The widths add up to 184, of which the item name takes 76.
    addStockColumns(r, {{"Date", 22, "dd-MMM-yyyy"}, {"Issue No", 16}, {"Code", 18}, {"Item Name", 76}, {"Batch", 26},
                        {"Qty", 26, "#,##0"}});
    addPageNumbers(r);
    return r;
}

}  // namespace reports
