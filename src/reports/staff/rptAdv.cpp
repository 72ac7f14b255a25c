/*
 * Builds a ledger page from one table of columns. A single loop places heading and detail box
 * together and adds up the widths, so both stay aligned. The loop also notes where the two summed
 * columns start, which the report footer needs afterwards.
 */
#include "reports/staff/rptAdv.h"

#include "reports/frame/letterhead.h"

namespace reports {

report::Layout rptAdv() {
    using namespace report;
    Layout r(QStringLiteral("rptAdv"), QStringLiteral("Advance Payments"), PageSetup::a4());
    const double width = r.page().printableWidth();
    letterhead(r.reportHeader(44))
        .label(QStringLiteral("Label12"), QStringLiteral("Advance Payments"), {0, 24, width, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date :    "), {0, 31, width, 5}).right()
        .label(QStringLiteral("Label15"), QStringLiteral("Employee : "), {0, 37, width, 6}).bold();

    // One printed column; amount turns on right alignment, the number format and the gutter.
    struct Column {
        const char *heading;
        double width;
        bool amount;
    };
    // The order matters: the boxes Text1 to Text7 are made from it, and they take the statement's
    // columns by position. The widths add up to 180 mm.
    const Column columns[] = {{"SNO", 15, false},      {"Month", 25, false},   {"Date", 28, false}, {"Paid", 30, true},
                              {"Received", 30, true}, {"Balance", 32, true}, {"User", 20, false}};
    // An amount stands to the right of its column, short of the next column's start, so that
    // it never runs into the user's number or heading beside it.
    constexpr double Gutter = 3;
    Section &heading = r.pageHeader(8);
    Section &detail = r.detail(5);
    double x = 0, paidX = 0, receivedX = 0;
    int k = 0;
    for (const Column &c : columns) {
        ++k;
        // A Paid column of 30 mm gets a box of 27.
        const double boxWidth = c.amount ? c.width - Gutter : c.width;
        heading.label(QStringLiteral("Label%1").arg(k), QString::fromLatin1(c.heading), {x, 1, boxWidth, 5}).bold();
        detail.text(QStringLiteral("Text%1").arg(k), {x, 0, boxWidth, 5});
        if (c.amount) {
            // Alignment and format act on the control added last, so these calls must follow their
            // label and text.
            heading.right();
            detail.format(QStringLiteral("#,##0")).right();
        }
        // The fourth and fifth columns are Paid, at 15 + 25 + 28 = 68, and Received, at 98. Moving
        // a column means changing these numbers too.
        if (k == 4) paidX = x;
        if (k == 5) receivedX = x;
        x += c.width;
    }
    heading.line(QStringLiteral("Line1"), 0, 7, x, 7);
    // The sums go by field name, not by box: Credit stands under Paid and Debit under Received.
    // Their width repeats the 30 of those two columns.
    r.reportFooter(9)
        .line(QStringLiteral("Line2"), 0, 0.5, x, 0.5)
        .label(QStringLiteral("Label16"), QStringLiteral("Total:"), {0, 2, 40, 5}).bold()
        .sum(QStringLiteral("Function1"), QStringLiteral("Credit"), {paidX, 2, 30 - Gutter, 5}).format(QStringLiteral("#,##0")).bold().right()
        .sum(QStringLiteral("Function2"), QStringLiteral("Debit"), {receivedX, 2, 30 - Gutter, 5}).format(QStringLiteral("#,##0")).bold().right();
    r.pageFooter(6).label(QStringLiteral("Label20"), QStringLiteral("Page {page} of {pages}"), {width - 60, 1, 60, 5}).right();
    return r;
}

}  // namespace reports
