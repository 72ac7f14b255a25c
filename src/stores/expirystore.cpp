/*
 * Builds the query for batches in stock that expire by a given date, and the report request that
 * prints its rows under a caption.
 */
#include "stores/expirystore.h"

#include <QLocale>

#include "reports/stores/rptStockExpiry.h"

namespace stores {

// There is no lower date, so batches already expired are listed too.
db::Statement ExpiryStore::stockExpiry(const QDate &limit) {
    return {QStringLiteral("select Company.Name as CmpName, Stock.Code, Stock.Name, BatchExpiry.Batch, BatchExpiry.ExpDate, "
                           "BatchExpiry.Qty + BatchExpiry.Bon as TQty "
                           "from Stock inner join BatchExpiry on Stock.Code = BatchExpiry.Code "
                           "inner join Company on Stock.cmp = Company.ID "
                           "where BatchExpiry.ExpDate <= ? and BatchExpiry.Qty + BatchExpiry.Bon > 0 "
                           "order by Company.Name, Stock.Name, BatchExpiry.ExpDate"),
            {limit}};
}

reports::ReportRequest ExpiryStore::stockExpiryReport(const QDate &limit) {
    // The C locale keeps the month name English on every desktop. The caption shows month and year
    // only, while the query compares the full date.
    const QString caption =
        QStringLiteral("Company : All   ( Expiry Upto : ") + QLocale::c().toString(limit, QStringLiteral("MMM-yyyy")) + u')';
    return {reports::rptStockExpiry(), stockExpiry(limit), {{QStringLiteral("Label14"), caption}}};
}

}  // namespace stores
