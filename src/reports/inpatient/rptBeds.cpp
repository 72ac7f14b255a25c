#include "reports/inpatient/rptBeds.h"

#include "reports/inpatient/wardlistheader.h"

namespace reports {

report::Layout rptBeds() {
    using namespace report;
    Layout r(QStringLiteral("rptBeds"), QStringLiteral("Beds"), PageSetup::a4());
    constexpr double roomX = 0, typeX = 55, bedX = 110, refX = 130;
    wardListHeader(r, QStringLiteral("BEDS LIST"));
    r.pageHeader(8)
        .label(QStringLiteral("Label2"), QStringLiteral("Room Name"), {roomX, 1, 55, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Room Type"), {typeX, 1, 55, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Bed ID"), {bedX, 1, 20, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Bed Reference Name"), {refX, 1, 60, 5}).bold()
        .line(QStringLiteral("Line1"), 0, 7, 190, 7);
    // The boxes take the statement's columns in the order they are added here (type, room, bed,
    // bed name), which is not the order of their numbers: the second box, the third, the first,
    // then the fourth. Each stands under its own caption.
    r.detail(5)
        .text(QStringLiteral("Text2"), {typeX, 0, 55, 5})
        .text(QStringLiteral("Text3"), {roomX, 0, 55, 5})
        .text(QStringLiteral("Text1"), {bedX, 0, 20, 5})
        .text(QStringLiteral("Text4"), {refX, 0, 60, 5});
    wardListFooter(r);
    return r;
}

}  // namespace reports
