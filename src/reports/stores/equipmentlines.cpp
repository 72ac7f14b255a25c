/*
 * Builds the equipment voucher listing from one table of columns, walked once to place headings
 * and detail boxes, and closes it with the summed quantity. Each entry carries the statement
 * column its box reads, while n only numbers the names.
 */
#include "reports/stores/equipmentlines.h"

#include "reports/stores/equipmentheading.h"

namespace reports {

// Heads, each over the statement's column of its position.
report::Layout equipmentLines(const QString &name, const QString &title, bool withSection) {
    using namespace report;
    Layout r(name, title, PageSetup::a4());
    addEquipmentHeading(r, title);
    const struct {
        const char *head;
        int column;
        double x, w;
    } cols[] = {{"Date", 0, 0, 24}, {"ID", 1, 25, 14}, {"Equipment Name", 2, 40, 60}, {"Quantity", 3, 100, 18},
                {"S.No", 4, 120, 12}, {"FID", 5, 133, 14}, {"Section", 6, 148, 42}};
    Section &head = r.pageHeader(8);
    Section &detail = r.detail(5);
    int n = 0;
    for (const auto &c : cols) {
        // Section is the last entry, so leaving the loop drops that column alone; the names then
        // end at Label7 and Text6.
        if (c.column == 6 && !withSection) break;
        ++n;
        head.label(QStringLiteral("Label%1").arg(n + 1), QString::fromLatin1(c.head), {c.x, 1, c.w, 5}).bold();
        detail.text(QStringLiteral("Text%1").arg(n), c.column, {c.x, 0, c.w, 5});
        if (c.column == 0) detail.format(QStringLiteral("dd-MMM-yyyy"));
        if (c.column == 3) {
            head.right();
            detail.format(QStringLiteral("#,##0")).right();
        }
    }
    head.line(QStringLiteral("Line1"), 0, 7, 190, 7);
    // The sum finds its column by the name Qty, not by position. It stands at 100 with width 18,
    // exactly under Quantity, and the caption ends where it begins.
    r.reportFooter(9)
        .line(QStringLiteral("Line2"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label21"), QStringLiteral("TOTAL:"), {60, 2, 40, 5}).bold().right()
        .sum(QStringLiteral("Function1"), QStringLiteral("Qty"), {100, 2, 18, 5}).format(QStringLiteral("#,##0")).right().bold();
    return r;
}

}  // namespace reports
