/*
 * Loads, saves and deletes main-store items and keeps the rows derived from them in step. A card
 * reads an item through record and loadItem, and hands that reading back in StockItemEdit::read,
 * so that saveItem can tell whether another desk changed the item meanwhile. A typed code goes
 * through storedKey before it is looked up or written. Refusals come back as values, before
 * anything is committed, while failed statements throw. Work that touches several rows runs in one
 * transaction on m_db.
 */
#include "stores/itemstore.h"

#include "frame/data/masterlanding.h"
#include "frame/data/namedrecords.h"
#include "frame/data/settingsstore.h"
#include "frame/data/shownrecord.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "stores/itemprices.h"
#include "stores/masters.h"
#include "stores/namedstock.h"
#include "stores/quantityprocs.h"
#include "stores/quantityrefresh.h"
#include "stores/stockrecount.h"
#include "stores/stocklocks.h"
#include "stores/stockvalue.h"
#include "stores/storedkey.h"

namespace stores {

namespace {

// Used from two places in saveItem: when the look-up already finds the code, and when the insert
// hits the unique key because another desk was quicker.
frame::Refusal codeTaken(const QString &code) {
    return {itembox::Code, QStringLiteral("Item Code %1 already exists. Press Enter in Item Code to load it.").arg(code), QStringLiteral("Code")};
}

const QString ItemTitle = QStringLiteral("Item");

frame::Refusal notStored(const QString &code) {
    return {itembox::Code, QStringLiteral("No item is stored under the code %1, so nothing was saved.").arg(code), QStringLiteral("Code")};
}

frame::Refusal inUse() {
    return {itembox::Code, QStringLiteral("Unable to delete the Item. Some records are associated with the Code"), QStringLiteral("Can not Delete")};
}

// The one description of an item's delete. removeItem and itemGone both build it, so the question
// asked beforehand and the delete itself judge the same key and the same shown name.
frame::MasterDelete itemDelete(const QString &code, const frame::Shown &shown) {
    const QString item = storedKey(code);
    return {.master = itemTable(),
            .key = {item},
            .shown = shown,
            .shownRecordName = frame::shownRecord(QStringLiteral("Item"), item, shown.name()),
            .inUse = inUse(),
            .title = QStringLiteral("Delete?"),
            .field = itembox::Code};
}

}  // namespace

// Only Null cells are touched, so running it again changes nothing. It matters to sums in SQL: Qty
// + Bonus, as the item search shows it, is Null when Bonus is Null.
void ItemStore::fillMissingQuantities() {
    db::Transaction tx(m_db);
    m_db.execute(QStringLiteral("update Stock set MinQty = 0 where MinQty is null"));
    m_db.execute(QStringLiteral("update Stock set Bonus = 0 where Bonus is null"));
    m_db.execute(QStringLiteral("update Stock set ReqQty = 0 where ReqQty is null"));
    tx.commit();
}

std::optional<StockItem> ItemStore::loadItem(const QString &code) {
    // The values below are read by position, so a column added here must go at the end or the
    // indexes must move with it. The left join keeps an item whose cmp matches no Company row; its
    // companyName is then empty.
    db::Result r = m_db.query(QStringLiteral("select s.SNO, s.Code, s.Name, s.Packing, s.Retail, s.CDisc, s.TP, s.Disc, s.Cost, s.Stax, "
                                             "s.cmp, c.Name, s.CmpSNO, s.PType from Stock s left join Company c on c.ID = s.cmp "
                                             "where s.Code = ?"),
                              {storedKey(code)});
    if (!r.next()) return std::nullopt;
    StockItem item;
    item.sno = int(wholeCount(r.value(0)));
    item.code = r.value(1).toString();
    item.name = r.value(2).isNull() ? QStringLiteral("...") : r.value(2).toString();
    item.packing = r.value(3).isNull() ? QStringLiteral(" ") : r.value(3).toString();
    item.retail = db::Money::fromVariant(r.value(4));
    item.companyDiscount = db::Percent::fromVariant(r.value(5));
    item.tradePrice = db::Money::fromVariant(r.value(6));
    item.extraDiscount = db::Percent::fromVariant(r.value(7));
    item.cost = db::Money::fromVariant(r.value(8));
    item.salesTax = db::Money::fromVariant(r.value(9));
    item.company = int(wholeCount(r.value(10)));
    item.companyName = r.value(11).toString();
    item.companySerial = int(wholeCount(r.value(12)));
    item.productType = int(wholeCount(r.value(13)));
    return item;
}

// The columns listed are the ones saveItem's update writes. Keep the two lists alike: a column
// written but not listed here could be overwritten without another desk's change to it being
// noticed. Each second text is the label of the column.
frame::RecordShape ItemStore::record(const QString &code) {
    return {QStringLiteral("Stock"), QStringLiteral("Code = ?"), {storedKey(code)},
            {{QStringLiteral("Name"), QStringLiteral("Item Name")}, {QStringLiteral("Packing"), QStringLiteral("Packing")},
             {QStringLiteral("Retail"), QStringLiteral("Retail")}, {QStringLiteral("CDisc"), QStringLiteral("Comp. Disc")},
             {QStringLiteral("TP"), QStringLiteral("Trade Price")}, {QStringLiteral("Disc"), QStringLiteral("Extra Disc")},
             {QStringLiteral("Cost"), QStringLiteral("Cost Price")}, {QStringLiteral("Stax"), QStringLiteral("Sales Tax")},
             {QStringLiteral("cmp"), QStringLiteral("Company")}, {QStringLiteral("CmpSNO"), QStringLiteral("Company SNO.")},
             {QStringLiteral("PType"), QStringLiteral("Product Type")}},
            {}, QStringLiteral("Item ") + storedKey(code), QStringLiteral("Name")};
}

NextCode ItemStore::nextCode(bool numericSerial) {
    NextCode next;
    next.sno = db::nextNumber(m_db, QStringLiteral("Stock"), QStringLiteral("SNO"));
    // The last item is the one numbered just below the new SNO. With no such row the code is
    // empty.
    next.lastCode = m_db.scalar(QStringLiteral("select Code from Stock where SNO = ?"), {next.sno - 1}).toString();
    // Counts on from the leading number of the last code: "120B" proposes "121", and a code
    // starting with a letter, or no code, proposes "1". The proposal is not looked up here;
    // saveItem refuses it if an item already has it.
    if (numericSerial) next.proposed = QString::number(qint64(boxNumber(next.lastCode)) + 1);
    return next;
}

int ItemStore::companySerial(int company) {
    // Numbers within the one company, so two companies can both have an item with serial 1.
    return int(db::nextNumber(m_db, QStringLiteral("Stock"), QStringLiteral("CmpSNO"), QStringLiteral("cmp = ?"), {company}));
}

// Only "1", blanks around it ignored, counts as ticked; a missing or different value reads as
// unticked.
bool ItemStore::numericSerial() { return frame::SettingsStore(m_db).info(9, "Valu2").toString().trimmed() == QLatin1String("1"); }

void ItemStore::setNumericSerial(bool ticked) { frame::SettingsStore(m_db).setInfo(9, "Valu2", ticked ? QStringLiteral("1") : QStringLiteral("0")); }

// Stops at the first empty box. Only emptiness is tested: a price box holding text without a
// number passes here and becomes zero in withDefaults. An empty retail price is not refused
// either.
std::optional<frame::Refusal> ItemStore::itemRefusal(const StockItemEdit &e) {
    if (!e.company) return frame::Refusal{itembox::Company, QStringLiteral("Enter company please"), QStringLiteral("Company")};
    if (isBlank(e.code)) return frame::Refusal{itembox::Code, QStringLiteral("Enter Item Code please"), QStringLiteral("Code")};
    if (isBlank(e.name)) return frame::Refusal{itembox::Name, QStringLiteral("Enter Item Name please"), QStringLiteral("Name")};
    if (isBlank(e.tradePrice)) return frame::Refusal{itembox::TradePrice, QStringLiteral("Enter Trade Price please"), QStringLiteral("TP")};
    if (isBlank(e.cost)) return frame::Refusal{itembox::Cost, QStringLiteral("Enter Cost Price please"), QStringLiteral("Cost")};
    return std::nullopt;
}

StockItemEdit ItemStore::withDefaults(const StockItemEdit &edit) {
    StockItemEdit e = edit;
    if (isBlank(e.packing)) e.packing = QStringLiteral("1x1");
    if (isBlank(e.extraDiscount)) e.extraDiscount = QStringLiteral("0");
    // Rewrites each price through boxMoney, so "12.5" becomes "12.500" and an empty box "0.000".
    // The company discount is left as typed, and saveItem reads it with db::Percent::fromText.
    for (QString *price : {&e.retail, &e.tradePrice, &e.cost, &e.salesTax}) *price = priceText(boxMoney(*price));
    return e;
}

// The order matters: the boxes are checked before the transaction opens, then the company is held,
// the item's row is found or made, written, and its dependent rows are brought up to date. Every
// refusal inside the try block returns before the commit. An empty result means the item was
// saved.
std::optional<frame::Refusal> ItemStore::saveItem(const StockItemEdit &typed, const QString &loadedCode) {
    if (auto refusal = itemRefusal(typed)) return refusal;
    const StockItemEdit e = withDefaults(typed);
    const QString code = storedKey(e.code);
    // The code typed names the item loaded only where the server finds that item by it: on a
    // server that folds the case of ASCII letters alone, "äb1" is another item than "ÄB1".
    const bool editingLoaded = !storedKey(loadedCode).isEmpty() && sameCode(code, loadedCode);
    // Read once here because both values go to Stock and again to StockIssued, which must agree.
    const db::Money retail = boxMoney(e.retail), salesTax = boxMoney(e.salesTax);
    const QString name = e.name.trimmed();
    try {
        db::Transaction tx(m_db);
        if (auto gone = frame::holdNamed({namedCompany(*e.company, frame::Shown::as(e.companyName), itembox::Company)}, QStringLiteral("Company"), m_db)) return gone;
        // The item the card loaded, as it read it: changed or deleted at another desk since, it is
        // refused and not made again. A code typed for a new item lands on no item another has.
        const frame::RecordRead &read = editingLoaded ? e.read : frame::RecordRead();
        // Typing another code over a loaded item does not rename it. editingLoaded is then false,
        // the reading passed is empty, and the save either makes a new item or is refused because
        // the code is taken.
        const frame::MasterLanding at = frame::landMasterSave(itemTable(), {{code}, read}, {}, ItemTitle, m_db, itembox::Name);
        if (at.refusal) return at.refusal;
        if (at.kind == frame::MasterLanding::Kind::Typed && !editingLoaded) return codeTaken(code);
        // A new row gets just its code and zero quantities. The update below fills in the rest, so
        // new and existing items share one statement for the card's columns.
        if (!at.writesOver())
            m_db.execute(QStringLiteral("insert into Stock (Code, OpQty, OpBonus, Bonus, Qty, MinQty) values (?, 0, 0, 0, 0, 0)"), {code});
        // Quantities are left out on purpose, as they are rebuilt from the documents. The row
        // count is kept to prove that exactly one item was written.
        const int written = m_db.execute(QStringLiteral("update Stock set Name = ?, Packing = ?, Retail = ?, CDisc = ?, TP = ?, Disc = ?, Cost = ?, Stax = ?, "
                                                        "CmpSNO = ?, cmp = ?, PType = ? where Code = ?"),
                     {name, e.packing, retail.toVariant(), db::Percent::fromText(e.companyDiscount).toVariant(), boxMoney(e.tradePrice).toVariant(),
                      db::Percent::fromText(e.extraDiscount).toVariant(), boxMoney(e.cost).toVariant(), salesTax.toVariant(), e.companySerial, *e.company,
                      e.type == ProductType::General ? 1 : 2, code});
        // The row landed on or made is the one written; a save that wrote no row says so.
        if (written != 1) return notStored(code);
        UpdateQty({.ITC = code}, m_db);
        // The point rows carry their own copy of these three columns. No count is checked, since
        // an item never issued to a point has no rows here.
        m_db.execute(QStringLiteral("update StockIssued set Name = ?, Retail = ?, Stax = ? where Code = ?"),
                     {name, retail.toVariant(), salesTax.toVariant(), code});
        tx.commit();
    } catch (const db::Error &error) {
        // Another desk saved the same new code between our look-up and our insert.
        if (error.isUniqueViolation()) return codeTaken(code);
        // Any other database failure is passed on to the caller.
        throw;
    }
    return std::nullopt;
}

bool ItemStore::sameCode(const QString &a, const QString &b) { return sameStoredKey(a, b, m_db); }

// A look ahead that changes nothing. Its answer can be out of date by the time of the delete, so
// removeItem is given the same refusal to use again.
std::optional<frame::Refusal> ItemStore::deleteRefusal(const QString &code) {
    if (itemTable().isNamed({storedKey(code)}, m_db)) return inUse();
    return std::nullopt;
}

// Drops the difference between an item removed and one already gone; a caller who needs it uses
// removeItem.
std::optional<frame::Refusal> ItemStore::deleteItem(const QString &code, const frame::Shown &shown) { return removeItem(code, shown).refusal; }

frame::MasterRemoval ItemStore::removeItem(const QString &code, const frame::Shown &shown) { return frame::removeMaster(itemDelete(code, shown), m_db); }

std::optional<frame::Refusal> ItemStore::itemGone(const QString &code, const frame::Shown &shown) {
    return frame::goneBeforeDelete(itemDelete(code, shown), m_db);
}

void ItemStore::refreshQuantities() { refreshMainStoreQuantities(m_db); }

// The column is picked from two fixed statements because a column name cannot be bound as a value.
// A sno that matches no row changes nothing and raises no error.
void ItemStore::setMinimum(int sno, MinimumColumn column, qint64 value) {
    const QString sql = column == MinimumColumn::MinQty ? QStringLiteral("update Stock set MinQty = ? where SNO = ?")
                                                        : QStringLiteral("update Stock set ReqQty = ? where SNO = ?");
    m_db.execute(sql, {QVariant::fromValue<qlonglong>(value), sno});
}

void ItemStore::setExpiryAlertDays(int days) { m_db.execute(QStringLiteral("update DefOptions set Valu3 = ? where SNO = 1"), {days}); }

// Works in two passes: first it lists the point rows and point batches of the expiring items, then
// it recounts them. An item held at two points gives two entries in points, plus one in
// pointBatches for each batch row it has there.
void ItemStore::refreshPointsOfExpiringItems(const QDate &cutoff, std::optional<int> company) {
    const db::Statement batches = expiringBatches(cutoff, company);
    // expiringBatches returns its text from "from" onwards, so it becomes a subquery once a select
    // list is put before it. Both queries below embed it and so bind the same params.
    const QString items = QStringLiteral("select Stock.Code ") + batches.sql;
    db::Transaction tx(m_db);
    QList<QtyParams> points, pointBatches;
    {
        // The rows are copied to a list and the result closed with its block, so no read is still
        // open on the connection when the recount starts writing.
        db::Result r = m_db.query(QStringLiteral("select IssID, Code from StockIssued where Code in (%1)").arg(items), batches.params);
        while (r.next()) points.append({.ITC = r.value(1).toString(), .Isid = r.value(0).toInt()});
    }
    {
        db::Result r = m_db.query(QStringLiteral("select IssID, Code, Batch from BatchExpIssued where Code in (%1)").arg(items), batches.params);
        while (r.next()) pointBatches.append({.ITC = r.value(1).toString(), .Isid = r.value(0).toInt(), .BTC = r.value(2).toString()});
    }
    // Recounted as a save recounts: with the rows held, taken in the one order every save takes.
    StockRows rows(m_db);
    for (const QtyParams &p : points) rows.pointItem(p.Isid, p.ITC);
    for (const QtyParams &p : pointBatches) rows.pointBatch(p.Isid, p.ITC, p.BTC);
    // Must come before the recount, which would otherwise work from rows another desk could still
    // be changing. The commit ends the hold.
    lockStockRows(rows, m_db);
    recountPoints(rows, m_db);
    tx.commit();
}

}  // namespace stores
