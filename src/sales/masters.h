#pragma once
// The sales model's master table, with every column of every table that names one of its
// records: what its delete counts, and what keeps the names its records had (frame::keepNames).
#include "frame/data/mastertable.h"
#include "platform/db/schema.h"

namespace sales {

const frame::MasterTable &genericNameTable();

// Every master above: registered with the frame, their names kept (frame::keepNames).
QList<const frame::MasterTable *> masterTables();

}  // namespace sales
