/*
 * Lays out one row per test with counts and shares for men and women, then totals and a chart. The
 * rows take their data by position, while the footer's sums take theirs by column name, so the
 * statement has to keep both the order and the names Male, Female and STTL.
 */
#include "reports/laboratory/rptTestSummary.h"

#include "reports/frame/pagenumbers.h"
#include "reports/laboratory/testreportheading.h"

namespace reports {

report::Layout rptTestSummary() {
    using namespace report;
    Layout r(QStringLiteral("rptTestSummary"), QStringLiteral("Test Summary Report"), PageSetup::a4());

    // A share starts 2 after its count: Male's count fills 96 to 110 and its share 112 to 126,
    // where Female begins. Female's share ends at 156, which leaves 4 before Total. Widening
    // countW or shareW pushes Male's share into the Female column unless femaleX moves too.
    constexpr double noX = 0, codeX = 14, nameX = 36, maleX = 96, femaleX = 126, totalX = 160, countW = 14, shareW = 14;
    const QString whole = QStringLiteral("#,##0");

    testReportHeading(r.reportHeader(TestReportHeadingHeight), QStringLiteral("TEST SUMMARY REPORT"));

    // The Male and Female captions each span 14 + 14 = 28, over the count and most of its share.
    r.pageHeader(8)  // Section2
        .box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(QColor(220, 220, 220))
        .label(QStringLiteral("Label2"), QStringLiteral("S.No."), {noX + 1, 1.5, 12, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Code"), {codeX, 1.5, 21, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Test Name"), {nameX, 1.5, 58, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Male"), {maleX, 1.5, countW + shareW, 5}).bold()
        .label(QStringLiteral("Label6"), QStringLiteral("Female"), {femaleX, 1.5, countW + shareW, 5}).bold()
        .label(QStringLiteral("Label7"), QStringLiteral("Total"), {totalX, 1.5, 30, 5}).bold().right();

    // Each count with its share beside it; the serial stands first on paper, last in the data.
    r.detail(5)  // Section1, bound in this order: Code, NAME, Male, Female, STTL, MPer, FPer, SrNo
        .text(QStringLiteral("Text1"), {codeX, 0, 21, 5})
        .text(QStringLiteral("Text2"), {nameX, 0, 58, 5})
        .text(QStringLiteral("Text3"), {maleX, 0, countW, 5}).format(whole).right()
        .text(QStringLiteral("Text4"), {femaleX, 0, countW, 5}).format(whole).right()
        .text(QStringLiteral("Text5"), {totalX, 0, 30, 5}).format(whole).right()
        .text(QStringLiteral("Text6"), {maleX + countW + 2, 0, shareW, 5})
        .text(QStringLiteral("Text7"), {femaleX + countW + 2, 0, shareW, 5})
        .text(QStringLiteral("Text8"), {noX + 1, 0, 12, 5});

    addPageNumbers(r);  // Section3

    // The shares get no total. The chart starts at 9, below the totals that end at 6.5, and ends
    // at 109 of the 110.
    r.reportFooter(110)  // Section5: the totals, then the chart as it stood on the screen
        .line(QStringLiteral("Line1"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label8"), QStringLiteral("T O T A L : "), {nameX, 1.5, 58, 5}).bold()
        .sum(QStringLiteral("Function1"), QStringLiteral("Male"), {maleX, 1.5, countW, 5}).format(whole).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("Female"), {femaleX, 1.5, countW, 5}).format(whole).right().bold()
        .sum(QStringLiteral("Function3"), QStringLiteral("STTL"), {totalX, 1.5, 30, 5}).format(whole).right().bold()
        .image(QStringLiteral("Image2"), {20, 9, 150, 100});
    return r;
}

}  // namespace reports
