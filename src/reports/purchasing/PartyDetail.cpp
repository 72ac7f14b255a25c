/*
 * Lays out an account statement: dated entries with credit, debit and C. Sum, and two totals at
 * the end. Header texts and the closing line are plain labels that print as they stand until the
 * caller replaces them, whereas the credit and debit totals are worked out from the rows.
 */
#include "reports/purchasing/PartyDetail.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

report::Layout PartyDetail() {
    using namespace report;
    Layout r(QStringLiteral("PartyDetail"), QStringLiteral("Supplier Account"), PageSetup::a4());

    // Columns, left to right: Date, Entry, Detail, Credit, Debit, C. Sum.
    constexpr double dateX = 0, entryX = 24, detailX = 40, creditX = 124, debitX = 146, sumX = 168, amountW = 22;

    // Label11 and lblDate share a line, split at 110, so a long supplier text has 110 to fit in.
    letterhead(r.reportHeader(44))  // Section4
        .label(QStringLiteral("Label12"), QStringLiteral("SUPPLIER ACCOUNT"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date :"), {110, 31, 80, 5}).right()
        .label(QStringLiteral("Label11"), QString(), {0, 31, 110, 5}).bold()
        .label(QStringLiteral("Label15"), QString(), {0, 37, 190, 5});

    r.pageHeader(8)  // Section2
        .label(QStringLiteral("Label1"), QStringLiteral("Date"), {dateX, 1, 24, 5}).bold()
        .label(QStringLiteral("Label2"), QStringLiteral("Entry"), {entryX, 1, 16, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Detail"), {detailX, 1, 84, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Credit"), {creditX, 1, amountW, 5}).bold().right()
        .label(QStringLiteral("Label5"), QStringLiteral("Debit"), {debitX, 1, amountW, 5}).bold().right()
        .label(QStringLiteral("Label6"), QStringLiteral("C. Sum"), {sumX, 1, amountW, 5}).bold().right()
        .line(QStringLiteral("Line1"), 0, 7, 190, 7);

    // The box numbers do not follow the binding: the second call is Text6 and takes TrID, the last
    // is Text3 and takes CSum. Sorting the calls by name would put data under the wrong captions.
    r.detail(5)  // Section1, bound in this stored order: TrDate, TrID, Description, CR, DR, CSum
        .text(QStringLiteral("Text1"), {dateX, 0, 24, 5}).format(QStringLiteral("dd-MMM-yyyy"))
        .text(QStringLiteral("Text6"), {entryX, 0, 16, 5})
        .text(QStringLiteral("Text2"), {detailX, 0, 84, 5}).freeText()
        .text(QStringLiteral("Text4"), {creditX, 0, amountW, 5}).format(QStringLiteral("#,##0.00")).right()
        .text(QStringLiteral("Text7"), {debitX, 0, amountW, 5}).format(QStringLiteral("#,##0.00")).right()
        .text(QStringLiteral("Text3"), {sumX, 0, amountW, 5}).format(QStringLiteral("#,##0.00")).right();

    addPageNumbers(r);  // Section3

    // The sums name their columns, unlike the rows. CSum gets no total, and Label7 is not
    // calculated here: left alone it prints a balance of 0.00 whatever the rows hold.
    r.reportFooter(16)  // Section5
        .line(QStringLiteral("Line2"), 0, 0.5, 190, 0.5)
        .sum(QStringLiteral("Function1"), QStringLiteral("Cr"), {creditX, 2, amountW, 5}).format(QStringLiteral("#,##0.00")).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("Dr"), {debitX, 2, amountW, 5}).format(QStringLiteral("#,##0.00")).right().bold()
        .label(QStringLiteral("Label7"), QStringLiteral("Closing Balance = 0.00"), {100, 9, 90, 5}).bold().right();
    return r;
}

}  // namespace reports
