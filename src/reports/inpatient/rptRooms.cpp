/*
 * Builds the A4 layout of the room list: the shared ward header, four captions over a rule, one
 * detail row per room and the shared footer. The detail boxes name no field and bind by position,
 * so the statement and the boxes must change order together.
 */
#include "reports/inpatient/rptRooms.h"

#include "reports/inpatient/wardlistheader.h"

namespace reports {

report::Layout rptRooms() {
    using namespace report;
    Layout r(QStringLiteral("rptRooms"), QStringLiteral("Rooms"), PageSetup::a4());
    // The charges start at 150 and are 40 wide, so the right-aligned figures end at 190, flush
    // with Line1.
    constexpr double idX = 0, nameX = 20, typeX = 85, chargesX = 150;
    wardListHeader(r, QStringLiteral("ROOMS LIST"));
    r.pageHeader(8)
        .label(QStringLiteral("Label2"), QStringLiteral("ID"), {idX, 1, 18, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Room Name"), {nameX, 1, 60, 5}).bold()
        .label(QStringLiteral("Label4"), QStringLiteral("Room Type"), {typeX, 1, 60, 5}).bold()
        .label(QStringLiteral("Label5"), QStringLiteral("Charges"), {chargesX, 1, 40, 5}).bold().right()
        .line(QStringLiteral("Line1"), 0, 7, 190, 7);
    // Bound to the statement's columns in the order added.
    r.detail(5)
        .text(QStringLiteral("Text1"), {idX, 0, 18, 5})
        .text(QStringLiteral("Text2"), {nameX, 0, 60, 5})
        .text(QStringLiteral("Text3"), {typeX, 0, 60, 5})
        .text(QStringLiteral("Text4"), {chargesX, 0, 40, 5}).format(QStringLiteral("#,##0")).right();
    wardListFooter(r);
    return r;
}

}  // namespace reports
