#include "inpatient/roomstore.h"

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

const QString BedJoin = QStringLiteral(
    "from Beds inner join RoomTypes on Beds.RTID = RoomTypes.RTID "
    "inner join Rooms on Beds.RoomID = Rooms.RoomID and Beds.RTID = Rooms.RTID and RoomTypes.RTID = Rooms.RTID "
    "order by RoomTypes.RTID, Rooms.RoomID, Beds.BedID");

Refusal deleteRefusal(const char *text) { return Refusal{{}, QString::fromUtf8(text), QStringLiteral("Delete")}; }

int count(db::Connection &c, const QString &sql, const QVariantList &params) { return c.scalar(sql, params).toInt(); }

frame::MasterUse use(const QString &sql, const QVariantList &params, const char *refusal) { return {{sql, params}, deleteRefusal(refusal)}; }

// The rows as the save writes them, with the captions the screen shows them under.
frame::RecordShape typeRow(qint64 type) {
    return {QStringLiteral("RoomTypes"), QStringLiteral("RTID = ?"), {type}, {{QStringLiteral("RoomType"), QStringLiteral("Room Type Name")}}, {},
            QStringLiteral("Room type %1").arg(type)};
}
frame::RecordShape roomRow(qint64 type, qint64 room) {
    return {QStringLiteral("Rooms"), QStringLiteral("RTID = ? and RoomID = ?"), {type, room},
            {{QStringLiteral("RoomName"), QStringLiteral("Room Name")}, {QStringLiteral("Charges"), QStringLiteral("Daily Charges")}}, {},
            QStringLiteral("Room %1 of room type %2").arg(room).arg(type)};
}
// Its patient is the admission desk's to write: not compared.
frame::RecordShape bedRow(qint64 type, qint64 room, qint64 bed) {
    return {QStringLiteral("Beds"), QStringLiteral("RTID = ? and RoomID = ? and BedID = ?"), {type, room, bed},
            {{QStringLiteral("BedRefName"), QStringLiteral("Bed Name")}}, {}, QStringLiteral("Bed %1").arg(bed)};
}

// A save rewriting the row the screen loaded finds it as it was read, or refuses; a row typed by
// its number (or a new one) has nothing to compare.
std::optional<Refusal> heldAsLoaded(const LoadedRow &read, const frame::RecordShape &row, const QString &title, db::Connection &c) {
    if (read.isEmpty() || read.shape().table != row.table || read.shape().params != row.params) return std::nullopt;
    return read.holdAsRead(title, c);
}

// The parent a row is saved under, as its list shows it.
QString shownAs(const QString &shown, qint64 number) { return shown.simplified().isEmpty() ? QString::number(number) : shown.simplified(); }

const char *const TypeInUse = "The selected room Type is in use. Cannot delete it.";
const char *const RoomInUse = "The selected room is in use. Cannot delete it.";
const char *const RoomNumberInUse = "The selected room  is in use. Cannot delete it.";
const char *const BedInUse = "The selected Bed is in use. Cannot delete it.";
const char *const BedNumberInUse = "The selected Bed  is in use. Cannot delete it.";

// The deletes of the rows as the screen's grids show them (`shown`: the row's name there). What
// names a row is its master's list; the screen's refusals tell a room's beds and a stay of the
// room's number apart, and a bed's own stays and its occupant from a stay of its number.
frame::MasterDelete typeDelete(qint64 type, const QString &shown) {
    return {.master = roomTypeTable(), .key = {type}, .shown = shown,
            .shownRecordName = frame::shownRecord(QStringLiteral("Room type"), type, shown), .inUse = deleteRefusal(TypeInUse)};
}

// A room number used by any stay, of whatever type, keeps the room.
frame::MasterDelete roomDelete(qint64 type, qint64 room, const QString &shown) {
    return {.master = roomTable(), .key = {type, room}, .shown = shown,
            .shownRecordName = frame::shownRecord(QStringLiteral("Room"), room, shown) + QStringLiteral(" of room type %1").arg(type),
            .inUse = deleteRefusal(RoomInUse),
            .uses = {frame::referenceUse(roomTable(), QStringLiteral("Beds"), {type, room}, deleteRefusal(RoomInUse)),
                     use(QStringLiteral("select count(*) from Admissions where RoomID = ?"), {room}, RoomNumberInUse)}};
}

// A stay of the bed number in any room keeps the bed; so does a patient in it, whose stays were
// removed by hand.
frame::MasterDelete bedDelete(qint64 type, qint64 room, qint64 bed, const QString &shown) {
    return {.master = bedTable(), .key = {bed}, .shown = shown, .shownRecordName = frame::shownRecord(QStringLiteral("Bed"), bed, shown),
            .inUse = deleteRefusal(BedNumberInUse),
            .uses = {use(QStringLiteral("select count(*) from Admissions where RTID = ? and RoomID = ? and BedID = ?"), {type, room, bed}, BedInUse),
                     use(QStringLiteral("select count(*) from Beds where BedID = ? and PID <> 0"), {bed}, BedInUse)}};
}

}  // namespace

db::Statement RoomStore::roomTypes() { return {QStringLiteral("select RTID, RoomType from RoomTypes order by RTID"), {}}; }

db::Statement RoomStore::rooms() {
    return {QStringLiteral("select RoomTypes.RTID, RoomTypes.RoomType, Rooms.RoomID, Rooms.RoomName, Rooms.Charges "
                           "from Rooms inner join RoomTypes on Rooms.RTID = RoomTypes.RTID "
                           "order by RoomTypes.RoomType, Rooms.RoomID"),
            {}};
}

db::Statement RoomStore::beds() {
    return {QStringLiteral("select RoomTypes.RTID, RoomTypes.RoomType, Rooms.RoomID, Rooms.RoomName, Beds.BedID, Beds.BedRefName ") + BedJoin, {}};
}

db::Statement RoomStore::roomsOfType(qint64 type) {
    return {QStringLiteral("select RoomID, RoomName from Rooms where RTID = ? order by RoomID"), {type}};
}

qint64 RoomStore::expectedTypeNumber() { return db::nextNumber(m_connection, QStringLiteral("RoomTypes"), QStringLiteral("RTID")); }

qint64 RoomStore::expectedRoomNumber(qint64 type) {
    return db::nextNumber(m_connection, QStringLiteral("Rooms"), QStringLiteral("RoomID"), QStringLiteral("RTID = ?"), {type});
}

qint64 RoomStore::expectedBedNumber() { return db::nextNumber(m_connection, QStringLiteral("Beds"), QStringLiteral("BedID")); }

LoadedRow RoomStore::readType(qint64 type) { return frame::RecordRead::of(typeRow(type), m_connection); }
LoadedRow RoomStore::readRoom(qint64 type, qint64 room) { return frame::RecordRead::of(roomRow(type, room), m_connection); }
LoadedRow RoomStore::readBed(qint64 type, qint64 room, qint64 bed) { return frame::RecordRead::of(bedRow(type, room, bed), m_connection); }

std::optional<RoomTypeRow> RoomStore::roomType(qint64 type) {
    db::Result r = m_connection.query(QStringLiteral("select RoomType from RoomTypes where RTID = ?"), {type});
    if (!r.next()) return std::nullopt;
    return RoomTypeRow{type, r.value(0).toString()};
}

std::optional<RoomEntry> RoomStore::room(qint64 type, qint64 room) {
    db::Result r = m_connection.query(QStringLiteral("select r.RoomName, r.Charges, t.RoomType from Rooms r left join RoomTypes t on t.RTID = r.RTID "
                                                     "where r.RTID = ? and r.RoomID = ?"),
                                      {type, room});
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

namespace {
const QString NotAllowed = QStringLiteral("You are not allowed to edit a saved record.");
}

RoomStore::Saved RoomStore::saveType(const TypeEntry &entry, bool mayRewrite) {
    const qint64 type = entry.type;
    const QString trimmed = entry.name.trimmed();
    if (trimmed.isEmpty()) return {Refusal{QStringLiteral("Text2"), QStringLiteral("Enter Room Type Please."), QStringLiteral("Room Type")}};
    Saved saved;
    db::saveWithNumberRetry(m_connection, [&] {
        saved = {};
        if (type > 0) saved.refusal = heldAsLoaded(entry.read, typeRow(type), QStringLiteral("Room Type"), m_connection);
        if (saved.refusal) return;
        if (type > 0 && m_connection.scalar(QStringLiteral("select RTID from RoomTypes where RTID = ?"), {type}).isValid()) {
            if (!mayRewrite) {
                saved.refusal = Refusal{{}, NotAllowed, QStringLiteral("Room Type")};
                return;
            }
            m_connection.execute(QStringLiteral("update RoomTypes set RoomType = ? where RTID = ?"), {trimmed, type});
            saved.number = type;
            return;
        }
        // A typed number nobody holds is kept; a blank one is the next.
        saved.number = type > 0 ? type : db::nextNumber(m_connection, QStringLiteral("RoomTypes"), QStringLiteral("RTID"));
        m_connection.execute(QStringLiteral("insert into RoomTypes (RTID, RoomType) values (?, ?)"), {saved.number, trimmed});
    });
    return saved;
}

RoomStore::Saved RoomStore::saveRoom(const RoomEntry &room, bool mayRewrite) {
    if (room.type <= 0)
        return {Refusal{QStringLiteral("Combo1"), QStringLiteral("Please select a valid Room type."), QStringLiteral("Room Type")}};
    const QString name = room.name.trimmed();
    if (name.isEmpty()) return {Refusal{QStringLiteral("Text4"), QStringLiteral("Enter Room Name Name Please."), QStringLiteral("Room")}};
    const QList<frame::NamedRecord> parent{frame::NamedRecord{frame::RecordKey::of(QStringLiteral("RoomTypes"), QStringLiteral("RTID"), room.type),
                                                              QStringLiteral("Room type ") + shownAs(room.typeShown, room.type), QStringLiteral("Combo1"),
                                                              -1, frame::listedName(room.typeShown), QStringLiteral("RoomType")}};
    Saved saved;
    db::saveWithNumberRetry(m_connection, [&] {
        saved = {};
        saved.refusal = frame::holdNamed(parent, QStringLiteral("Room"), m_connection);
        if (!saved.refusal && room.room > 0) saved.refusal = heldAsLoaded(room.read, roomRow(room.type, room.room), QStringLiteral("Room"), m_connection);
        if (saved.refusal) return;
        const bool exists = room.room > 0 &&
                            m_connection.scalar(QStringLiteral("select RoomID from Rooms where RoomID = ? and RTID = ?"), {room.room, room.type}).isValid();
        if (exists) {
            if (!mayRewrite) {
                saved.refusal = Refusal{{}, NotAllowed, QStringLiteral("Room")};
                return;
            }
            m_connection.execute(QStringLiteral("update Rooms set RoomName = ?, Charges = ? where RoomID = ? and RTID = ?"),
                                 {name, room.charges.toVariant(), room.room, room.type});
            saved.number = room.room;
        } else {
            saved.number = room.room > 0 ? room.room
                                         : db::nextNumber(m_connection, QStringLiteral("Rooms"), QStringLiteral("RoomID"), QStringLiteral("RTID = ?"), {room.type});
            m_connection.execute(QStringLiteral("insert into Rooms (RoomID, RTID, RoomName, Charges) values (?, ?, ?, ?)"),
                                 {saved.number, room.type, name, room.charges.toVariant()});
        }
        // A room is never without a bed: its first one takes the room's name.
        if (count(m_connection, QStringLiteral("select count(*) from Beds where RTID = ? and RoomID = ?"), {room.type, saved.number}) == 0) {
            saved.bedAdded = db::nextNumber(m_connection, QStringLiteral("Beds"), QStringLiteral("BedID"));
            m_connection.execute(QStringLiteral("insert into Beds (RTID, RoomID, BedID, BedRefName, PID) values (?, ?, ?, ?, 0)"),
                                 {room.type, saved.number, saved.bedAdded, name});
        }
    });
    return saved;
}

RoomStore::Saved RoomStore::saveBed(const BedEntry &bed, bool mayRewrite) {
    if (bed.type <= 0)
        return {Refusal{QStringLiteral("Combo2"), QStringLiteral("Please select a valid Room type."), QStringLiteral("Room Type")}};
    if (bed.room <= 0)
        return {Refusal{QStringLiteral("Combo3"), QStringLiteral("Please select a valid Room Name."), QStringLiteral("Room Name")}};
    const QString name = bed.name.trimmed();
    if (name.isEmpty()) return {Refusal{QStringLiteral("Text7"), QStringLiteral("Enter Bed Refenece Name Please."), QStringLiteral("Bed")}};
    const QList<frame::NamedRecord> parent{
        frame::NamedRecord{frame::RecordKey{QStringLiteral("Rooms"), {QStringLiteral("RTID"), QStringLiteral("RoomID")}, {bed.type, bed.room}},
                           QStringLiteral("Room ") + shownAs(bed.roomShown, bed.room), QStringLiteral("Combo3"), -1, frame::listedName(bed.roomShown),
                           QStringLiteral("RoomName")}};
    Saved saved;
    db::saveWithNumberRetry(m_connection, [&] {
        saved = {};
        saved.refusal = frame::holdNamed(parent, QStringLiteral("Bed"), m_connection);
        if (!saved.refusal && bed.bed > 0) saved.refusal = heldAsLoaded(bed.read, bedRow(bed.type, bed.room, bed.bed), QStringLiteral("Bed"), m_connection);
        if (saved.refusal) return;
        const bool exists = bed.bed > 0 && m_connection.scalar(QStringLiteral("select BedID from Beds where BedID = ? and RTID = ? and RoomID = ?"),
                                                               {bed.bed, bed.type, bed.room}).isValid();
        if (exists) {
            if (!mayRewrite) {
                saved.refusal = Refusal{{}, NotAllowed, QStringLiteral("Bed")};
                return;
            }
            m_connection.execute(QStringLiteral("update Beds set BedRefName = ? where BedID = ? and RTID = ? and RoomID = ?"),
                                 {name, bed.bed, bed.type, bed.room});
            saved.number = bed.bed;
            return;
        }
        // Bed numbers run over all beds; a typed number held in another room takes the next.
        const bool heldElsewhere = bed.bed > 0 && m_connection.scalar(QStringLiteral("select BedID from Beds where BedID = ?"), {bed.bed}).isValid();
        saved.number = bed.bed > 0 && !heldElsewhere ? bed.bed : db::nextNumber(m_connection, QStringLiteral("Beds"), QStringLiteral("BedID"));
        m_connection.execute(QStringLiteral("insert into Beds (RTID, RoomID, BedID, BedRefName, PID) values (?, ?, ?, ?, 0)"),
                             {bed.type, bed.room, saved.number, name});
    });
    return saved;
}

std::optional<Refusal> RoomStore::typeInUse(qint64 type) { return frame::usesRefusal(typeDelete(type, {}), m_connection); }
std::optional<Refusal> RoomStore::roomInUse(qint64 type, qint64 room) { return frame::usesRefusal(roomDelete(type, room, {}), m_connection); }
std::optional<Refusal> RoomStore::bedInUse(qint64 type, qint64 room, qint64 bed) {
    return frame::usesRefusal(bedDelete(type, room, bed, {}), m_connection);
}

frame::MasterRemoval RoomStore::removeType(qint64 type, const QString &shown) { return frame::removeMaster(typeDelete(type, shown), m_connection); }

frame::MasterRemoval RoomStore::removeRoom(qint64 type, qint64 room, const QString &shown) {
    return frame::removeMaster(roomDelete(type, room, shown), m_connection);
}

frame::MasterRemoval RoomStore::removeBed(qint64 type, qint64 room, qint64 bed, const QString &shown) {
    return frame::removeMaster(bedDelete(type, room, bed, shown), m_connection);
}

reports::ReportRequest RoomStore::report(List list, const QDate &today, bool heading) {
    reports::ReportRequest request;
    switch (list) {
    case List::Types: request = {reports::rptRoomTypes(), roomTypes(), {}}; break;
    case List::Rooms:
        request = {reports::rptRooms(),
                   {QStringLiteral("select Rooms.RoomID, Rooms.RoomName, RoomTypes.RoomType, Rooms.Charges "
                                   "from Rooms inner join RoomTypes on Rooms.RTID = RoomTypes.RTID order by RoomTypes.RoomType, Rooms.RoomID"),
                    {}},
                   {}};
        break;
    case List::Beds:
        request = {reports::rptBeds(), {QStringLiteral("select RoomTypes.RoomType, Rooms.RoomName, Beds.BedID, Beds.BedRefName ") + BedJoin, {}}, {}};
        break;
    }
    request.captions.insert(QStringLiteral("lblDate"), QStringLiteral("Reporting Date : ") + today.toString(QStringLiteral("dd-MMM-yyyy")));
    request.heading = heading;
    request.logo = heading;
    return request;
}

}  // namespace inpatient
