/*
 * Gives purchase reports a common top and bottom around the rows they lay out themselves. The two
 * functions fill separate sections and work out no figures: filters, total and units are plain
 * labels for the caller to overwrite.
 */
#include "reports/purchasing/purchreportheader.h"

#include "reports/frame/letterhead.h"

namespace reports {

void purchaseReportHeader(report::Layout &layout, const QString &title) {
    // A filter label left untouched prints as All. Company and Supplier share the line at 48, each
    // 95 wide.
    letterhead(layout.reportHeader(62))  // Section4
        .label(QStringLiteral("Label1"), title, {0, 24, 190, 7}).size(13).bold().center()
        .label(QStringLiteral("Label6"), QStringLiteral("Purchase + P.Return"), {0, 31, 190, 5}).bold().center()
        .label(QStringLiteral("Label10"), QStringLiteral("Date:  All"), {0, 38, 120, 5})
        .label(QStringLiteral("Label17"), QStringLiteral("Reporting Date : "), {120, 38, 70, 5}).right()
        .label(QStringLiteral("Label11"), QStringLiteral("Card No #   All "), {0, 43, 120, 5})
        .label(QStringLiteral("Label13"), QStringLiteral("Company : All"), {0, 48, 95, 5})
        .label(QStringLiteral("Label14"), QStringLiteral("Supplier : All"), {95, 48, 95, 5})
        .label(QStringLiteral("Label16"), QStringLiteral("Name : All"), {0, 53, 190, 5})
        .line(QStringLiteral("Line1"), 0, 60, 190, 60);
}

// unitsLabel is the name the label is stored under, not its caption.
void purchaseReportFooter(report::Layout &layout, const QString &unitsLabel) {
    layout.pageFooter(6)  // Section3
        .label(QStringLiteral("Label19"), QStringLiteral("Page {page} of {pages}"), {130, 1, 60, 5}).right();
    // Label18 prints 0.00 unless it is set, for it is a label and not a sum.
    layout.reportFooter(10)  // Section5
        .line(QStringLiteral("Line3"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label21"), QStringLiteral("Amount Total : "), {110, 2, 40, 5}).bold().right()
        .label(QStringLiteral("Label18"), QStringLiteral("0.00"), {150, 2, 40, 5}).bold().right()
        .label(unitsLabel, QStringLiteral("Units : "), {0, 2, 60, 5}).bold();
}

}  // namespace reports
