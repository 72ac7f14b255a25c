/*
 * Adds the shared part of a card to a layout the caller owns: captions, lines, page numbers and
 * total. It changes that layout in place and returns nothing. Captions, rows and total share the
 * column positions, and only the total's format is left to the caller.
 */
#include "reports/purchasing/purchasecardbody.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

void purchaseCardBody(report::Layout &r, const QString &totalFormat) {
    using namespace report;
    // Columns, left to right: S.No, Code, Item Name, TP, Qty, Bon, Disc, STax, Net.
    constexpr double snoX = 0, codeX = 12, nameX = 34, tpX = 96, qtyX = 114, bonX = 128, discX = 142, staxX = 156, netX = 170;
    // The nine columns fill the 190 without gaps. TP gets countW + 4 = 18, from 96 to 114, the
    // four after it 14 each up to 170, and Net the last 20; widening one means shifting those to
    // its right.
    constexpr double amountW = 20, countW = 14;

    r.pageHeader(8)  // Section2
        .label(QStringLiteral("Label8"), QStringLiteral("S.No"), {snoX, 1, 12, 5}).bold()
        .label(QStringLiteral("Label9"), QStringLiteral("Code"), {codeX, 1, 22, 5}).bold()
        .label(QStringLiteral("Label10"), QStringLiteral("Item Name"), {nameX, 1, 62, 5}).bold()
        .label(QStringLiteral("Label11"), QStringLiteral("TP"), {tpX, 1, countW + 4, 5}).bold().right()
        .label(QStringLiteral("Label12"), QStringLiteral("Qty"), {qtyX, 1, countW, 5}).bold().right()
        .label(QStringLiteral("Label13"), QStringLiteral("Bon"), {bonX, 1, countW, 5}).bold().right()
        .label(QStringLiteral("Label16"), QStringLiteral("Disc"), {discX, 1, countW, 5}).bold().right()
        .label(QStringLiteral("Label17"), QStringLiteral("STax"), {staxX, 1, countW, 5}).bold().right()
        .label(QStringLiteral("Label18"), QStringLiteral("Net"), {netX, 1, amountW, 5}).bold().right()
        .line(QStringLiteral("Line1"), 0, 7, 190, 7);

    // Qty and Bon have no number format, unlike the other amounts, which are fixed at two
    // decimals.
    r.detail(5)  // Section1, bound in this order: SNO, Code, Name, TP, Qty, Bon, Disc, STax, Net
        .text(QStringLiteral("Text1"), {snoX, 0, 12, 5})
        .text(QStringLiteral("Text2"), {codeX, 0, 22, 5})
        .text(QStringLiteral("Text3"), {nameX, 0, 62, 5})
        .text(QStringLiteral("Text4"), {tpX, 0, countW + 4, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text5"), {qtyX, 0, countW, 5}).right()
        .text(QStringLiteral("Text6"), {bonX, 0, countW, 5}).right()
        .text(QStringLiteral("Text7"), {discX, 0, countW, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text8"), {staxX, 0, countW, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text9"), {netX, 0, amountW, 5}).format(QStringLiteral("0.00")).right();

    addPageNumbers(r);  // Section3

    // The sum finds its column by the name Net, so the statement must use that name besides
    // keeping the order. With totalFormat #,##0, lines of 10.40 and 20.40 total 31, while the rows
    // keep their decimals.
    r.reportFooter(9)  // Section5
        .line(QStringLiteral("Line2"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label22"), QStringLiteral("T O T A L : "), {130, 2, 40, 5}).bold().right()
        .sum(QStringLiteral("Function1"), QStringLiteral("Net"), {netX, 2, amountW, 5}).format(totalFormat).right().bold();
}

}  // namespace reports
