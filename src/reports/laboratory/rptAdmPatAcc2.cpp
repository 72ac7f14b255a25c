/*
 * Lays out a patient's account as ledger lines gathered under a heading per group, with totals
 * after each group and again at the end, followed by places for three signatures. Header, lines
 * and both rows of totals take their x from the same constants, which keeps every figure under its
 * caption. The patient's particulars are not bound to data; callers replace the labels of the
 * report header by name.
 */
#include "reports/laboratory/rptAdmPatAcc2.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

report::Layout rptAdmPatAcc2() {
    using namespace report;
    Layout r(QStringLiteral("rptAdmPatAcc2"), QStringLiteral("Patient Account"), PageSetup::a4());

    // The three figure columns adjoin: 118 + 24 = 142, 142 + 24 = 166 and 166 + 24 = 190, the
    // page's right edge. Changing figureW therefore means moving amountX, discX and netX as well.
    constexpr double prX = 0, dateX = 28, detailsX = 50, amountX = 118, discX = 142, netX = 166, figureW = 24;
    // Two decimals for lines and totals alike, so 1250.5 prints as 1,250.50.
    const QString money = QStringLiteral("#,##0.00");

    // The captions here are placeholders with their prefixes. A long name shrinks to its 120 wide
    // label.
    letterhead(r.reportHeader(40))  // Section4
        .label(QStringLiteral("lblPRNO"), QStringLiteral("PRNO : "), {0, 25, 70, 5}).bold()
        .label(QStringLiteral("lblPName"), QStringLiteral("P.Name : "), {70, 25, 120, 5}).bold().shrink()
        .label(QStringLiteral("lblRegDate"), QStringLiteral("Reg.Date : "), {0, 32, 70, 5})
        .label(QStringLiteral("lblRepDate"), QStringLiteral("Rep.Date : "), {120, 32, 70, 5}).right();

    // Being in the page header, the captions return on each page, also when a group runs over.
    r.pageHeader(8)  // Section2
        .box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(QColor(220, 220, 220))
        .label(QStringLiteral("Label1"), QStringLiteral("PRNO"), {prX + 1, 1.5, 26, 5}).bold()
        .label(QStringLiteral("Label2"), QStringLiteral("Date"), {dateX, 1.5, 21, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Details"), {detailsX, 1.5, 66, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Amount"), {amountX, 1.5, figureW, 5}).bold().right()
        .label(QStringLiteral("Label5"), QStringLiteral("Discount"), {discX, 1.5, figureW, 5}).bold().right()
        .label(QStringLiteral("Label6"), QStringLiteral("Net Amount"), {netX, 1.5, figureW, 5}).bold().right();

    // GName belongs to the group and not to its lines, so the data must come nested: a flat list
    // of lines would have no group to head.
    r.groupHeader(QStringLiteral("Section6"), 7)
        .text(QStringLiteral("txtGName"), QStringLiteral("GName"), {0, 1, 190, 5}).bold().underline();

    // The net figure is read from AmountIn and not worked out from Amount and Disc, so the data
    // has to supply the three in agreement. Details is the one column that may wrap.
    r.detail(5)  // Section1: the group's lines
        .text(QStringLiteral("txtPRNO"), QStringLiteral("PRNO"), {prX + 1, 0, 26, 5})
        .text(QStringLiteral("txtDat"), QStringLiteral("Dat"), {dateX, 0, 21, 5}).format(QStringLiteral("dd-MM-yyyy"))
        .text(QStringLiteral("txtDetails"), QStringLiteral("Details"), {detailsX, 0, 66, 5}).freeText()
        .text(QStringLiteral("txtAmount"), QStringLiteral("Amount"), {amountX, 0, figureW, 5}).format(money).right()
        .text(QStringLiteral("txtDisc"), QStringLiteral("Disc"), {discX, 0, figureW, 5}).format(money).right()
        .text(QStringLiteral("txtAmountIn"), QStringLiteral("AmountIn"), {netX, 0, figureW, 5}).format(money).right();

    // These sums cover the group just printed: lines of 500 and 300 give 800.00 under Amount. The
    // rule starts at amountX, so it spans the figures only.
    r.groupFooter(QStringLiteral("Section7"), 8)
        .line(QStringLiteral("Line1"), amountX, 0.5, 190, 0.5)
        .label(QStringLiteral("Label7"), QStringLiteral("Group Total"), {detailsX, 1.5, 66, 5}).bold().right()
        .sum(QStringLiteral("Function1"), QStringLiteral("Amount"), {amountX, 1.5, figureW, 5}).format(money).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("Disc"), {discX, 1.5, figureW, 5}).format(money).right().bold()
        .sum(QStringLiteral("Function3"), QStringLiteral("AmountIn"), {netX, 1.5, figureW, 5}).format(money).right().bold();

    addPageNumbers(r);  // Section3

    // The same three fields are summed again, here over the whole report: groups of 800 and 200
    // give 1,000.00. The signature rules lie at 27, about 20 below the totals, to leave room for
    // writing and the stamp. Each rule is 55 long, as wide as the caption centred under it.
    r.reportFooter(34)  // Section5
        .line(QStringLiteral("Line2"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label8"), QStringLiteral("Grand Total"), {detailsX, 1.5, 66, 5}).bold().right()
        .sum(QStringLiteral("Function4"), QStringLiteral("Amount"), {amountX, 1.5, figureW, 5}).format(money).right().bold()
        .sum(QStringLiteral("Function5"), QStringLiteral("Disc"), {discX, 1.5, figureW, 5}).format(money).right().bold()
        .sum(QStringLiteral("Function6"), QStringLiteral("AmountIn"), {netX, 1.5, figureW, 5}).format(money).right().bold()
        .line(QStringLiteral("Line3"), 0, 27, 55, 27)
        .label(QStringLiteral("Label9"), QStringLiteral("Accountant Signature"), {0, 28, 55, 5}).center()
        .line(QStringLiteral("Line4"), 67, 27, 122, 27)
        .label(QStringLiteral("Label10"), QStringLiteral("Accountant Stamp"), {67, 28, 55, 5}).center()
        .line(QStringLiteral("Line5"), 135, 27, 190, 27)
        .label(QStringLiteral("Label11"), QStringLiteral("Patient Signature"), {135, 28, 55, 5}).center();
    return r;
}

}  // namespace reports
