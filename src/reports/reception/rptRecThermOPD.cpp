/*
 * Builds the laboratory receipt on a roll by stacking shared receipt parts in one page header.
 * Each part reports how far down it reached, and the next one starts from there, so the order of
 * calls is fixed.
 */
#include "reports/reception/rptRecThermOPD.h"

#include "reports/frame/chargereceipthead.h"
#include "reports/frame/visitheading.h"

namespace reports {

report::Layout rptRecThermOPD() {
    using namespace report;
    Layout r(QStringLiteral("rptRecThermOPD"), QStringLiteral("Laboratory Receipt"), PageSetup::roll(80));
    const double width = r.page().printableWidth();
    Section &header = r.pageHeader(70);
    // The two rows below take 5 mm each, hence the captions at y + 10. The height of 70 is
    // provisional: setHeight replaces it with the value chargeReceiptColumns returns.
    double y = chargeReceiptHead(r, header, width);
    header.label(QStringLiteral("Label5"), QStringLiteral("Consultant"), {0, y, 27, 5}).bold()
        .label(QStringLiteral("Label15"), QStringLiteral(".."), {27, y, width - 27, 5}).shrink()
        .label(QStringLiteral("Label20"), QStringLiteral(".."), {0, y + 5, width / 2, 5}).bold()
        .label(QStringLiteral("Label21"), QStringLiteral(".."), {width / 2, y + 5, width / 2, 5}).bold().right();
    header.setHeight(chargeReceiptColumns(header, y + 10, width, QStringLiteral("Test Name")));
    chargeReceiptLines(r, width, QStringLiteral("Net"));
    return r;
}

}  // namespace reports
