#pragma once
// What the issue points keep per item (StockIssued), behind the issue-point item card: the
// statements of its lists, grids and reports, and every write it makes. The card never creates
// a point row; rows come from the first issue of the item to the point.
//
//   stores::PointStockStore points;
//   for (const stores::PointEntry &p : stores::allowedPoints(session().rightFlags)) Combo1->addItem(p.entry);
//   if (auto refusal = points.saveItem(edit)) { ui::critical(refusal->text, refusal->title); focus(refusal->field); }
//
// Writes throw db::Error on a failed statement; refusals come back as values.
#include <QList>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/core/rights.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "reports/frame/reportrequest.h"
#include "stores/storetypes.h"

namespace stores {

// A point the user may work on, with its list entry ("1     Pharmacy").
struct PointEntry {
    int point = 0;
    QString entry;
    bool operator==(const PointEntry &) const = default;
};

// Pharmacy with the pharmacy's save and edit rights, Laboratory with the laboratory's edit and
// delete rights, Lab Collection with the collection point's save and edit rights; in that order.
QList<PointEntry> allowedPoints(const frame::RightFlags &rights);

// An item's row at one point as the card shows it.
struct PointItem {
    int point = 0;
    QString code;
    QString name;        // "Null" when Null
    QString packing;     // a blank when Null
    db::Money retail;
    db::Money cost;
    db::Money salesTax;
    QString location;    // ".." when Null
    qint64 minQty = 0;
    qint64 qty = 0;
    int pack = 1;        // as stored (a Null shows as 1)
    int productType = 1; // 1 general, anything else Sehat Card
};

// The first tab's boxes as typed when "&Save" is pressed.
struct PointItemEdit {
    int point = 0;
    QString code, name, retail, location, minQty, pack;
    frame::RecordRead read{};  // what the card read of the row it loaded (PointStockStore::record)
};

// What the card read of the point row it shows, lent to the writes of the screen's other tabs
// that may write that row too (a batch's prices go to every point, a typed minimum to its own
// row). Such a write holds the row with its own: found as read, the read is taken again after
// the write, inside its transaction, and `written` says whether the write changed what the card
// read, so that the card's save finds only what other desks did. A row another desk changed first is left as read: the card's save
// refuses it.
struct CardRead {
    frame::RecordRead &read;
    bool written = false;
};

// A batch's prices as the batch price tab shows them.
struct BatchPrice {
    db::Money retail;
    db::Money cost;
};

// The card's boxes a refusal sends the focus back to (their objectNames).
namespace pointitembox {
inline const QString Code = QStringLiteral("txtCode");
inline const QString Name = QStringLiteral("txtName");
inline const QString Retail = QStringLiteral("txtRetail");
}  // namespace pointitembox

class PointStockStore {
public:
    explicit PointStockStore(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // Minimum and required quantities left Null become 0 (when the card opens).
    void fillMissingQuantities();
    // The item's row at the point.
    std::optional<PointItem> loadItem(int point, const QString &code);
    // The row as the card shows it and its save writes (not the quantities), named "Item P100 at
    // point 2"; the card reads it before loadItem.
    static frame::RecordShape record(int point, const QString &code);
    // The units per pack stay as they are once loose units of the item moved: sold or taken back
    // at the counter, or consumed, opened with or held at the point.
    bool packLocked(int point, const QString &code);
    // The units per pack a box gives: empty, "0" or anything below 1 is 1.
    static int packFromText(const QString &text);

    // CHK: the first box that keeps the row from being saved.
    static std::optional<frame::Refusal> itemRefusal(const PointItemEdit &edit);
    // Writes units per pack, retail, minimum quantity and location to the item's row at the
    // point; refused when the point holds no row of the item, and when another desk changed the
    // row since the card read it (nothing written). A locked pack keeps its value.
    std::optional<frame::Refusal> saveItem(const PointItemEdit &edit);
    // "Refresh Quantity": every item and batch held at the point.
    void refreshQuantities(int point);
    // "Batch Wise Prices": the batch's prices as stored, and the batch as the tab shows it and its
    // save writes, named "Item P100 batch B1" (read before batchPrice).
    std::optional<BatchPrice> batchPrice(const QString &code, const QString &batch);
    static frame::RecordShape batchPriceRecord(const QString &code, const QString &batch);
    // The item's prices in the main store and at every point, and the batch's, in one
    // transaction; the item held (one deleted meanwhile is refused by name) and the batch
    // compared with what the tab read of it (one changed or deleted since is refused). `card`:
    // the card's read, taken again when it is of the item at some point. `itemShown`: the item as
    // the tab shows it, so that an item made anew under the code since is refused.
    std::optional<frame::Refusal> saveBatchPrice(const QString &code, const QString &batch, db::Money retail, db::Money cost,
                                                 const frame::Shown &itemShown, const frame::RecordRead &read = {}, CardRead *card = nullptr);
    // One typed cell of the minimum-quantity grid. `card`: the card's read, taken again when it
    // is of the row typed into.
    void setMinimum(int sno, MinimumColumn column, qint64 value, CardRead *card = nullptr);

    static db::Statement itemList(int point, const QString &name, ProductType type);
    // SNO, Code, Name, Qty, MinQty, ReqQty, Location, cmp of the company's items at the point.
    static db::Statement minQtyGrid(int point, const QString &name, int company);
    // Point, code, name, batch, packs, units, retail and cost of every point batch in stock.
    static db::Statement batchPrices(const QString &name);

    // The list tab's "Report" and the minimum-quantity tab's two reports.
    static reports::ReportRequest stockReport(int point, const QString &pointName, ProductType type);
    static reports::ReportRequest minQtyReport(int point, const QString &pointEntry, int company, const QString &companyEntry);
    static reports::ReportRequest orderToStore(int point, int company, const QString &companyEntry);

private:
    db::Connection &m_db;
};

}  // namespace stores
