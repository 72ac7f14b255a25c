/*
 * Serves the return of stock from an issue point: finding items and batches there, showing what is
 * in stock, and passing the finished voucher on to be saved or printed. The reads go to the
 * point's own tables and views, narrowed by IssID except where every point is meant. Codes and
 * batches pass through storedKey before they are compared. The static methods only build
 * statements or a report request; the others run on the store's connection.
 */
#include "stores/issuereturnstore.h"

#include "stores/itemsearch.h"

#include "platform/db/money.h"
#include "stores/pointdocumentreads.h"
#include "stores/pointvoucherreport.h"
#include "stores/pointvouchersave.h"
#include "stores/stockvalue.h"
#include "stores/storedkey.h"

namespace stores {

// The match values come first and the point last, in the order of the placeholders.
db::Statement IssueReturnStore::itemChoice(const QString &typed, int point) {
    return {QStringLiteral("select Code, Name from StockIssued where %1 and IssID = ?").arg(itemMatchCondition(db::mainConnection().backend())),
            itemMatchValues(typed) << point};
}

db::Statement IssueReturnStore::itemSearch(const QString &typed, int point) { return pointSearch(point, typed); }

// An item without a GID gives no rows, because a comparison with null is never true. The item
// itself is among the rows when a point holds it.
db::Statement IssueReturnStore::sameGeneric(const QString &code) {
    // The generic name is kept on the main-store item, where the generic-names screen writes it.
    return {QStringLiteral("select p.Code, p.Name, p.Retail, p.Cost, p.Stax, p.Qty from StockIssued p join Stock s on s.Code = p.Code "
                           "where s.GID = (select GID from Stock where Code = ?) order by p.Name, p.Code, p.IssID"),
            {storedKey(code)}};
}

// The lowest SNO wins among batches that have packs and pass nameableSql; no match leaves an empty
// text.
QString IssueReturnStore::proposedBatch(const QString &code, int point) {
    return m_db.scalar(QStringLiteral("select Batch from BatchExpIssued where Code = ? and Qty > 0 and IssID = ? and %1 order by SNO limit 1")
                           .arg(nameableSql(QStringLiteral("Batch"))),
                       {storedKey(code), point})
        .toString();
}

// Only a missing item row gives no value. An item held without stocked batches still gives price
// and quantity, with no panels.
std::optional<ItemStockView> IssueReturnStore::batchStock(const QString &code, int point) {
    ItemStockView view;
    {
        db::Result item = m_db.query(QStringLiteral("select Retail, Qty, Units from StockIssued where Code = ? and IssID = ?"), {storedKey(code), point});
        if (!item.next()) return std::nullopt;
        view.retail = QStringLiteral("Retail : ") + db::Money::fromVariant(item.value(0)).toString();
        view.quantity = QStringLiteral("Qty : %1(%2)").arg(wholeCount(item.value(1))).arg(wholeCount(item.value(2)));
    }
    // The panels select by TUnits, whereas proposedBatch and batchAvailable go by Qty, so a batch
    // shown here need not be the one proposed.
    db::Result r = m_db.query(QStringLiteral("select Batch, Qty, Units, ExpDate from QBatchIssPack where Code = ? and TUnits > 0 and IssID = ? "
                                             "order by SNO limit %1")
                                  .arg(StatusPanels),
                              {storedKey(code), point});
    while (r.next())
        view.panels << QStringLiteral("%1 : %2 (%3)   : %4")
                           .arg(r.value(0).toString())
                           .arg(wholeCount(r.value(1)))
                           .arg(wholeCount(r.value(2)))
                           .arg(expiryMonth(r.value(3)));
    return view;
}

qint64 IssueReturnStore::batchAvailable(const QString &code, const QString &batch, int point) {
    return wholeCount(m_db.scalar(QStringLiteral("select Qty from QBatchIssPack where Code = ? and Batch = ? and IssID = ?"), {storedKey(code), storedKey(batch), point}));
}

// Selecting the constant 1 makes validity mean that a row was found, even one with no stock left.
bool IssueReturnStore::heldAtAnyPoint(const QString &code) {
    return m_db.scalar(QStringLiteral("select 1 from StockIssued where Code = ?"), {storedKey(code)}).isValid();
}

frame::SaveOutcome<SavedVoucher> IssueReturnStore::save(const PointVoucher &voucher, const frame::SaveContext &context) {
    return saveIssueReturn(voucher, context, m_db);
}

// Shares its layout with the issue report; the lines read and the title set it apart.
reports::ReportRequest IssueReturnStore::returnReport(qint64 number, const QString &pointEntry, const QString &date) {
    return pointVoucherReport(PointDocumentReads::issueReturns().printLines(number), pointEntry, QString::number(number), date,
                              QStringLiteral("ISSUE RETURN"));
}

}  // namespace stores
