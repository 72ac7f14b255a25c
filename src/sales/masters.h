#pragma once
// The sales model's master table, with every column of every table that names one of its
// records: what its delete counts, and what keeps the names its records had (frame::keepNames).
#include "frame/data/mastertable.h"
#include "platform/db/schema.h"

namespace sales {

const frame::MasterTable &genericNameTable();

// The triggers that keep the names of its records.
void declareKeptNames(db::Schema &schema);

}  // namespace sales
