#pragma once
// A save or delete that the rules refuse: the text and title of the box the desk shows.
#include <QString>
#include <optional>

namespace reception {

struct Refusal {
    QString text;
    QString title;
};

using MaybeRefusal = std::optional<Refusal>;

}  // namespace reception
