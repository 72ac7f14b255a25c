/*
 * Lays out a summary with one row per test: its positive and negative counts, each with its
 * percentage beside it, and the total. The percentages arrive ready made and the layout only
 * places them. The detail boxes bind by position, while the closing totals sum the counts by field
 * name, so both the order and the names of the data's columns matter.
 */
#include "reports/laboratory/rptPNRep.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

report::Layout rptPNRep() {
    using namespace report;
    Layout r(QStringLiteral("rptPNRep"), QStringLiteral("Test Result Report Summary"), PageSetup::a4());

    // Each count stands with its share beside it: "2  (66.67%)".
    constexpr double codeX = 0, nameX = 24, posX = 92, posShareX = 106, negX = 128, negShareX = 142, totalX = 166;

    // The filter label is empty until callers set it and shrinks to fit its 120, since the date
    // starts there on the same row.
    letterhead(r.reportHeader(45))  // Section4
        .label(QStringLiteral("Label1"), QStringLiteral("Test Result Report Summary"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lblFilter"), QString(), {0, 33, 120, 5}).shrink()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date : "), {120, 33, 70, 5}).right();

    // The Positive and Negative captions are 34 wide to stand over a count and its share, which
    // have no captions of their own.
    r.pageHeader(8)  // Section2
        .box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(QColor(220, 220, 220))
        .label(QStringLiteral("Label2"), QStringLiteral("Code"), {codeX + 1, 1.5, 22, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Test Name"), {nameX, 1.5, 66, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Positive"), {posX, 1.5, 34, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Negative"), {negX, 1.5, 34, 5}).bold()
        .label(QStringLiteral("Label6"), QStringLiteral("Total"), {totalX, 1.5, 23, 5}).bold().right();

    // The order of binding is not the order across the page: the shares come last in the data but
    // are placed beside their counts. With 2 positive and 1 negative, the third box prints 2 at 92
    // and the sixth its 66.67% at 106. The shares have no number format, so brackets and percent
    // sign must be part of the value.
    r.detail(5)  // Section1, bound in this order: A1, B1, PSTV1, NTV1, TTL, PerPst, PerNGT
        .text(QStringLiteral("Text1"), {codeX + 1, 0, 22, 5})
        .text(QStringLiteral("Text2"), {nameX, 0, 66, 5})
        .text(QStringLiteral("Text3"), {posX, 0, 12, 5}).format(QStringLiteral("#,##0")).right()
        .text(QStringLiteral("Text4"), {negX, 0, 12, 5}).format(QStringLiteral("#,##0")).right()
        .text(QStringLiteral("Text5"), {totalX, 0, 23, 5}).format(QStringLiteral("#,##0")).right()
        .text(QStringLiteral("Text6"), {posShareX, 0, 21, 5})
        .text(QStringLiteral("Text7"), {negShareX, 0, 21, 5});

    addPageNumbers(r);  // Section3

    // Only the counts are totalled. Shares of different tests do not add up to a share of the
    // whole: 50% of 2 and 100% of 8 make 9 out of 10, not 150%.
    r.reportFooter(8)  // Section5
        .line(QStringLiteral("Line1"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label7"), QStringLiteral("TOTAL:"), {nameX, 1.5, 66, 5}).bold().right()
        .sum(QStringLiteral("Function1"), QStringLiteral("PSTV1"), {posX, 1.5, 12, 5}).format(QStringLiteral("#,##0")).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("NTV1"), {negX, 1.5, 12, 5}).format(QStringLiteral("#,##0")).right().bold()
        .sum(QStringLiteral("Function3"), QStringLiteral("TTL"), {totalX, 1.5, 23, 5}).format(QStringLiteral("#,##0")).right().bold();
    return r;
}

}  // namespace reports
