/*
 * Lays out an A4 receipt with a title, a framed patient block, the charge lines and their total.
 * The title goes into the report header and the patient block with the column heads into the page
 * header, so the latter come again on a further page. The caller fills the value labels by name,
 * the detail boxes are bound by position, and the total reads the column Net by name.
 */
#include "reports/inpatient/rptGenReceipt.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/detailrow.h"

namespace reports {

report::Layout rptGenReceipt() {
    using namespace report;
    Layout r(QStringLiteral("rptGenReceipt"), QStringLiteral("General Receipt"), PageSetup::a4());
    constexpr double Width = 190, Caption = 27, AmountWidth = 40, RightColumn = 105;
    letterhead(r.reportHeader(LetterheadHeight + 10))
        .label(QStringLiteral("Label1"), QStringLiteral("GENERAL RECEIPT"), {0, LetterheadHeight + 2, Width, 7}).bold().center().size(12);
    // The height of 46 must hold the second rule at 45; the captions stand between the rules at 37
    // and 45.
    Section &header = r.pageHeader(46);
    detailRow(header, QStringLiteral("Date:"), QStringLiteral("Label14"), 0, 1, Caption, 60);
    detailRow(header, QStringLiteral("PRNO:"), QStringLiteral("Label12"), RightColumn, 1, Caption, Width - RightColumn - Caption);
    // The frame runs from 7.5 to 33.5 and holds the rows at 14, 20 and 26. It is drawn around them
    // by position only, so another row needs a taller frame and lower rules.
    header.box(QStringLiteral("Shape1"), {0, 7.5, Width, 26})
        .label(QStringLiteral("Label2"), QStringLiteral("Patient Information"), {2, 8, Width - 4, 5}).bold().center();
    // Inside the frame the rows start at 2 and the left value is 105 - 27 - 4 = 74 wide, ending at
    // 103, before the right column. The right values give up 2 mm to end at 188, clear of the
    // frame.
    detailRow(header, QStringLiteral("Name:"), QStringLiteral("Label16"), 2, 14, Caption, RightColumn - Caption - 4);
    detailRow(header, QStringLiteral("Age:"), QStringLiteral("Label17"), RightColumn, 14, Caption, Width - RightColumn - Caption - 2);
    detailRow(header, QStringLiteral("Gender:"), QStringLiteral("Label18"), 2, 20, Caption, RightColumn - Caption - 4);
    detailRow(header, QStringLiteral("Contact #:"), QStringLiteral("Label19"), RightColumn, 20, Caption,
              Width - RightColumn - Caption - 2);
    detailRow(header, QStringLiteral("Bed Info:"), QStringLiteral("Label15"), 2, 26, Caption, Width - Caption - 4);
    header.line(QStringLiteral("Line1"), 0, 37, Width, 37)
        .label(QStringLiteral("Label3"), QStringLiteral("Details"), {0, 38, Width - AmountWidth, 6}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Amount"), {Width - AmountWidth, 38, AmountWidth, 6}).bold().right()
        .line(QStringLiteral("Line2"), 0, 45, Width, 45);
    // Text2 is added before Text1 because the details column comes first in the data and the
    // amount second; changing the order would swap the two.
    r.detail(6)
        .text(QStringLiteral("Text2"), {0, 0, Width - AmountWidth, 6}).freeText()
        .text(QStringLiteral("Text1"), {Width - AmountWidth, 0, AmountWidth, 6}).format(QStringLiteral("#,##0.00")).right();
    r.reportFooter(10)
        .line(QStringLiteral("Line3"), 0, 1, Width, 1)
        .label(QStringLiteral("Label5"), QStringLiteral("Total:"), {0, 2, Width - AmountWidth - 2, 6}).bold().right()
        .sum(QStringLiteral("Function1"), QStringLiteral("Net"), {Width - AmountWidth, 2, AmountWidth, 6})
        .format(QStringLiteral("#,##0.00")).right().bold();
    return r;
}

}  // namespace reports
