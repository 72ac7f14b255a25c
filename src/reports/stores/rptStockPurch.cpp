/*
 * Lays out the purchase lines through the shared stock heading and column helper, with totals of
 * quantity and net amount.
 */
#include "reports/stores/rptStockPurch.h"

#include "reports/stores/stockcolumns.h"
#include "reports/stores/stockheading.h"

namespace reports {

report::Layout rptStockPurch() {
    report::Layout r(QStringLiteral("rptStockPurch"), QStringLiteral("STOCK PURCHASE"), report::PageSetup::a4());
    addStockHeading(r, QStringLiteral("STOCK PURCHASE"));
    r.reportHeader(44).label(QStringLiteral("Label15"), QString(), {0, 37, 190, 6});
    // The fourth value in an entry names the statement column to total, here Qty and Net. The
    // widths add up to 184.
    addStockColumns(r, {{"Date", 22, "dd-MMM-yyyy"}, {"Doc. No", 14}, {"Code", 16}, {"Item Name", 56}, {"Batch", 20},
                        {"Qty", 20, "#,##0", "Qty"}, {"Net Amount", 36, "#,##0.00", "Net"}});
    addPageNumbers(r);
    return r;
}

}  // namespace reports
