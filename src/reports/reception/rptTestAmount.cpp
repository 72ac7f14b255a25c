/*
 * Builds an A4 table of charges with three money columns and their grand totals. One set of column
 * positions serves captions, detail boxes and totals, so a column is moved by changing its
 * constant once. Heading texts that depend on the caller's choices start empty or as a prefix and
 * are filled in by control name.
 */
#include "reports/reception/rptTestAmount.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

report::Layout rptTestAmount() {
    using namespace report;
    Layout r(QStringLiteral("rptTestAmount"), QStringLiteral("TEST AMOUNT REPORT"), PageSetup::a4());

    // Both names hold 30 letters at the least size; the figures give up what the doctor needs.
    constexpr double dateX = 0, prX = 23, nameX = 48, doctorX = 88, amountX = 127, discX = 148, netX = 169, figureW = 21;
    // One format for detail and totals, so that a sum is written just as the figures above it.
    const QString money = QStringLiteral("#,##0.00");

    // Label6 and lblDate share a row, meeting at 120 mm. The two heading lines shrink because the
    // length of the caller's text is not known here.
    letterhead(r.reportHeader(44))  // Section4
        .label(QStringLiteral("Label1"), QStringLiteral("TEST AMOUNT REPORT"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("Label6"), QString(), {0, 32, 120, 5}).bold().shrink()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date :    "), {120, 32, 70, 5}).right()
        .label(QStringLiteral("Label15"), QString(), {0, 38, 190, 5}).bold().shrink();

    // The columns fill the 190 mm exactly: the doctor's 39 mm from 88 end at 127, where Amount
    // begins, and three figures of 21 mm lead on to 148, 169 and 190. Widening one column means
    // taking the space from another.
    r.pageHeader(8)  // Section2
        .box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(QColor(220, 220, 220))
        .label(QStringLiteral("Label2"), QStringLiteral("Date"), {dateX + 1, 1.5, 21, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("PRNO"), {prX, 1.5, 25, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Patient Name"), {nameX, 1.5, 39, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Doctor Name"), {doctorX, 1.5, 39, 5}).bold()
        .label(QStringLiteral("Label7"), QStringLiteral("Amount"), {amountX, 1.5, figureW, 5}).bold().right()
        .label(QStringLiteral("Label8"), QStringLiteral("Disc"), {discX, 1.5, figureW, 5}).bold().right()
        .label(QStringLiteral("Label9"), QStringLiteral("Net Amt"), {netX, 1.5, figureW, 5}).bold().right();

    // Binding goes by the order of these calls, so a box inserted in the middle shifts every
    // column after it.
    r.detail(5)  // Section1
        .text(QStringLiteral("Text1"), {dateX + 1, 0, 21, 5}).format(QStringLiteral("dd-MMM-yyyy"))
        .text(QStringLiteral("Text2"), {prX, 0, 25, 5})
        .text(QStringLiteral("Text3"), {nameX, 0, 39, 5}).shrink()
        .text(QStringLiteral("Text4"), {doctorX, 0, 39, 5}).shrink()
        .text(QStringLiteral("Text5"), {amountX, 0, figureW, 5}).format(money).right()
        .text(QStringLiteral("Text6"), {discX, 0, figureW, 5}).format(money).right()
        .text(QStringLiteral("Text7"), {netX, 0, figureW, 5}).format(money).right();

    addPageNumbers(r);  // Section3

    // The sums name data columns, not text boxes, so a column renamed in the query must be renamed
    // here as well. The caption is right-aligned in the doctor column and so ends beside the first
    // total.
    r.reportFooter(8)  // Section5
        .line(QStringLiteral("Line1"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label10"), QStringLiteral("T O T A L :"), {doctorX, 1.5, 39, 5}).bold().right()
        .sum(QStringLiteral("Function1"), QStringLiteral("TAmount"), {amountX, 1.5, figureW, 5}).format(money).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("TDisc"), {discX, 1.5, figureW, 5}).format(money).right().bold()
        .sum(QStringLiteral("Function3"), QStringLiteral("TNet"), {netX, 1.5, figureW, 5}).format(money).right().bold();
    return r;
}

}  // namespace reports
