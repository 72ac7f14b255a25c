/*
 * Builds an A4 layout for a ledger with debit, credit and running balance columns. The column
 * positions are set once and used by the page header, the detail rows and the totals, so amounts
 * stand under their captions. The detail boxes take their fields by position but the two sums by
 * field name, so the rows must suit both.
 */
#include "reports/accounts/ledgerstatement.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

report::Layout ledgerStatement(const QString &name, const QString &title) {
    using namespace report;
    Layout r(name, title, PageSetup::a4());
    // Each column starts where the one before ends: Dr at 106 plus 22 gives Cr at 128, then
    // Balance at 150 and User at 172. The User boxes are inset by 2 and end at 174 + 16 = 190, the
    // full width.
    constexpr double nbrX = 0, dateX = 14, detailsX = 38, drX = 106, crX = 128, balX = 150, userX = 172, amountW = 22;

    letterhead(r.reportHeader(44))
        .label(QStringLiteral("Label1"), title, {0, 23, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date :"), {0, 30, 190, 5}).right()
        .label(QStringLiteral("Label11"), QString(), {0, 32, 120, 5})
        .label(QStringLiteral("Label15"), QString(), {0, 38, 190, 5});

    r.pageHeader(8)
        .label(QStringLiteral("Label2"), QStringLiteral("NBR"), {nbrX, 1, 14, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Date"), {dateX, 1, 24, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Details"), {detailsX, 1, 68, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Dr"), {drX, 1, amountW, 5}).bold().right()
        .label(QStringLiteral("Label6"), QStringLiteral("Cr"), {crX, 1, amountW, 5}).bold().right()
        .label(QStringLiteral("Label7"), QStringLiteral("Balance"), {balX, 1, amountW, 5}).bold().right()
        .label(QStringLiteral("Label8"), QStringLiteral("User"), {userX + 2, 1, 16, 5}).bold()
        .line(QStringLiteral("Line1"), 0, 7, 190, 7);

    // Moving or adding a box here shifts the fields of the boxes after it. The balance gets no
    // number format, unlike Dr and Cr.
    r.detail(5)
        .text(QStringLiteral("Text1"), {nbrX, 0, 14, 5})
        .text(QStringLiteral("Text2"), {dateX, 0, 24, 5}).format(QStringLiteral("dd-MMM-yyyy"))
        .text(QStringLiteral("Text3"), {detailsX, 0, 68, 5}).freeText()
        .text(QStringLiteral("Text4"), {drX, 0, amountW, 5}).format(QStringLiteral("#,##0.00")).right()
        .text(QStringLiteral("Text5"), {crX, 0, amountW, 5}).format(QStringLiteral("#,##0.00")).right()
        .text(QStringLiteral("Text6"), {balX, 0, amountW, 5}).right()
        .text(QStringLiteral("Text7"), {userX + 2, 0, 16, 5});

    addPageNumbers(r);

    // Only Dr and Cr are summed, since a running balance already carries the earlier rows.
    r.reportFooter(9)
        .line(QStringLiteral("Line2"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label9"), QStringLiteral("TOTAL:"), {detailsX, 2, 60, 5}).bold()
        .sum(QStringLiteral("Function1"), QStringLiteral("A2"), {drX, 2, amountW, 5}).format(QStringLiteral("#,##0.00")).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("B2"), {crX, 2, amountW, 5}).format(QStringLiteral("#,##0.00")).right().bold();
    return r;
}

}  // namespace reports
