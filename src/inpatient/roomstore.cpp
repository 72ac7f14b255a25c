#include "inpatient/roomstore.h"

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

// The use is checked inside the delete's transaction, so nothing comes to use the row in between.
template <typename InUse>
std::optional<Refusal> removeUnlessInUse(db::Connection &c, InUse inUse, const QString &sql, const QVariantList &params) {
    db::Transaction tx(c);
    if (std::optional<Refusal> used = inUse()) return used;
    c.execute(sql, params);
    tx.commit();
    return std::nullopt;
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

namespace {
const QString NotAllowed = QStringLiteral("You are not allowed to edit a saved record.");
}

RoomStore::Saved RoomStore::saveType(qint64 type, const QString &name, bool mayRewrite) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return {Refusal{QStringLiteral("Text2"), QStringLiteral("Enter Room Type Please."), QStringLiteral("Room Type")}};
    Saved saved;
    db::saveWithNumberRetry(m_connection, [&] {
        saved = {};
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
    Saved saved;
    db::saveWithNumberRetry(m_connection, [&] {
        saved = {};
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
    Saved saved;
    db::saveWithNumberRetry(m_connection, [&] {
        saved = {};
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

std::optional<Refusal> RoomStore::typeInUse(qint64 type) {
    if (count(m_connection, QStringLiteral("select count(*) from Rooms where RTID = ?"), {type}) > 0 ||
        count(m_connection, QStringLiteral("select count(*) from Admissions where RTID = ?"), {type}) > 0)
        return deleteRefusal("The selected room Type is in use. Cannot delete it.");
    return std::nullopt;
}

std::optional<Refusal> RoomStore::roomInUse(qint64 type, qint64 room) {
    if (count(m_connection, QStringLiteral("select count(*) from Beds where RTID = ? and RoomID = ?"), {type, room}) > 0)
        return deleteRefusal("The selected room is in use. Cannot delete it.");
    if (count(m_connection, QStringLiteral("select count(*) from Admissions where RoomID = ?"), {room}) > 0)
        return deleteRefusal("The selected room  is in use. Cannot delete it.");
    return std::nullopt;
}

std::optional<Refusal> RoomStore::bedInUse(qint64 type, qint64 room, qint64 bed) {
    if (count(m_connection, QStringLiteral("select count(*) from Admissions where RTID = ? and RoomID = ? and BedID = ?"), {type, room, bed}) > 0)
        return deleteRefusal("The selected Bed is in use. Cannot delete it.");
    if (count(m_connection, QStringLiteral("select count(*) from Admissions where BedID = ?"), {bed}) > 0)
        return deleteRefusal("The selected Bed  is in use. Cannot delete it.");
    // A bed with a patient in it has no stay only when the stays were removed by hand: keep it.
    if (count(m_connection, QStringLiteral("select count(*) from Beds where BedID = ? and PID <> 0"), {bed}) > 0)
        return deleteRefusal("The selected Bed is in use. Cannot delete it.");
    return std::nullopt;
}

std::optional<Refusal> RoomStore::removeType(qint64 type) {
    return removeUnlessInUse(m_connection, [&] { return typeInUse(type); }, QStringLiteral("delete from RoomTypes where RTID = ?"), {type});
}

std::optional<Refusal> RoomStore::removeRoom(qint64 type, qint64 room) {
    return removeUnlessInUse(m_connection, [&] { return roomInUse(type, room); }, QStringLiteral("delete from Rooms where RTID = ? and RoomID = ?"), {type, room});
}

std::optional<Refusal> RoomStore::removeBed(qint64 type, qint64 room, qint64 bed) {
    return removeUnlessInUse(m_connection, [&] { return bedInUse(type, room, bed); }, QStringLiteral("delete from Beds where RTID = ? and RoomID = ? and BedID = ?"), {type, room, bed});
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
