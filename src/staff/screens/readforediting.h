#pragma once
// A record an entry screen shows for editing, read through its store's record() before the
// store's load() of what the screen shows: a change landing between the two is refused at the
// save rather than written over.
//
//   if (const auto row = readForEditing(m_store, m_read, id)) show(*row);
//   if (const auto row = readForEditing(m_store, m_rows[int(list)], list, id)) show(*row);  // frame::MasterOnScreen
#include "frame/core/refusal.h"
#include "frame/data/masteronscreen.h"
#include "frame/data/recordread.h"

namespace staff {

// The stored record, its read kept in `read`; nothing (and `read` left) when it is gone.
template <typename Store, typename... Key>
auto readForEditing(Store &store, frame::RecordRead &read, const Key &...key) -> decltype(store.load(key...)) {
    frame::RecordRead taken = frame::RecordRead::of(store.record(key...));
    auto shown = store.load(key...);
    if (shown) read = std::move(taken);
    return shown;
}

// As above for a screen that keeps the record as a frame::MasterOnScreen: loaded into it when found.
template <typename Store, typename... Key>
auto readForEditing(Store &store, frame::MasterOnScreen &onScreen, const Key &...key) -> decltype(store.load(key...)) {
    frame::RecordRead read;
    auto shown = readForEditing(store, read, key...);
    if (shown) onScreen.loaded(std::move(read));
    return shown;
}

// The refusal is about the record the screen shows, which another desk changed or deleted since
// it was read (not about one it names): the screen shows it again as stored.
inline bool shownRecordChanged(const frame::Refusal &refusal) {
    return refusal.meanwhile == frame::Meanwhile::Changed || refusal.meanwhile == frame::Meanwhile::Gone;
}

}  // namespace staff
