/*
 * Starts the report header with the letterhead, then the centred title at 24 and an empty bold
 * Label14 directly below, at 31.
 */
#include "reports/stores/stockheading.h"

#include "reports/frame/letterhead.h"

namespace reports {

void addStockHeading(report::Layout &layout, const QString &title) {
    letterhead(layout.reportHeader(38))  // Section4
        .label(QStringLiteral("Label1"), title, {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("Label14"), QString(), {0, 31, 190, 6}).bold();
}

}  // namespace reports
