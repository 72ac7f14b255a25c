#include "reports/stores/rptStUnitPosition.h"

#include "reports/stores/stockcolumns.h"
#include "reports/stores/stockheading.h"

namespace reports {

// The details hold a 30-letter name at the least size; the type and the reference number
// need less than they had.
report::Layout rptStUnitPosition() {
    report::Layout r(QStringLiteral("rptStUnitPosition"), QStringLiteral("STOCK POSITION"), report::PageSetup::a4());
    addStockHeading(r, QStringLiteral("STOCK POSITION"));
    r.reportHeader(44).label(QStringLiteral("Label15"), QString(), {0, 37, 190, 6});
    addStockColumns(r, {{"S.No", 12, "0"}, {"Date", 22, "dd-MM-yyyy"}, {"Type", 22}, {"Ref. No", 15}, {"Details", 39, nullptr, nullptr, true},
                        {"In Qty", 18, "#,##0", "A2"}, {"In Units", 18, "#,##0", "B2"}, {"Out Qty", 18, "#,##0", "C2"}, {"Out Units", 18, "#,##0", "D2"}});
    addPageNumbers(r);
    r.reportFooter(16).label(QStringLiteral("lblClosing"), QString(), {0, 9, 120, 6}).bold();
    return r;
}

}  // namespace reports
