/*
 * Composes the statements behind the present-stock reports and the lists of stock documents,
 * adding SQL text and parameters in step. A view brings the main store and the points into one
 * shape for the all-stores report to sum, while the single-store reports read their tables
 * directly. The caller runs the statements it gets back. The item recount and the name lookups go
 * to the database at once.
 */
#include "stores/stockposition.h"

#include "platform/db/transaction.h"
#include "stores/pointrebuild.h"
#include "stores/quantityprocs.h"
#include "stores/stockvalue.h"

namespace stores {

// Gives one row per item in the main store, under Store 0, and one per item and point. With Qty
// 10, Bonus 2 and Cost 5 the main-store row has TQty 12 and Net 60. Both halves must list their
// columns in the same order, because a union matches them by position.
void declareStockPositionView(db::Schema &schema) {
    // The main store holds whole packs, paid and bonus, valued at cost; points as they value themselves.
    schema.view("QStockPosition",
                QStringLiteral("select 0 as Store, s.Code, s.Name, coalesce(s.Qty, 0) + coalesce(s.Bonus, 0) as TQty, 0 as Units, "
                               "s.Cost * (coalesce(s.Qty, 0) + coalesce(s.Bonus, 0)) as Net, s.cmp from Stock s "
                               "union all "
                               "select p.IssID, p.Code, st.Name, coalesce(p.Qty, 0), coalesce(p.Units, 0), %1, st.cmp "
                               "from StockIssued p join Stock st on st.Code = p.Code")
                    .arg(pointStockValue(QStringLiteral("p"))));
}

namespace {

// No company means no filter. The added text begins with "and", so the statement must already have
// a where clause, hence the "where 1 = 1" in some, and must not yet have its order by.
void addCompany(db::Statement &s, std::optional<int> company, const QString &column) {
    if (!company) return;
    s.sql += " and " + column + " = ?";
    s.params << *company;
}

}  // namespace

// Summed per item over the stores first, then joined to the item's own row once.
db::Statement presentStockAll(std::optional<int> company) {
    // 12 packs in the main store and 3 packs with 4 units at a point give Qty 15 and Units 4;
    // units are not turned into packs.
    db::Statement s{"select st.Code, st.Name, st.Retail, st.TP, st.Disc, st.Cost, q.Qty, q.Units, q.Net, st.cmp from Stock st "
                    "join (select Code, sum(TQty) as Qty, sum(Units) as Units, sum(Net) as Net from QStockPosition group by Code) q "
                    "on q.Code = st.Code where 1 = 1",
                    {}};
    addCompany(s, company, "st.cmp");
    s.sql += " order by st.Name";
    return s;
}

db::Statement presentStockMain(std::optional<int> company) {
    db::Statement s{"select Code, Name, Retail, TP, Disc, Cost, coalesce(Qty, 0) + coalesce(Bonus, 0) as TQty, "
                    "Cost * (coalesce(Qty, 0) + coalesce(Bonus, 0)) as Net from Stock where 1 = 1",
                    {}};
    addCompany(s, company, "cmp");
    s.sql += " order by Name";
    return s;
}

db::Statement presentStockPoint(int point, std::optional<int> company) {
    // The company is taken from the Stock row, hence the join, which also leaves out point rows
    // whose code has no row in Stock.
    db::Statement s{"select p.Code, p.Name, p.Retail, p.TP, p.Cost, p.Pack, p.Qty, p.Units, " + pointStockValue("p") +
                        " as Net from StockIssued p join Stock st on st.Code = p.Code where p.IssID = ?",
                    {point}};
    addCompany(s, company, "st.cmp");
    s.sql += " order by p.Name";
    return s;
}

db::Statement stockList(StockList list, const StockListFilter &filter) {
    struct Shape {
        const char *select;
        const char *date;
        const char *lineCode;
        const char *order;
        bool point;
    };
    // Picked by the numeric value of StockList, so the entries must stay in the order of its
    // enumerators.
    static const Shape shapes[] = {
        {"select m.Dat, m.Crd as CRD, l.Code, l.Name, l.Batch, l.Qty, l.Net from PurchM m join Purchase l on l.Crd = m.Crd "
         "join Stock st on st.Code = l.Code where 1 = 1",
         "m.Dat", "l.Code", " order by m.Dat, m.Crd", false},
        {"select m.Dat, m.Crd as CRD, l.Code, l.Name, l.Batch, l.Qty, l.Net from PRetM m join PReturn l on l.Crd = m.Crd "
         "join Stock st on st.Code = l.Code where 1 = 1",
         "m.Dat", "l.Code", " order by m.Dat, m.Crd", false},
        {"select m.Dat, m.InvNo, l.Code, l.Name, l.Batch, l.Qty, l.Units, l.NET as Net from InvM m join Invoice l on l.InvNo = m.InvNo "
         "join Stock st on st.Code = l.Code where 1 = 1",
         "m.Dat", "l.Code", " order by m.Dat, m.InvNo", false},
        {"select m.Dat, m.InvNo, l.Code, l.Name, l.Batch, l.Qty, l.Units, l.NET as Net from InvR m join InvoiceR l on l.InvNo = m.InvNo "
         "join Stock st on st.Code = l.Code where 1 = 1",
         "m.Dat", "l.Code", " order by m.Dat, m.InvNo", false},
        {"select m.IssDate, l.IssNo, l.Code, l.Name, l.Batch, l.Qty from IssueDet l join IssueM m on m.IssNo = l.IssNo "
         "join Stock st on st.Code = l.Code where 1 = 1",
         "m.IssDate", "l.Code", " order by m.IssDate, l.IssNo", true},
        {"select m.IRDate, l.IRNo, l.Code, l.Name, l.Batch, l.Qty from IssRetDet l join IssRM m on m.IRNo = l.IRNo "
         "join Stock st on st.Code = l.Code where 1 = 1",
         "m.IRDate", "l.Code", " order by m.IRDate, l.IRNo", true},
    };
    const Shape &shape = shapes[static_cast<int>(list)];
    db::Statement s{QString::fromLatin1(shape.select), {}};
    // Only issues and issue returns are narrowed to a point; the other lists ignore filter.point.
    if (shape.point) {
        s.sql += " and m.IssID = ?";
        s.params << filter.point;
    }
    // Both end dates are included, and the one arg call fills both %1 markers.
    s.sql += QStringLiteral(" and %1 >= ? and %1 <= ?").arg(QLatin1String(shape.date));
    s.params << filter.from << filter.to;
    if (filter.code) {
        s.sql += QStringLiteral(" and %1 = ?").arg(QLatin1String(shape.lineCode));
        s.params << *filter.code;
    }
    addCompany(s, filter.company, "st.cmp");
    s.sql += QLatin1String(shape.order);
    return s;
}

void rebuildListedItem(const QString &code, db::Connection &connection) {
    // One transaction holds both recounts, so they are committed together; of the points, only the
    // sale counter is recounted here.
    db::Transaction tx(connection);
    UpdateQty({.ITC = code}, connection);
    ChkQtyIssue({.ITC = code, .Isid = SaleCounterPoint}, connection);
    tx.commit();
}

QString itemNameInStore(const QString &code, db::Connection &connection) {
    return connection.scalar("select Name from Stock where Code = ?", {code}).toString();
}

// StockIssued has its own Name column, so the answer can differ from itemNameInStore for the same
// code.
QString itemNameAtPoint(const QString &code, int point, db::Connection &connection) {
    return connection.scalar("select Name from StockIssued where Code = ? and IssID = ?", {code, point}).toString();
}

}  // namespace stores
