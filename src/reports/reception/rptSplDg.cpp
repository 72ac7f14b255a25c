#include "reports/reception/rptSplDg.h"

#include "reports/frame/chargereceipthead.h"
#include "reports/frame/visitheading.h"

namespace reports {

report::Layout rptSplDg() {
    using namespace report;
    Layout r(QStringLiteral("rptSplDg"), QStringLiteral("Special Diagnostics Receipt"), PageSetup::roll(80));
    const double width = r.page().printableWidth();
    Section &header = r.pageHeader(70);
    const double y = chargeReceiptHead(r, header, width);
    // The mark takes no more than its two letters, so that a long bed name stays whole beside it.
    detailRow(header, QStringLiteral("Bed Info:"), QStringLiteral("Label15"), 0, y, 27, width - 34);
    header.label(QStringLiteral("Label20"), QStringLiteral("SC"), {width - 6, y, 6, 5}).bold().right();
    header.setHeight(chargeReceiptColumns(header, y + 5, width, QStringLiteral("Process Required")));
    chargeReceiptLines(r, width, QStringLiteral("Amt"));
    return r;
}

}  // namespace reports
