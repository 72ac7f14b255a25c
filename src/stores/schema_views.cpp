#include "stores/schema.h"
#include "stores/stockvalue.h"

namespace stores {

namespace {

// Main-store movements of every item: the opening packs, purchases and bonus received,
// less purchase returns, less issues to the points, plus issue returns. Issues and their
// returns carry no paid/bonus split; they are counted on the paid packs.
const char *movements =
    "select Code, coalesce(OpQty, 0) as q, coalesce(OpBonus, 0) as b from Stock "
    "union all select CODE, coalesce(Qty, 0), coalesce(Bon, 0) from Purchase "
    "union all select CODE, -coalesce(Qty, 0), -coalesce(Bon, 0) from PReturn "
    "union all select Code, -coalesce(Qty, 0), 0 from IssueDet "
    "union all select Code, coalesce(Qty, 0), 0 from IssRetDet";

const char *batchMovements =
    "select Code, Batch, coalesce(OpQty, 0) as q, coalesce(OpBon, 0) as b from BatchExpiry "
    "union all select CODE, Batch, coalesce(Qty, 0), coalesce(Bon, 0) from Purchase "
    "union all select CODE, Batch, -coalesce(Qty, 0), -coalesce(Bon, 0) from PReturn "
    "union all select Code, Batch, -coalesce(Qty, 0), 0 from IssueDet "
    "union all select Code, Batch, coalesce(Qty, 0), 0 from IssRetDet";

}  // namespace

// Stock views read by the recalculation services.
void declareStockViews(db::Schema &schema) {
    schema.view("QryNetQty", QStringLiteral("select m.Code, sum(m.q) as NetQty, sum(m.b) as NetBon from (%1) m group by m.Code")
                                 .arg(QLatin1String(movements)));
    schema.view("QB1NetQty",
                QStringLiteral("select m.Code, m.Batch, sum(m.q) as NetQty, sum(m.b) as NetBon from (%1) m group by m.Code, m.Batch")
                    .arg(QLatin1String(batchMovements)));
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
