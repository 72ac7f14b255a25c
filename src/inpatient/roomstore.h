#pragma once
// The ward masters: room types, rooms with their daily charge, and beds.
//
//   inpatient::RoomStore rooms;
//   const auto saved = rooms.saveRoom({.type = 2, .name = "Room A", .charges = db::Money::fromUnits(1500)}, true);
//   if (saved.refusal) show(*saved.refusal); else grid.refill(); // saved.bedAdded: the room's first bed
#include <QDate>
#include <QString>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reception/refusal.h"
#include "reports/frame/reportrequest.h"

namespace inpatient {

using reception::Refusal;

struct RoomEntry {
    qint64 type = 0;
    qint64 room = 0;  // 0: the next number of its type, taken in the save
    QString name;
    db::Money charges;
};

struct BedEntry {
    qint64 type = 0;
    qint64 room = 0;
    qint64 bed = 0;  // 0: the next bed number, taken in the save
    QString name;
};

class RoomStore {
public:
    explicit RoomStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // RTID, RoomType in number order: the types grid, both type lists and the printed list.
    static db::Statement roomTypes();
    // RTID, RoomType, RoomID, RoomName, Charges.
    static db::Statement rooms();
    // RTID, RoomType, RoomID, RoomName, BedID, BedRefName.
    static db::Statement beds();
    // RoomID, RoomName of one type.
    static db::Statement roomsOfType(qint64 type);

    qint64 expectedTypeNumber();
    qint64 expectedRoomNumber(qint64 type);
    qint64 expectedBedNumber();

    // A number naming a saved row rewrites it only when mayRewrite (the right to edit saved
    // masters); a new number is taken in the save.
    struct Saved {
        std::optional<Refusal> refusal;
        qint64 number = 0;    // the type, room or bed number saved
        qint64 bedAdded = 0;  // a new room's first bed, 0 when none was added
    };
    Saved saveType(qint64 type, const QString &name, bool mayRewrite);
    Saved saveRoom(const RoomEntry &room, bool mayRewrite);
    Saved saveBed(const BedEntry &bed, bool mayRewrite);

    std::optional<Refusal> typeInUse(qint64 type);
    std::optional<Refusal> roomInUse(qint64 type, qint64 room);
    std::optional<Refusal> bedInUse(qint64 type, qint64 room, qint64 bed);
    std::optional<Refusal> removeType(qint64 type);
    std::optional<Refusal> removeRoom(qint64 type, qint64 room);
    std::optional<Refusal> removeBed(qint64 type, qint64 room, qint64 bed);

    enum class List { Types, Rooms, Beds };
    static reports::ReportRequest report(List list, const QDate &today, bool heading);

private:
    db::Connection &m_connection;
};

}  // namespace inpatient
