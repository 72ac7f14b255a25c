/*
 * Lays out a statement of security deposits with a line per record: date, month, deposit and
 * amount paid. Shared column positions line up the headings, the boxes and the totals. The detail
 * boxes are bound by position while the footer sums by field name, so a change to the statement's
 * columns has to respect both.
 */
#include "reports/staff/rptStaffSD.h"

#include "reports/frame/letterhead.h"

namespace reports {

report::Layout rptStaffSD() {
    using namespace report;
    Layout r(QStringLiteral("rptStaffSD"), QStringLiteral("Staff Security Deposits"), PageSetup::a4());
    // Left edges and widths in millimetres. The amounts end at 115 and 155, so a right-aligned
    // deposit keeps 5 mm from the Paid column.
    constexpr double W = 190, dateX = 0, monthX = 40, depositX = 80, paidX = 120, amountW = 35;
    // Label1 starts empty and is left for the caller to fill.
    letterhead(r.reportHeader(44))
        .label(QStringLiteral("Label21"), QStringLiteral("Staff Securitu Deposite Details"), {0, 24, W, 7}).size(12).bold().center()
        .label(QStringLiteral("Label1"), QString(), {0, 32, 120, 5}).bold()
        .label(QStringLiteral("Label25"), QStringLiteral("Reporting Date : "), {W - 70, 32, 70, 5}).right();
    // Each heading repeats the start and width of its box in the detail, and the amounts are
    // right-aligned in both; change the two bands together.
    r.pageHeader(8)
        .label(QStringLiteral("Label2"), QStringLiteral("Date"), {dateX, 1, 38, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Month"), {monthX, 1, 38, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("S. Deposite"), {depositX, 1, amountW, 5}).bold().right()
        .label(QStringLiteral("Label5"), QStringLiteral("Paid"), {paidX, 1, amountW, 5}).bold().right()
        .line(QStringLiteral("Line1"), 0, 7, W, 7);
    // Declared in their stored order, which binds them: the date first although "Text2".
    r.detail(5)
        .text(QStringLiteral("Text2"), {dateX, 0, 38, 5}).format(QStringLiteral("dd-MMM-yyyy"))
        .text(QStringLiteral("Text1"), {monthX, 0, 38, 5})
        .text(QStringLiteral("Text3"), {depositX, 0, amountW, 5}).format(QStringLiteral("0")).right()
        .text(QStringLiteral("Text4"), {paidX, 0, amountW, 5}).format(QStringLiteral("0")).right();
    // Two lines, the sums at 2 mm and the balance at 9, make this band taller than a plain totals
    // line. The sums need the fields Security and Paid in the data. The balance isn't calculated
    // here: Label7 is a plain label that shows "0" until its text is replaced.
    r.reportFooter(16)
        .line(QStringLiteral("Line2"), 0, 0.5, W, 0.5)
        .label(QStringLiteral("Label6"), QStringLiteral("TOTALS:"), {monthX, 2, 38, 5}).bold()
        .sum(QStringLiteral("Function1"), QStringLiteral("Security"), {depositX, 2, amountW, 5}).format(QStringLiteral("0")).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("Paid"), {paidX, 2, amountW, 5}).format(QStringLiteral("0")).right().bold()
        .label(QStringLiteral("Label8"), QStringLiteral("Balance:"), {monthX, 9, 38, 5}).bold()
        .label(QStringLiteral("Label7"), QStringLiteral("0"), {paidX, 9, amountW, 5}).right().bold();
    return r;
}

}  // namespace reports
