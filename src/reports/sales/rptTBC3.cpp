/*
 * Lays out price labels three to a row. The page setup gives the stock and the row's size; three
 * calls of priceLabelCell then split one detail band, so one record carries the fields of three
 * labels.
 */
#include "reports/sales/rptTBC3.h"

#include "reports/sales/pricelabelcell.h"

namespace reports {

report::Layout rptTBC3() {
    using namespace report;
    // Three cells of 64 mm make 192 mm, which must stay within the 210 mm sheet.
    constexpr double cell = 64, row = 3 * cell;
    Layout r(QStringLiteral("rptTBC3"), QStringLiteral("Barcode"), PageSetup::labels(1, 8, QSizeF(row, PriceLabelHeight), 0, 3, QSizeF(210, 297), 8));
    Section &d = r.detail(PriceLabelHeight);
    priceLabelCell(d, {QStringLiteral("LbName1"), QStringLiteral("Text1"), QStringLiteral("Text7"), QStringLiteral("Text2"), QStringLiteral("F1"),
                       QStringLiteral("G1"), QStringLiteral("A1")},
                   0, cell);
    priceLabelCell(d, {QStringLiteral("LbName2"), QStringLiteral("Text3"), QStringLiteral("Text8"), QStringLiteral("Text4"), QStringLiteral("B1"),
                       QStringLiteral("H1"), QStringLiteral("C1")},
                   cell, cell);
    // Starts at 128 mm. The middle field is Des here, where the other two cells read G1 and H1.
    priceLabelCell(d, {QStringLiteral("LbName3"), QStringLiteral("Text5"), QStringLiteral("Text9"), QStringLiteral("Text6"), QStringLiteral("D1"),
                       QStringLiteral("Des"), QStringLiteral("E1")},
                   2 * cell, cell);
    return r;
}

}  // namespace reports
