/*
 * Describes the Income Statement on A4: letterhead and titles at the start, one row per account
 * title with its amount, a page count at the foot, and the totals after the last row. Nothing is
 * read or added up here. The row boxes name the columns they take, account_Title and DrCr, while
 * the date and the three totals are labels with empty captions that have to be filled by control
 * name.
 */
#include "reports/accounts/rpt_incomestmt.h"

#include "reports/frame/letterhead.h"

namespace reports {

report::Layout rpt_incomestmt() {
    using namespace report;
    Layout r(QStringLiteral("rpt_incomestmt"), QStringLiteral("Income Statement"), PageSetup::a4());
    // Rows and totals share amountX and amountW, so the figures line up at the right, at 130 + 50
    // = 180 mm; the total captions end at 70 + 58 = 128, 2 mm before them.
    constexpr double titleX = 10, amountX = 130, amountW = 50, captionX = 70, captionW = 58;

    letterhead(r.reportHeader(46))  // Section4
        .label(QStringLiteral("lbl_rname"), QStringLiteral("Income Statement"), {0, 23, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lbl_date"), QString(), {130, 31, 60, 5}).right()
        .label(QStringLiteral("Label1"), QStringLiteral("Revenue and Expenses"), {0, 38, 190, 6}).bold().underline();

    r.detail(5)  // Section1, bound by name
        .text(QStringLiteral("Text1"), QStringLiteral("account_Title"), {titleX, 0, 110, 5})
        .text(QStringLiteral("Text2"), QStringLiteral("DrCr"), {amountX, 0, amountW, 5}).format(QStringLiteral("#,##0.00")).right();

    r.pageFooter(6)  // Section3
        .label(QStringLiteral("Label5"), QStringLiteral("{page} / {pages}"), {80, 1, 30, 5}).center();

    // Line2 at 14.5 and Line3 at 22 enclose the net figure, which takes 16 to 21.
    r.reportFooter(26)  // Section5
        .line(QStringLiteral("Line1"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label2"), QStringLiteral("Total Revenue:"), {captionX, 2, captionW, 5}).bold().right()
        .label(QStringLiteral("lbl_trevenue"), QString(), {amountX, 2, amountW, 5}).bold().right()
        .label(QStringLiteral("Label3"), QStringLiteral("Total Expense:"), {captionX, 8, captionW, 5}).bold().right()
        .label(QStringLiteral("lbl_texpense"), QString(), {amountX, 8, amountW, 5}).bold().right()
        .line(QStringLiteral("Line2"), amountX, 14.5, amountX + amountW, 14.5)
        .label(QStringLiteral("lbl_pl"), QStringLiteral("Net Income:"), {captionX, 16, captionW, 5}).bold().right()
        .label(QStringLiteral("lbl_net"), QString(), {amountX, 16, amountW, 5}).bold().right()
        .line(QStringLiteral("Line3"), amountX, 22, amountX + amountW, 22);
    return r;
}

}  // namespace reports
