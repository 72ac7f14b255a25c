/*
 * Describes the Trial Balance on A4: a letterhead with the title and a date line, shaded column
 * heads repeated on each page, one row per account, and a shaded total band at the end. The rows
 * bind to columns by name, whereas the totals are plain labels, so the layout adds nothing up and
 * whoever prints it supplies both sums.
 */
#include "reports/accounts/rpt_trialbalance.h"

#include "reports/frame/letterhead.h"

namespace reports {

report::Layout rpt_trialbalance() {
    using namespace report;
    Layout r(QStringLiteral("rpt_trialbalance"), QStringLiteral("Trial Balance"), PageSetup::a4());
    // The heads, rows and totals take their x from these, so moving a column here moves it in the
    // three bands together. Debit covers 120 to 153 and Credit 155 to 188, inside the 190 mm
    // shaded box.
    constexpr double titleX = 0, noX = 90, drX = 120, crX = 155, amountW = 33;
    const QColor shade(220, 220, 220);

    letterhead(r.reportHeader(38))  // Section4
        .label(QStringLiteral("lbl_rname"), QStringLiteral("Trial Balance"), {0, 23, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lbl_date"), QString(), {0, 31, 190, 5}).center();

    r.pageHeader(8)  // Section2
        .box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(shade)
        .label(QStringLiteral("Label1"), QStringLiteral("Account Title"), {titleX + 1, 1.5, 88, 5}).bold()
        .label(QStringLiteral("Label2"), QStringLiteral("Account No"), {noX, 1.5, 28, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Debit"), {drX, 1.5, amountW, 5}).bold().right()
        .label(QStringLiteral("Label4"), QStringLiteral("Credit"), {crX, 1.5, amountW, 5}).bold().right();

    r.detail(5)  // Section1, bound by name
        .text(QStringLiteral("Text1"), QStringLiteral("account_title"), {titleX + 1, 0, 88, 5})
        .text(QStringLiteral("Text2"), QStringLiteral("AccTID"), {noX, 0, 28, 5})
        .text(QStringLiteral("Text3"), QStringLiteral("Dr1"), {drX, 0, amountW, 5}).format(QStringLiteral("#,##0.00")).right()
        .text(QStringLiteral("Text4"), QStringLiteral("Cr1"), {crX, 0, amountW, 5}).format(QStringLiteral("#,##0.00")).right();

    r.pageFooter(6)  // Section3
        .label(QStringLiteral("Label5"), QStringLiteral("{page} / {pages}"), {80, 1, 30, 5}).center();

    // lbl_dr and lbl_cr hold the words Debit and Credit until the totals replace them by control
    // name.
    r.reportFooter(9)  // Section5
        .box(QStringLiteral("Shape2"), {0, 0.5, 190, 7}).fill(shade)
        .label(QStringLiteral("Label6"), QStringLiteral("Total(Rs.):"), {titleX + 1, 1.5, 60, 5}).bold()
        .label(QStringLiteral("lbl_dr"), QStringLiteral("Debit"), {drX, 1.5, amountW, 5}).bold().right()
        .label(QStringLiteral("lbl_cr"), QStringLiteral("Credit"), {crX, 1.5, amountW, 5}).bold().right();
    return r;
}

}  // namespace reports
