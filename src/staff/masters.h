#pragma once
// The staff model's master tables, each with every column of every table that names one of its
// records: what the master's delete counts, and what keeps the names its records had (frame::keepNames).
#include "frame/data/mastertable.h"
#include "platform/db/schema.h"

namespace staff {

const frame::MasterTable &employeeTable();
// The staff basics.
const frame::MasterTable &staffCategoryTable();
const frame::MasterTable &dutyTypeTable();
const frame::MasterTable &staffTypeTable();
const frame::MasterTable &designationTable();
// The transport register.
const frame::MasterTable &vehicleTypeTable();
const frame::MasterTable &vehicleTable();
const frame::MasterTable &routeTable();
const frame::MasterTable &emergencyTable();
// A session's holidays, by the session and their serial in it.
const frame::MasterTable &holidayTable();

// The rows of `table` (narrowed by `where`, program text) whose `column` keeps a list's choice as
// the entry's text ("12      Dr. Saleem": the number, six blanks, the name) naming record `id`:
// a setting that names a record outside the key columns, counted as one use of its delete.
frame::MasterUse listEntryUse(const QString &table, const QString &column, const QString &where, qint64 id, const frame::Refusal &refusal);

// Every master above: registered with the frame, their names kept (frame::keepNames).
QList<const frame::MasterTable *> masterTables();

}  // namespace staff
