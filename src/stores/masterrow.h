#pragma once
// Whether a master's save (frame::landMasterSave) lands on a row that stands: the record read, or
// the row under a number typed over it. A number the screen read as free (a read that found no
// row, held as read and so still free) lands on none: the save adds it.
#include "frame/data/masterlanding.h"
#include "frame/data/recordread.h"

namespace stores {

inline bool landsOnRow(const frame::MasterLanding &at, const frame::RecordRead &read) {
    return at.writesOver() && (at.kind != frame::MasterLanding::Kind::Shown || read.wasFound());
}

}  // namespace stores
