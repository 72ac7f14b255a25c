#pragma once
// The laboratory's saves over what a screen read, each in one transaction: what the screen read
// and the records the save names are held first, and when another desk changed or deleted one
// of them meanwhile the save is refused with nothing written; else it writes.
//
//   return heldNumberedSave<SavedSample>(m_db, [&] { return frame::holdNamed(named, title, m_db); }, [&] {
//       const int id = int(db::nextNumber(m_db, "LabSample", "ID"));
//       ...
//       return SavedSample{id, frame::RecordRead::of(record(id), m_db)};
//   });
#include <functional>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/core/saveoutcome.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/numbering.h"

namespace laboratory {

// What a save holds before it writes: the refusal when something is not as the screen read it.
using Hold = std::function<std::optional<frame::Refusal>()>;

// A save that draws numbers (run again whole on a clash of two desks, db::saveWithNumberRetry):
// the hold, then the writes, whose result the save gives back.
template <typename T>
frame::SaveOutcome<T> heldNumberedSave(db::Connection &c, const Hold &hold, const std::function<T()> &write) {
    frame::SaveOutcome<T> outcome;
    db::saveWithNumberRetry(c, [&] {
        if (std::optional<frame::Refusal> refused = hold()) {
            outcome = *refused;
            return;
        }
        outcome = write();
    });
    return outcome;
}

// A save that draws no number: the hold, then the writes.
std::optional<frame::Refusal> heldWrite(db::Connection &c, const Hold &hold, const std::function<void()> &write);

// A record written once `hold` passed (what the screen read held and compared, the records it
// names held), then read again as the save left it (`left`), the read the screen keeps for its
// next save; in one transaction, the new read taken before the commit.
frame::SaveOutcome<frame::RecordRead> writeHeld(db::Connection &c, const Hold &hold, const frame::RecordShape &left, const std::function<void()> &write);

// A record written over as its screen read it: held and compared with `read` (the refusal titled
// and focused as given), written, then read again as the save left it (`left`), the read the
// screen keeps for its next save. The new read is taken before the commit, so no other desk's
// change slips in between.
frame::SaveOutcome<frame::RecordRead> writeOverRead(db::Connection &c, const frame::RecordRead &read, const QString &title, const QString &field,
                                                    const frame::RecordShape &left, const std::function<void()> &write);
// The same where the write itself may still refuse (an update that finds no row): its refusal
// then stands, and nothing of the save is kept.
frame::SaveOutcome<frame::RecordRead> refusableWriteOverRead(db::Connection &c, const frame::RecordRead &read, const QString &title,
                                                             const QString &field, const frame::RecordShape &left,
                                                             const std::function<std::optional<frame::Refusal>()> &write);

}  // namespace laboratory
