/*
 * Builds the equipment item list from one table of seven columns, the last four headed by the
 * caller. A single loop makes each heading and its detail box from the same entry, so the two stay
 * aligned.
 */
#include "reports/stores/equipmentcounts.h"

#include "reports/stores/equipmentheading.h"

namespace reports {

report::Layout equipmentCounts(const QString &name, const std::array<const char *, 4> &countHeads) {
    using namespace report;
    Layout r(name, QStringLiteral("Equipments"), PageSetup::a4());
    addEquipmentHeading(r, QStringLiteral("Equipments"));
    // The four counts are 18 mm wide each and start at 118, so the last ends at 190, level with
    // the rule.
    const struct {
        const char *head;
        double x, w;
        bool count;
    } cols[] = {{"ID", 0, 14, true},          {"Equipmwnt Name", 15, 55, false}, {"Description", 71, 47, false},
                {countHeads[0], 118, 18, true}, {countHeads[1], 136, 18, true},  {countHeads[2], 154, 18, true},
                {countHeads[3], 172, 18, true}};
    Section &head = r.pageHeader(8);
    Section &detail = r.detail(5);
    int n = 0;
    for (const auto &c : cols) {
        ++n;
        head.label(QStringLiteral("Label%1").arg(n + 1), QString::fromLatin1(c.head), {c.x, 1, c.w, 5}).bold();
        detail.text(QStringLiteral("Text%1").arg(n), n - 1, {c.x, 0, c.w, 5});
        // These calls style the label and box just added, so they must come before the next ones
        // are added. The ID is flagged as a count and is right-aligned too.
        if (c.count) {
            head.right();
            detail.format(QStringLiteral("#,##0")).right();
        }
        if (n == 3) detail.freeText();  // the description
    }
    head.line(QStringLiteral("Line1"), 0, 7, 190, 7);
    return r;
}

}  // namespace reports
