/*
 * Adds title and captions below the letterhead and returns the section, so that a report can go on
 * adding labels of its own if its header is high enough.
 */
#include "reports/laboratory/testreportheading.h"

#include "reports/frame/letterhead.h"

namespace reports {

report::Section &testReportHeading(report::Section &section, const QString &title) {
    return letterhead(section)
        .label(QStringLiteral("Label1"), title, {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lblCaption1"), QString(), {0, 33, 190, 5}).center().shrink()
        .label(QStringLiteral("lblCaption2"), QString(), {0, 39, 190, 5}).center().shrink();
}

}  // namespace reports
