/*
 * Lays out a sheet of price labels, two to a row. The page setup describes the stock, and
 * priceLabelCell fills the detail band once per label, each call naming its heading, its boxes and
 * their fields.
 */
#include "reports/sales/rptTBC2.h"

#include "reports/sales/pricelabelcell.h"

namespace reports {

report::Layout rptTBC2() {
    using namespace report;
    // Millimetres: two cells of 66 make a row of 132.
    constexpr double cell = 66, row = 2 * cell;
    Layout r(QStringLiteral("rptTBC2"), QStringLiteral("Barcode"), PageSetup::labels(1, 8, QSizeF(row, PriceLabelHeight), 0, 3, QSizeF(210, 297), 8));
    Section &d = r.detail(PriceLabelHeight);
    priceLabelCell(d, {QStringLiteral("LbName1"), QStringLiteral("Text1"), QStringLiteral("Text5"), QStringLiteral("Text2"), QStringLiteral("F1"),
                       QStringLiteral("D1"), QStringLiteral("A1")},
                   0, cell);
    priceLabelCell(d, {QStringLiteral("LbName2"), QStringLiteral("Text3"), QStringLiteral("Text6"), QStringLiteral("Text4"), QStringLiteral("B1"),
                       QStringLiteral("E1"), QStringLiteral("C1")},
                   cell, cell);
    return r;
}

}  // namespace reports
