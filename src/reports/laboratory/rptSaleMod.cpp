/*
 * Builds and returns the layout only; the rows, the captions and the chart come from the caller.
 * Sections are added from the top of the page down, and page header and detail share one set of
 * column positions so that captions stand over their figures.
 */
#include "reports/laboratory/rptSaleMod.h"

#include "reports/frame/pagenumbers.h"
#include "reports/laboratory/testreportheading.h"

namespace reports {

report::Layout rptSaleMod() {
    using namespace report;
    Layout r(QStringLiteral("rptSaleMod"), QStringLiteral("Test Reports"), PageSetup::a4());

    // With their widths the name ends at 118, Male at 155 and Female at 190, the full width.
    constexpr double codeX = 0, nameX = 30, maleX = 120, femaleX = 155, countW = 35;
    const QString whole = QStringLiteral("#,##0");

    // The 6 added makes the header 52 high; Label8 ends at 50 and would overrun the plain 46.
    testReportHeading(r.reportHeader(TestReportHeadingHeight + 6), QStringLiteral("T E S T   R E P O R T S"))
        .label(QStringLiteral("Label8"), QStringLiteral("Selected Tests"), {0, 45, 190, 5}).bold().center();

    r.pageHeader(8)  // Section2
        .box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(QColor(220, 220, 220))
        .label(QStringLiteral("Label2"), QStringLiteral("Code"), {codeX + 1, 1.5, 28, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Test Name"), {nameX, 1.5, 88, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Male"), {maleX, 1.5, countW, 5}).bold().right()
        .label(QStringLiteral("Label5"), QStringLiteral("Female"), {femaleX, 1.5, countW, 5}).bold().right();

    r.detail(5)  // Section1, bound in this order: Code, NAME, Male, Female
        .text(QStringLiteral("Text1"), {codeX + 1, 0, 28, 5})
        .text(QStringLiteral("Text2"), {nameX, 0, 88, 5})
        .text(QStringLiteral("Text3"), {maleX, 0, countW, 5}).format(whole).right()
        .text(QStringLiteral("Text4"), {femaleX, 0, countW, 5}).format(whole).right();

    addPageNumbers(r);  // Section3

    // The picture ends at 3 + 100 = 103, so a taller one needs a higher footer.
    r.reportFooter(104)  // Section5: the chart as it stood on the screen
        .line(QStringLiteral("Line1"), 0, 0.5, 190, 0.5)
        .image(QStringLiteral("Image2"), {20, 3, 150, 100});
    return r;
}

}  // namespace reports
