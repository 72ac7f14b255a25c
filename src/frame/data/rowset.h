#pragma once
// A statement's rows read whole into memory, with the column names and the types the server
// declared, so that they can be shown later exactly as a grid filled from the statement shows
// them (frame::FillGrid takes a RowSet as well as a statement).
//
//   const frame::RowSet lines = frame::readRowSet(store.statementRows(query));
//   frame::FillGrid(lines, grid, frame::RowOrder::LastFirst);
#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QVariantList>

#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace frame {

using RowSet = db::Rows;

// Every row of the statement at once (db::Connection::queryWhole); throws db::Error on failure.
RowSet readRowSet(const db::Statement &statement, db::Connection &connection = db::mainConnection());
// The same, planned as a report's read on PostgreSQL (db::planAsReport), for a month's chart.
RowSet readRowSetAsReport(const db::Statement &statement, db::Connection &connection = db::mainConnection());

}  // namespace frame
