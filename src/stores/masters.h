#pragma once
// The stores model's master tables, each with every column of every table that names one of its
// records: what the master's delete counts, and what keeps the names its records had (frame::keepNames).
#include "frame/data/mastertable.h"
#include "platform/db/schema.h"

namespace stores {

const frame::MasterTable &itemTable();
const frame::MasterTable &companyTable();
const frame::MasterTable &issuePointTable();
const frame::MasterTable &stockUnitTable();
const frame::MasterTable &sectionTable();
const frame::MasterTable &equipmentTable();

// Every master above: registered with the frame, their names kept (frame::keepNames).
QList<const frame::MasterTable *> masterTables();

}  // namespace stores
