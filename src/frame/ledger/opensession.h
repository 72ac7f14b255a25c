#pragma once
// The open cash session of a desk, read where the cash is recorded: inside the saving
// transaction, so that a session closed a moment before the save is never stamped on new lines.
//
//   db::Transaction tx(conn);
//   const int session = frame::openSession(frame::CashDesk::Reception, conn);
//   if (session == 0) return refuse("No reception session is open.");
#include "platform/db/connection.h"

namespace frame {

enum class CashDesk { Reception = 1, Admission = 2 };  // AccSessions.SecID; the pharmacy counter uses Reception

// SnID of the desk's open session; 0 when the desk has none open.
int openSession(CashDesk desk, db::Connection &connection = db::mainConnection());

}  // namespace frame
