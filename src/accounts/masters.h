#pragma once
// The accounts model's master tables, each with every column of every table that names one of its
// records: what the master's delete counts, and what keeps the names its records had (frame::keepNames).
#include "frame/data/mastertable.h"
#include "platform/db/schema.h"

namespace accounts {

const frame::MasterTable &titleTable();
const frame::MasterTable &bankTable();
const frame::MasterTable &expenseHeadTable();
const frame::MasterTable &subAccountTable();
const frame::MasterTable &generalChargeTable();

// Every master above: registered with the frame, their names kept (frame::keepNames).
QList<const frame::MasterTable *> masterTables();

}  // namespace accounts
