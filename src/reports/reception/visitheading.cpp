/*
 * Adds the labels that visit reports have in common, at positions worked out from the caller's
 * measures. Both helpers return the section, so calls can be chained.
 */
#include "reports/reception/visitheading.h"

namespace reports {

// Text is inset 2 mm on each side. The last label ends 26 mm below the top, so the area must be at
// least that high.
report::Section &doctorBlock(report::Section &section, const QRectF &area) {
    const double x = area.x() + 2, w = area.width() - 4, top = area.y();
    return section.label(QStringLiteral("Label4"), QString(), {x, top + 1, w, 6}).bold().size(11)
        .label(QStringLiteral("Label2"), QString(), {x, top + 8, w, 4.5})
        .label(QStringLiteral("Label3"), QString(), {x, top + 12.5, w, 4.5})
        .label(QStringLiteral("Label10"), QString(), {x, top + 17, w, 4.5})
        .label(QStringLiteral("Label11"), QString(), {x, top + 21.5, w, 4.5});
}

// The value keeps the plain name for callers to set; its caption becomes, for example,
// LbAddressCaption.
report::Section &detailRow(report::Section &section, const QString &caption, const QString &valueName, double x, double y,
                           double captionWidth, double valueWidth) {
    return section.label(valueName + QStringLiteral("Caption"), caption, {x, y, captionWidth, 5}).bold()
        .label(valueName, QStringLiteral(".."), {x + captionWidth, y, valueWidth, 5});
}

}  // namespace reports
