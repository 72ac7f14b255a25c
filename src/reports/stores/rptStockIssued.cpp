/*
 * Lays out the stock of a point on A4 in nine columns: the shared stock heading, the heads, the
 * detail boxes and a footer with four sums. The x constants and widths return in each of these
 * sections, so a column stays aligned from head to total. The detail is bound by position and the
 * footer by name, so the statement must keep both its column order and the names Pack, Qty, Units
 * and Net.
 */
#include "reports/stores/rptStockIssued.h"

#include "reports/stores/stockheading.h"

namespace reports {

report::Layout rptStockIssued() {
    using namespace report;
    Layout r(QStringLiteral("rptStockIssued"), QStringLiteral("Stock Report"), PageSetup::a4());

    // The columns abut: cost starts at 102 and, 16 wide, ends at 118 where pack begins; pack ends
    // at 131 and quantity at 146. Only the net amount has a gap before it, units ending at 161 and
    // net running from 162 to 190. Widening a column therefore means moving the x of those after
    // it.
    constexpr double codeX = 0, nameX = 18, retailX = 70, tpX = 86, costX = 102, packX = 118, qtyX = 131, unitsX = 146, netX = 162;
    constexpr double priceW = 16, countW = 13, qtyW = 15, netW = 28;

    addStockHeading(r, QStringLiteral("STOCK REPORT"));

    r.pageHeader(8)  // Section2
        .label(QStringLiteral("Label2"), QStringLiteral("Code"), {codeX, 1, 18, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Item Name"), {nameX, 1, 52, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Retail"), {retailX, 1, priceW, 5}).bold().right()
        .label(QStringLiteral("Label5"), QStringLiteral("TP"), {tpX, 1, priceW, 5}).bold().right()
        .label(QStringLiteral("Label6"), QStringLiteral("Cost"), {costX, 1, priceW, 5}).bold().right()
        .label(QStringLiteral("Label7"), QStringLiteral("Pack"), {packX, 1, countW, 5}).bold().right()
        .label(QStringLiteral("Label8"), QStringLiteral("Qty"), {qtyX, 1, qtyW, 5}).bold().right()
        .label(QStringLiteral("Label9"), QStringLiteral("Units"), {unitsX, 1, qtyW, 5}).bold().right()
        .label(QStringLiteral("Label10"), QStringLiteral("Net Amount"), {netX, 1, netW, 5}).bold().right()
        .line(QStringLiteral("Line1"), 0, 7, 190, 7);

    // Quantity and units share qtyW, so a change to that width alters both columns in heads, boxes
    // and sums.
    r.detail(5)  // Section1
        .text(QStringLiteral("Text1"), {codeX, 0, 18, 5})
        .text(QStringLiteral("Text2"), {nameX, 0, 52, 5})
        .text(QStringLiteral("Text3"), {retailX, 0, priceW, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text4"), {tpX, 0, priceW, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text5"), {costX, 0, priceW, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text6"), {packX, 0, countW, 5}).format(QStringLiteral("#,##0")).right()
        .text(QStringLiteral("Text7"), {qtyX, 0, qtyW, 5}).format(QStringLiteral("#,##0")).right()
        .text(QStringLiteral("Text8"), {unitsX, 0, qtyW, 5}).format(QStringLiteral("#,##0")).right()
        .text(QStringLiteral("Text9"), {netX, 0, netW, 5}).format(QStringLiteral("#,##0.00")).right();

    addPageNumbers(r);

    // The caption takes the place of the cost column, which has no sum; right-aligned, it ends at
    // 118, where the first total begins.
    r.reportFooter(9)  // Section5
        .line(QStringLiteral("Line2"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label11"), QStringLiteral("Total :"), {costX, 2, priceW, 5}).bold().right()
        .sum(QStringLiteral("Function1"), QStringLiteral("Pack"), {packX, 2, countW, 5}).format(QStringLiteral("#,##0")).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("Qty"), {qtyX, 2, qtyW, 5}).format(QStringLiteral("#,##0")).right().bold()
        .sum(QStringLiteral("Function3"), QStringLiteral("Units"), {unitsX, 2, qtyW, 5}).format(QStringLiteral("#,##0")).right().bold()
        .sum(QStringLiteral("Function4"), QStringLiteral("Net"), {netX, 2, netW, 5}).format(QStringLiteral("#,##0.00")).right().bold();
    return r;
}

}  // namespace reports
