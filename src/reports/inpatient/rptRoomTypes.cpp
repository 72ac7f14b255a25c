/*
 * Builds the A4 layout of a two-column list, ID and room type, between the letterhead and closing
 * line it shares with the other ward lists. A caption and its text box take their x from one
 * constant, so a column moves as a whole.
 */
#include "reports/inpatient/rptRoomTypes.h"

#include "reports/inpatient/wardlistheader.h"

namespace reports {

report::Layout rptRoomTypes() {
    using namespace report;
    Layout r(QStringLiteral("rptRoomTypes"), QStringLiteral("Room Types"), PageSetup::a4());
    constexpr double idX = 0, typeX = 25;
    wardListHeader(r, QStringLiteral("ROOM TYPES"));
    r.pageHeader(8)
        .label(QStringLiteral("Label2"), QStringLiteral("ID"), {idX, 1, 20, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Room Type"), {typeX, 1, 150, 5}).bold()
        .line(QStringLiteral("Line1"), 0, 7, 190, 7);
    // Bound to the statement's columns in the order added.
    r.detail(5)
        .text(QStringLiteral("Text1"), {idX, 0, 20, 5})
        .text(QStringLiteral("Text2"), {typeX, 0, 150, 5});
    wardListFooter(r);
    return r;
}

}  // namespace reports
