#pragma once
// The laboratory model's master tables, each with every column of every table that names one of
// its records: what the master's delete counts, and what keeps the names its records had
// (frame::keepNames).
#include "frame/data/mastertable.h"
#include "platform/db/schema.h"

namespace laboratory {

// The catalogue's tests, by their codes.
const frame::MasterTable &testTable();
// The report groups the tests belong to ("Test Heading").
const frame::MasterTable &testGroupTable();
// The phrase dictionary: results copy its phrases, so nothing names one.
const frame::MasterTable &phraseTable();

// Every master above: registered with the frame, their names kept (frame::keepNames).
QList<const frame::MasterTable *> masterTables();

}  // namespace laboratory
