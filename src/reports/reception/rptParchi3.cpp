/*
 * Builds the consultation receipt for a narrow roll. Every horizontal measure is derived from the
 * roll's printable width, so the same code follows a change of paper. Patient details are stacked
 * one to a row, followed by the two-column table and its total, in 8 point outside the letterhead.
 */
#include "reports/reception/rptParchi3.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/visitheading.h"

namespace reports {

report::Layout rptParchi3() {
    using namespace report;
    Layout r(QStringLiteral("rptParchi3"), QStringLiteral("Consultation Receipt"), PageSetup::roll(80));
    // The amount column is fixed and the description takes the rest. With a printable width of 72
    // mm, for example, amountX would be 50 and each patient value 47 mm wide.
    const double width = r.page().printableWidth(), cap = 25, amountW = 22, amountX = width - amountW;

    narrowLetterhead(r.reportHeader(NarrowLetterheadHeight), 0, width);

    Section &patient = r.pageHeader(35);
    detailRow(patient, QStringLiteral("Patient Name:"), QStringLiteral("LbName"), 0, 1, cap, width - cap);
    detailRow(patient, QStringLiteral("PR. No:"), QStringLiteral("LbPrNo"), 0, 6, cap, width - cap);
    detailRow(patient, QStringLiteral("Date:"), QStringLiteral("LbDate"), 0, 11, cap, width - cap);
    detailRow(patient, QStringLiteral("Consultant:"), QStringLiteral("LbConsult"), 0, 16, cap, width - cap);
    detailRow(patient, QStringLiteral("Department:"), QStringLiteral("LbDep"), 0, 21, cap, width - cap);
    patient.line(QStringLiteral("Line1"), 0, 27, width, 27)
        .label(QStringLiteral("Label24"), QStringLiteral("Description"), {0, 28, amountX, 5}).bold()
        .label(QStringLiteral("Label25"), QStringLiteral("Amount(Rs.)"), {amountX, 28, amountW, 5}).bold().right()
        .line(QStringLiteral("Line2"), 0, 34, width, 34);
    // detailRow takes no font size, so the size is set afterwards on the controls the section
    // holds by now. A control added below this loop would keep its own size; the detail and footer
    // sections set theirs one by one.
    for (report::Control &c : patient.controls()) c.font.size = 8;

    r.detail(5)
        .text(QStringLiteral("Text1"), {0, 0, amountX, 5}).size(8)
        .text(QStringLiteral("Text4"), {amountX, 0, amountW, 5}).format(QStringLiteral("#,##0.00")).right().size(8);

    r.reportFooter(20)
        .line(QStringLiteral("Line3"), 0, 1, width, 1)
        .label(QStringLiteral("Label26"), QStringLiteral("TOTAL:"), {0, 2, amountX - 2, 5}).bold().right().size(8)
        .sum(QStringLiteral("Function1"), QStringLiteral("Net"), {amountX, 2, amountW, 5}).format(QStringLiteral("#,##0.00")).right().bold().size(8)
        .label(QStringLiteral("Label27"), QStringLiteral("Accontant Sign:"), {0, 13, 30, 5}).size(8)
        .line(QStringLiteral("Line4"), 30, 17, width, 17);
    return r;
}

}  // namespace reports
