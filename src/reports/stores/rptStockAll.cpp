/*
 * Lays out the stock of all stores through the shared heading and column helper. The table gives
 * each head its width and, where needed, a format and the name of the column to total.
 */
#include "reports/stores/rptStockAll.h"

#include "reports/stores/stockcolumns.h"
#include "reports/stores/stockheading.h"

namespace reports {

report::Layout rptStockAll() {
    report::Layout r(QStringLiteral("rptStockAll"), QStringLiteral("Main Store + All Other Sections"), report::PageSetup::a4());
    addStockHeading(r, QStringLiteral("Main Store + All Other Sections"));
    r.reportHeader(44).label(QStringLiteral("Label15"), QString(), {0, 37, 190, 6});
    // The widths add up to 182. Packs and value carry a total's name; loose units have a format
    // but no total.
    addStockColumns(r, {{"Code", 16}, {"Item Name", 48}, {"Retail", 14, "0.00"}, {"TP", 14, "0.00"}, {"Disc", 10, "0.00"},
                        {"Cost", 14, "0.00"}, {"Qty", 16, "#,##0", "Qty"}, {"Units", 14, "#,##0"}, {"Net Amount", 36, "#,##0.00", "Net"}});
    addPageNumbers(r);
    return r;
}

}  // namespace reports
