#pragma once
// The ward masters: room types, rooms with their daily charge, and beds.
//
// A row the screen loaded for editing is saved against what it read then (RecordRead, taken
// before the screen shows the row): another desk's change or delete of it since is refused with
// nothing written. A room holds its room type, a bed its room, from the save's first read to its
// commit, and one another desk deleted is refused. A delete locks its row before it counts what
// uses it (frame::removeMaster), so that it cannot cross a save or an admission naming it.
//
//   inpatient::RoomStore rooms;
//   m_room.loaded(rooms.readRoom(2, 1));  // as the row is loaded for editing, before it is shown
//   const auto saved = rooms.saveRoom({.type = 2, .room = 1, .name = "Room A", .charges = db::Money::fromUnits(1500),
//                                      .read = m_room.read()}, true);
//   if (saved.refusal) show(*saved.refusal); else grid.refill(); // saved.bedAdded: the room's first bed
//
// A row typed as new (the number the screen offered, `offered`) is added, never written over a
// row the screen did not show: a number another desk took meanwhile gives the next one, which
// the save hands back. A number typed over a loaded row, or typed alone, rewrites that row.
#include <QDate>
#include <QString>

#include "frame/data/namedrecords.h"
#include "frame/data/recordread.h"

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reception/refusal.h"
#include "reports/frame/reportrequest.h"

namespace inpatient {

using reception::Refusal;

// A row as the screen last read it (empty: none loaded). It is compared only when the save
// rewrites that same row.
using LoadedRow = frame::RecordRead;

struct TypeEntry {
    qint64 type = 0;  // 0: the next number, taken in the save
    QString name;
    LoadedRow read;
    bool offered = false;  // `type` is the number the screen offered for a new row
};

struct RoomEntry {
    qint64 type = 0;
    qint64 room = 0;  // 0: the next number of its type, taken in the save
    QString name;
    db::Money charges;
    LoadedRow read;
    QString typeShown;  // the room type as its list shows it, for a refusal naming it
    bool offered = false;
};

struct BedEntry {
    qint64 type = 0;
    qint64 room = 0;
    qint64 bed = 0;  // 0: the next bed number, taken in the save
    QString name;
    LoadedRow read;
    QString roomShown;  // the room as its list shows it, for a refusal naming it
    bool offered = false;
};

// A row of one of the lists, as read for editing.
struct RoomTypeRow {
    qint64 type = 0;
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

    // The row as it stands, and the read a save of it compares with (taken first).
    LoadedRow readType(qint64 type);
    LoadedRow readRoom(qint64 type, qint64 room);
    // A bed by its number alone, which runs over all beds; its room is compared as a field.
    LoadedRow readBed(qint64 bed);
    std::optional<RoomTypeRow> roomType(qint64 type);
    std::optional<RoomEntry> room(qint64 type, qint64 room);
    std::optional<BedEntry> bed(qint64 type, qint64 room, qint64 bed);
    // The bed under the number, in whichever room it lies.
    std::optional<BedEntry> bed(qint64 bed);

    qint64 expectedTypeNumber();
    qint64 expectedRoomNumber(qint64 type);
    qint64 expectedBedNumber();

    // A number naming a saved row rewrites it only when mayRewrite (the right to edit saved
    // masters); a new number is taken in the save.
    struct Saved {
        std::optional<Refusal> refusal;  // its meanwhile says what another desk did: the row loaded, or its parent, changed or deleted
        qint64 number = 0;    // the type, room or bed number saved
        qint64 bedAdded = 0;  // a new room's first bed, 0 when none was added
    };
    Saved saveType(const TypeEntry &type, bool mayRewrite);
    Saved saveRoom(const RoomEntry &room, bool mayRewrite);
    Saved saveBed(const BedEntry &bed, bool mayRewrite);

    // What refuses a delete, as the screen asks before its question; the delete counts the same
    // again, its row locked.
    std::optional<Refusal> typeInUse(qint64 type);
    std::optional<Refusal> roomInUse(qint64 type, qint64 room);
    std::optional<Refusal> bedInUse(qint64 type, qint64 room, qint64 bed);
    // The row as its grid showed it, refused while anything names it (inpatient::roomTypeTable and
    // the others) and when the row now under its number is one made after the shown one was
    // deleted; refused too when no row stands under the number (another desk deleted it already),
    // saying so.
    frame::MasterRemoval removeType(qint64 type, const frame::Shown &shown);
    frame::MasterRemoval removeRoom(qint64 type, qint64 room, const frame::Shown &shown);
    frame::MasterRemoval removeBed(qint64 type, qint64 room, qint64 bed, const frame::Shown &shown);
    // Before the delete's question: the refusal its removal gives when the row shown is gone
    // (another desk deleted it since it was listed); nothing while it stands.
    std::optional<Refusal> typeGone(qint64 type, const frame::Shown &shown);
    std::optional<Refusal> roomGone(qint64 type, qint64 room, const frame::Shown &shown);
    std::optional<Refusal> bedGone(qint64 type, qint64 room, qint64 bed, const frame::Shown &shown);

    enum class List { Types, Rooms, Beds };
    static reports::ReportRequest report(List list, const QDate &today, bool heading);

private:
    db::Connection &m_connection;
};

}  // namespace inpatient
