/*
 * Builds a patient's account statement: a letterhead beside two framed text blocks, the visit's
 * details with the column captions, the ledger lines, and the totals with the balance. The
 * constants at the top set the columns for captions, lines and totals alike. The lines are bound
 * by position and the totals by column name, so AmountFields has to list its names in the order of
 * the detail's amount boxes.
 */
#include "reports/reception/rptPAccounts.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/visitheading.h"

namespace reports {

namespace {

// The columns of the lines, shared by their captions, the lines and the totals.
constexpr double DateX = 0, DateW = 22, DetailsX = 23, DetailsW = 70, AmountW = 24;
// For k from 0 to 3 this gives 94, 118, 142 and 166; the last column ends at 166 + 24 = 190, the
// right edge. A fifth amount column would run off the band.
constexpr double amountX(int k) { return 94 + k * AmountW; }  // T. Amount, Discount, Net Amount, Received
const char *const AmountFields[] = {"Amount", "Disc", "AmountIn", "AmtRec"};

}  // namespace

report::Layout rptPAccounts() {
    using namespace report;
    Layout r(QStringLiteral("rptPAccounts"), QStringLiteral("Patient Statement"), PageSetup::a4());

    // The blocks stand at the right of the letterhead, one above the other.
    constexpr double blockX = 122, blockW = 68, lineH = 4.5;
    Section &header = r.reportHeader(33);
    // The letterhead starts at 2 and is 118 wide, so it ends at 120, just before the blocks at
    // 122. Each block holds one bold line of 5 and two of 4.5: the upper runs from 2 to 16, where
    // the divider lies, and the lower from 17 to 31, the bottom of the frame.
    letterhead(header, 2, 118, LetterheadLines::ToTheEdge)
        .box(QStringLiteral("Shape2"), {blockX, 1, blockW, 30})
        .line(QStringLiteral("line32"), blockX, 16, blockX + blockW, 16)
        .label(QStringLiteral("Label4"), QString(), {blockX + 2, 2, blockW - 4, 5}).bold().shrink()
        .label(QStringLiteral("Label2"), QString(), {blockX + 2, 2 + 5, blockW - 4, lineH}).shrink()
        .label(QStringLiteral("Label3"), QString(), {blockX + 2, 2 + 5 + lineH, blockW - 4, lineH}).shrink()
        .label(QStringLiteral("Label9"), QString(), {blockX + 2, 17, blockW - 4, 5}).bold().shrink()
        .label(QStringLiteral("Label10"), QString(), {blockX + 2, 17 + 5, blockW - 4, lineH}).shrink()
        .label(QStringLiteral("Label11"), QString(), {blockX + 2, 17 + 5 + lineH, blockW - 4, lineH}).shrink();

    Section &page = r.pageHeader(52);
    page.label(QStringLiteral("Label1"), QStringLiteral("ACCOUNTS DETAILS"), {0, 0, 190, 7}).bold().size(12).center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date :"), {110, 7, 80, 5}).right();
    // The shared rows start at 12, below the title and the date line, which ends there.
    patientRows(page, 12, {QStringLiteral("PH. No:"), QStringLiteral("Adm.Date:")});
    // Address and bed share the row at 37, above the rule at 44 that opens the column captions.
    detailRow(page, QStringLiteral("Address:"), QStringLiteral("LbAddress"), 0, 37, PatientCaptionWidth, 75);
    detailRow(page, QStringLiteral("Bed Info:"), QStringLiteral("Label29"), PatientRightColumn, 37, PatientCaptionWidth, 58);
    page.line(QStringLiteral("Line1"), 0, 44, 190, 44)
        .label(QStringLiteral("Label12"), QStringLiteral("Date:"), {DateX, 45, DateW, 6}).bold()
        .label(QStringLiteral("Label13"), QStringLiteral("Details"), {DetailsX, 45, DetailsW, 6}).bold()
        .label(QStringLiteral("Label14"), QStringLiteral("T. Amount"), {amountX(0), 45, AmountW, 6}).bold().right()
        .label(QStringLiteral("Label15"), QStringLiteral("Discount"), {amountX(1), 45, AmountW, 6}).bold().right()
        .label(QStringLiteral("Label16"), QStringLiteral("Net Amount"), {amountX(2), 45, AmountW, 6}).bold().right()
        .label(QStringLiteral("Label17"), QStringLiteral("Received"), {amountX(3), 45, AmountW, 6}).bold().right()
        .line(QStringLiteral("Line2"), 0, 51.5, 190, 51.5);

    Section &lines = r.detail(5.5);
    lines.text(QStringLiteral("Text1"), {DateX, 0.25, DateW, 5}).format(QStringLiteral("dd-MMM-yyyy"))
        .text(QStringLiteral("Text2"), {DetailsX, 0.25, DetailsW, 5}).freeText();
    // The names run from Text3 to Text6, after the date and details boxes. They must be added in
    // this order, because the third to sixth values are assigned by position.
    for (int k = 0; k < 4; ++k)
        lines.text(QStringLiteral("Text%1").arg(k + 3), {amountX(k), 0.25, AmountW, 5}).format(QStringLiteral("#,##0.00")).right();

    Section &footer = r.reportFooter(16);
    footer.line(QStringLiteral("Line3"), 0, 1, 190, 1)
        .label(QStringLiteral("Label18"), QStringLiteral("TOTALS:"), {DetailsX, 2, DetailsW, 6}).bold().right();
    // Function1 to Function4 sum the named columns, each placed under the detail box with the same
    // k.
    for (int k = 0; k < 4; ++k)
        footer.sum(QStringLiteral("Function%1").arg(k + 1), QLatin1String(AmountFields[k]), {amountX(k), 2, AmountW, 6})
            .format(QStringLiteral("#,##0.00")).right().bold();
    // The balance is not calculated here: Label27 shows 0 until the caller sets it. Its caption
    // spans two amount columns, from 118 to 166, and so ends where the Received column begins.
    footer.label(QStringLiteral("Label19"), QStringLiteral("BALANCE:"), {amountX(1), 9, 2 * AmountW, 6}).bold().right()
        .label(QStringLiteral("Label27"), QStringLiteral("0"), {amountX(3), 9, AmountW, 6}).bold().right();
    return r;
}

}  // namespace reports
