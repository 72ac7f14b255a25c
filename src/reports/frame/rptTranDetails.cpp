/*
 * Builds the landscape A4 layout of a journal listing and pairs it with the rows and header texts
 * of one run. The detail boxes name no column, so the statement's columns go to them in the order
 * they are added, while the two totals in the report footer look up DR and CR by name.
 * tranDetailsRequest makes a fresh layout for each call and hands it on with the statement and the
 * captions of the two header labels that change from run to run.
 */
#include "reports/frame/rptTranDetails.h"

#include "frame/ledger/journallisting.h"
#include "reports/frame/letterhead.h"

namespace reports {

report::Layout rptTranDetails() {
    using namespace report;
    Layout r(QStringLiteral("rptTranDetails"), QStringLiteral("Transaction details"), PageSetup::a4Landscape());

    constexpr double width = 277;
    // Left edges in mm, shared by captions, detail boxes and totals so that the three stay
    // aligned. Up to Cr each column ends where the next begins: Description is 122 + 78 = 200, the
    // start of Dr, and Dr is 200 + 24 = 224, the start of Cr. A wider column therefore means
    // moving those to its right.
    constexpr double trX = 0, hidX = 16, headX = 28, titleX = 58, dateX = 98, descX = 122, drX = 200, crX = 224, userX = 250, amountW = 24;

    letterhead(r.reportHeader(36), 0, width)
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date :"), {0, 24, width, 5}).right()
        .label(QStringLiteral("Label11"), QString(), {0, 30, width, 5}).center();

    r.pageHeader(8)
        .label(QStringLiteral("Label1"), QStringLiteral("TrID"), {trX, 1, 16, 5}).bold()
        .label(QStringLiteral("Label2"), QStringLiteral("HID"), {hidX, 1, 12, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Head Name"), {headX, 1, 30, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Acc Title"), {titleX, 1, 40, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Date"), {dateX, 1, 24, 5}).bold()
        .label(QStringLiteral("Label6"), QStringLiteral("Description"), {descX, 1, 78, 5}).bold()
        .label(QStringLiteral("Label7"), QStringLiteral("Dr"), {drX, 1, amountW, 5}).bold().right()
        .label(QStringLiteral("Label8"), QStringLiteral("Cr"), {crX, 1, amountW, 5}).bold().right()
        .label(QStringLiteral("Label9"), QStringLiteral("User"), {userX + 2, 1, 25, 5}).bold()
        .line(QStringLiteral("Line1"), 0, 7, width, 7);

    // The order of these calls is the binding, not the numbers in the names: Text2 comes first and
    // takes the first column, Text1 the second. User starts at userX + 2 = 252, 4 mm after Cr ends
    // at 248, so that a right-aligned figure doesn't run into the name; 252 + 25 is the full 277.
    r.detail(5)
        .text(QStringLiteral("Text2"), {trX, 0, 16, 5})
        .text(QStringLiteral("Text1"), {hidX, 0, 12, 5})
        .text(QStringLiteral("Text3"), {headX, 0, 30, 5})
        .text(QStringLiteral("Text4"), {titleX, 0, 40, 5})
        .text(QStringLiteral("Text5"), {dateX, 0, 24, 5}).format(QStringLiteral("dd-MMM-yyyy"))
        .text(QStringLiteral("Text6"), {descX, 0, 78, 5}).freeText()
        .text(QStringLiteral("Text7"), {drX, 0, amountW, 5}).format(QStringLiteral("#,##0.00")).right()
        .text(QStringLiteral("Text8"), {crX, 0, amountW, 5}).format(QStringLiteral("#,##0.00")).right()
        .text(QStringLiteral("Text9"), {userX + 2, 0, 25, 5});

    r.pageFooter(6).label(QStringLiteral("Label20"), QStringLiteral("Page {page} of {pages}"), {width - 60, 1, 60, 5}).right();

    r.reportFooter(9)
        .line(QStringLiteral("Line2"), 0, 0.5, width, 0.5)
        .label(QStringLiteral("Label10"), QStringLiteral("TOTAL:"), {descX, 2, 60, 5}).bold()
        .sum(QStringLiteral("Function1"), QStringLiteral("DR"), {drX, 2, amountW, 5}).format(QStringLiteral("#,##0.00")).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("CR"), {crX, 2, amountW, 5}).format(QStringLiteral("#,##0.00")).right().bold();
    return r;
}

// The caption keys must stay equal to the label names given in rptTranDetails.
ReportRequest tranDetailsRequest(const db::Statement &rows, const QDate &from, const QDate &to, const QDate &today) {
    return {rptTranDetails(), rows,
            {{QStringLiteral("Label11"), frame::periodCaption(from, to)},
             {QStringLiteral("lblDate"), frame::reportingDate(today, QStringLiteral("Reporting Date : "))}}};
}

}  // namespace reports
