/*
 * Serves the issue of stock from the main store to a point: finding items and batches, showing
 * what is in stock, taking over the lines of a purchase, and passing the finished voucher on to be
 * saved or printed. Quantities count packs and bonus together, with a null of either taken as 0.
 * Codes and batches pass through storedKey before they are compared, while a purchase is found by
 * its number.
 */
#include "stores/issuestore.h"

#include "stores/itemsearch.h"

#include "platform/db/money.h"
#include "stores/pointdocumentreads.h"
#include "stores/pointvoucherreport.h"
#include "stores/pointvouchersave.h"
#include "stores/stockvalue.h"
#include "stores/storedkey.h"

namespace stores {

db::Statement issuePointList() { return {QStringLiteral("select IssID, IssName from IssuePoints order by IssID"), {}}; }

db::Statement IssueStore::itemChoice(const QString &typed) {
    return {QStringLiteral("select Code, Name from Stock where ") + itemMatchCondition(db::mainConnection().backend()), itemMatchValues(typed)};
}

db::Statement IssueStore::itemSearch(const QString &typed) { return mainStoreSearch(typed); }

// Positive accepts only batches with stock, while the other choice also accepts a negative
// balance. With -2 under SNO 1 and 5 under SNO 2, Positive proposes the second batch and the other
// the first.
QString IssueStore::proposedBatch(const QString &code, BatchProposal proposal) {
    const QString held = mainBatchPacks() + (proposal == BatchProposal::Positive ? QStringLiteral(" > 0") : QStringLiteral(" <> 0"));
    return m_db.scalar(QStringLiteral("select Batch from BatchExpiry where Code = ? and %1 and %2 order by SNO limit 1").arg(held, nameableSql(QStringLiteral("Batch"))),
                       {storedKey(code)})
        .toString();
}

// No value means the item is unknown. A known item without stocked batches still shows price and
// quantity, with no panels.
std::optional<ItemStockView> IssueStore::batches(const QString &code) {
    ItemStockView view;
    {
        db::Result item = m_db.query(QStringLiteral("select Retail, coalesce(Qty, 0) + coalesce(Bonus, 0) from Stock where Code = ?"), {storedKey(code)});
        if (!item.next()) return std::nullopt;
        view.retail = QStringLiteral("Retail : ") + db::Money::fromVariant(item.value(0)).toString();
        view.quantity = QStringLiteral("Qty : %1").arg(wholeCount(item.value(1)));
    }
    // Without coalesce a null bonus would make the whole sum null and drop the batch; 5 packs with
    // a null bonus count as 5.
    db::Result r = m_db.query(QStringLiteral("select Batch, coalesce(Qty, 0) + coalesce(Bon, 0), ExpDate from BatchExpiry "
                                             "where Code = ? and coalesce(Qty, 0) + coalesce(Bon, 0) > 0 order by SNO limit %1")
                                  .arg(StatusPanels),
                              {storedKey(code)});
    while (r.next())
        view.panels << QStringLiteral("%1 : %2 : %3").arg(r.value(0).toString()).arg(wholeCount(r.value(1))).arg(expiryMonth(r.value(2)));
    return view;
}

// Takes the same sum as the panels in batches, so the line check agrees with the figure shown
// there.
qint64 IssueStore::batchAvailable(const QString &code, const QString &batch) {
    return wholeCount(m_db.scalar(QStringLiteral("select coalesce(Qty, 0) + coalesce(Bon, 0) from BatchExpiry where Code = ? and Batch = ?"), {storedKey(code), storedKey(batch)}));
}

bool IssueStore::itemExists(const QString &code) {
    return m_db.scalar(QStringLiteral("select 1 from Stock where Code = ?"), {storedKey(code)}).isValid();
}

// The purchase header is looked up first to tell an unknown number, which gives no value, from a
// purchase without lines, which gives an empty list.
std::optional<QList<NumberedLine>> IssueStore::purchaseLines(qint64 crd) {
    if (!m_db.scalar(QStringLiteral("select 1 from PurchM where Crd = ?"), {crd}).isValid()) return std::nullopt;
    QList<NumberedLine> lines;
    // Bonus packs are taken along with the bought ones: 10 and 2 become a line of 12. Each line
    // keeps its sno from the purchase, and the lines follow in that order.
    db::Result r = m_db.query(QStringLiteral("select sno, CODE, name, Batch, coalesce(Qty, 0) + coalesce(Bon, 0) from Purchase where Crd = ? order by sno"),
                              {crd});
    while (r.next())
        lines.append({r.value(0).toInt(), {r.value(1).toString(), r.value(2).toString(), r.value(3).toString(), wholeCount(r.value(4))}});
    return lines;
}

frame::SaveOutcome<SavedVoucher> IssueStore::save(const PointVoucher &voucher, const frame::SaveContext &context) {
    return saveStockIssue(voucher, context, m_db);
}

// Nothing is queried for the header here: the point and the date are printed as the caller passes
// them.
reports::ReportRequest IssueStore::issueReport(qint64 number, const QString &pointEntry, const QString &date) {
    return pointVoucherReport(PointDocumentReads::issues().printLines(number), pointEntry, QString::number(number), date,
                              QStringLiteral("ISSUE REPORT"));
}

}  // namespace stores
