/*
 * Lays out the shared parts of a narrow charge receipt in three steps that pass a y position
 * along. chargeReceiptHead places the letterhead and patient block and returns the first free y;
 * the caller may add rows from there, then gives the next free y to chargeReceiptColumns, which
 * closes the block and adds the column heads. chargeReceiptLines adds the rows and the total, and
 * needs the same width for its columns to stand under the heads.
 */
#include "reports/frame/chargereceipthead.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/detailrow.h"

namespace reports {

namespace {
constexpr double AmountWidth = 20;
constexpr double Caption = 27;
}  // namespace

double chargeReceiptHead(report::Layout &layout, report::Section &header, double width) {
    narrowLetterhead(layout.reportHeader(NarrowLetterheadHeight), 0, width);
    detailRow(header, QStringLiteral("Entry Date:"), QStringLiteral("Label13"), 0, 1, Caption, width - Caption);
    detailRow(header, QStringLiteral("Reporting Date:"), QStringLiteral("Label14"), 0, 6, Caption, width - Caption);
    detailRow(header, QStringLiteral("PRNO:"), QStringLiteral("Label12"), 0, 11, Caption, width - Caption);
    header.line(QStringLiteral("Line1"), 0, 17, width, 17)
        .label(QStringLiteral("Label1"), QStringLiteral("Patient Information"), {0, 18, width, 5}).bold().center();
    detailRow(header, QStringLiteral("Name:"), QStringLiteral("Label16"), 0, 24, Caption, width - Caption);
    detailRow(header, QStringLiteral("Age:"), QStringLiteral("Label17"), 0, 29, Caption, 16);
    // Gender shares the row with Age, whose value ends at 27 + 16 = 43. Its caption starts at 44
    // and its value at 58, so the width left is width - 27 - 31.
    detailRow(header, QStringLiteral("Gender:"), QStringLiteral("Label18"), Caption + 17, 29, 14, width - Caption - 31);
    detailRow(header, QStringLiteral("Contact #:"), QStringLiteral("Label19"), 0, 34, Caption, width - Caption);
    // The last row starts at 34 and is 5 high.
    return 39;
}

double chargeReceiptColumns(report::Section &header, double top, double width, const QString &itemCaption) {
    // The box ends at top + 0.5, just above Line2. With top 39 it runs from 17.5 to 39.5, the
    // heads stand at 41, and the returned height is 48.
    header.box(QStringLiteral("Shape1"), {0, 17.5, width, top - 17})
        .line(QStringLiteral("Line2"), 0, top + 1, width, top + 1)
        .label(QStringLiteral("Label2"), itemCaption, {0, top + 2, width - AmountWidth, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Price"), {width - AmountWidth, top + 2, AmountWidth, 5}).bold().right()
        .line(QStringLiteral("Line3"), 0, top + 8, width, top + 8);
    // This resizes the controls the header holds by now, the caller's rows included, so those rows
    // must be added before this call.
    for (report::Control &c : header.controls()) c.font.size = 8;
    return top + 9;
}

// Text2 comes first because the boxes take the statement's columns in order; the total finds its
// column by the name in amountField.
void chargeReceiptLines(report::Layout &layout, double width, const QString &amountField) {
    layout.detail(5)
        .text(QStringLiteral("Text2"), {0, 0, width - AmountWidth, 5}).size(8)
        .text(QStringLiteral("Text1"), {width - AmountWidth, 0, AmountWidth, 5}).format(QStringLiteral("#,##0.00")).right().size(8);
    layout.reportFooter(9)
        .line(QStringLiteral("Line4"), 0, 1, width, 1)
        .label(QStringLiteral("Label4"), QStringLiteral("Total:"), {0, 2, width - AmountWidth - 2, 5}).bold().right().size(8)
        .sum(QStringLiteral("Function1"), amountField, {width - AmountWidth, 2, AmountWidth, 5})
        .format(QStringLiteral("#,##0.00")).right().bold().size(8);
}

}  // namespace reports
