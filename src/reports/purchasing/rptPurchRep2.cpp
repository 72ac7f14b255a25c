/*
 * Builds the per-item purchase layout between the same shared header and footer as rptPurchRep,
 * with four wider columns in place of seven. Each caption and its detail box share a left edge and
 * a width, which keeps the figures aligned under their headings.
 */
#include "reports/purchasing/rptPurchRep2.h"

#include "reports/purchasing/purchreportheader.h"

namespace reports {

report::Layout rptPurchRep2() {
    using namespace report;
    Layout r(QStringLiteral("rptPurchRep2"), QStringLiteral("Purchase Report"), PageSetup::a4());
    purchaseReportHeader(r, QStringLiteral("P U R C H A S E   R E P O R T"));

    // Columns, left to right: Code, Item Name, Quantity, Net Amount.
    constexpr double codeX = 0, nameX = 24, qtyX = 124, netX = 154;

    r.pageHeader(8)  // Section2
        .label(QStringLiteral("Label2"), QStringLiteral("Code"), {codeX, 1, 24, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Item Name"), {nameX, 1, 100, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Quantity"), {qtyX, 1, 26, 5}).bold().right()
        .label(QStringLiteral("Label5"), QStringLiteral("Net Amount"), {netX, 1, 36, 5}).bold().right()
        .line(QStringLiteral("Line2"), 0, 7, 190, 7);

    // Filled by position: a query that returned NetAmt before Purch would print amounts under
    // Quantity.
    r.detail(5)  // Section1, bound in this order: Code, Name, Purch, NetAmt
        .text(QStringLiteral("Text1"), {codeX, 0, 24, 5})
        .text(QStringLiteral("Text2"), {nameX, 0, 100, 5})
        .text(QStringLiteral("Text3"), {qtyX, 0, 26, 5}).right()
        .text(QStringLiteral("Text7"), {netX, 0, 36, 5}).right();

    // The units label is Label20 here but Label22 on rptPurchRep, so a caller serving both reports
    // must pick the name by report.
    purchaseReportFooter(r, QStringLiteral("Label20"));
    return r;
}

}  // namespace reports
