/*
 * Builds the sale report per invoice on A4 portrait: type, number, date, time and doctor, then
 * gross, discount and net. The shared header is laid first and gets one more label from here,
 * after which the table is built on common column positions. The three money columns are summed in
 * the report footer.
 */
#include "reports/sales/rptSaleInvSum.h"

#include "reports/sales/salereportheader.h"

namespace reports {

report::Layout rptSaleInvSum() {
    using namespace report;
    Layout r(QStringLiteral("rptSaleInvSum"), QStringLiteral("Sale Report"), PageSetup::a4());
    constexpr double W = 190;
    saleReportHeader(r, QStringLiteral("S A L E   R E P O R T"), W, false);
    // The report header already exists by now, so it is fetched again to take a further label.
    // This must follow saleReportHeader. The label fills the right half, from 95 to 190 mm, and
    // its text stands until replaced.
    r.section(sections::ReportHeader).label(QStringLiteral("Label14"), QStringLiteral("Doctors : All"), {W / 2, 43, W / 2, 5});

    // Each column starts where the one before ends: the doctor's 50 mm from 74 lead to gross at
    // 124, then 22, 20 and 24 mm lead to 146, 166 and 190.
    constexpr double typX = 0, invX = 10, datX = 28, timeX = 54, docX = 74, grossX = 124, discX = 146, netX = 166;

    r.pageHeader(8)  // Section2
        .label(QStringLiteral("Label12"), QStringLiteral("Type"), {typX, 1, 10, 5}).bold()
        .label(QStringLiteral("Label2"), QStringLiteral("Inv#"), {invX, 1, 18, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Date"), {datX, 1, 26, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Time"), {timeX, 1, 20, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Doctor Name"), {docX, 1, 50, 5}).bold()
        .label(QStringLiteral("Label7"), QStringLiteral("Gross"), {grossX, 1, 22, 5}).bold().right()
        .label(QStringLiteral("Label8"), QStringLiteral("Disc"), {discX, 1, 20, 5}).bold().right()
        .label(QStringLiteral("Label9"), QStringLiteral("Net Amount"), {netX, 1, 24, 5}).bold().right()
        .line(QStringLiteral("Line2"), 0, 7, W, 7);

    // The boxes run left to right like the captions, not by the numbers in their names. Keep that
    // order when changing a column, as the other sale reports bind their data by it.
    r.detail(5)  // Section1
        .text(QStringLiteral("Text4"), {typX, 0, 10, 5})
        .text(QStringLiteral("Text1"), {invX, 0, 18, 5})
        .text(QStringLiteral("Text9"), {datX, 0, 26, 5}).format(QStringLiteral("dd-MMM-yyyy"))
        .text(QStringLiteral("Text3"), {timeX, 0, 20, 5})
        .text(QStringLiteral("Text2"), {docX, 0, 50, 5})
        .text(QStringLiteral("Text6"), {grossX, 0, 22, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text7"), {discX, 0, 20, 5}).format(QStringLiteral("0.00")).right()
        .text(QStringLiteral("Text8"), {netX, 0, 24, 5}).format(QStringLiteral("0.00")).right();

    saleReportPageFooter(r, W);
    // The caption ends at 124, where the gross total begins. Each sum names its data column, so
    // GTotal, DiscAmt and NetTotal must be present in the rows under those names.
    r.reportFooter(9)  // Section5
        .line(QStringLiteral("Line3"), 0, 0.5, W, 0.5)
        .label(QStringLiteral("Label21"), QStringLiteral("Amount Total :"), {74, 2, 50, 5}).bold().right()
        .sum(QStringLiteral("Function1"), QStringLiteral("GTotal"), {grossX, 2, 22, 5}).format(QStringLiteral("0.00")).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("DiscAmt"), {discX, 2, 20, 5}).format(QStringLiteral("0.00")).right().bold()
        .sum(QStringLiteral("Function3"), QStringLiteral("NetTotal"), {netX, 2, 24, 5}).format(QStringLiteral("0.00")).right().bold();
    return r;
}

}  // namespace reports
