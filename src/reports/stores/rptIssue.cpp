/*
 * Lays out an issue document on A4: a header with empty labels to be filled by name, a heading
 * row, one detail line per row and a total. Heads, boxes and the sum share the x and width
 * constants, so a column changed there stays aligned throughout.
 */
#include "reports/stores/rptIssue.h"

#include "reports/frame/letterhead.h"
#include "reports/stores/stockheading.h"

namespace reports {

report::Layout rptIssue() {
    using namespace report;
    Layout r(QStringLiteral("rptIssue"), QStringLiteral("Issue Report"), PageSetup::a4());

    // The columns stand 2 mm apart and end at 190: code runs from 16 to 48, name from 50 to 158,
    // quantity from 160 to 190.
    constexpr double snoX = 0, codeX = 16, nameX = 50, qtyX = 160;
    constexpr double snoW = 14, codeW = 32, nameW = 108, qtyW = 30;

    letterhead(r.reportHeader(46))  // Section4
        .label(QStringLiteral("Label1"), QStringLiteral("ISSUE REPORT"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("Label2"), QStringLiteral("Point Name:"), {0, 33, 24, 5}).bold()
        .label(QStringLiteral("LbPoint"), QString(), {24, 33, 68, 5})
        .label(QStringLiteral("Label3"), QStringLiteral("Issue No:"), {95, 33, 18, 5}).bold()
        .label(QStringLiteral("LbIssNo"), QString(), {113, 33, 22, 5})
        .label(QStringLiteral("Label4"), QStringLiteral("Date:"), {140, 33, 12, 5}).bold()
        .label(QStringLiteral("LbDate"), QString(), {152, 33, 38, 5})
        .line(QStringLiteral("Line3"), 0, 40, 190, 40);

    r.pageHeader(8)  // Section2
        .label(QStringLiteral("Label5"), QStringLiteral("S.No"), {snoX, 1, snoW, 5}).bold()
        .label(QStringLiteral("Label6"), QStringLiteral("Code"), {codeX, 1, codeW, 5}).bold()
        .label(QStringLiteral("Label7"), QStringLiteral("Item Name"), {nameX, 1, nameW, 5}).bold()
        .label(QStringLiteral("Label8"), QStringLiteral("Qty"), {qtyX, 1, qtyW, 5}).bold().right()
        .line(QStringLiteral("Line1"), 0, 7, 190, 7);

    // The boxes name no column and are bound in the order they are added, so swapping two calls
    // would put the data under the wrong heads.
    r.detail(5)  // Section1
        .text(QStringLiteral("Text1"), {snoX, 0, snoW, 5})
        .text(QStringLiteral("Text2"), {codeX, 0, codeW, 5})
        .text(QStringLiteral("Text3"), {nameX, 0, nameW, 5})
        .text(QStringLiteral("Text4"), {qtyX, 0, qtyW, 5}).format(QStringLiteral("#,##0")).right();

    addPageNumbers(r);

    // The caption fills the name column and is right-aligned, so it ends at 158, just before the
    // sum. The sum depends on the name Qty in the statement, not on the column's place.
    r.reportFooter(9)  // Section5
        .line(QStringLiteral("Line2"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label9"), QStringLiteral("T O T A L :"), {nameX, 2, nameW, 5}).bold().right()
        .sum(QStringLiteral("Function1"), QStringLiteral("Qty"), {qtyX, 2, qtyW, 5}).format(QStringLiteral("#,##0.00")).right().bold();
    return r;
}

}  // namespace reports
