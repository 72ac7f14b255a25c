#pragma once
// The statements of the near-expiry stock.
//
//   frame::ShowReport(layout, stores::ExpiryStore::stockExpiry(limit), true, true);
#include <QDate>

#include "platform/db/statement.h"

namespace stores {

class ExpiryStore {
public:
    // Main-store batches with stock expiring on or before the date: CmpName, Code, Name,
    // Batch, ExpDate, TQty (packs and bonus).
    static db::Statement stockExpiry(const QDate &limit);
};

}  // namespace stores
