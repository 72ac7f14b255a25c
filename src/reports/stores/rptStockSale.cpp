/*
 * Lays out the A4 stock sale list by stacking the shared heading, an empty Label15 line and eight
 * columns, then the page numbers.
 */
#include "reports/stores/rptStockSale.h"

#include "reports/stores/stockcolumns.h"
#include "reports/stores/stockheading.h"

namespace reports {

report::Layout rptStockSale() {
    report::Layout r(QStringLiteral("rptStockSale"), QStringLiteral("STOCK SALE"), report::PageSetup::a4());
    addStockHeading(r, QStringLiteral("STOCK SALE"));
    r.reportHeader(44).label(QStringLiteral("Label15"), QString(), {0, 37, 190, 6});
    // Eight widths (183) and seven gaps of 1 fill the 190 across.
    addStockColumns(r, {{"Date", 22, "dd-MMM-yyyy"}, {"Inv. No", 14}, {"Code", 16}, {"Item Name", 50}, {"Batch", 18},
                        {"Qty", 16, "#,##0", "Qty"}, {"Units", 14, "#,##0", "Units"}, {"Net Amount", 33, "#,##0.00", "Net"}});
    addPageNumbers(r);
    return r;
}

}  // namespace reports
