/*
 * Reads, saves, deletes and prints the three nested masters of the wards: room types, the rooms of
 * a type and the beds of a room. A save checks the entry, holds the parent row it was filed under,
 * lets the frame decide between a new row and an existing one, and only then writes. A delete is
 * described once per level, and the in-use question, the gone question and the removal all work
 * from that one description. Room numbers count within their type while bed numbers run over all
 * beds, which decides the keys used throughout.
 */
#include "inpatient/roomstore.h"

#include "frame/data/masterlanding.h"
#include "frame/data/masteronscreen.h"
#include "frame/data/masteruses.h"
#include "frame/data/shownrecord.h"
#include "inpatient/masters.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "reports/inpatient/rptBeds.h"
#include "reports/inpatient/rptRoomTypes.h"
#include "reports/inpatient/rptRooms.h"

namespace inpatient {

namespace {

// The room is matched on its type as well as its number, because room 1 of type 1 and room 1 of
// type 2 are different rooms. The inner joins leave out a bed whose type or room row is missing.
// The text starts at "from", so each caller puts its own column list in front.
const QString BedJoin = QStringLiteral(
    "from Beds inner join RoomTypes on Beds.RTID = RoomTypes.RTID "
    "inner join Rooms on Beds.RoomID = Rooms.RoomID and Beds.RTID = Rooms.RTID and RoomTypes.RTID = Rooms.RTID "
    "order by RoomTypes.RTID, Rooms.RoomID, Beds.BedID");

// The first member names the input box a refusal goes back to; a delete has none, so it stays
// empty.
Refusal deleteRefusal(const char *text) { return Refusal{{}, QString::fromUtf8(text), QStringLiteral("Delete")}; }

int count(db::Connection &c, const QString &sql, const QVariantList &params) { return c.scalar(sql, params).toInt(); }

// The statement is expected to count the rows that keep the record; the refusal is the answer for
// that one reason.
frame::MasterUse use(const QString &sql, const QVariantList &params, const char *refusal) { return {{sql, params}, deleteRefusal(refusal)}; }

// The rows as the save writes them, with the captions the screen shows them under.
frame::RecordShape typeRow(qint64 type) {
    // The key picks the row, and the columns listed are those a save compares with what the screen
    // read, so a column added to the update belongs here too.
    return {QStringLiteral("RoomTypes"), QStringLiteral("RTID = ?"), {type}, {{QStringLiteral("RoomType"), QStringLiteral("Room Type Name")}}, {},
            QStringLiteral("Room type %1").arg(type)};
}
frame::RecordShape roomRow(qint64 type, qint64 room) {
    // The key values follow the order of the condition, type first, but the text names the room
    // first: type 2, room 3 reads "Room 3 of room type 2".
    return {QStringLiteral("Rooms"), QStringLiteral("RTID = ? and RoomID = ?"), {type, room},
            {{QStringLiteral("RoomName"), QStringLiteral("Room Name")}, {QStringLiteral("Charges"), QStringLiteral("Daily Charges")}}, {},
            QStringLiteral("Room %1 of room type %2").arg(room).arg(type)};
}
// A bed by its number, which runs over all beds; the room it lies in is part of it. Its patient
// is the admission desk's to write: not compared.
frame::RecordShape bedRow(qint64 bed) {
    // Type and room are listed beside the name, so a bed that now lies in another room no longer
    // matches what the screen read.
    return {QStringLiteral("Beds"), QStringLiteral("BedID = ?"), {bed},
            {{QStringLiteral("BedRefName"), QStringLiteral("Bed Name")}, {QStringLiteral("RTID"), QStringLiteral("Room Type")},
             {QStringLiteral("RoomID"), QStringLiteral("Room Name")}},
            {}, QStringLiteral("Bed %1").arg(bed)};
}

// The last part of a key is the record's own number, and 0 or less there means a new record, told
// to the frame by an empty key. {2, 5} stays as it is, while {2, 0} becomes {} although its type
// is known.
QVariantList keyOrNew(const QVariantList &key) { return key.value(key.size() - 1).toLongLong() > 0 ? key : QVariantList{}; }

// The parent a row is saved under, as its list shows it.
QString shownAs(const QString &shown, qint64 number) { return shown.simplified().isEmpty() ? QString::number(number) : shown.simplified(); }

// The room and bed texts come in pairs that differ only by a second blank before "is". That blank
// is what tells the two reasons apart, so tidying it would merge them.
const char *const TypeInUse = "The selected room Type is in use. Cannot delete it.";
const char *const RoomInUse = "The selected room is in use. Cannot delete it.";
const char *const RoomNumberInUse = "The selected room  is in use. Cannot delete it.";
const char *const BedInUse = "The selected Bed is in use. Cannot delete it.";
const char *const BedNumberInUse = "The selected Bed  is in use. Cannot delete it.";

// The deletes of the rows as the screen's grids show them (`shown`: the row's name there). What
// names a row is its master's list; the screen's refusals tell a room's beds and a stay of the
// room's number apart, and a bed's own stays and its occupant from a stay of its number.
frame::MasterDelete typeDelete(qint64 type, const frame::Shown &shown) {
    // No uses of its own are listed: rooms, beds and stays of the type come from the master's
    // references and share one refusal. Designated initializers must keep the order in which the
    // struct declares its members.
    return {.master = roomTypeTable(), .key = {type}, .shown = shown,
            .shownRecordName = frame::shownRecord(QStringLiteral("Room type"), type, shown.name()), .inUse = deleteRefusal(TypeInUse)};
}

// A room number used by any stay, of whatever type, keeps the room.
frame::MasterDelete roomDelete(qint64 type, qint64 room, const frame::Shown &shown) {
    // The beds are counted by type and room, the stays by room number alone. A stay in room 3 of
    // type 1 therefore also keeps room 3 of type 2, with the other wording.
    return {.master = roomTable(), .key = {type, room}, .shown = shown,
            .shownRecordName = frame::shownRecord(QStringLiteral("Room"), room, shown.name()) + QStringLiteral(" of room type %1").arg(type),
            .inUse = deleteRefusal(RoomInUse),
            .uses = {frame::referenceUse(roomTable(), QStringLiteral("Beds"), {type, room}, deleteRefusal(RoomInUse)),
                     use(QStringLiteral("select count(*) from Admissions where RoomID = ?"), {room}, RoomNumberInUse)}};
}

// A stay of the bed number in any room keeps the bed; so does a patient in it, whose stays were
// removed by hand.
frame::MasterDelete bedDelete(qint64 type, qint64 room, qint64 bed, const frame::Shown &shown) {
    // The bed number alone is the key; type and room serve only to count the stays in this very
    // room. A PID other than 0 marks an occupied bed, and the discharge sets it back to 0.
    return {.master = bedTable(), .key = {bed}, .shown = shown, .shownRecordName = frame::shownRecord(QStringLiteral("Bed"), bed, shown.name()),
            .inUse = deleteRefusal(BedNumberInUse),
            .uses = {use(QStringLiteral("select count(*) from Admissions where RTID = ? and RoomID = ? and BedID = ?"), {type, room, bed}, BedInUse),
                     use(QStringLiteral("select count(*) from Beds where BedID = ? and PID <> 0"), {bed}, BedInUse)}};
}

}  // namespace

db::Statement RoomStore::roomTypes() { return {QStringLiteral("select RTID, RoomType from RoomTypes order by RTID"), {}}; }

db::Statement RoomStore::rooms() {
    // Sorted by the type's name, unlike the bed list, which goes by type number. A room whose type
    // row is missing does not appear, though room() still loads it.
    return {QStringLiteral("select RoomTypes.RTID, RoomTypes.RoomType, Rooms.RoomID, Rooms.RoomName, Rooms.Charges "
                           "from Rooms inner join RoomTypes on Rooms.RTID = RoomTypes.RTID "
                           "order by RoomTypes.RoomType, Rooms.RoomID"),
            {}};
}

db::Statement RoomStore::beds() {
    // The blank after the last column separates it from the "from" that opens the shared join.
    return {QStringLiteral("select RoomTypes.RTID, RoomTypes.RoomType, Rooms.RoomID, Rooms.RoomName, Beds.BedID, Beds.BedRefName ") + BedJoin, {}};
}

db::Statement RoomStore::roomsOfType(qint64 type) {
    return {QStringLiteral("select RoomID, RoomName from Rooms where RTID = ? order by RoomID"), {type}};
}

// A forecast for the screen that reserves nothing: saveType draws its number again while saving,
// so the record may end up with another one.
qint64 RoomStore::expectedTypeNumber() { return db::nextNumber(m_connection, QStringLiteral("RoomTypes"), QStringLiteral("RTID")); }

qint64 RoomStore::expectedRoomNumber(qint64 type) {
    // The condition limits the numbering to this type's rooms, so the rooms of other types do not
    // move it.
    return db::nextNumber(m_connection, QStringLiteral("Rooms"), QStringLiteral("RoomID"), QStringLiteral("RTID = ?"), {type});
}

qint64 RoomStore::expectedBedNumber() { return db::nextNumber(m_connection, QStringLiteral("Beds"), QStringLiteral("BedID")); }

// Reads through the shape that names the compared columns; the save expects this result back in
// the entry's read.
LoadedRow RoomStore::readType(qint64 type) { return frame::RecordRead::of(typeRow(type), m_connection); }
LoadedRow RoomStore::readRoom(qint64 type, qint64 room) { return frame::RecordRead::of(roomRow(type, room), m_connection); }
LoadedRow RoomStore::readBed(qint64 bed) { return frame::RecordRead::of(bedRow(bed), m_connection); }

std::optional<RoomTypeRow> RoomStore::roomType(qint64 type) {
    db::Result r = m_connection.query(QStringLiteral("select RoomType from RoomTypes where RTID = ?"), {type});
    if (!r.next()) return std::nullopt;
    return RoomTypeRow{type, r.value(0).toString()};
}

std::optional<RoomEntry> RoomStore::room(qint64 type, qint64 room) {
    // A left join, so a room without its type row still loads. Its typeShown is then empty, and
    // saveRoom names the parent by number instead.
    db::Result r = m_connection.query(QStringLiteral("select r.RoomName, r.Charges, t.RoomType from Rooms r left join RoomTypes t on t.RTID = r.RTID "
                                                     "where r.RTID = ? and r.RoomID = ?"),
                                      {type, room});
    // The read and offered members of the entry are not filled here.
    if (!r.next()) return std::nullopt;
    RoomEntry e;
    e.type = type;
    e.room = room;
    e.name = r.value(0).toString();
    e.charges = db::Money::fromVariant(r.value(1));
    e.typeShown = r.value(2).toString();
    return e;
}

std::optional<BedEntry> RoomStore::bed(qint64 type, qint64 room, qint64 bed) {
    // All three numbers must match: a bed that exists but lies in another room gives nothing.
    db::Result r = m_connection.query(QStringLiteral("select b.BedRefName, r.RoomName from Beds b left join Rooms r on r.RTID = b.RTID and r.RoomID = b.RoomID "
                                                     "where b.RTID = ? and b.RoomID = ? and b.BedID = ?"),
                                      {type, room, bed});
    if (!r.next()) return std::nullopt;
    BedEntry e;
    e.type = type;
    e.room = room;
    e.bed = bed;
    e.name = r.value(0).toString();
    e.roomShown = r.value(1).toString();
    return e;
}

std::optional<BedEntry> RoomStore::bed(qint64 bed) {
    db::Result r = m_connection.query(QStringLiteral("select RTID, RoomID from Beds where BedID = ?"), {bed});
    if (!r.next()) return std::nullopt;
    // The second query repeats the room just found, so a bed moved or deleted between the two
    // gives nothing rather than a mixed entry. "this->" is needed because the parameter hides the
    // method of the same name.
    return this->bed(r.value(0).toLongLong(), r.value(1).toLongLong(), bed);
}

namespace {
// Shared by the three saves, for a save that lands on an existing row without the right to
// rewrite.
const QString NotAllowed = QStringLiteral("You are not allowed to edit a saved record.");
}

// The name is checked before the database is touched. Without mayRewrite a new type can still be
// added; only changing an existing one is refused.
RoomStore::Saved RoomStore::saveType(const TypeEntry &entry, bool mayRewrite) {
    const QString trimmed = entry.name.trimmed();
    if (trimmed.isEmpty()) return {Refusal{QStringLiteral("Text2"), QStringLiteral("Enter Room Type Please."), QStringLiteral("Room Type")}};
    const QString title = QStringLiteral("Room Type");
    Saved saved;
    db::saveWithNumberRetry(m_connection, [&] {
        // The block may run again when its number is taken, so each run starts from an empty
        // result; a number or refusal left from an earlier run would otherwise reach the caller.
        saved = {};
        // The frame gets the key (empty for a new type), what the screen read and the number it
        // offered, and answers with a refusal or the key to write. The next number is drawn by the
        // callback, inside the retried block.
        const frame::MasterLanding at = frame::landMasterSave(
            roomTypeTable(), {keyOrNew({entry.type}), entry.read, entry.offered},
            [&] { return QVariantList{db::nextNumber(m_connection, QStringLiteral("RoomTypes"), QStringLiteral("RTID"))}; }, title, m_connection);
        // The assignment inside the condition is meant: it stores the refusal for the caller and
        // tests it in one step.
        if ((saved.refusal = at.refusal)) return;
        saved.number = at.key.value(0).toLongLong();
        if (!at.writesOver()) {
            m_connection.execute(QStringLiteral("insert into RoomTypes (RTID, RoomType) values (?, ?)"), {saved.number, trimmed});
            return;
        }
        // Asked only now, because whether the save rewrites a row is not known until the landing
        // has answered.
        if (!mayRewrite) {
            saved.refusal = Refusal{{}, NotAllowed, title};
            return;
        }
        m_connection.execute(QStringLiteral("update RoomTypes set RoomType = ? where RTID = ?"), {trimmed, saved.number});
    });
    return saved;
}

// Four steps in one retried block: hold the type, land the room, write it, and give it a bed if it
// has none.
RoomStore::Saved RoomStore::saveRoom(const RoomEntry &room, bool mayRewrite) {
    // 0 or less means no type was chosen; the refusal names the box to go back to.
    if (room.type <= 0)
        return {Refusal{QStringLiteral("Combo1"), QStringLiteral("Please select a valid Room type."), QStringLiteral("Room Type")}};
    const QString name = room.name.trimmed();
    if (name.isEmpty()) return {Refusal{QStringLiteral("Text4"), QStringLiteral("Enter Room Name Name Please."), QStringLiteral("Room")}};
    const QString title = QStringLiteral("Room");
    // The type is held under the name its list showed. With a blank name and type 2 the text falls
    // back to "Room type 2".
    const QList<frame::NamedRecord> parent{frame::namedAsShown(roomTypeTable(), {room.type}, frame::Shown::as(frame::listedName(room.typeShown)),
                                                               QStringLiteral("Room type ") + shownAs(room.typeShown, room.type), QStringLiteral("Combo1"))};
    Saved saved;
    db::saveWithNumberRetry(m_connection, [&] {
        saved = {};
        // The type is held before the room is numbered or written, and again on each run, so a
        // refusal here leaves nothing written.
        if ((saved.refusal = frame::holdNamed(parent, title, m_connection))) return;
        const frame::MasterLanding at = frame::landMasterSave(
            roomTable(), {keyOrNew({room.type, room.room}), room.read, room.offered},
            [&] {
                // The key parts follow the master's columns, RTID then RoomID, and the new number
                // is drawn among this type's rooms.
                return QVariantList{room.type, db::nextNumber(m_connection, QStringLiteral("Rooms"), QStringLiteral("RoomID"), QStringLiteral("RTID = ?"), {room.type})};
            },
            title, m_connection);
        if ((saved.refusal = at.refusal)) return;
        // Index 1, since index 0 of the room key is the type.
        saved.number = at.key.value(1).toLongLong();
        // Adding and rewriting both go on to the bed check below; only the refusal leaves early.
        if (!at.writesOver()) {
            m_connection.execute(QStringLiteral("insert into Rooms (RoomID, RTID, RoomName, Charges) values (?, ?, ?, ?)"),
                                 {saved.number, room.type, name, room.charges.toVariant()});
        } else if (!mayRewrite) {
            saved.refusal = Refusal{{}, NotAllowed, title};
            return;
        } else {
            // Type and number only find the row and are never changed, so a save cannot move a
            // room to another type.
            m_connection.execute(QStringLiteral("update Rooms set RoomName = ?, Charges = ? where RoomID = ? and RTID = ?"),
                                 {name, room.charges.toVariant(), saved.number, room.type});
        }
        // A room is never without a bed: its first one takes the room's name.
        if (count(m_connection, QStringLiteral("select count(*) from Beds where RTID = ? and RoomID = ?"), {room.type, saved.number}) == 0) {
            // Reached after a rewrite too, so an older room that has lost its beds gets one again.
            // The number is drawn over all beds, not within the room, and bedAdded tells the
            // caller that a bed was made.
            saved.bedAdded = db::nextNumber(m_connection, QStringLiteral("Beds"), QStringLiteral("BedID"));
            m_connection.execute(QStringLiteral("insert into Beds (RTID, RoomID, BedID, BedRefName, PID) values (?, ?, ?, ?, 0)"),
                                 {room.type, saved.number, saved.bedAdded, name});
        }
    });
    return saved;
}

// Works like saveRoom with the room as parent, but adds a rule of its own: a bed is rewritten only
// in the room it already lies in.
RoomStore::Saved RoomStore::saveBed(const BedEntry &bed, bool mayRewrite) {
    if (bed.type <= 0)
        return {Refusal{QStringLiteral("Combo2"), QStringLiteral("Please select a valid Room type."), QStringLiteral("Room Type")}};
    if (bed.room <= 0)
        return {Refusal{QStringLiteral("Combo3"), QStringLiteral("Please select a valid Room Name."), QStringLiteral("Room Name")}};
    const QString name = bed.name.trimmed();
    if (name.isEmpty()) return {Refusal{QStringLiteral("Text7"), QStringLiteral("Enter Bed Refenece Name Please."), QStringLiteral("Bed")}};
    const QString title = QStringLiteral("Bed");
    // The parent is found by type and room together, as a room number alone can occur under
    // several types.
    const QList<frame::NamedRecord> parent{frame::namedAsShown(roomTable(), {bed.type, bed.room}, frame::Shown::as(frame::listedName(bed.roomShown)),
                                                               QStringLiteral("Room ") + shownAs(bed.roomShown, bed.room), QStringLiteral("Combo3"))};
    Saved saved;
    db::saveWithNumberRetry(m_connection, [&] {
        saved = {};
        if ((saved.refusal = frame::holdNamed(parent, title, m_connection))) return;
        // Kept as a named function because two places draw from it: the landing, and the
        // replacement of a number that belongs to another room.
        const auto nextBed = [&] { return QVariantList{db::nextNumber(m_connection, QStringLiteral("Beds"), QStringLiteral("BedID"))}; };
        // Not const, unlike in the other saves, because the landing may be replaced below.
        frame::MasterLanding at = frame::landMasterSave(bedTable(), {keyOrNew({bed.bed}), bed.read, bed.offered}, nextBed, title, m_connection);
        if ((saved.refusal = at.refusal)) return;
        // Bed numbers run over all beds: a number whose bed lies in another room takes the next.
        if (at.writesOver() && count(m_connection, QStringLiteral("select count(*) from Beds where BedID = ? and RTID = ? and RoomID = ?"),
                                     {at.key.value(0), bed.type, bed.room}) == 0)
            at = {frame::MasterLanding::Kind::New, nextBed(), {}};
        // Taken after the possible replacement, so it is the number really written. Saving bed 5
        // under room 2 when bed 5 lies in room 3 counts 0 rows, so a new bed is added to room 2
        // and bed 5 stays as it was.
        saved.number = at.key.value(0).toLongLong();
        if (!at.writesOver()) {
            // PID 0 makes the new bed an empty one.
            m_connection.execute(QStringLiteral("insert into Beds (RTID, RoomID, BedID, BedRefName, PID) values (?, ?, ?, ?, 0)"),
                                 {bed.type, bed.room, saved.number, name});
            return;
        }
        if (!mayRewrite) {
            saved.refusal = Refusal{{}, NotAllowed, title};
            return;
        }
        // The number alone is enough here, as the check above has matched the room. PID is left
        // out, so renaming an occupied bed keeps its patient.
        m_connection.execute(QStringLiteral("update Beds set BedRefName = ? where BedID = ?"), {name, saved.number});
    });
    return saved;
}

// Uses the same description as removeType, so question and removal know the same reasons; no name
// from the grid is at hand, only the number.
std::optional<Refusal> RoomStore::typeInUse(qint64 type) { return frame::usesRefusal(typeDelete(type, frame::Shown::typedAlone()), m_connection); }
std::optional<Refusal> RoomStore::roomInUse(qint64 type, qint64 room) {
    return frame::usesRefusal(roomDelete(type, room, frame::Shown::typedAlone()), m_connection);
}
std::optional<Refusal> RoomStore::bedInUse(qint64 type, qint64 room, qint64 bed) {
    return frame::usesRefusal(bedDelete(type, room, bed, frame::Shown::typedAlone()), m_connection);
}


std::optional<Refusal> RoomStore::typeGone(qint64 type, const frame::Shown &shown) {
    // Here the name from the grid goes along, so the row can be judged against what the user
    // picked.
    return frame::goneBeforeDelete(typeDelete(type, shown), m_connection);
}

std::optional<Refusal> RoomStore::roomGone(qint64 type, qint64 room, const frame::Shown &shown) {
    return frame::goneBeforeDelete(roomDelete(type, room, shown), m_connection);
}

std::optional<Refusal> RoomStore::bedGone(qint64 type, qint64 room, qint64 bed, const frame::Shown &shown) {
    return frame::goneBeforeDelete(bedDelete(type, room, bed, shown), m_connection);
}

frame::MasterRemoval RoomStore::removeType(qint64 type, const frame::Shown &shown) {
    // The uses travel with the delete itself, so the removal does not depend on an earlier
    // typeInUse answer.
    return frame::removeMasterOrSayWhy(typeDelete(type, shown), QStringLiteral("room type"), m_connection);
}

frame::MasterRemoval RoomStore::removeRoom(qint64 type, qint64 room, const frame::Shown &shown) {
    return frame::removeMasterOrSayWhy(roomDelete(type, room, shown), QStringLiteral("room"), m_connection);
}

frame::MasterRemoval RoomStore::removeBed(qint64 type, qint64 room, qint64 bed, const frame::Shown &shown) {
    // Type and room matter only for the count of stays in this room; the row to delete is found by
    // bed number.
    return frame::removeMasterOrSayWhy(bedDelete(type, room, bed, shown), QStringLiteral("bed"), m_connection);
}

reports::ReportRequest RoomStore::report(List list, const QDate &today, bool heading) {
    reports::ReportRequest request;
    switch (list) {
    // The type report prints the very statement that fills the grid, so a change to roomTypes()
    // changes both.
    case List::Types: request = {reports::rptRoomTypes(), roomTypes(), {}}; break;
    case List::Rooms:
        // Has its own statement because the report takes other columns than rooms(), in another
        // order; the sorting is the same and must be kept in step by hand.
        request = {reports::rptRooms(),
                   {QStringLiteral("select Rooms.RoomID, Rooms.RoomName, RoomTypes.RoomType, Rooms.Charges "
                                   "from Rooms inner join RoomTypes on Rooms.RTID = RoomTypes.RTID order by RoomTypes.RoomType, Rooms.RoomID"),
                    {}},
                   {}};
        break;
    case List::Beds:
        // Shares the join with the bed grid, and with it the order by type, room and bed number.
        request = {reports::rptBeds(), {QStringLiteral("select RoomTypes.RoomType, Rooms.RoomName, Beds.BedID, Beds.BedRefName ") + BedJoin, {}}, {}};
        break;
    }
    // Set after the switch, because each case assigns a whole new request and would drop a caption
    // inserted earlier.
    request.captions.insert(QStringLiteral("lblDate"), QStringLiteral("Reporting Date : ") + today.toString(QStringLiteral("dd-MMM-yyyy")));
    request.heading = heading;
    // The logo follows the heading: a report without one prints without the other.
    request.logo = heading;
    return request;
}

}  // namespace inpatient
