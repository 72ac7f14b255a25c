#pragma once
// The statements of the near-expiry stock.
//
//   frame::ShowReport(stores::ExpiryStore::stockExpiryReport(limit));
#include <QDate>

#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace stores {

class ExpiryStore {
public:
    // Main-store batches with stock expiring on or before the date: CmpName, Code, Name,
    // Batch, ExpDate, TQty (packs and bonus).
    static db::Statement stockExpiry(const QDate &limit);
    // rptStockExpiry for every company up to the date, captioned
    // "Company : All   ( Expiry Upto : Mar-2025)".
    static reports::ReportRequest stockExpiryReport(const QDate &limit);
};

}  // namespace stores
