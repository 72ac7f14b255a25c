#pragma once
// The main-store item master behind the main item card: the statements of its lists, grids and
// reports, and every write it makes.
//
//   stores::ItemStore items;
//   frame::FillGrid(stores::ItemStore::itemList({.company = 3, .name = typed}), MSF1);
//   if (auto refusal = items.saveItem(edit, loadedCode)) { ui::critical(refusal->text, refusal->title); focus(refusal->field); }
//
// Writes throw db::Error on a failed statement; refusals come back as values.
#include <QDate>
#include <QStringList>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/data/mastertable.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "reports/frame/reportrequest.h"
#include "stores/storetypes.h"

namespace stores {

struct ItemListFilter {
    std::optional<int> company{};  // none: every company
    QString name{};                // a part of the name, matched literally; empty: every name
    ProductType type = ProductType::All;
};

// One item as the card shows it.
struct StockItem {
    int sno = 0;
    QString code;
    QString name;            // "..." when Null
    QString packing;         // a blank when Null
    db::Money retail;
    db::Percent companyDiscount;  // CDisc
    db::Money tradePrice;
    db::Percent extraDiscount;    // Disc, 0 when Null
    db::Money cost;
    db::Money salesTax;
    int company = 0;         // cmp
    QString companyName;
    int companySerial = 0;   // CmpSNO as stored
    int productType = 1;     // 1 general, anything else Sehat Card
};

// The card's boxes as typed when "&Save" is pressed.
struct StockItemEdit {
    QString code, name, packing, retail, companyDiscount, tradePrice, extraDiscount, cost, salesTax;
    std::optional<int> company;  // none: no company chosen
    int companySerial = 0;
    ProductType type = ProductType::General;
    QString companyName{};        // as the company list shows it, for a refusal naming it
    frame::RecordRead read{};     // what the card read of the item it loaded (ItemStore::record)
};

// The card's boxes a refusal sends the focus back to (their objectNames).
namespace itembox {
inline const QString Company = QStringLiteral("cboCompany");
inline const QString Code = QStringLiteral("txtCode");
inline const QString Name = QStringLiteral("txtName");
inline const QString TradePrice = QStringLiteral("txtTP");
inline const QString Cost = QStringLiteral("txtCost");
}  // namespace itembox

// The row number the card shows, the last item's code and the code it proposes (empty unless
// the numeric serial is ticked).
struct NextCode {
    qint64 sno = 1;
    QString lastCode;
    QString proposed;
};

// The "Stock Reporting" tab's choices.
enum class ValueBasis { Cost, TradePrice, Retail };
enum class QtyComparison { GreaterThan, LessThan, EqualTo, NotEqualTo, MinimumQuantity };
struct StockReportChoice {
    ValueBasis basis = ValueBasis::Retail;
    std::optional<int> company{};  // "Company" ticked
    QString companyEntry{};        // the company list's entry, for the caption
    std::optional<QtyComparison> comparison{};  // "Quantity" ticked
    qint64 quantity = 0;         // the number typed beside it
    ProductType type = ProductType::All;
};

class ItemStore {
public:
    explicit ItemStore(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // Minimum, bonus and required quantities left Null become 0 (when the card opens).
    void fillMissingQuantities();
    std::optional<StockItem> loadItem(const QString &code);
    // The item as the card shows it and its save writes (not the quantities other desks'
    // documents rebuild), named "Item Q500"; the card reads it before loadItem.
    static frame::RecordShape record(const QString &code);
    NextCode nextCode(bool numericSerial);
    // Highest serial of the company's items plus one, 1 for a company without items.
    int companySerial(int company);
    // "Load Item Code as Numeric Serial", kept in Info row 9.
    bool numericSerial();
    void setNumericSerial(bool ticked);

    // CHK: the first box that keeps the item from being saved, in the card's order.
    static std::optional<frame::Refusal> itemRefusal(const StockItemEdit &edit);
    // The boxes as CHK leaves them: packing "1x1", extra discount and sales tax "0" when empty,
    // the four prices as "0.000".
    static StockItemEdit withDefaults(const StockItemEdit &edit);
    // Saves the row, rebuilds its main-store quantity and copies name, retail and sales tax to
    // the item's point rows, in one transaction. loadedCode is the code of the item the card
    // loaded (empty when it shows a new one): a new item whose code another item already has is
    // refused and nothing is written, also when another desk saved that code a moment before.
    // The company is held (one deleted meanwhile is refused by name), and the loaded item is
    // compared with what the card read of it: one another desk changed or deleted since is
    // refused, never written again.
    std::optional<frame::Refusal> saveItem(const StockItemEdit &edit, const QString &loadedCode);
    // Whether two codes name one item to the server (stores::sameStoredKey).
    bool sameCode(const QString &a, const QString &b);
    // Why the item cannot be deleted: a row of its master's list names it (a document line, a
    // formula's chemical, a batch or point row holding stock).
    std::optional<frame::Refusal> deleteRefusal(const QString &code);
    // Deletes the item the card shows (`shownName`: its name there; empty: the code alone tells
    // it) unless refused, its row held before its list is counted (a document naming it either
    // committed first and is counted, or waits and finds it gone); its batch and point rows,
    // holding nothing, go with it. An item made anew under the code since is refused, naming
    // both. Nothing refused when another desk deleted it already.
    std::optional<frame::Refusal> deleteItem(const QString &code, const frame::Shown &shown);
    // The same, telling a delete that removed nothing (a code that names no item the card showed,
    // or one another desk deleted already) from one that removed the item.
    frame::MasterRemoval removeItem(const QString &code, const frame::Shown &shown);
    // Before the delete's question: the refusal its removal gives when the item a list showed is
    // gone (another desk deleted it since it was listed); nothing while it stands.
    std::optional<frame::Refusal> itemGone(const QString &code, const frame::Shown &shown);
    // "Refresh Quantity": every item's and batch's main-store packs.
    void refreshQuantities();
    // One typed cell of the minimum-quantity grid.
    void setMinimum(int sno, MinimumColumn column, qint64 value);
    // The days of the expiry alert (DefOptions row 1).
    void setExpiryAlertDays(int days);
    // Rebuilds, before the short-expiry report, the point rows and point batches of the items
    // with main-store batches in stock that expire before the cut-off.
    void refreshPointsOfExpiringItems(const QDate &cutoff, std::optional<int> company);

    static db::Statement itemList(const ItemListFilter &filter);
    // SNO, Code, Name, PQty, MinQty, ReqQty of the company's items.
    static db::Statement minQtyGrid(const QString &name, int company);

    // The list tab's "Report", the minimum-quantity tab's two reports and the reporting tab's.
    static reports::ReportRequest listReport(ProductType type);
    static reports::ReportRequest minQtyReport();
    static reports::ReportRequest orderToCompany(int company, const QString &companyEntry);
    static reports::ReportRequest stockReport(const StockReportChoice &choice);
    // The comparison list of the reporting tab, in QtyComparison order.
    static QStringList quantityComparisons();

    // The short-expiry cut-off: the chosen date moved back by today's day of month less one.
    static QDate expiryCutoff(const QDate &chosen, const QDate &today);
    // rptStockExpiry of the main-store batches in stock expiring before the cut-off.
    static reports::ReportRequest expiryReport(const QDate &cutoff, std::optional<int> company, const QString &companyName, const QDate &chosen);

private:
    // "from ... where ..." of the main-store batches in stock expiring before the cut-off.
    static db::Statement expiringBatches(const QDate &cutoff, std::optional<int> company);

    db::Connection &m_db;
};

}  // namespace stores
