// The statements of the main item card's lists, grids and reports.
#include <QLocale>

#include "platform/db/like.h"
#include "stores/itemstore.h"
#include "stores/stockvalue.h"
#include "reports/stores/rptStock.h"
#include "reports/stores/rptStockExpiry.h"
#include "reports/stores/rptStockOrder.h"

namespace stores {

namespace {

// rptStock binds its detail by position; its footer adds the columns named TQty (the seventh,
// under "Quantity") and Net (the eighth), so every statement it prints names them so.

}  // namespace

// Each filter that is set adds its condition and its parameter in the same step, so the order of
// the parameters follows the order of the question marks. An unset company or an empty name adds
// neither. The order clause has to come last, after addProductType has had its turn at the where
// part.
db::Statement ItemStore::itemList(const ItemListFilter &filter) {
    // The condition 1 = 1 is always true, so every filter below can begin with " and" whether or
    // not another came before it.
    db::Statement s{QStringLiteral("select SNO, Code, Name, Retail, Cost, CDisc, TP, Disc, Stax, cmp, OpQty, Qty + Bonus as TQty from Stock where 1 = 1"), {}};
    if (filter.company) {
        s.sql += QStringLiteral(" and cmp = ?");
        s.params << *filter.company;
    }
    if (!filter.name.isEmpty()) {
        s.sql += QStringLiteral(" and ") + db::likeCondition(QStringLiteral("Name"));
        s.params << db::likeContains(filter.name);
    }
    addProductType(s, filter.type, QStringLiteral("PType"));
    s.sql += QStringLiteral(" order by Name");
    return s;
}

// Unlike itemList, the company is required here: it is bound from the start, so its value stands
// ahead of the name's. Rows come in SNO order.
db::Statement ItemStore::minQtyGrid(const QString &name, int company) {
    db::Statement s{QStringLiteral("select SNO, Code, Name, Qty + Bonus as PQty, MinQty, ReqQty from Stock where cmp = ?"), {company}};
    if (!name.isEmpty()) {
        s.sql += QStringLiteral(" and ") + db::likeCondition(QStringLiteral("Name"));
        s.params << db::likeContains(name);
    }
    s.sql += QStringLiteral(" order by SNO");
    return s;
}

reports::ReportRequest ItemStore::listReport(ProductType type) {
    // One arg() call fills both %1 marks, so the quantity printed and the quantity valued are the
    // same expression. It has to hold together as one operand, because Cost is multiplied straight
    // onto it.
    db::Statement s{QStringLiteral("select Code, Name, Retail, TP, Disc, Cost, %1 as TQty, Cost * %1 as Net from Stock where 1 = 1").arg(mainStorePacks()), {}};
    addProductType(s, type, QStringLiteral("PType"));
    s.sql += QStringLiteral(" order by Name");
    const QString caption = type == ProductType::SehatCard ? QStringLiteral("Type : Sehat Card")
                            : type == ProductType::General ? QStringLiteral("Type : General")
                                                           : QStringLiteral("Type : All");
    return {reports::rptStock(), s, {{QStringLiteral("Label14"), caption}}};
}

// The columns shift meaning here: the packs in stock take the fifth place, where the other lists
// have Disc, and MinQty goes out as TQty. The label texts are changed to suit. The footer's
// quantity is therefore a sum of minimums, while Net still values the packs held: 4 packs at cost
// 50 with a minimum of 10 give TQty 10 and Net 200.
reports::ReportRequest ItemStore::minQtyReport() {
    return {reports::rptStock(),
            {QStringLiteral("select Code, Name, Retail, TP, %1 as Qty, Cost, MinQty as TQty, Cost * %1 as Net from Stock "
                            "where %1 <= MinQty order by Name")
                 .arg(mainStorePacks()),
             {}},
            {{QStringLiteral("Label14"), QStringLiteral("All Items , Minimum Quantity List")},
             {QStringLiteral("Label6"), QStringLiteral("Qty")},
             {QStringLiteral("Label8"), QStringLiteral("MinQty")}}};
}

// An item is listed once its stock is at or below MinQty, and the order brings it up to ReqQty.
// With Qty 6, Bonus 2, MinQty 10 and ReqQty 50, the stock of 8 qualifies and RQty is 42. Only the
// company number selects rows; companyEntry is just printed.
reports::ReportRequest ItemStore::orderToCompany(int company, const QString &companyEntry) {
    return {reports::rptStockOrder(),
            {QStringLiteral("select Code, Name, MinQty, ReqQty - (Qty + Bonus) as RQty from Stock "
                            "where Qty + Bonus <= MinQty and cmp = ? order by Name"),
             {company}},
            {{QStringLiteral("Label1"), QStringLiteral("STOCK ORDER")},
             {QStringLiteral("Label14"), QStringLiteral("Company: ") + companyEntry},
             {QStringLiteral("Label4"), QStringLiteral("MinQty")}}};
}

// The words stand in the same order as the comparisons table in stockReport.
QStringList ItemStore::quantityComparisons() {
    return {QStringLiteral("Greater than"), QStringLiteral("Less than"), QStringLiteral("Equal to"), QStringLiteral("Not Equal to"),
            QStringLiteral("Minimum Quantity")};
}

// The statement and its caption grow side by side, so the heading tells which conditions chose the
// rows. Company 3 with more than 10 packs at cost binds 3, then 10, and prints "and Qty>10 Based
// on Cost Price" after the company.
reports::ReportRequest ItemStore::stockReport(const StockReportChoice &choice) {
    // Only these operators ever reach the statement; the number is bound.
    struct Comparison {
        QtyComparison kind;
        const char *sql;
        const char *caption;
        // False where the stock is compared with the row's own MinQty: that condition has no
        // question mark, so a bound number would have no place to go.
        bool takesNumber;
    };
    static const Comparison comparisons[] = {
        {QtyComparison::GreaterThan, " and %1 > ?", " and Qty>", true},
        {QtyComparison::LessThan, " and %1 < ?", " and Qty<", true},
        {QtyComparison::EqualTo, " and %1 = ?", " and Qty=", true},
        {QtyComparison::NotEqualTo, " and %1 <> ?", " and Qty<>", true},
        {QtyComparison::MinimumQuantity, " and %1 <= MinQty", " and Qty<=Minqty", false},
    };
    const QString packs = mainStorePacks();
    // A column name cannot be bound as a parameter, so it is picked from fixed words. The
    // caption's words below make the same choice and must change with it.
    const char *price = choice.basis == ValueBasis::Cost ? "Cost" : choice.basis == ValueBasis::TradePrice ? "TP" : "Retail";
    const char *basisWords = choice.basis == ValueBasis::Cost         ? " Based on Cost Price"
                             : choice.basis == ValueBasis::TradePrice ? " Based on Trade Price"
                                                                      : " Based on Retail Price";

    // The basis changes Net alone: 12 packs at a TP of 80 give 960, and the three price columns
    // are printed regardless.
    db::Statement s{QStringLiteral("select Code, Name, Retail, TP, Disc, Cost, %2 as TQty, %1 * %2 as Net from Stock where 1 = 1").arg(QLatin1String(price), packs), {}};
    QString caption;
    if (choice.company) {
        s.sql += QStringLiteral(" and cmp = ?");
        s.params << *choice.company;
        caption = QStringLiteral("Company : ") + choice.companyEntry;
    }
    if (choice.comparison) {
        for (const Comparison &c : comparisons) {
            if (c.kind != *choice.comparison) continue;
            s.sql += QString::fromLatin1(c.sql).arg(packs);
            caption += QLatin1String(c.caption);
            if (c.takesNumber) {
                s.params << QVariant::fromValue<qlonglong>(choice.quantity);
                caption += QString::number(choice.quantity);
            }
        }
    }
    caption += QLatin1String(basisWords);
    addProductType(s, choice.type, QStringLiteral("PType"));
    caption += choice.type == ProductType::General     ? QStringLiteral(",  Type: (General Items ) ")
               : choice.type == ProductType::SehatCard ? QStringLiteral(",  Type: (Sehat Card Items Only) ")
                                                       : QStringLiteral(",  Type: (All Items) ");
    s.sql += QStringLiteral(" order by Name");
    return {reports::rptStock(), s, {{QStringLiteral("Label14"), caption}}};
}

// The days taken off come from today's day of the month, not the chosen one. On the 15th, 14 days
// go: a chosen 15th becomes the 1st of its month, and a chosen 20th the 6th. On the 1st nothing is
// taken off.
QDate ItemStore::expiryCutoff(const QDate &chosen, const QDate &today) { return chosen.addDays(-(today.day() - 1)); }

// Returns only the tail of a statement, from "from" onwards; the caller puts its columns in front
// and its order behind. A batch expiring on the cutoff itself is left out, as is one with no packs
// remaining or whose item has no company row.
db::Statement ItemStore::expiringBatches(const QDate &cutoff, std::optional<int> company) {
    db::Statement s{QStringLiteral("from Stock inner join BatchExpiry on Stock.Code = BatchExpiry.Code "
                                   "inner join Company on Stock.cmp = Company.ID "
                                   "where BatchExpiry.ExpDate < ? and BatchExpiry.Qty + BatchExpiry.Bon > 0"),
                    {cutoff}};
    if (company) {
        s.sql += QStringLiteral(" and Stock.cmp = ?");
        s.params << *company;
    }
    return s;
}

// The cutoff selects the batches, while chosen only names the month in the heading. The added
// columns and order bring no question marks, so the tail's parameters are passed on as they are.
reports::ReportRequest ItemStore::expiryReport(const QDate &cutoff, std::optional<int> company, const QString &companyName, const QDate &chosen) {
    const db::Statement batches = expiringBatches(cutoff, company);
    const db::Statement s{QStringLiteral("select Company.Name as CmpName, Stock.Code, Stock.Name, BatchExpiry.Batch, BatchExpiry.ExpDate, "
                                         "BatchExpiry.Qty + BatchExpiry.Bon as TQty %1 order by Company.Name, Stock.Name, BatchExpiry.ExpDate")
                              .arg(batches.sql),
                          batches.params};
    // The C locale keeps the month's name in English whatever the user's settings.
    const QString month = QLocale::c().toString(chosen, QStringLiteral("MMM-yyyy"));
    return {reports::rptStockExpiry(), s, {{QStringLiteral("Label14"), companyName + QStringLiteral("   ( Expiry Upto : ") + month + u')'}}};
}

}  // namespace stores
