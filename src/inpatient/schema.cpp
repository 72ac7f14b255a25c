#include "inpatient/schema.h"

#include "frame/data/columnwidths.h"
#include "frame/data/schema_owner.h"

namespace inpatient {

namespace {

using db::Type;
namespace width = frame::width;

constexpr int kShort = 50;

void declareWards(db::Schema &s) {
    // Ward types; a new type takes the highest number plus one.
    s.table("RoomTypes")
        .column("RTID", Type::Integer).notNull()
        .column("RoomType", Type::Text, kShort)
        .primaryKey({"RTID"});

    // Rooms, numbered within their ward type, with the daily charge of a bed.
    s.table("Rooms")
        .column("RoomID", Type::Integer).notNull()
        .column("RTID", Type::Integer).notNull()
        .column("RoomName", Type::Text, kShort)
        .column("Charges", Type::Money).defaultValue(0)
        .primaryKey({"RTID", "RoomID"});

    // Beds; the bed number runs over all beds, so it names a bed on its own. PID is the
    // occupant, 0 while the bed is free.
    s.table("Beds")
        .column("BedID", Type::Integer).notNull()
        .column("RTID", Type::Integer).notNull()
        .column("RoomID", Type::Integer).notNull()
        .column("BedRefName", Type::Text, kShort)
        .column("PID", Type::Integer).defaultValue(0)
        .primaryKey({"RTID", "RoomID", "BedID"})
        .uniqueIndex({"BedID"})
        .index({"PID"});
}

void declareStays(db::Schema &s) {
    // One row per bed stay of an admission; the highest SNO of a PR number is its current
    // stay, open while TDate is empty.
    s.table("Admissions")
        .identity("SNO")
        .column("PRNO", Type::Text, width::PrNumber)
        .column("RTID", Type::Integer)
        .column("RoomID", Type::Integer)
        .column("BedID", Type::Integer)
        .column("Rate", Type::Money)
        .column("Disc", Type::Money)
        .column("Net", Type::Money)
        .column("Dys", Type::Integer)
        .column("FDate", Type::Date)
        .column("TDate", Type::Date)
        .column("TAmount", Type::Money)
        .index({"PRNO"})
        .index({"BedID"})
        .index({"FDate"});

    // Blood donors arranged for an admission, numbered within the PR number.
    s.table("BloodDonation")
        .column("PRNO", Type::Text, width::PrNumber).notNull()
        .column("SNO", Type::Integer).notNull()
        .column("DDate", Type::Date)
        .column("DName", Type::Text, width::Name)
        .column("Address", Type::Text, 200)
        .column("CNIC", Type::Text, 20)
        .column("CONTACT", Type::Text, 30)
        .column("ManagedBy", Type::Text, width::Name)
        .column("BloodGroup", Type::Text, 10)
        .primaryKey({"PRNO", "SNO"});

    // Work lines of the admission desk, per workstation; only ever emptied.
    frame::ownedByDesk(s.table("TempAdminAcc")
        .column("PRNO", Type::Text, width::PrNumber)
        .column("ACTNo", Type::Integer)
        .column("Code", Type::Text, 20)
        .column("AccTitle", Type::Text, width::Name)
        .column("Price", Type::Money)
        .column("Disc", Type::Money)
        .column("Net", Type::Money)
        .column("TSNO", Type::Integer));
}

void declareSehatCard(db::Schema &s) {
    // The one payment of a Sehat Card case; a second payment for the same case is refused.
    s.table("SehatCard")
        .identity("SNO")
        .column("PRNO", Type::Text, width::PrNumber).notNull()
        .column("RDate", Type::Date)
        .column("Chno", Type::Text, 30)
        .column("BankInfo", Type::Text, 200)
        .column("RecAmt", Type::Money).defaultValue(0)
        .column("Remarks", Type::Text, 200)
        .column("UID", Type::Integer)
        .uniqueIndex({"PRNO"})
        .index({"RDate"});
}

void declareBedViews(db::Schema &s) {
    // Every bed with its ward type, room, the room's daily charge and its occupant (0: free).
    s.view("QBeds",
           "select b.RTID, t.RoomType, b.RoomID, r.RoomName, b.BedID, b.BedRefName, r.Charges, b.PID "
           "from Beds b inner join Rooms r on r.RTID = b.RTID and r.RoomID = b.RoomID "
           "inner join RoomTypes t on t.RTID = b.RTID");
}

}  // namespace

// The tables this subsystem owns, with their fixed rows.
void declareTables(db::Schema &schema) {
    declareWards(schema);
    declareStays(schema);
    declareSehatCard(schema);
    declareBedViews(schema);
}

}  // namespace inpatient
