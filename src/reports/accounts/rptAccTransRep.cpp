/*
 * Lays out an A4 listing of account lines with one amount column and a closing total. The page
 * header and the detail rows share the column starts, so a column is moved by changing one
 * constant. Label9 and Label10 are left empty in the report header, and their text has to be set
 * by name before printing.
 */
#include "reports/accounts/rptAccTransRep.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

report::Layout rptAccTransRep() {
    using namespace report;
    Layout r(QStringLiteral("rptAccTransRep"), QStringLiteral("Account Report"), PageSetup::a4());
    // The columns fill the width of 190: the name at 12 + 39 ends at 51, just before the date at
    // 52, and the user name at 151 + 39 ends at 190.
    constexpr double idX = 0, titleX = 12, dateX = 52, descX = 75, amountX = 115, uidX = 140, userX = 151, nameW = 39;

    letterhead(r.reportHeader(46))  // Section4
        .label(QStringLiteral("Label1"), QStringLiteral("Account Report"), {0, 23, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Date:"), {130, 31, 60, 5}).right()
        .label(QStringLiteral("Label9"), QString(), {0, 31, 130, 5}).bold()
        .label(QStringLiteral("Label10"), QString(), {0, 38, 190, 5}).bold();

    r.pageHeader(8)  // Section2
        .box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(QColor(220, 220, 220))
        .label(QStringLiteral("Label2"), QStringLiteral("AccID"), {idX + 0.5, 1.5, 11, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Account Name"), {titleX, 1.5, nameW, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Date"), {dateX, 1.5, 22, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Description"), {descX, 1.5, nameW, 5}).bold()
        .label(QStringLiteral("Label6"), QStringLiteral("Amount"), {amountX, 1.5, 24, 5}).bold().right()
        .label(QStringLiteral("Label7"), QStringLiteral("UID"), {uidX + 1, 1.5, 10, 5}).bold()
        .label(QStringLiteral("Label8"), QStringLiteral("User Name"), {userX, 1.5, nameW, 5}).bold();

    // The numbers in the box names do not follow the binding: Text3 comes first and takes AccTID,
    // then Text1 takes account_title.
    r.detail(5)  // Section1, bound in this order: AccTID, account_title, TrDate, Description, CR, UID, name
        .text(QStringLiteral("Text3"), {idX + 0.5, 0, 11, 5})
        .text(QStringLiteral("Text1"), {titleX, 0, nameW, 5})
        .text(QStringLiteral("Text2"), {dateX, 0, 22, 5}).format(QStringLiteral("dd-MMM-yyyy"))
        .text(QStringLiteral("Text4"), {descX, 0, nameW, 5}).freeText()
        .text(QStringLiteral("Text5"), {amountX, 0, 24, 5}).format(QStringLiteral("#,##0.00")).right()
        .text(QStringLiteral("Text6"), {uidX + 1, 0, 10, 5})
        .text(QStringLiteral("Text7"), {userX, 0, nameW, 5});

    addPageNumbers(r);  // Section3

    // The total's box starts 6 further left than the amounts and is 6 wider, so both end at 139
    // (109 + 30 and 115 + 24) and line up on the right. It prints whole numbers, while the rows
    // show two decimals.
    r.reportFooter(9)  // Section5
        .line(QStringLiteral("Line1"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label11"), QStringLiteral("Total : "), {descX, 2, 50, 5}).bold()
        .sum(QStringLiteral("Function1"), QStringLiteral("CR"), {amountX - 6, 2, 30, 5}).format(QStringLiteral("#,##0")).right().bold();
    return r;
}

}  // namespace reports
