/*
 * Builds the detailed sale report on A4 landscape, with eleven columns across 277 mm. The shared
 * sale header and page footer are given that width, and the captions, detail boxes and footer
 * figures take their x from one set of constants. The footer mixes two kinds of total: sums the
 * report works out from its rows, and labels whose values the caller must supply.
 */
#include "reports/sales/rptSale.h"

#include "reports/sales/salereportheader.h"

namespace reports {

report::Layout rptSale() {
    using namespace report;
    Layout r(QStringLiteral("rptSale"), QStringLiteral("Sale Report"), PageSetup::a4Landscape());
    constexpr double W = 277;
    saleReportHeader(r, QStringLiteral("S A L E   R E P O R T"), W, true);

    // Columns, left to right, as the detail binds them.
    constexpr double datX = 0, invX = 24, typX = 42, codeX = 52, nameX = 74, qtyX = 140, untX = 156, profX = 172, netX = 196,
                     grossX = 222, timeX = 250;

    // Most columns begin where the one before ends, such as profit at 172 with 24 mm and net at
    // 196. Time is set 4 mm to the right of timeX, because gross is right-aligned and ends at 248
    // while time is left-aligned; the two then stand 6 mm apart.
    r.pageHeader(8)  // Section2
        .label(QStringLiteral("Label2"), QStringLiteral("Dated"), {datX, 1, 24, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Ref No"), {invX, 1, 18, 5}).bold()
        .label(QStringLiteral("Label12"), QStringLiteral("Type"), {typX, 1, 10, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Code"), {codeX, 1, 22, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Item Name"), {nameX, 1, 66, 5}).bold()
        .label(QStringLiteral("Label7"), QStringLiteral("Qty"), {qtyX, 1, 16, 5}).bold().right()
        .label(QStringLiteral("Label8"), QStringLiteral("Units"), {untX, 1, 16, 5}).bold().right()
        .label(QStringLiteral("Label9"), QStringLiteral("Profit"), {profX, 1, 24, 5}).bold().right()
        .label(QStringLiteral("Label15"), QStringLiteral("Net Amount"), {netX, 1, 26, 5}).bold().right()
        .label(QStringLiteral("Label23"), QStringLiteral("Gross"), {grossX, 1, 26, 5}).bold().right()
        .label(QStringLiteral("Label24"), QStringLiteral("Time"), {timeX + 4, 1, 23, 5}).bold()
        .line(QStringLiteral("Line2"), 0, 7, W, 7);

    // Text7 is third and Text3 fourth on purpose: data is bound in the order of the calls,
    // whatever the numbers say. A new column has to be added at the same place here and in the
    // query.
    r.detail(5)  // Section1
        .text(QStringLiteral("Text1"), {datX, 0, 24, 5}).format(QStringLiteral("dd-MMM-yyyy"))
        .text(QStringLiteral("Text2"), {invX, 0, 18, 5})
        .text(QStringLiteral("Text7"), {typX, 0, 10, 5})
        .text(QStringLiteral("Text3"), {codeX, 0, 22, 5})
        .text(QStringLiteral("Text4"), {nameX, 0, 66, 5})
        .text(QStringLiteral("Text5"), {qtyX, 0, 16, 5}).right()
        .text(QStringLiteral("Text6"), {untX, 0, 16, 5}).right()
        .text(QStringLiteral("Text8"), {profX, 0, 24, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text9"), {netX, 0, 26, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text10"), {grossX, 0, 26, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text11"), {timeX + 4, 0, 23, 5});

    saleReportPageFooter(r, W);
    // Two rows, at 2 and 9 mm. The upper one sums quantity, units and gross from the data. The
    // lower one holds plain labels that show 0 and 0.00 until the caller sets them, so profit and
    // net totals do not follow the rows by themselves. Label20 starts 2 mm left of the profit
    // column and is 2 mm wider, so it still ends at 196 with the figures above.
    r.reportFooter(16)  // Section5
        .line(QStringLiteral("Line3"), 0, 0.5, W, 0.5)
        .label(QStringLiteral("Label22"), QStringLiteral("Units : "), {0, 2, 60, 5}).bold()
        .sum(QStringLiteral("Function3"), QStringLiteral("Sale"), {qtyX, 2, 16, 5}).format(QStringLiteral("0")).right().bold()
        .sum(QStringLiteral("Function4"), QStringLiteral("Unt1"), {untX, 2, 16, 5}).format(QStringLiteral("0")).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("Net2"), {grossX, 2, 26, 5}).format(QStringLiteral("0.00")).right().bold()
        .label(QStringLiteral("Label21"), QStringLiteral("Amount Total :"), {110, 9, 58, 5}).bold().right()
        .label(QStringLiteral("Label20"), QStringLiteral("0"), {profX - 2, 9, 26, 5}).bold().right()
        .label(QStringLiteral("Label18"), QStringLiteral("0.00"), {netX, 9, 26, 5}).bold().right();
    return r;
}

}  // namespace reports
