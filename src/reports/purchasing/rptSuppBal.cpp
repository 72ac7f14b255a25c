/*
 * Builds the supplier balances layout band by band: letterhead, captions, one line per supplier,
 * page numbers and totals. The detail boxes are bound by position, while the totals find their
 * columns by name, so a change to the query's columns has to be checked against both.
 */
#include "reports/purchasing/rptSuppBal.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

report::Layout rptSuppBal() {
    using namespace report;
    Layout r(QStringLiteral("rptSuppBal"), QStringLiteral("Supplier Balances"), PageSetup::a4());

    // Columns, left to right: ID, Name, Address, Credit, Debit, Balance.
    constexpr double idX = 0, nameX = 14, addressX = 74, creditX = 124, debitX = 146, balanceX = 168, amountW = 22;

    // The date line ends at 31 + 5 = 36, the full height of the band, so anything added below it
    // needs a taller header.
    letterhead(r.reportHeader(36))  // Section4
        .label(QStringLiteral("Label12"), QStringLiteral("SUPPLIER OUSTANDINGS"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date :"), {0, 31, 190, 5}).right();

    r.pageHeader(8)  // Section2
        .label(QStringLiteral("Label1"), QStringLiteral("ID"), {idX, 1, 14, 5}).bold()
        .label(QStringLiteral("Label2"), QStringLiteral("Name"), {nameX, 1, 60, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Address"), {addressX, 1, 50, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Credit"), {creditX, 1, amountW, 5}).bold().right()
        .label(QStringLiteral("Label5"), QStringLiteral("Debit"), {debitX, 1, amountW, 5}).bold().right()
        .label(QStringLiteral("Label6"), QStringLiteral("Balance"), {balanceX, 1, amountW, 5}).bold().right()
        .line(QStringLiteral("Line1"), 0, 7, 190, 7);

    // The data brings Debit before Credit, but the page shows Credit first. Text4 therefore takes
    // the fourth value, the debit, and is placed at 146, to the right of Text5 with the credit at
    // 124. Sorting these calls by position on the page would exchange the two figures.
    r.detail(5)  // Section1, bound in this order: SID, Name, Address, Debit, Credit, Balance
        .text(QStringLiteral("Text1"), {idX, 0, 14, 5})
        .text(QStringLiteral("Text2"), {nameX, 0, 60, 5})
        .text(QStringLiteral("Text3"), {addressX, 0, 50, 5}).freeText()
        .text(QStringLiteral("Text4"), {debitX, 0, amountW, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text5"), {creditX, 0, amountW, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text6"), {balanceX, 0, amountW, 5}).format(QStringLiteral("0.00")).right();

    addPageNumbers(r);  // Section3

    // The sums follow the order on the page, which is harmless because each names its column. They
    // group thousands and the lines above do not: 1234.5 is 1234.50 in a line and 1,234.50 as a
    // total.
    r.reportFooter(9)  // Section5
        .line(QStringLiteral("Line2"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label7"), QStringLiteral("TOTAL:"), {addressX, 2, 50, 5}).bold()
        .sum(QStringLiteral("Function1"), QStringLiteral("Credit"), {creditX, 2, amountW, 5}).format(QStringLiteral("#,##0.00")).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("Debit"), {debitX, 2, amountW, 5}).format(QStringLiteral("#,##0.00")).right().bold()
        .sum(QStringLiteral("Function3"), QStringLiteral("Balance"), {balanceX, 2, amountW, 5}).format(QStringLiteral("#,##0.00")).right().bold();
    return r;
}

}  // namespace reports
