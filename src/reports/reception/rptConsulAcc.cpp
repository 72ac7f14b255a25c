/*
 * Builds a consultant's account summary grouped under A1, with a count and an amount on each line.
 * Columns are bound by name, and both figures are totalled per group, but only the amount is
 * totalled for the report. The heading values come from the caller rather than from the lines.
 */
#include "reports/reception/rptConsulAcc.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

report::Layout rptConsulAcc() {
    using namespace report;
    Layout r(QStringLiteral("rptConsulAcc"), QStringLiteral("CONSULTANT ACCOUNT"), PageSetup::a4());

    // The count boxes are 4 narrower than figureW, so they end at 120 + 26 = 146 and leave a gap
    // before the amounts at 150. The amounts end at 180, short of the 190 that the rules and the
    // shaded box reach.
    constexpr double detailsX = 10, countX = 120, amountX = 150, figureW = 30;
    const QString money = QStringLiteral("#,##0.00");
    const QString whole = QStringLiteral("#,##0");

    // Label11, the number of patients, is plain text set by the caller. It is not derived from the
    // Nbr column, so the two can differ.
    letterhead(r.reportHeader(50))  // Section4
        .label(QStringLiteral("Label3"), QStringLiteral("CONSULTANT ACCOUNT"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("Label1"), QString(), {0, 32, 120, 5}).bold().shrink()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date: "), {120, 32, 70, 5}).right()
        .label(QStringLiteral("Label2"), QString(), {0, 38, 120, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Total Patient Consulted:"), {0, 44, 50, 5}).bold()
        .label(QStringLiteral("Label11"), QString(), {50, 44, 30, 5}).bold();

    r.pageHeader(8)  // Section2
        .box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(QColor(220, 220, 220))
        .label(QStringLiteral("Label5"), QStringLiteral("Description"), {detailsX, 1.5, 100, 5}).bold()
        .label(QStringLiteral("Label6"), QStringLiteral("Count"), {countX, 1.5, figureW - 4, 5}).bold().right()
        .label(QStringLiteral("Label7"), QStringLiteral("Amount"), {amountX, 1.5, figureW, 5}).bold().right();

    r.groupHeader(QStringLiteral("Section6"), 7)
        .text(QStringLiteral("txtA1"), QStringLiteral("A1"), {0, 1, 190, 5}).bold().underline();

    // Counts use the whole-number format and amounts the one with two decimals: 1500 reads 1,500
    // as a count and 1,500.00 as an amount.
    r.detail(5)  // Section1
        .text(QStringLiteral("txtDetails"), QStringLiteral("Details"), {detailsX, 0, 108, 5}).freeText()
        .text(QStringLiteral("txtNbr"), QStringLiteral("Nbr"), {countX, 0, figureW - 4, 5}).format(whole).right()
        .text(QStringLiteral("txtAmount"), QStringLiteral("Amount"), {amountX, 0, figureW, 5}).format(money).right();

    // The caption box has the same left edge and width as the details, so its right-aligned text
    // ends at 118, just before the count.
    r.groupFooter(QStringLiteral("Section7"), 8)
        .line(QStringLiteral("Line1"), countX, 0.5, 190, 0.5)
        .label(QStringLiteral("Label8"), QStringLiteral("GroupTotal:"), {detailsX, 1.5, 108, 5}).bold().right()
        .sum(QStringLiteral("Function1"), QStringLiteral("Nbr"), {countX, 1.5, figureW - 4, 5}).format(whole).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("Amount"), {amountX, 1.5, figureW, 5}).format(money).right().bold();

    addPageNumbers(r);  // Section3

    // There is no grand total of Nbr here; the caption keeps its place and the count column stays
    // empty.
    r.reportFooter(8)  // Section5
        .line(QStringLiteral("Line2"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label9"), QStringLiteral("Grand Total:"), {detailsX, 1.5, 108, 5}).bold().right()
        .sum(QStringLiteral("Function3"), QStringLiteral("Amount"), {amountX, 1.5, figureW, 5}).format(money).right().bold();
    return r;
}

}  // namespace reports
