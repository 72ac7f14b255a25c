#pragma once
// Stored balances brought into line with the journal, as the main-store recount brings the
// stock into line with the batches: a balance an older program left as it was (a supplier
// voucher of an older release did not work out the supplier's balance again) is worked out
// once more, so that every desk reading it shows what the journal says.
//
//   const QList<qint64> recounted = upkeep::recountSupplierBalances(connection);
#include <QList>

#include "platform/db/connection.h"

namespace upkeep {

// The suppliers whose stored balance (Supplier.Balance) differs from their payable lines,
// each worked out again through frame::RecalcSupplierBalance; gives their codes. Reads only
// when every balance agrees.
QList<qint64> recountSupplierBalances(db::Connection &connection);

}  // namespace upkeep
