#pragma once
// The stock repair tools of "Data Settings and Backup": batch quantities carried from the
// closing database (an earlier copy of the stock tables on a server a workstation setting
// names), the pharmacy's recount of those items, and the pharmacy's batch rows of every issue.
// Each tool walks the batches a few at a time, each group in a short transaction of its own
// holding its rows in the stores' lock order (upkeep/batchwalk.h), so a desk selling from those
// batches meanwhile waits for one group at most. A run stopped part-way keeps the groups it
// finished; run again, it ends as one whole run would have.
//
//   db::Connection &closing = upkeep::openClosingConnection(frame::session());
//   upkeep::QtyCheck(db::mainConnection(), closing, [](int n, int total) { ... });
#include <QString>
#include <functional>

#include "platform/db/connection.h"

namespace frame {
struct Session;
}

namespace upkeep {

// Row n (from 1) of the walk, and the count shown beside it.
using Progress = std::function<void(int row, int total)>;

// The setting that names the closing database's server: WLK/Closing.sys, line 1 (empty: the
// embedded file Closing_1.sqlite beside the workstation's own database).
inline const QString ClosingServerFile = QStringLiteral("WLK/Closing.sys");
inline const QString ClosingDatabase = QStringLiteral("Closing_1");

db::ConnectionSettings closingSettings(const frame::Session &session);
// ClosingConnection, closed and opened again from the setting (it stays open afterwards).
db::Connection &openClosingConnection(const frame::Session &session);
// ClosingConnection as it is, opened from the setting when it is not open yet.
db::Connection &closingConnection(const frame::Session &session);

// "Qty Check": each closing batch's Qty and Bon become the shared batch's current and opening
// packs. The total shown is the shared database's count of batch rows. Gives the rows walked.
int QtyCheck(db::Connection &shared, db::Connection &closing, const Progress &progress = {});
// "Check2": the pharmacy (point 1) recounted for each closing batch's item and batch, and the
// main store's batch.
int Check2(db::Connection &shared, db::Connection &closing, const Progress &progress = {});
// "Issued Batches": every issued batch given its row at the pharmacy (made when missing, with the
// next number among its item's rows there, in the order the batches were first issued), which is
// then recounted from the documents. The recount replaces whatever adding a line's quantity
// would have left in the row, so each batch is recounted once however many lines it has. Gives
// the lines walked.
int IssuedBatches(db::Connection &shared);

}  // namespace upkeep
