#pragma once
// The frame's master tables, each with every column of every table that names one of its records:
// what the master's delete counts, and what keeps the names its records had (frame::keepNames).
#include "frame/data/mastertable.h"
#include "platform/db/schema.h"

namespace frame {

// The users, by the id every row a user saves carries (UID).
const MasterTable &userTable();

// Every master above: registered with the frame, their names kept (frame::keepNames).
QList<const MasterTable *> masterTables();

}  // namespace frame
