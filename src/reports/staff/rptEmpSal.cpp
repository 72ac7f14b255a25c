/*
 * Lays out a pay slip in three parts: who the employee is, six amounts in two groups, and the net
 * sum. Only the six amounts are bound to the record; the personal lines and the net amount are
 * labels that the caller fills by name, since nothing here adds up the amounts.
 */
#include "reports/staff/rptEmpSal.h"

#include "reports/frame/letterhead.h"

namespace reports {

report::Layout rptEmpSal() {
    using namespace report;
    Layout r(QStringLiteral("rptEmpSal"), QStringLiteral("Pay Slip"), PageSetup::a4());
    constexpr double W = 190, captionW = 28, valueW = 120;
    // The band continues below through this reference, so it must be tall enough for the four
    // lines too: the last starts at 55.5 and ends at 60.5 of 62 mm.
    Section &head = letterhead(r.reportHeader(62))
        .label(QStringLiteral("Label1"), QStringLiteral("Employee Information"), {0, 24, W, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Date: "), {0, 32, 90, 5})
        .label(QStringLiteral("Label25"), QStringLiteral("Reporting Date : "), {W - 90, 32, 90, 5}).right();
    const char *captions[] = {"Name:", "F. Name:", "Hiring Date", "Address:"};
    for (int k = 0; k < 4; ++k) {
        const double y = 39 + k * 5.5;
        // The caption takes the higher number and the value the lower: "Name:" is Label9 and its
        // value Label5.
        head.label(QStringLiteral("Label%1").arg(k + 9), QString::fromLatin1(captions[k]), {0, y, captionW, 5}).bold()
            .label(QStringLiteral("Label%1").arg(k + 5), QString(), {captionW, y, valueW, 5});
    }

    // Two groups of three amounts, each caption beside its box.
    constexpr double groupX[] = {0, 100}, amountW = 30;
    Section &detail = r.detail(26);
    detail.label(QStringLiteral("Label13"), QStringLiteral("Monthly Pay"), {groupX[0], 1, 80, 5}).bold().underline()
        .label(QStringLiteral("Label14"), QStringLiteral("Deductions:"), {groupX[1], 1, 80, 5}).bold().underline();
    // The first three belong to Monthly Pay, the others to Deductions. The order also fixes the
    // binding of Text1 to Text6.
    const char *amounts[] = {"Basic Pay", "Bonus", "Allowances", "Advance", "Over Payments", "Other"};
    for (int k = 0; k < 6; ++k) {
        // k = 4, "Over Payments", falls in group 1, row 1: x = 100, y = 14, with Text5 at 140.
        const double x = groupX[k / 3], y = 8 + (k % 3) * 6;
        detail.label(QStringLiteral("Label%1").arg(k + 18), QString::fromLatin1(amounts[k]), {x, y, 40, 5})
            .text(QStringLiteral("Text%1").arg(k + 1), {x + 40, y, amountW, 5}).format(QStringLiteral("0")).right();
    }

    // Label17 starts at 140 with the width of an amount, in line with the deductions' boxes above.
    // Its "0.00" stands until the caller replaces it.
    r.reportFooter(10)
        .line(QStringLiteral("Line1"), 0, 1, W, 1)
        .label(QStringLiteral("Label16"), QStringLiteral("Net Amount Payable:"), {100, 3, 40, 5}).bold()
        .label(QStringLiteral("Label17"), QStringLiteral("0.00"), {140, 3, amountW, 5}).bold().right();
    return r;
}

}  // namespace reports
