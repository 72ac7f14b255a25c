#include "inpatient/masters.h"

#include "frame/ledger/locationcodes.h"

namespace inpatient {

// Left out of every list here: the report work table TempAAAA, whose rows copy a room for one
// desk's run of the account summary.

const frame::MasterTable &roomTypeTable() {
    static const frame::MasterTable master{QStringLiteral("RoomTypes"), {"RTID"}, QStringLiteral("RoomType"),
                                           {{"Rooms", {"RTID"}}, {"Beds", {"RTID"}}, {"Admissions", {"RTID"}}}};
    return master;
}

const frame::MasterTable &roomTable() {
    // A stay naming the room's number under another type keeps it too: the delete counts that apart.
    static const frame::MasterTable master{QStringLiteral("Rooms"), {"RTID", "RoomID"}, QStringLiteral("RoomName"),
                                           {{"Beds", {"RTID", "RoomID"}}, {"Admissions", {"RTID", "RoomID"}}}};
    return master;
}

const frame::MasterTable &bedTable() {
    // Its stays, and the room charges of those stays in the patient ledger (the bed as RefNO).
    static const frame::MasterTable master{QStringLiteral("Beds"), {"BedID"}, QStringLiteral("BedRefName"),
                                           {{"Admissions", {"BedID"}}, {"PAccount", {"RefNO"}, QStringLiteral("LOC = %1").arg(frame::Loc::RoomCharges)}}};
    return master;
}

QList<const frame::MasterTable *> masterTables() { return {&roomTypeTable(), &roomTable(), &bedTable()}; }

}  // namespace inpatient
