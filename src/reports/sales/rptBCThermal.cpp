/*
 * Builds a sheet of price labels with one cell across, leaving the drawing to priceLabelCell.
 */
#include "reports/sales/rptBCThermal.h"

#include "reports/sales/pricelabelcell.h"

namespace reports {

report::Layout rptBCThermal() {
    using namespace report;
    constexpr double width = 50;
    Layout r(QStringLiteral("rptBCThermal"), QStringLiteral("Barcode for thermal"),
             PageSetup::labels(1, 8, QSizeF(width, PriceLabelHeight), 0, 3, QSizeF(60, 280), 5));
    // The braces fill PriceLabelCell by position: four control names, then three column names. All
    // are strings, so a swapped pair would still compile.
    priceLabelCell(r.detail(PriceLabelHeight), {QStringLiteral("LbName"), QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3"),
                                                QStringLiteral("Typ"), QStringLiteral("A1"), QStringLiteral("Des")},
                   0, width);
    return r;
}

}  // namespace reports
