/*
 * Builds the layout of a single purchase card in two steps: a letterhead band with the card's
 * captions and values, then purchaseCardBody for the lines, which the purchase return uses too. No
 * data is read here. The labels created with an empty QString stay blank until the caller fills
 * them by name.
 */
#include "reports/purchasing/rptPurch.h"

#include "reports/frame/letterhead.h"
#include "reports/purchasing/purchasecardbody.h"

namespace reports {

report::Layout rptPurch() {
    using namespace report;
    Layout r(QStringLiteral("rptPurch"), QStringLiteral("Purchase Report"), PageSetup::a4());

    letterhead(r.reportHeader(50))  // Section4
        .label(QStringLiteral("Label3"), QStringLiteral("PURCHASE REPORT"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("Label2"), QStringLiteral("SUPPLIER:"), {0, 33, 22, 5}).bold()
        .label(QStringLiteral("Label7"), QString(), {22, 33, 100, 5})
        .label(QStringLiteral("Label1"), QStringLiteral("Card No:"), {130, 33, 22, 5}).bold()
        .label(QStringLiteral("Label14"), QString(), {152, 33, 38, 5})
        .label(QStringLiteral("Label4"), QStringLiteral("Date:"), {130, 39, 22, 5}).bold()
        .label(QStringLiteral("Label15"), QString(), {152, 39, 38, 5})
        .label(QStringLiteral("Label5"), QStringLiteral("Builty No:"), {0, 39, 22, 5}).bold()
        .label(QStringLiteral("Label19"), QString(), {22, 39, 40, 5})
        .label(QStringLiteral("Label6"), QStringLiteral("Pur. #:"), {66, 39, 16, 5}).bold()
        .label(QStringLiteral("Label21"), QString(), {82, 39, 44, 5});

    // This pattern has no thousands separator: 1234.5 reads 1234.50, where the purchase return's
    // "#,##0.00" gives 1,234.50.
    purchaseCardBody(r, QStringLiteral("0.00"));
    return r;
}

}  // namespace reports
