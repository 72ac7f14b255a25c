/*
 * Adds a bold caption and, directly to its right, a value label that shows ".." until it is set;
 * the caption's control name is the value's plus "Caption".
 */
#include "reports/frame/detailrow.h"

namespace reports {

report::Section &detailRow(report::Section &section, const QString &caption, const QString &valueName, double x, double y,
                           double captionWidth, double valueWidth) {
    return section.label(valueName + QStringLiteral("Caption"), caption, {x, y, captionWidth, 5}).bold()
        .label(valueName, QStringLiteral(".."), {x + captionWidth, y, valueWidth, 5}).shrink();
}

}  // namespace reports
