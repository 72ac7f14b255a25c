/*
 * Lays out the expiry list on A4 with a letterhead header of its own, then the heads, the detail
 * boxes and the total quantity. The x constants tie each head to its box, but the widths are
 * written out in both places and must be changed together.
 */
#include "reports/stores/rptStockExpiry.h"

#include "reports/frame/letterhead.h"
#include "reports/stores/stockheading.h"

namespace reports {

report::Layout rptStockExpiry() {
    using namespace report;
    Layout r(QStringLiteral("rptStockExpiry"), QStringLiteral("Stock Expiry"), PageSetup::a4());

    constexpr double cmpX = 0, codeX = 42, nameX = 64, batchX = 124, expX = 150, qtyX = 170;

    // Label14 ends at 37, within the header's 38. Its text stands as given here unless the caller
    // sets another.
    letterhead(r.reportHeader(38))  // Section4
        .label(QStringLiteral("Label1"), QStringLiteral("STOCK EXPIRY REPORT"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("Label14"), QStringLiteral("Company : All"), {0, 31, 190, 6}).bold();

    r.pageHeader(8)  // Section2
        .label(QStringLiteral("Label2"), QStringLiteral("Company"), {cmpX, 1, 40, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Code"), {codeX, 1, 20, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Item Name"), {nameX, 1, 58, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Batch"), {batchX, 1, 24, 5}).bold()
        .label(QStringLiteral("Label6"), QStringLiteral("Expiry"), {expX, 1, 18, 5}).bold()
        .label(QStringLiteral("Label7"), QStringLiteral("Quantity"), {qtyX, 1, 20, 5}).bold().right()
        .line(QStringLiteral("Line1"), 0, 7, 190, 7);

    // The expiry shows month and year alone, so batches expiring on the 3rd and the 28th of one
    // month look alike in this column.
    r.detail(5)  // Section1: CmpName, Code, Name, Batch, ExpDate, TQty
        .text(QStringLiteral("Text1"), {cmpX, 0, 40, 5})
        .text(QStringLiteral("Text2"), {codeX, 0, 20, 5})
        .text(QStringLiteral("Text3"), {nameX, 0, 58, 5})
        .text(QStringLiteral("Text4"), {batchX, 0, 24, 5})
        .text(QStringLiteral("Text5"), {expX, 0, 18, 5}).format(QStringLiteral("MMM-yyyy"))
        .text(QStringLiteral("Text6"), {qtyX, 0, 20, 5}).format(QStringLiteral("#,##0")).right();

    addPageNumbers(r);

    // The caption spans Batch and Expiry, from 124 to 168, and leaves 2 mm before the sum, which
    // stands under Quantity and adds the column named TQty.
    r.reportFooter(9)  // Section5
        .line(QStringLiteral("Line2"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label8"), QStringLiteral("Total Quantity :"), {batchX, 2, 44, 5}).bold()
        .sum(QStringLiteral("Function1"), QStringLiteral("TQty"), {qtyX, 2, 20, 5}).format(QStringLiteral("#,##0")).right().bold();
    return r;
}

}  // namespace reports
