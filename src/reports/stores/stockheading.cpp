#include "reports/stores/stockheading.h"

namespace reports {

void addStockHeading(report::Layout &layout, const QString &title) {
    layout.reportHeader(38)  // Section4
        .image(QStringLiteral("Image1"), {0, 0, 22, 22})
        .label(QStringLiteral("LbSC"), QString(), {25, 0, 140, 8}).size(14).bold().center()
        .label(QStringLiteral("LbAdr"), QString(), {25, 8, 140, 5}).center()
        .label(QStringLiteral("LbPh"), QString(), {25, 13, 140, 5}).center()
        .label(QStringLiteral("Label1"), title, {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("Label14"), QString(), {0, 31, 190, 6}).bold();
}

void addPageNumbers(report::Layout &layout) {
    layout.pageFooter(6)  // Section3
        .label(QStringLiteral("Label20"), QStringLiteral("Page {page} of {pages}"), {130, 1, 60, 5}).right();
}

}  // namespace reports
