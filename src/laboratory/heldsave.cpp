#include "laboratory/heldsave.h"

#include "platform/db/transaction.h"

namespace laboratory {

std::optional<frame::Refusal> heldWrite(db::Connection &c, const Hold &hold, const std::function<void()> &write) {
    db::Transaction tx(c);
    if (std::optional<frame::Refusal> refused = hold()) return refused;
    write();
    tx.commit();
    return std::nullopt;
}

frame::SaveOutcome<frame::RecordRead> writeOverRead(db::Connection &c, const frame::RecordRead &read, const QString &title, const QString &field,
                                                    const frame::RecordShape &left, const std::function<void()> &write) {
    db::Transaction tx(c);
    if (std::optional<frame::Refusal> refused = read.holdAsRead(title, c, field)) return *refused;
    write();
    frame::RecordRead written = frame::RecordRead::of(left, c);
    tx.commit();
    return written;
}

}  // namespace laboratory
