/*
 * Runs a save's hold and its write in one transaction, so a refusal at either step ends before the
 * commit and leaves nothing behind. writeHeld, writeOverRead and refusableWriteOverRead differ
 * only in the hold and the write they hand to refusableWriteHeld, which also reads the record
 * again for the caller. heldWrite stands apart: it takes no new read and answers with a refusal or
 * nothing.
 */
#include "laboratory/heldsave.h"

#include "platform/db/transaction.h"

namespace laboratory {

std::optional<frame::Refusal> heldWrite(db::Connection &c, const Hold &hold, const std::function<void()> &write) {
    db::Transaction tx(c);
    if (std::optional<frame::Refusal> refused = hold()) return refused;
    write();
    tx.commit();
    // An empty answer means the write was committed.
    return std::nullopt;
}

namespace {

frame::SaveOutcome<frame::RecordRead> refusableWriteHeld(db::Connection &c, const Hold &hold, const frame::RecordShape &left,
                                                         const std::function<std::optional<frame::Refusal>()> &write) {
    db::Transaction tx(c);
    if (std::optional<frame::Refusal> refused = hold()) return *refused;
    // Not committed: the transaction's end takes back whatever the write did before it refused.
    if (std::optional<frame::Refusal> refused = write()) return *refused;
    frame::RecordRead written = frame::RecordRead::of(left, c);
    tx.commit();
    return written;
}

}  // namespace

frame::SaveOutcome<frame::RecordRead> writeHeld(db::Connection &c, const Hold &hold, const frame::RecordShape &left, const std::function<void()> &write) {
    return refusableWriteHeld(c, hold, left, [&]() -> std::optional<frame::Refusal> {
        // This write cannot refuse, so the wrapper reports no refusal and the shared path goes on
        // to the new read and the commit.
        write();
        return std::nullopt;
    });
}

frame::SaveOutcome<frame::RecordRead> writeOverRead(db::Connection &c, const frame::RecordRead &read, const QString &title, const QString &field,
                                                    const frame::RecordShape &left, const std::function<void()> &write) {
    // The hold borrows `read`, `title` and `field` by reference; it is called before this function
    // returns, so it must not be stored for later.
    return writeHeld(c, [&] { return read.holdAsRead(title, c, field); }, left, write);
}

frame::SaveOutcome<frame::RecordRead> refusableWriteOverRead(db::Connection &c, const frame::RecordRead &read, const QString &title,
                                                             const QString &field, const frame::RecordShape &left,
                                                             const std::function<std::optional<frame::Refusal>()> &write) {
    return refusableWriteHeld(c, [&] { return read.holdAsRead(title, c, field); }, left, write);
}

}  // namespace laboratory
