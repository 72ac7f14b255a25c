/*
 * Lays out a charge receipt for an 80 mm roll from shared head, column and line builders, adding
 * the bed, a name and the number line between them.
 */
#include "reports/inpatient/rptRecTherm.h"

#include "reports/frame/chargereceipthead.h"
#include "reports/frame/detailrow.h"

namespace reports {

report::Layout rptRecTherm() {
    using namespace report;
    Layout r(QStringLiteral("rptRecTherm"), QStringLiteral("Laboratory Receipt"), PageSetup::roll(80));
    const double width = r.page().printableWidth();
    // The 80 is provisional; the height is set again once the column heads are placed.
    Section &header = r.pageHeader(80);
    const double y = chargeReceiptHead(r, header, width);
    detailRow(header, QStringLiteral("Bed Info:"), QStringLiteral("Label15"), 0, y, 27, width - 27);
    detailRow(header, QStringLiteral("B.D.Name"), QStringLiteral("Label24"), 0, y + 5, 27, width - 27);
    // The numbers on one line, the Sehat Card mark between them.
    const double number = (width - 12) / 2;
    header.label(QStringLiteral("Label20"), QStringLiteral(".."), {0, y + 10, number, 5}).bold()
        .label(QStringLiteral("Label25"), QStringLiteral("SC"), {number, y + 10, 12, 5}).bold().center()
        .label(QStringLiteral("Label21"), QStringLiteral(".."), {number + 12, y + 10, number, 5}).bold().right();
    // chargeReceiptColumns places the heads below the number line and its result becomes the
    // section's height.
    header.setHeight(chargeReceiptColumns(header, y + 15, width, QStringLiteral("Test Name")));
    chargeReceiptLines(r, width, QStringLiteral("Amt"));
    return r;
}

}  // namespace reports
