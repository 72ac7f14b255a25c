/*
 * Lays out a stock order on A4 in four columns under the shared stock heading, with a total of the
 * quantity to order. Heads, boxes and footer share the x constants.
 */
#include "reports/stores/rptStockOrder.h"

#include "reports/stores/stockheading.h"

namespace reports {

report::Layout rptStockOrder() {
    using namespace report;
    Layout r(QStringLiteral("rptStockOrder"), QStringLiteral("Stock Order"), PageSetup::a4());

    // The name is 100 wide and ends at 125, leaving 5 before the quantity; that ends at 158, and
    // the order quantity runs from 160 to 190.
    constexpr double codeX = 0, nameX = 25, qtyX = 130, orderX = 160, qtyW = 28;

    addStockHeading(r, QStringLiteral("STOCK ORDER"));

    r.pageHeader(8)  // Section2
        .label(QStringLiteral("Label2"), QStringLiteral("Code"), {codeX, 1, 25, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Item Name"), {nameX, 1, 100, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Qty"), {qtyX, 1, qtyW, 5}).bold().right()
        .label(QStringLiteral("Label5"), QStringLiteral("Order Qty"), {orderX, 1, 30, 5}).bold().right()
        .line(QStringLiteral("Line1"), 0, 7, 190, 7);

    r.detail(5)  // Section1
        .text(QStringLiteral("Text1"), {codeX, 0, 25, 5})
        .text(QStringLiteral("Text2"), {nameX, 0, 100, 5})
        .text(QStringLiteral("Text3"), {qtyX, 0, qtyW, 5}).format(QStringLiteral("#,##0")).right()
        .text(QStringLiteral("Text4"), {orderX, 0, 30, 5}).format(QStringLiteral("#,##0")).right();

    addPageNumbers(r);

    // The caption stands in the third column, which is not summed itself. The total needs the name
    // RQty in the statement, while the boxes above depend on column order alone.
    r.reportFooter(9)  // Section5
        .line(QStringLiteral("Line2"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label6"), QStringLiteral("Total :"), {qtyX, 2, qtyW, 5}).bold().right()
        .sum(QStringLiteral("Function1"), QStringLiteral("RQty"), {orderX, 2, 30, 5}).format(QStringLiteral("#,##0")).right().bold();
    return r;
}

}  // namespace reports
