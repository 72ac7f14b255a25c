#pragma once
// How a model reads a grouped report whose rows it writes first (a summary built in a work
// table): the model fills its rows and, still inside its own transaction, hands a group
// statement, a line statement and the columns that relate them to `read`. The model cannot
// reach the report runner, so its caller passes the runner's reader, frame::readGrouped.
//
//   report::Data PatientReports::consultantSummary(const SummaryRequest &r, const SummaryOwner &o, const reports::ReadGrouped &read) const;
//   const report::Data data = reports.consultantSummary(request, owner, frame::readGrouped);
#include <functional>

#include "platform/db/statement.h"
#include "platform/report/data.h"

namespace reports {

using ReadGrouped = std::function<report::Data(const db::Statement &groups, const db::Statement &lines, const report::Relation &relate)>;

}  // namespace reports
