/*
 * Lays out an A4 price list with a shaded column header and one line per item. The page header and
 * the detail rows share the column starts, and the report ends without a total.
 */
#include "reports/accounts/rptGenExp.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

report::Layout rptGenExp() {
    using namespace report;
    Layout r(QStringLiteral("rptGenExp"), QStringLiteral("General Expenses"), PageSetup::a4());

    // The price boxes are 39 wide from 150, so the figures and their caption both end at 189, one
    // inside the shaded box.
    constexpr double titleX = 0, codeX = 20, nameX = 40, priceX = 150, priceW = 40;

    letterhead(r.reportHeader(40))  // Section4
        .label(QStringLiteral("Label5"), QStringLiteral("GENERAL EXPENSES"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Date:"), {130, 32, 60, 5}).right()
        .label(QStringLiteral("Label6"), QString(), {0, 32, 130, 6}).bold();

    r.pageHeader(8)  // Section2
        .box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(QColor(220, 220, 220))
        .label(QStringLiteral("Label1"), QStringLiteral("AccID"), {titleX + 1, 1.5, 18, 5}).bold()
        .label(QStringLiteral("Label2"), QStringLiteral("Code"), {codeX, 1.5, 18, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Name"), {nameX, 1.5, 100, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Charges"), {priceX, 1.5, priceW - 1, 5}).bold().right();

    // The call order decides which field a box gets, whatever its name: Text4 is first and takes
    // AccTID, Text3 is last and takes Amount. Charges print without decimals.
    r.detail(5)  // Section1, bound in this order: AccTID, SNO, ExpName, Amount
        .text(QStringLiteral("Text4"), {titleX + 1, 0, 18, 5})
        .text(QStringLiteral("Text1"), {codeX, 0, 18, 5})
        .text(QStringLiteral("Text2"), {nameX, 0, 108, 5})
        .text(QStringLiteral("Text3"), {priceX, 0, priceW - 1, 5}).format(QStringLiteral("#,##0")).right();

    addPageNumbers(r);  // Section3
    return r;
}

}  // namespace reports
