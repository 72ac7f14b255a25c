/*
 * Builds a grouped account summary in which the same three figures appear in the detail lines, in
 * a total under each group and in a grand total, followed by a row of signatures. Controls are
 * tied to their columns by name, not by order. One set of column positions and one number format
 * serve all these bands, so lines and totals stay aligned.
 */
#include "reports/reception/rptAdmPatAcc1.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

report::Layout rptAdmPatAcc1() {
    using namespace report;
    Layout r(QStringLiteral("rptAdmPatAcc1"), QStringLiteral("Account Summary"), PageSetup::a4());

    // The three figure columns touch: 112 + 26 = 138, 138 + 26 = 164 and 164 + 26 = 190, the right
    // edge. A wider figureW needs new left edges too, or neighbouring amounts overlap.
    constexpr double detailsX = 4, amountX = 112, discX = 138, netX = 164, figureW = 26;
    const QString money = QStringLiteral("#,##0.00");

    // Label3 and Label2 start empty and are filled by the caller.
    letterhead(r.reportHeader(44))  // Section4
        .label(QStringLiteral("Label1"), QStringLiteral("Account Summary"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("Label3"), QString(), {0, 32, 190, 5}).bold()
        .label(QStringLiteral("Label2"), QString(), {0, 38, 190, 5}).bold().shrink();

    r.pageHeader(8)  // Section2
        .box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(QColor(220, 220, 220))
        .label(QStringLiteral("Label4"), QStringLiteral("Details"), {detailsX, 1.5, 100, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Amount"), {amountX, 1.5, figureW, 5}).bold().right()
        .label(QStringLiteral("Label6"), QStringLiteral("Discount"), {discX, 1.5, figureW, 5}).bold().right()
        .label(QStringLiteral("Label7"), QStringLiteral("Net Amount"), {netX, 1.5, figureW, 5}).bold().right();

    // The heading prints the value of Grp, the column that tells one charge group from the next.
    r.groupHeader(QStringLiteral("Section6"), 7)
        .text(QStringLiteral("txtHeading"), QStringLiteral("Grp"), {0, 1, 190, 5}).bold().underline();

    // The control names do not describe their contents: txtResult shows the amount, txtUnit the
    // discount and txtRange the net amount. Go by the second argument, the column name, when
    // changing a box.
    r.detail(5)  // Section1
        .text(QStringLiteral("txtDes"), QStringLiteral("Details"), {detailsX, 0, 106, 5}).freeText()
        .text(QStringLiteral("txtResult"), QStringLiteral("Amt"), {amountX, 0, figureW, 5}).format(money).right()
        .text(QStringLiteral("txtUnit"), QStringLiteral("DSC"), {discX, 0, figureW, 5}).format(money).right()
        .text(QStringLiteral("txtRange"), QStringLiteral("TAmount"), {netX, 0, figureW, 5}).format(money).right();

    // These sums cover one group because they stand in the group footer; the same three columns
    // are summed again in the report footer for the whole report. The rule starts at amountX, so
    // it underlines the figures only.
    r.groupFooter(QStringLiteral("Section7"), 8)
        .line(QStringLiteral("Line1"), amountX, 0.5, 190, 0.5)
        .label(QStringLiteral("Label8"), QStringLiteral("Group Total"), {detailsX, 1.5, 106, 5}).bold().right()
        .sum(QStringLiteral("Function1"), QStringLiteral("Amt"), {amountX, 1.5, figureW, 5}).format(money).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("DSC"), {discX, 1.5, figureW, 5}).format(money).right().bold()
        .sum(QStringLiteral("Function3"), QStringLiteral("TAmount"), {netX, 1.5, figureW, 5}).format(money).right().bold();

    addPageNumbers(r);  // Section3

    // The totals end at 6.5 and the signature rules lie at 27, which leaves about 20 units of
    // height for signing. Each rule is 55 wide, with its caption centred in the same span below
    // it; the captions end at 33, inside the band's 34.
    r.reportFooter(34)  // Section5
        .line(QStringLiteral("Line2"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label9"), QStringLiteral("Grand Total"), {detailsX, 1.5, 106, 5}).bold().right()
        .sum(QStringLiteral("Function4"), QStringLiteral("Amt"), {amountX, 1.5, figureW, 5}).format(money).right().bold()
        .sum(QStringLiteral("Function5"), QStringLiteral("DSC"), {discX, 1.5, figureW, 5}).format(money).right().bold()
        .sum(QStringLiteral("Function6"), QStringLiteral("TAmount"), {netX, 1.5, figureW, 5}).format(money).right().bold()
        .line(QStringLiteral("Line3"), 0, 27, 55, 27)
        .label(QStringLiteral("Label10"), QStringLiteral("Accountant Signature"), {0, 28, 55, 5}).center()
        .line(QStringLiteral("Line4"), 67, 27, 122, 27)
        .label(QStringLiteral("Label11"), QStringLiteral("Director Finance"), {67, 28, 55, 5}).center()
        .line(QStringLiteral("Line5"), 135, 27, 190, 27)
        .label(QStringLiteral("Label12"), QStringLiteral("Patient Signature"), {135, 28, 55, 5}).center();
    return r;
}

}  // namespace reports
