#include "purchasing/schema.h"

namespace purchasing {

namespace {

// One half of StockPurchase: the lines of one kind of document with their header, supplier
// and item, in the view's column order. Returns count against purchases, so their packs and
// amounts are negated.
QString purchaseLinesHalf(int categ, const QString &lines, const QString &header, bool negated) {
    const auto sign = [negated, &lines](const char *column) {
        const QString c = lines + u'.' + QLatin1StringView(column);
        return negated ? QStringLiteral("- (1 * %1)").arg(c) : c;
    };
    return QStringLiteral("select Stock.cmp, %1 as categ, %2.CODE as Code, %2.name as Name, %2.Batch, %2.TP, %2.Disc, %2.Stax, "
                          "%4 as Qty, %5 as Bon, %6 as Net, %3.Crd as CRD, %3.dat as Dat, %3.SID, Supplier.Name as SName, Stock.PType "
                          "from Stock inner join %2 on Stock.Code = %2.CODE "
                          "inner join %3 on %2.Crd = %3.Crd "
                          "inner join Supplier on %3.SID = Supplier.SID")
        .arg(QString::number(categ), lines, header, sign("Qty"), sign("Bon"), sign("Net"));
}

}  // namespace

// Purchase and purchase-return lines in one list for the purchase reports, returns negated so
// that the sum over both is the net purchase. The halves are joined with UNION ALL: two equal
// lines of one card are two lines bought, and a plain UNION would count them once.
void declareViews(db::Schema &schema) {
    schema.view(QStringLiteral("StockPurchase"),
                purchaseLinesHalf(1, QStringLiteral("Purchase"), QStringLiteral("PurchM"), false) + QStringLiteral(" union all ") +
                    purchaseLinesHalf(2, QStringLiteral("PReturn"), QStringLiteral("PRetM"), true));
}

}  // namespace purchasing
