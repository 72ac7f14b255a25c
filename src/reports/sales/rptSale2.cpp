/*
 * Builds the sale report per item on A4 portrait, using the same shared header and page footer as
 * the other sale reports but with eight columns. Captions, detail boxes and totals are laid on the
 * same constants. All five totals are summed from the rows, so the caller supplies no footer
 * figures.
 */
#include "reports/sales/rptSale2.h"

#include "reports/sales/salereportheader.h"

namespace reports {

report::Layout rptSale2() {
    using namespace report;
    Layout r(QStringLiteral("rptSale2"), QStringLiteral("Sale Report"), PageSetup::a4());
    constexpr double W = 190;
    saleReportHeader(r, QStringLiteral("S A L E   R E P O R T"), W, true);

    // The columns touch without gaps and use up the whole width: 10, 22, 60, 14, 14, 24, 24 and 22
    // mm make 190. Each constant is the sum of the widths before it, so a wider item name, for
    // example, moves every column to its right and needs the same space taken elsewhere.
    constexpr double typX = 0, codeX = 10, nameX = 32, qtyX = 92, untX = 106, profX = 120, netX = 144, grossX = 168;

    r.pageHeader(8)  // Section2
        .label(QStringLiteral("Label12"), QStringLiteral("Type"), {typX, 1, 10, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Code"), {codeX, 1, 22, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Item Name"), {nameX, 1, 60, 5}).bold()
        .label(QStringLiteral("Label7"), QStringLiteral("Qty"), {qtyX, 1, 14, 5}).bold().right()
        .label(QStringLiteral("Label8"), QStringLiteral("Units"), {untX, 1, 14, 5}).bold().right()
        .label(QStringLiteral("Label9"), QStringLiteral("Profit"), {profX, 1, 24, 5}).bold().right()
        .label(QStringLiteral("Label15"), QStringLiteral("Net Amount"), {netX, 1, 24, 5}).bold().right()
        .label(QStringLiteral("Label23"), QStringLiteral("Gross"), {grossX, 1, 22, 5}).bold().right()
        .line(QStringLiteral("Line2"), 0, 7, W, 7);

    // The first box is Text4, since binding follows the order of the calls and the type is the
    // first column. Quantities carry no format and are shown as the data gives them; money gets
    // two decimals.
    r.detail(5)  // Section1
        .text(QStringLiteral("Text4"), {typX, 0, 10, 5})
        .text(QStringLiteral("Text1"), {codeX, 0, 22, 5})
        .text(QStringLiteral("Text2"), {nameX, 0, 60, 5})
        .text(QStringLiteral("Text3"), {qtyX, 0, 14, 5}).right()
        .text(QStringLiteral("Text5"), {untX, 0, 14, 5}).right()
        .text(QStringLiteral("Text6"), {profX, 0, 24, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text7"), {netX, 0, 24, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text8"), {grossX, 0, 22, 5}).format(QStringLiteral("0.00")).right();

    saleReportPageFooter(r, W);
    // Sums refer to data columns by name and sit under their own figures. The format 0 shows
    // quantity and unit totals without decimals. The caption ends at 90, just short of the first
    // total at 92.
    r.reportFooter(9)  // Section5
        .line(QStringLiteral("Line3"), 0, 0.5, W, 0.5)
        .label(QStringLiteral("Label21"), QStringLiteral("Amount Total :"), {40, 2, 50, 5}).bold().right()
        .sum(QStringLiteral("Function1"), QStringLiteral("Sale"), {qtyX, 2, 14, 5}).format(QStringLiteral("0")).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("Units"), {untX, 2, 14, 5}).format(QStringLiteral("0")).right().bold()
        .sum(QStringLiteral("Function3"), QStringLiteral("Profit"), {profX, 2, 24, 5}).format(QStringLiteral("0.00")).right().bold()
        .sum(QStringLiteral("Function4"), QStringLiteral("NetAmt"), {netX, 2, 24, 5}).format(QStringLiteral("0.00")).right().bold()
        .sum(QStringLiteral("Function5"), QStringLiteral("Net2"), {grossX, 2, 22, 5}).format(QStringLiteral("0.00")).right().bold();
    return r;
}

}  // namespace reports
