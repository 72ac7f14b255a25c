/*
 * Lays out an A4 list of dated cash lines with separate debit and credit columns and a total under
 * each. The detail boxes are bound by position, while the sums look for fields named DR and CR, so
 * the rows need both that order and those names. Label5, Label3 and Label10 are empty here and
 * show text only once it is set by name.
 */
#include "reports/accounts/rptCashTrans.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

report::Layout rptCashTrans() {
    using namespace report;
    Layout r(QStringLiteral("rptCashTrans"), QStringLiteral("Cash Transactions"), PageSetup::a4());
    // Amount boxes are made one narrower than the column, so Dr ends at 159 and leaves a gap
    // before Cr at 160, and Cr ends at 189, inside the shaded header box.
    constexpr double dateX = 0, descX = 26, drX = 130, crX = 160, amountW = 30;

    letterhead(r.reportHeader(46))  // Section4
        .label(QStringLiteral("Label1"), QStringLiteral("Cash Transactions"), {0, 23, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date :"), {110, 31, 80, 5}).right()
        .label(QStringLiteral("Label5"), QString(), {0, 31, 110, 5}).bold()
        .label(QStringLiteral("Label3"), QString(), {0, 38, 190, 5}).bold();

    r.pageHeader(8)  // Section2
        .box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(QColor(220, 220, 220))
        .label(QStringLiteral("Label4"), QStringLiteral("Date"), {dateX + 1, 1.5, 24, 5}).bold()
        .label(QStringLiteral("Label6"), QStringLiteral("Description"), {descX, 1.5, 100, 5}).bold()
        .label(QStringLiteral("Label7"), QStringLiteral("Dr"), {drX, 1.5, amountW - 1, 5}).bold().right()
        .label(QStringLiteral("Label8"), QStringLiteral("CR"), {crX, 1.5, amountW - 1, 5}).bold().right();

    r.detail(5)  // Section1, bound in this order: TrDate, Description, DR, CR
        .text(QStringLiteral("Text3"), {dateX + 1, 0, 24, 5}).format(QStringLiteral("dd-MMM-yyyy"))
        .text(QStringLiteral("Text4"), {descX, 0, 103, 5}).freeText()
        .text(QStringLiteral("Text6"), {drX, 0, amountW - 1, 5}).format(QStringLiteral("#,##0.00")).right()
        .text(QStringLiteral("Text7"), {crX, 0, amountW - 1, 5}).format(QStringLiteral("#,##0.00")).right();

    addPageNumbers(r);  // Section3

    // The band is 16 high to hold two rows: the totals at 2 and, under them, Label10 from 9 to 14.
    // The sums reuse the detail's boxes and format, so they line up with the figures above.
    r.reportFooter(16)  // Section5
        .line(QStringLiteral("Line1"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label9"), QStringLiteral("TOTAL:"), {descX, 2, 60, 5}).bold()
        .sum(QStringLiteral("Function1"), QStringLiteral("DR"), {drX, 2, amountW - 1, 5}).format(QStringLiteral("#,##0.00")).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("CR"), {crX, 2, amountW - 1, 5}).format(QStringLiteral("#,##0.00")).right().bold()
        .label(QStringLiteral("Label10"), QString(), {0, 9, 190, 5}).bold().right();
    return r;
}

}  // namespace reports
