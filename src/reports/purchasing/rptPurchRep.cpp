/*
 * Builds the line-by-line purchase layout: the shared header comes first, then this report's own
 * captions and detail boxes, then the shared footer. Captions and boxes take their left edges from
 * the same constants, so moving a column means changing one value.
 */
#include "reports/purchasing/rptPurchRep.h"

#include "reports/purchasing/purchreportheader.h"

namespace reports {

report::Layout rptPurchRep() {
    using namespace report;
    Layout r(QStringLiteral("rptPurchRep"), QStringLiteral("Purchase Report"), PageSetup::a4());
    purchaseReportHeader(r, QStringLiteral("P U R C H A S E    R E P O R T"));

    // Columns, left to right: Dated, Ref No, Code, Item Name, Qty, Disc, Net Amount.
    constexpr double datedX = 0, refX = 22, codeX = 38, nameX = 58, qtyX = 128, discX = 144, netX = 162;

    // Label6 already belongs to the shared header, so the captions go from Label5 straight to
    // Label7.
    r.pageHeader(8)  // Section2
        .label(QStringLiteral("Label2"), QStringLiteral("Dated"), {datedX, 1, 22, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Ref No"), {refX, 1, 16, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Code"), {codeX, 1, 20, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Item Name"), {nameX, 1, 70, 5}).bold()
        .label(QStringLiteral("Label7"), QStringLiteral("Qty"), {qtyX, 1, 16, 5}).bold().right()
        .label(QStringLiteral("Label8"), QStringLiteral("Disc"), {discX, 1, 16, 5}).bold().right()
        .label(QStringLiteral("Label9"), QStringLiteral("Net Amount"), {netX, 1, 28, 5}).bold().right()
        .line(QStringLiteral("Line2"), 0, 7, 190, 7);

    // The boxes name no field, so the order of these calls decides which column each one shows,
    // and the numbers in their names do not. Swapping two calls would still compile but print
    // values under the wrong caption.
    r.detail(5)  // Section1, bound in this order: Dated, Crd, Code, Name, Purch, Disc, NetAmt
        .text(QStringLiteral("Text1"), {datedX, 0, 22, 5})
        .text(QStringLiteral("Text2"), {refX, 0, 16, 5})
        .text(QStringLiteral("Text3"), {codeX, 0, 20, 5})
        .text(QStringLiteral("Text4"), {nameX, 0, 70, 5})
        .text(QStringLiteral("Text5"), {qtyX, 0, 16, 5}).right()
        .text(QStringLiteral("Text8"), {discX, 0, 16, 5}).right()
        .text(QStringLiteral("Text9"), {netX, 0, 28, 5}).right();

    purchaseReportFooter(r, QStringLiteral("Label22"));
    return r;
}

}  // namespace reports
