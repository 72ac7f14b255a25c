#pragma once
// The one order in which every save that writes a supplier's payable takes its locks: his
// Supplier row first, then his payable lines (whose day totals and running-balance mark the
// journal's triggers update as each line goes in), then his stored balance. The purchase, the
// purchase return, every voucher with a line on the payable title, the balance's recount and the
// data clearing hold the row here before any of the rest, so that two of them on one supplier
// take turns. Taken in another order, each would hold what the other waits for, and the server
// would fail one of them ("Another desk is saving the same records").
//
//   if (!frame::holdSuppliers({sid}, c).isEmpty()) ... he has no row;
//   ... his payable lines ...
//   frame::RecalcSupplierBalance(sid, c);
#include <QList>

#include "platform/db/connection.h"

namespace frame {

// Inside the caller's transaction: holds each supplier's row until it ends, in the order of their
// codes, so that a save naming several holds them as every other save does; gives the codes
// without a row. Held as an update holds a row: a save that only names the supplier
// (frame::holdNamed) goes on beside it, a second writer of his payable waits.
QList<qint64> holdSuppliers(QList<qint64> suppliers, db::Connection &connection);

}  // namespace frame
