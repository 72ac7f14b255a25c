#pragma once
// The in-patient model's master tables, each with every column of every table that names one of
// its records: what the master's delete counts, and what keeps the names its records had
// (frame::keepNames).
#include "frame/data/mastertable.h"
#include "platform/db/schema.h"

namespace inpatient {

const frame::MasterTable &roomTypeTable();
// A room by its type and its number within the type.
const frame::MasterTable &roomTable();
// A bed by its number, which runs over all beds.
const frame::MasterTable &bedTable();

// Every master above: registered with the frame, their names kept (frame::keepNames).
QList<const frame::MasterTable *> masterTables();

}  // namespace inpatient
