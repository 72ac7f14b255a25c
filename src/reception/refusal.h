#pragma once
// A save or delete that the rules refuse: the one refusal every desk shows (frame::Refusal).
#include <optional>

#include "frame/core/refusal.h"

namespace reception {

using Refusal = frame::Refusal;

}  // namespace reception
