/*
 * Draws one price label into a detail band at a given x, so a row of labels is made by repeated
 * calls with different names and positions.
 */
#include "reports/sales/pricelabelcell.h"

namespace reports {

void priceLabelCell(report::Section &detail, const PriceLabelCell &c, double x, double width) {
    // A margin of 2 mm on each side: a 50 mm label leaves 46 mm for the bars.
    const double inner = width - 4;
    detail.label(c.heading, QString(), {x + 2, 1, inner, 4}).size(7).bold().center().shrink()
        .barcode(c.bars, c.barsField, {x + 2, 5.5, inner, 13})
        .text(c.code, c.codeField, {x + 2, 19, inner, 4}).font(QStringLiteral("Arial"), 8).center()
        .text(c.text, c.textField, {x + 2, 23.5, inner, 4.5}).font(QStringLiteral("Arial Narrow"), 7).center();
}

}  // namespace reports
