/*
 * Builds the purchase return layout from its own letterhead band and the card body it shares with
 * rptPurch. The header has no carrier receipt or supplier reference.
 */
#include "reports/purchasing/rptPurchRet.h"

#include "reports/frame/letterhead.h"
#include "reports/purchasing/purchasecardbody.h"

namespace reports {

report::Layout rptPurchRet() {
    using namespace report;
    Layout r(QStringLiteral("rptPurchRet"), QStringLiteral("Purchase Return"), PageSetup::a4());

    // Label1 and Label2 caption the opposite values to those on rptPurch, but the value labels
    // Label7, Label14 and Label15 mean the same on both.
    letterhead(r.reportHeader(44))  // Section4
        .label(QStringLiteral("Label3"), QStringLiteral("PURCHASE RETURN REPORT"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("Label1"), QStringLiteral("SUPPLIER:"), {0, 33, 22, 5}).bold()
        .label(QStringLiteral("Label7"), QString(), {22, 33, 100, 5})
        .label(QStringLiteral("Label2"), QStringLiteral("Card No:"), {130, 33, 22, 5}).bold()
        .label(QStringLiteral("Label14"), QString(), {152, 33, 38, 5})
        .label(QStringLiteral("Label4"), QStringLiteral("Date:"), {130, 38, 22, 5}).bold()
        .label(QStringLiteral("Label15"), QString(), {152, 38, 38, 5});

    purchaseCardBody(r, QStringLiteral("#,##0.00"));
    return r;
}

}  // namespace reports
