#pragma once
// Where a master's save writes: over the record its screen read, over a row the user typed the
// number of, or as a new record. A record typed as new is added, never written over a row the
// screen did not show: when another desk took the number the screen offered meanwhile, the new
// record takes the next free number (the screen shows the number saved).
//
//   db::saveWithNumberRetry(c, [&] {
//       const frame::MasterLanding at = frame::landMasterSave(roomTypeTable(), {.key = {entry.type}, .read = entry.read,
//           .offered = entry.offered}, [&] { return QVariantList{db::nextNumber(c, "RoomTypes", "RTID")}; }, "Room Type", c);
//       if (at.refusal) { saved.refusal = at.refusal; return; }
//       if (at.writesOver()) update(at.key); else insert(at.key);
//   });
//
// Run it inside the save's transaction, first: the read record is held and compared there, and a
// new record's number is taken there, so that saveWithNumberRetry draws the next one should
// another desk insert the same number at the same moment.
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/data/mastertable.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"

namespace frame {

// A master's record as its screen's boxes hold it when Save is pressed.
struct MasterTarget {
    // The key the boxes hold; empty: a new record whose number is taken by the save.
    QVariantList key;
    // What the screen last read (of whichever record, or nothing): compared when it is a read of
    // `key`; a read of another record means the number was typed over a loaded one.
    RecordRead read;
    // `key` is the number the screen offered for a new record, as it offered it: nothing loaded,
    // nothing typed. A key `read` found free, and the key of a record this desk deleted since
    // `read`, count as offered too.
    bool offered = false;
};

struct MasterLanding {
    enum class Kind {
        Shown,  // the record the screen read, found as read: written over
        Typed,  // an existing row whose number was typed (over a loaded record, or alone)
        New,    // a new record under `key` (a read that found none under it, still none)
    };
    Kind kind = Kind::New;
    QVariantList key;
    // The read record changed or deleted at another desk: nothing is written.
    std::optional<Refusal> refusal;

    bool writesOver() const { return kind != Kind::New; }
};

// `next` gives a new record's key (the highest plus one, read inside the transaction; empty when
// no number is free); a master whose keys are typed codes passes none. A number typed over nothing
// loaded that a record holds is written over (Typed), as its screen asks of an existing code; a
// number offered (or read as free) that another desk took meanwhile gives `next`, or, with none,
// is refused as taken, nothing written, what was typed kept (Meanwhile::Nothing). A master
// numbered across its table (MasterTable::numberedAcross) counts a number taken under any other
// key as taken. `title` and `field` go on a refusal.
MasterLanding landMasterSave(const MasterTable &master, const MasterTarget &target, const std::function<QVariantList()> &next,
                             const QString &title, db::Connection &connection, const QString &field = {});

}  // namespace frame
