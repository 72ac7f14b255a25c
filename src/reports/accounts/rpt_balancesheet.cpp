/*
 * Lays out an A4 balance sheet with account titles, debit and credit columns and a block of
 * closing figures. It adds up nothing itself: the lbl_ boxes start empty and print the text set on
 * them by name, so those names must stay as they are. The detail rows are bound by field name.
 */
#include "reports/accounts/rpt_balancesheet.h"

#include "reports/frame/letterhead.h"

namespace reports {

report::Layout rpt_balancesheet() {
    using namespace report;
    Layout r(QStringLiteral("rpt_balancesheet"), QStringLiteral("Balance Sheet"), PageSetup::a4());
    // Captions of the closing figures are right-aligned and end at 50 + 58 = 108, just before the
    // Dr column at 110.
    constexpr double titleX = 1, drX = 110, crX = 150, amountW = 39, captionX = 50, captionW = 58;

    letterhead(r.reportHeader(46))  // Section4
        .label(QStringLiteral("Label5"), QStringLiteral("Balance Sheet"), {0, 23, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lbl_date"), QString(), {130, 31, 60, 5}).right()
        .label(QStringLiteral("Label1"), QStringLiteral("Assets / Liabilities & Owner's Equity"), {0, 38, 190, 6}).bold().center();

    r.pageHeader(8)  // Section2
        .line(QStringLiteral("Line4"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label2"), QStringLiteral("Account Title"), {titleX, 1.5, 100, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Dr"), {drX, 1.5, amountW, 5}).bold().right()
        .label(QStringLiteral("Label4"), QStringLiteral("Cr"), {crX, 1.5, amountW, 5}).bold().right()
        .line(QStringLiteral("Line5"), 0, 7.5, 190, 7.5);

    // As each box names its field, the order of these calls does not matter, but a row field must
    // be called account_Title, Dr or Cr to be found.
    r.detail(5)  // Section1, bound by name
        .text(QStringLiteral("Text1"), QStringLiteral("account_Title"), {titleX, 0, 108, 5})
        .text(QStringLiteral("Text2"), QStringLiteral("Dr"), {drX, 0, amountW, 5}).format(QStringLiteral("#,##0.00")).right()
        .text(QStringLiteral("Text3"), QStringLiteral("Cr"), {crX, 0, amountW, 5}).format(QStringLiteral("#,##0.00")).right();

    // The page number is centred in a frame from 80 to 110, so the box and the label must keep the
    // same left edge and width.
    r.pageFooter(8)  // Section3
        .box(QStringLiteral("Shape1"), {80, 0.5, 30, 6})
        .label(QStringLiteral("Label9"), QStringLiteral("{page} / {pages}"), {80, 1, 30, 5}).center();

    // Assets stand in the Dr column, liability and capital in the Cr column. Below those two,
    // lbl_lc sits between rules at 20 and 27 that span just the Cr column, from 150 to 189.
    r.reportFooter(30)  // Section5
        .line(QStringLiteral("Line1"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label6"), QStringLiteral("Total Asset:"), {captionX, 2, captionW, 5}).bold().right()
        .label(QStringLiteral("lbl_tasset"), QString(), {drX, 2, amountW, 5}).bold().right()
        .label(QStringLiteral("Label7"), QStringLiteral("Total Liability:"), {captionX, 8, captionW, 5}).bold().right()
        .label(QStringLiteral("lbl_tliability"), QString(), {crX, 8, amountW, 5}).bold().right()
        .label(QStringLiteral("Label8"), QStringLiteral("Total Capital:"), {captionX, 14, captionW, 5}).bold().right()
        .label(QStringLiteral("lbl_tcapital"), QString(), {crX, 14, amountW, 5}).bold().right()
        .line(QStringLiteral("Line2"), crX, 20, crX + amountW, 20)
        .label(QStringLiteral("lbl_lc"), QString(), {crX, 21, amountW, 5}).bold().right()
        .line(QStringLiteral("Line3"), crX, 27, crX + amountW, 27);
    return r;
}

}  // namespace reports
