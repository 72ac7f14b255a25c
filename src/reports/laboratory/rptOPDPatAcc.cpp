/*
 * Lays out a numbered list of patient charges with amount, discount and net figures, and a line of
 * totals at the end. The detail boxes take their values by position, but the totals look theirs up
 * by field name, so the data must keep both its column order and the names Amt, Dsc and Net. Date
 * and head are labels that callers fill by name.
 */
#include "reports/laboratory/rptOPDPatAcc.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

report::Layout rptOPDPatAcc() {
    using namespace report;
    Layout r(QStringLiteral("rptOPDPatAcc"), QStringLiteral("OPD Patient Account"), PageSetup::a4());

    // Each text column ends at or just before the next one: the name runs from 26 to 73 and the
    // doctor starts at 74. The figures fill 118 to 190 in three widths of 24.
    constexpr double noX = 0, prX = 12, nameX = 26, doctorX = 74, amountX = 118, discX = 142, netX = 166, figureW = 24;
    const QString whole = QStringLiteral("#,##0");

    // Date and head share one row, split at 60; a long head shrinks to its 130 wide label so as
    // not to run into the date.
    letterhead(r.reportHeader(40))  // Section4
        .label(QStringLiteral("Label1"), QStringLiteral("OPD PATIENT ACCOUNT"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Date : "), {0, 33, 60, 5}).bold()
        .label(QStringLiteral("lblHead"), QStringLiteral("Head : "), {60, 33, 130, 5}).bold().right().shrink();

    r.pageHeader(8)  // Section2
        .box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(QColor(220, 220, 220))
        .label(QStringLiteral("Label2"), QStringLiteral("S.No"), {noX + 1, 1.5, 11, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("PRNO"), {prX, 1.5, 14, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Patient Name"), {nameX, 1.5, 47, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Doctor Name"), {doctorX, 1.5, 43, 5}).bold()
        .label(QStringLiteral("Label6"), QStringLiteral("Amount"), {amountX, 1.5, figureW, 5}).bold().right()
        .label(QStringLiteral("Label7"), QStringLiteral("Disc"), {discX, 1.5, figureW, 5}).bold().right()
        .label(QStringLiteral("Label8"), QStringLiteral("Net Amount"), {netX, 1.5, figureW, 5}).bold().right();

    // A column inserted in the middle of the data would push the later values one box on, for
    // instance a text into a box with a number format. The numbers show no decimals: 1250 prints
    // as 1,250.
    r.detail(5)  // Section1, bound in this order: SrNo, PRN, Patent Name, Doctor Name, Amt, Dsc, Net
        .text(QStringLiteral("Text1"), {noX + 1, 0, 11, 5})
        .text(QStringLiteral("Text2"), {prX, 0, 14, 5})
        .text(QStringLiteral("Text3"), {nameX, 0, 47, 5})
        .text(QStringLiteral("Text4"), {doctorX, 0, 43, 5})
        .text(QStringLiteral("Text5"), {amountX, 0, figureW, 5}).format(whole).right()
        .text(QStringLiteral("Text6"), {discX, 0, figureW, 5}).format(whole).right()
        .text(QStringLiteral("Text7"), {netX, 0, figureW, 5}).format(whole).right();

    addPageNumbers(r);  // Section3

    // There are no groups here, so the sums run over the whole list and print once, after the last
    // line.
    r.reportFooter(8)  // Section5
        .line(QStringLiteral("Line1"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label9"), QStringLiteral("Total :"), {doctorX, 1.5, 43, 5}).bold().right()
        .sum(QStringLiteral("Function1"), QStringLiteral("Amt"), {amountX, 1.5, figureW, 5}).format(whole).right().bold()
        .sum(QStringLiteral("Function2"), QStringLiteral("Dsc"), {discX, 1.5, figureW, 5}).format(whole).right().bold()
        .sum(QStringLiteral("Function3"), QStringLiteral("Net"), {netX, 1.5, figureW, 5}).format(whole).right().bold();
    return r;
}

}  // namespace reports
