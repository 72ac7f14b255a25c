// The statements of the issue-point item card's lists, grids and reports.
#include "platform/db/like.h"
#include "stores/pointstockstore.h"
#include "reports/stores/rptStock.h"
#include "reports/stores/rptStockIssued.h"
#include "reports/stores/rptStockOrder.h"
#include "stores/stockvalue.h"

namespace stores {

// The where clause already holds the point, so each filter can simply append " and ...". Text and
// bound values must grow in the same order, since the question marks are matched by position.
db::Statement PointStockStore::itemList(int point, const QString &name, ProductType type) {
    db::Statement s{QStringLiteral("select SNO, Code, Name, Retail, Cost, CDisc, TP, Disc, Stax, OpQty, OpUnit, Pack, Qty, Units "
                                   "from StockIssued where IssID = ?"),
                    {point}};
    if (!name.isEmpty()) {
        s.sql += QStringLiteral(" and ") + db::likeCondition(QStringLiteral("Name"));
        // Finds the text anywhere in the name, whereas the minimum-quantity grid and the batch
        // price list match only its beginning.
        s.params << db::likeContains(name);
    }
    // Has to come before the "order by" is appended, as it adds a condition to the where clause.
    addProductType(s, type, QStringLiteral("PType"));
    s.sql += QStringLiteral(" order by Name");
    return s;
}

// The company is known only to Stock, hence the inner join; a point row whose code is no longer in
// Stock drops out. The company is bound before the point, the reverse of the argument order.
db::Statement PointStockStore::minQtyGrid(int point, const QString &name, int company) {
    db::Statement s{QStringLiteral("select StockIssued.SNO, StockIssued.Code, StockIssued.Name, StockIssued.Qty, StockIssued.MinQty, "
                                   "StockIssued.ReqQty, StockIssued.Location, Stock.cmp "
                                   "from StockIssued inner join Stock on StockIssued.Code = Stock.Code "
                                   "where Stock.cmp = ? and StockIssued.IssID = ?"),
                    {company, point}};
    if (!name.isEmpty()) {
        s.sql += QStringLiteral(" and ") + db::likeCondition(QStringLiteral("StockIssued.Name"));
        s.params << db::likePrefix(name);
    }
    // SNO is the key setMinimum takes, and sorting by it keeps a row in its place when one of its
    // quantities is edited.
    s.sql += QStringLiteral(" order by StockIssued.SNO");
    return s;
}

// BatchExpIssued is joined on point and code, and its batch must also match BatchExpiry, which
// supplies the prices. Packs and loose units are added only to test for stock: 0 packs and 3 units
// still list the batch, 0 and 0 do not.
db::Statement PointStockStore::batchPrices(const QString &name) {
    return {QStringLiteral("select StockIssued.IssID, StockIssued.Code, StockIssued.Name, BatchExpIssued.Batch, BatchExpIssued.Qty, "
                           "BatchExpIssued.Units, BatchExpiry.Retail, BatchExpiry.Cost "
                           "from BatchExpiry inner join StockIssued on BatchExpiry.Code = StockIssued.Code "
                           "inner join BatchExpIssued on StockIssued.IssID = BatchExpIssued.IssID and StockIssued.Code = BatchExpIssued.Code "
                           "and BatchExpiry.Batch = BatchExpIssued.Batch "
                           "where %1 and BatchExpIssued.Qty + BatchExpIssued.Units > 0 order by StockIssued.Name")
                .arg(db::likeCondition(QStringLiteral("StockIssued.Name"))),
            {db::likePrefix(name)}};
}

reports::ReportRequest PointStockStore::stockReport(int point, const QString &pointName, ProductType type) {
    // %1 and %2 are filled with SQL expressions written for the alias s, so the alias in the from
    // clause must stay the same. The point is bound as a value.
    db::Statement s{QStringLiteral("select s.Code, s.Name, s.Retail, s.TP, s.Cost, %1 as Pack, s.Qty, s.Units, %2 as Net "
                                   "from StockIssued s where s.IssID = ?")
                        .arg(effectivePackSql(QStringLiteral("s.Pack")), pointStockValue(QStringLiteral("s"))),
                    {point}};
    addProductType(s, type, QStringLiteral("s.PType"));
    s.sql += QStringLiteral(" order by s.Name");
    // Any type other than the two named prints as All.
    const QString typeWords = type == ProductType::SehatCard ? QStringLiteral(", (Type : Sehat Card)")
                              : type == ProductType::General ? QStringLiteral(", (Type : General)")
                                                             : QStringLiteral(", (Type : All)");
    return {reports::rptStockIssued(), s, {{QStringLiteral("Label14"), QStringLiteral("Section : ") + pointName + typeWords}}};
}

// MinQty is selected as TQty so that the layout's total adds up the minimums, and Label6 and
// Label8 are reworded to fit the columns.
reports::ReportRequest PointStockStore::minQtyReport(int point, const QString &pointEntry, int company, const QString &companyEntry) {
    // Printed on the main store's layout, which totals the columns named TQty and Net.
    return {reports::rptStock(),
            {QStringLiteral("select s.Code, s.Name, s.Retail, s.TP, s.Qty, s.Cost, s.MinQty as TQty, %1 as Net "
                            "from StockIssued s inner join Stock on s.Code = Stock.Code where Stock.cmp = ? and s.IssID = ? order by s.Name")
                 .arg(pointStockValue(QStringLiteral("s"))),
             {company, point}},
            {{QStringLiteral("Label14"), pointEntry + QStringLiteral(" , Company : ") + companyEntry},
             {QStringLiteral("Label6"), QStringLiteral("Qty")},
             {QStringLiteral("Label8"), QStringLiteral("Min Qty")}}};
}

// RQty is what brings the item up to its required quantity: with 4 in stock and 10 required it is
// 6. An item holding exactly 10 is still listed, with 0 to order. The point narrows the rows but
// is not printed in these labels.
reports::ReportRequest PointStockStore::orderToStore(int point, int company, const QString &companyEntry) {
    return {reports::rptStockOrder(),
            {QStringLiteral("select s.Code, s.Name, s.Qty, s.ReqQty - s.Qty as RQty from StockIssued s inner join Stock on s.Code = Stock.Code "
                            "where Stock.cmp = ? and s.Qty <= s.ReqQty and s.IssID = ? order by s.Name"),
             {company, point}},
            {{QStringLiteral("Label1"), QStringLiteral("STOCK ORDER (to Main Store)")},
             {QStringLiteral("Label14"), QStringLiteral("Company : ") + companyEntry}}};
}

}  // namespace stores
