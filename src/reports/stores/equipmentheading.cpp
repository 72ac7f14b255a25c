/*
 * Adds the report header and page numbers the equipment lists share. lblDate and lblSub start out
 * empty, and lblSub ends at 43 mm, within the header's 44.
 */
#include "reports/stores/equipmentheading.h"

#include "reports/frame/letterhead.h"
#include "reports/stores/stockheading.h"

namespace reports {

void addEquipmentHeading(report::Layout &layout, const QString &title) {
    letterhead(layout.reportHeader(44))
        .label(QStringLiteral("Label1"), title, {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QString(), {120, 31, 70, 5}).right()
        .label(QStringLiteral("lblSub"), QString(), {0, 37, 190, 6}).bold();
    addPageNumbers(layout);
}

}  // namespace reports
