#pragma once
// The reception model's master tables, each with every column of every table that names one of its
// records: what the master's delete counts, and what keeps the names its records had (frame::keepNames).
#include "frame/data/mastertable.h"
#include "platform/db/schema.h"

namespace reception {

const frame::MasterTable &departmentTable();
// The prescription setting lists, by their codes; the consultant's page copies their phrases
// into the visit, so nothing names a row.
const frame::MasterTable &medicineTable();
const frame::MasterTable &timingTable();
const frame::MasterTable &preventionTable();
const frame::MasterTable &adviceTable();

// Every master above: registered with the frame, their names kept (frame::keepNames).
QList<const frame::MasterTable *> masterTables();

}  // namespace reception
