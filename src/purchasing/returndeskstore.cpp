/*
 * Reads an item's stock figures for the return screen and adapts the purchase card's report to a
 * return. Item codes pass through stores::storedKey before each lookup. The store keeps only a
 * reference to its connection and queries afresh on each call, so the connection must outlive it.
 */
#include "purchasing/returndeskstore.h"

#include "platform/db/dialect.h"
#include "platform/db/money.h"
#include "stores/netquantity.h"
#include "stores/stockvalue.h"
#include "stores/storedkey.h"

namespace purchasing {

std::optional<BatchRow> ReturnDeskStore::firstBatchInStock(const QString &code) const {
    db::Result r = m_db.query(QStringLiteral("select Batch, ExpDate, Retail, coalesce(Qty, 0) + coalesce(Bon, 0) from BatchExpiry "
                                             "where Code = ? and %1 > 0 and %2 order by SNO").arg(stores::mainBatchPacks(), stores::nameableSql(QStringLiteral("Batch"))),
                              {stores::storedKey(code)});
    // Only the first row is taken, so the SNO order decides which batch is offered.
    if (!r.next()) return std::nullopt;
    return BatchRow{r.value(0).toString(), db::toDate(r.value(1)), db::Money::fromVariant(r.value(2)), qRound64(r.value(3).toDouble())};
}

ItemStock ReturnDeskStore::itemStock(const QString &code) const {
    ItemStock stock;
    db::Result r = m_db.query(QStringLiteral("select Cost, coalesce(Qty, 0) + coalesce(Bonus, 0) from Stock where Code = ?"), {stores::storedKey(code)});
    if (r.next()) {
        stock.cost = db::Money::fromVariant(r.value(0));
        stock.packs = qRound64(r.value(1).toDouble());
    }
    db::Result net = m_db.query(stores::netQuantityOfItem(stores::storedKey(code)));
    // Read apart from the Stock row: either figure stays 0 when its own query finds nothing.
    if (net.next()) stock.netPacks = qRound64(net.value(0).toDouble()) + qRound64(net.value(1).toDouble());
    return stock;
}

reports::ReportRequest ReturnDeskStore::returnCardReport(const CardHeading &heading) {
    reports::ReportRequest request = purchaseCardReport(heading);
    // heading.card is a return's number here, looked up in PReturn. The other captions stay as
    // purchaseCardReport set them.
    request.statement = {QStringLiteral("select SNO, Code, Name, TP, qty, Bon, Disc, STax, Net from PReturn where Crd = ? order by sno"), {heading.card}};
    request.captions.insert(QStringLiteral("Label3"), QStringLiteral("PURCHASE RETURN"));
    return request;
}

}  // namespace purchasing
