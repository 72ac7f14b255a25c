#include "stores/netquantity.h"
#include "stores/schema.h"
#include "stores/stockvalue.h"

namespace stores {

// Stock views read by the reports and the login's recount.
void declareStockViews(db::Schema &schema) {
    schema.view("QryNetQty", netQuantityViewSql());
    schema.view("QB1NetQty", batchNetQuantityViewSql());
}

// Batch stock at the points: one row per batch a point holds or held, with the point's units
// per pack, the batch's expiry and its stock in loose units (TUnits).
void declarePointBatchView(db::Schema &schema) {
    schema.view("QBatchIssPack",
                QStringLiteral("select b.Code, b.Batch, b.IssID, coalesce(b.Qty, 0) as Qty, coalesce(b.Units, 0) as Units, %1 as Pack, "
                               "b.SNO, e.ExpDate, %2 as TUnits "
                               "from BatchExpIssued b "
                               "left join StockIssued s on s.IssID = b.IssID and s.Code = b.Code "
                               "left join BatchExpiry e on e.Code = b.Code and e.Batch = b.Batch")
                    .arg(effectivePackSql(QStringLiteral("s.Pack")),
                         unitsInStock(QStringLiteral("b.Qty"), QStringLiteral("b.Units"), QStringLiteral("s.Pack"))));
}

}  // namespace stores
