#pragma once
// An account title as a save names it to the frame's guard (frame::holdNamed): its number, and
// its name as the screen's list showed it, so that a title made anew under the number since the
// list was filled is refused while one renamed since is not (frame/data/mastertable.h). Every
// desk that charges or posts to a title picked from a list names it so.
//
//   named << frame::namedTitle(502, frame::Shown::as("Repairs"), frame::shownRecord("Account title", 502, "Repairs"), "Combo2", 0);
#include <QString>

#include "frame/data/namedrecords.h"

namespace frame {

// `shown`: the title's name as listed (Shown::typedAlone(): the screen showed none, or showed it
// under a caption of its own, and the number alone tells it); `name`: how a refusal names it.
NamedRecord namedTitle(qint64 number, const Shown &shown, const QString &name, const QString &field = {}, int line = -1);

}  // namespace frame
