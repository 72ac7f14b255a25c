/*
 * Builds the header and the page number band for the sale reports. The caller passes its layout
 * and gets bands whose labels hold default texts, to be replaced by name.
 */
#include "reports/sales/salereportheader.h"

#include "reports/frame/letterhead.h"

namespace reports {

void saleReportHeader(report::Layout &layout, const QString &title, double width, bool withItemLines) {
    const double half = width / 2;
    // The longer form needs 10 mm more for the two extra lines at 48 and 53. Label10 and Label17
    // share a line: for a width of 190 they take 125 and 65 mm.
    report::Section &s = letterhead(layout.reportHeader(withItemLines ? 62 : 52), 0, width)  // Section4
                             .label(QStringLiteral("Label1"), title, {0, 24, width, 7}).size(13).bold().center()
                             .label(QStringLiteral("Label6"), QStringLiteral("Sale and Return"), {0, 31, width, 5}).bold().center()
                             .label(QStringLiteral("Label10"), QStringLiteral("Date:  All"), {0, 38, half + 30, 5})
                             .label(QStringLiteral("Label17"), QStringLiteral("Reporting Date : "), {half + 30, 38, half - 30, 5}).right()
                             .label(QStringLiteral("Label11"), QStringLiteral("Inv No #   All "), {0, 43, half, 5});
    // The short form closes with its rule at 50, 2 mm above the band's end.
    if (!withItemLines) {
        s.line(QStringLiteral("Line1"), 0, 50, width, 50);
        return;
    }
    // Label14 takes the right half of the line that Label11 began at 43.
    s.label(QStringLiteral("Label14"), QStringLiteral("Doctors : All"), {half, 43, half, 5})
        .label(QStringLiteral("Label13"), QStringLiteral("Company : All"), {0, 48, width, 5})
        .label(QStringLiteral("Label16"), QStringLiteral("Name : All"), {0, 53, width, 5})
        .line(QStringLiteral("Line1"), 0, 60, width, 60);
}

void saleReportPageFooter(report::Layout &layout, double width) {
    layout.pageFooter(6)  // Section3
        .label(QStringLiteral("Label19"), QStringLiteral("Page {page} of {pages}"), {width - 60, 1, 60, 5}).right();
}

}  // namespace reports
