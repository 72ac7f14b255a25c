#include "reports/inpatient/rptRecTherm.h"

#include "reports/frame/chargereceipthead.h"
#include "reports/frame/detailrow.h"

namespace reports {

report::Layout rptRecTherm() {
    using namespace report;
    Layout r(QStringLiteral("rptRecTherm"), QStringLiteral("Laboratory Receipt"), PageSetup::roll(80));
    const double width = r.page().printableWidth();
    Section &header = r.pageHeader(80);
    const double y = chargeReceiptHead(r, header, width);
    detailRow(header, QStringLiteral("Bed Info:"), QStringLiteral("Label15"), 0, y, 27, width - 37);
    header.label(QStringLiteral("Label25"), QStringLiteral("SC"), {width - 10, y, 10, 5}).bold().right();
    detailRow(header, QStringLiteral("B.D.Name"), QStringLiteral("Label24"), 0, y + 5, 27, width - 27);
    header.label(QStringLiteral("Label20"), QStringLiteral(".."), {0, y + 10, width / 2, 5}).bold()
        .label(QStringLiteral("Label21"), QStringLiteral(".."), {width / 2, y + 10, width / 2, 5}).bold().right();
    header.setHeight(chargeReceiptColumns(header, y + 15, width, QStringLiteral("Test Name")));
    chargeReceiptLines(r, width, QStringLiteral("Amt"));
    return r;
}

}  // namespace reports
