/*
 * Lays out the stock list on A4: the shared stock heading, eight heads, eight detail boxes and a
 * footer with two sums. Heads and boxes use the same x constants, and the sums reuse those of
 * quantity and net amount, so each total stands under its own figures.
 */
#include "reports/stores/rptStock.h"

#include "reports/stores/stockheading.h"

namespace reports {

report::Layout rptStock() {
    using namespace report;
    Layout r(QStringLiteral("rptStock"), QStringLiteral("Stock Report"), PageSetup::a4());

    // Quantity runs from 150 to 167 and the net amount from there to 190, where the rules end, so
    // widening either one takes room from the columns before it.
    constexpr double codeX = 0, nameX = 20, retailX = 80, tpX = 98, discX = 116, costX = 132, qtyX = 150, netX = 167;
    constexpr double priceW = 17, qtyW = 17, netW = 23;

    addStockHeading(r, QStringLiteral("STOCK REPORT"));

    r.pageHeader(8)  // Section2
        .label(QStringLiteral("Label2"), QStringLiteral("Code"), {codeX, 1, 20, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Item Name"), {nameX, 1, 60, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Retail"), {retailX, 1, priceW, 5}).bold().right()
        .label(QStringLiteral("Label5"), QStringLiteral("TP"), {tpX, 1, priceW, 5}).bold().right()
        .label(QStringLiteral("Label6"), QStringLiteral("Disc"), {discX, 1, qtyW, 5}).bold().right()
        .label(QStringLiteral("Label7"), QStringLiteral("Cost"), {costX, 1, priceW, 5}).bold().right()
        .label(QStringLiteral("Label8"), QStringLiteral("Quantity"), {qtyX, 1, qtyW, 5}).bold().right()
        .label(QStringLiteral("Label9"), QStringLiteral("Net Amount"), {netX, 1, netW, 5}).bold().right()
        .line(QStringLiteral("Line1"), 0, 7, 190, 7);

    // The prices have two decimals without a thousands separator, the net amount has both: 1234.5
    // shows as 1234.50 under Retail and as 1,234.50 under Net Amount.
    r.detail(5)  // Section1
        .text(QStringLiteral("Text1"), {codeX, 0, 20, 5})
        .text(QStringLiteral("Text2"), {nameX, 0, 60, 5})
        .text(QStringLiteral("Text3"), {retailX, 0, priceW, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text4"), {tpX, 0, priceW, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text5"), {discX, 0, qtyW, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text6"), {costX, 0, priceW, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text7"), {qtyX, 0, qtyW, 5}).format(QStringLiteral("#,##0")).right()
        .text(QStringLiteral("Text8"), {netX, 0, netW, 5}).format(QStringLiteral("#,##0.00")).right();

    addPageNumbers(r);

    // The sums go by the names TQty and Net, so renaming either in the statement breaks its total
    // even though the boxes above, bound by position, still fill. The caption starts at 102, 30
    // before the cost column.
    r.reportFooter(9)  // Section5
        .line(QStringLiteral("Line2"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label10"), QStringLiteral("Total :"), {costX - 30, 2, 30, 5}).bold()
        .sum(QStringLiteral("Function1"), QStringLiteral("TQty"), {qtyX, 2, qtyW, 5}).format(QStringLiteral("#,##0")).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("Net"), {netX, 2, netW, 5}).format(QStringLiteral("#,##0.00")).right().bold();
    return r;
}

}  // namespace reports
