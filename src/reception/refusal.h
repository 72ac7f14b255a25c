#pragma once
// A save or delete that the rules refuse: the one refusal every desk shows (frame::Refusal).
#include <QtGlobal>
#include <optional>

#include "frame/core/refusal.h"

namespace reception {

using Refusal = frame::Refusal;

// What the save of a numbered list entry gives: the serial it wrote, or why it wrote nothing.
struct SavedEntry {
    std::optional<Refusal> refusal;
    qint64 serial = 0;
};

}  // namespace reception
