/*
 * Gives a layout a 6 mm page footer whose right-aligned page count ends at 190 mm.
 */
#include "reports/frame/pagenumbers.h"

namespace reports {

void addPageNumbers(report::Layout &layout) {
    layout.pageFooter(6)  // Section3
        .label(QStringLiteral("Label20"), QStringLiteral("Page {page} of {pages}"), {130, 1, 60, 5}).right();
}

}  // namespace reports
