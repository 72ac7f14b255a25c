#pragma once
// The return of stock from a point to the main store behind frmIssueRet: the item choice and
// search among the items the point holds, the batch panels of the point, the same-generic list,
// the line check, the save and the print.
//
//   stores::IssueReturnStore returns;
//   if (returns.batchAvailable(code, batch, point) < qty) ui::critical(stores::shortOfStock(-1, n).text, "Less Qty");
//   const auto saved = returns.save(voucher, frame::SaveContext::fromSession());
//
// Reads and the save throw db::Error on a failed statement.
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "reports/frame/reportrequest.h"
#include "stores/itemstockview.h"
#include "stores/pointvoucher.h"

namespace stores {

class IssueReturnStore {
public:
    explicit IssueReturnStore(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // Code, Name of the point's items whose code is the typed text or whose name starts with it.
    static db::Statement itemChoice(const QString &typed, int point);
    // The search box's rows: Code, Name, Retail, Cost, Stax, QtyUnits (stock in loose units),
    // Pack, Location of the point's items.
    static db::Statement itemSearch(const QString &typed, int point);
    // F7 in the search box: Code, Name, Retail, Cost, Stax, Qty of the items, at every point,
    // whose main-store item has the same generic name as this one's; none without one.
    static db::Statement sameGeneric(const QString &code);
    // The first of the item's batches at the point with packs in stock; empty when none.
    QString proposedBatch(const QString &code, int point);
    // ShowBatchStock: the point's retail price, packs and loose units, and its batches in
    // stock; none when the point does not hold the item.
    std::optional<ItemStockView> batchStock(const QString &code, int point);
    // The line check: packs (loose units not counted) of the batch at the point, 0 when the
    // point holds no such batch.
    qint64 batchAvailable(const QString &code, const QString &batch, int point);
    // Whether any point holds the item.
    bool heldAtAnyPoint(const QString &code);

    // The header, lines (typed order), rebuilds and the end of the work rows.
    frame::SaveOutcome<SavedVoucher> save(const PointVoucher &voucher, const frame::SaveContext &context);

    // rptIssue titled "ISSUE RETURN" of return number.
    static reports::ReportRequest returnReport(qint64 number, const QString &pointEntry, const QString &date);

private:
    db::Connection &m_db;
};

}  // namespace stores
