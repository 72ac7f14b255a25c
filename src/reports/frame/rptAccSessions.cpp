/*
 * Describes the cash session list and pairs it with its data. rptAccSessions builds the A4 layout
 * with a blank title and a date line; accSessionsRequest takes a fresh copy of it, attaches the
 * caller's statement and sets those two captions for the desk and day. The statement is not run
 * here, it travels in the request to whoever prints it.
 */
#include "reports/frame/rptAccSessions.h"

#include "frame/ledger/journallisting.h"
#include "reports/frame/letterhead.h"

namespace reports {

report::Layout rptAccSessions() {
    using namespace report;
    Layout r(QStringLiteral("rptAccSessions"), QStringLiteral("Account Session"), PageSetup::a4());

    constexpr double width = 190;
    // Left edges shared by the heads, the rows and the total. Cash is right-aligned and ends at
    // 142 + 21 = 163, so the user name starts 2 mm past userX, at 167, and ends at 190.
    constexpr double snX = 0, fromX = 12, toX = 50, depX = 88, recX = 115, cashX = 142, userX = 165;

    letterhead(r.reportHeader(38), 0, width)
        .label(QStringLiteral("lblDate"), QStringLiteral("Printing Date :"), {0, 24, width, 5}).right()
        .label(QStringLiteral("Label3"), QString(), {0, 30, width, 7}).center().bold();

    r.pageHeader(8)
        .label(QStringLiteral("Label1"), QStringLiteral("SnID"), {snX, 1, 12, 5}).bold()
        .label(QStringLiteral("Label2"), QStringLiteral("From"), {fromX, 1, 38, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("To"), {toX, 1, 38, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Depositor"), {depX, 1, 27, 5}).bold()
        .label(QStringLiteral("Label6"), QStringLiteral("Receiver"), {recX, 1, 27, 5}).bold()
        .label(QStringLiteral("Label7"), QStringLiteral("Cash"), {cashX, 1, 21, 5}).bold().right()
        .label(QStringLiteral("Label8"), QStringLiteral("User Name"), {userX + 2, 1, 23, 5}).bold()
        .line(QStringLiteral("Line1"), 0, 7, width, 7);

    // The order of these calls matters, not the numbers in the names: the statement's first column
    // goes to Text3, the second to Text1, the third to Text8. A date and its time split the 38 mm
    // under one head into 22 and 16.
    r.detail(5)
        .text(QStringLiteral("Text3"), {snX, 0, 12, 5})
        .text(QStringLiteral("Text1"), {fromX, 0, 22, 5}).format(QStringLiteral("dd-MMM-yyyy"))
        .text(QStringLiteral("Text8"), {fromX + 22, 0, 16, 5})
        .text(QStringLiteral("Text2"), {toX, 0, 22, 5}).format(QStringLiteral("dd-MMM-yyyy"))
        .text(QStringLiteral("Text9"), {toX + 22, 0, 16, 5})
        .text(QStringLiteral("Text4"), {depX, 0, 27, 5})
        .text(QStringLiteral("Text5"), {recX, 0, 27, 5})
        .text(QStringLiteral("Text6"), {cashX, 0, 21, 5}).format(QStringLiteral("#,##0")).right()
        .text(QStringLiteral("Text7"), {userX + 2, 0, 23, 5});

    r.pageFooter(6).label(QStringLiteral("Label20"), QStringLiteral("Page {page} of {pages}"), {width - 60, 1, 60, 5}).right();

    // The sum looks its column up by name, so the statement must call it Cash even though the
    // boxes above bind by position.
    r.reportFooter(9)
        .line(QStringLiteral("Line2"), 0, 0.5, width, 0.5)
        .label(QStringLiteral("Label9"), QStringLiteral("Total :"), {recX, 2, 27, 5}).bold()
        .sum(QStringLiteral("Function1"), QStringLiteral("Cash"), {cashX, 2, 21, 5}).format(QStringLiteral("#,##0")).right().bold();
    return r;
}

// Any desk other than Reception gets the admission title, so a further desk would need a case of
// its own.
ReportRequest accSessionsRequest(frame::CashDesk desk, const db::Statement &rows, const QDate &today) {
    const QString title = desk == frame::CashDesk::Reception ? QStringLiteral("Receiption Session Report") : QStringLiteral("Patient Admission Sessions");
    // The captions are keyed by control name and replace the layout's text whole, which is why the
    // date's prefix is given again. The request's other members keep their defaults: letterhead
    // and logo on, no read function.
    return {rptAccSessions(), rows,
            {{QStringLiteral("Label3"), title}, {QStringLiteral("lblDate"), frame::reportingDate(today, QStringLiteral("Printing Date : "))}}};
}

}  // namespace reports
