/*
 * Gives the ward lists one look: letterhead, centred title and a date label that callers reach as
 * lblDate, then a closing rule and page numbers. Each function adds its own sections to the layout
 * passed in.
 */
#include "reports/inpatient/wardlistheader.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

void wardListHeader(report::Layout &r, const QString &title) {
    letterhead(r.reportHeader(36))
        .label(QStringLiteral("Label1"), title, {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date :"), {0, 31, 190, 5}).right();
}

void wardListFooter(report::Layout &r) {
    r.reportFooter(4).line(QStringLiteral("Line2"), 0, 1, 190, 1);
    addPageNumbers(r);
}

}  // namespace reports
