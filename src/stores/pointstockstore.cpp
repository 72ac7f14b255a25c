/*
 * Reads and writes the rows an issue point keeps per item, for a card that loads one row and saves
 * it later. saveItem and saveBatchPrice open a transaction, hold and compare what the screen read,
 * and only then update; a refusal returned before the commit leaves nothing written.
 * saveBatchPrice and setMinimum can also change the row the card has open, so CardRowWrite renews
 * the card's read around them. It needs its calls in order: constructed before the update,
 * written() after the update but inside the transaction, committed() after the commit.
 */
#include "stores/pointstockstore.h"

#include "frame/data/namedrecords.h"
#include "platform/db/foldkey.h"
#include "stores/storedkey.h"
#include "platform/db/transaction.h"
#include "stores/itemprices.h"
#include "stores/namedstock.h"
#include "stores/quantityrefresh.h"
#include "stores/stockvalue.h"

namespace stores {

namespace {

// The title of every save's refusal on the card, whichever tab saves.
const QString SaveTitle = QStringLiteral("Save");

// Whether the read is of the item's row at the point (at any point when none is given), the
// codes told apart as the database tells them.
bool readsPointRow(const frame::RecordRead &read, std::optional<int> point, const QString &code, db::Connection &c) {
    if (!read.wasFound() || read.shape().table != QLatin1String("StockIssued")) return false;
    const QVariantList &key = read.shape().params;  // as PointStockStore::record binds them
    // The size test comes first because key[0] and key[1] are read after it. Both codes pass
    // through foldKey on the same connection, so two spellings the database treats as one code
    // count as the same row here.
    return key.size() == 2 && (!point || key[0].toInt() == *point) && db::foldKey(key[1].toString(), c) == db::foldKey(storedKey(code), c);
}

// The card's part in a write of an item's point rows: a read of one of them held and compared
// before the write, taken again after it when the write changed what was read, and handed back
// once the write is committed.
class CardRowWrite {
public:
    // m_card stays null unless the card's read is of this item and the row still matches it, and
    // then written() and committed() do nothing. The hold has to come before the update:
    // afterwards this write's own change could not be told from another desk's.
    CardRowWrite(CardRead *card, std::optional<int> point, const QString &code, db::Connection &c) {
        if (card && readsPointRow(card->read, point, code, c) && card->read.hold(c).state == frame::RecordState::Unchanged) m_card = card;
    }
    // Inside the transaction, after the write (a required quantity is no column of the card's).
    void written(db::Connection &c) {
        // Only a change in a column of the card's shape leads to a new read: MinQty typed from 5
        // to 8 does, MinQty typed as 5 again does not.
        if (m_card && m_card->read.compare(c).state != frame::RecordState::Unchanged) m_after = frame::RecordRead::of(m_card->read.shape(), c);
    }
    // A write rolled back leaves the read as it was.
    void committed() {
        if (!m_after) return;
        // CardRead holds a reference, so this assignment replaces the caller's own read, which its
        // next save will compare with.
        m_card->read = *m_after;
        m_card->written = true;
    }

private:
    // Borrowed, not owned: the caller's CardRead must outlive this object.
    CardRead *m_card = nullptr;
    // The new read waits here between written() and committed(), so it is dropped with this object
    // if the commit throws.
    std::optional<frame::RecordRead> m_after;
};

}  // namespace

QList<PointEntry> allowedPoints(const frame::RightFlags &rights) {
    using frame::Right;
    QList<PointEntry> points;
    // A point is offered only when both of its rights are held; a user with no complete pair gets
    // an empty list.
    if (rights.has(Right::PharmacySave) && rights.has(Right::PharmacyEdit)) points.append({1, QStringLiteral("1     Pharmacy")});
    if (rights.has(Right::LaboratoryEdit) && rights.has(Right::LaboratoryDelete)) points.append({2, QStringLiteral("2     Laboratory")});
    if (rights.has(Right::LabCollectionSave) && rights.has(Right::LabCollectionEdit)) points.append({3, QStringLiteral("3     Lab Collection")});
    return points;
}

void PointStockStore::fillMissingQuantities() {
    db::Transaction tx(m_db);
    m_db.execute(QStringLiteral("update StockIssued set ReqQty = 0 where ReqQty is null"));
    // orderToStore and minQtyReport use these two columns directly. A Null ReqQty would make the
    // order's "Qty <= ReqQty" unknown and leave the item out.
    m_db.execute(QStringLiteral("update StockIssued set MinQty = 0 where MinQty is null"));
    tx.commit();
}

std::optional<PointItem> PointStockStore::loadItem(int point, const QString &code) {
    db::Result r = m_db.query(QStringLiteral("select Code, Name, Packing, Retail, Cost, Stax, Location, MinQty, Qty, Pack, PType "
                                             "from StockIssued where IssID = ? and Code = ?"),
                              {point, storedKey(code)});
    // No row is an ordinary answer, not an error: the item may never have been issued to this
    // point.
    if (!r.next()) return std::nullopt;
    PointItem item;
    item.point = point;
    item.code = r.value(0).toString();
    item.name = r.value(1).isNull() ? QStringLiteral("Null") : r.value(1).toString();
    item.packing = r.value(2).isNull() ? QStringLiteral(" ") : r.value(2).toString();
    item.retail = db::Money::fromVariant(r.value(3));
    item.cost = db::Money::fromVariant(r.value(4));
    item.salesTax = db::Money::fromVariant(r.value(5));
    item.location = r.value(6).isNull() ? QStringLiteral("..") : r.value(6).toString();
    item.minQty = wholeCount(r.value(7));
    item.qty = wholeCount(r.value(8));
    // Only a Null turns into 1 here; any other stored number goes through wholeCount as it is.
    item.pack = r.value(9).isNull() ? 1 : int(wholeCount(r.value(9)));
    item.productType = int(wholeCount(r.value(10)));
    return item;
}

// readsPointRow relies on this table name and on the parameters being the point and then the code,
// so change them together. The four columns are those saveItem updates. Qty is left out so that a
// sale made while the card is open does not count as a conflicting edit.
frame::RecordShape PointStockStore::record(int point, const QString &code) {
    return {QStringLiteral("StockIssued"), QStringLiteral("IssID = ? and Code = ?"), {point, storedKey(code)},
            {{QStringLiteral("Pack"), QStringLiteral("Units in one Pack")}, {QStringLiteral("Retail"), QStringLiteral("Retail")},
             {QStringLiteral("MinQty"), QStringLiteral("Minimun Qty")}, {QStringLiteral("Location"), QStringLiteral("Location")}},
            {}, QStringLiteral("Item %1 at point %2").arg(storedKey(code)).arg(point)};
}

// The two invoice tests look at the code alone, the other two also at the point. As an example of
// what the lock prevents, 1 pack and 5 units are 15 units at pack 10 but would read as 25 at pack
// 20. The bound values must follow the order of the question marks.
bool PointStockStore::packLocked(int point, const QString &code) {
    // Loose units are counted with the pack they moved under: the counter's sales and returns
    // (wherever the card is kept), and at this point its consumption, its opening units and the
    // units it holds. A new pack would recount them.
    return m_db
               .scalar(QStringLiteral("select case when exists (select 1 from Invoice where Code = ? and Units > 0) "
                                      "or exists (select 1 from InvoiceR where Code = ? and Units > 0) "
                                      "or exists (select 1 from ConsumeDet d inner join ConsM m on m.CSNo = d.CSNo "
                                      "where d.Code = ? and m.IssID = ? and d.Units <> 0) "
                                      "or exists (select 1 from StockIssued where Code = ? and IssID = ? "
                                      "and (coalesce(OpUnit, 0) <> 0 or coalesce(Units, 0) <> 0)) then 1 else 0 end"),
                       {storedKey(code), storedKey(code), storedKey(code), point, storedKey(code), point})
               .toInt() != 0;
}

int PointStockStore::packFromText(const QString &text) {
    const double units = boxNumber(text);
    // The fraction is cut, not rounded: 12.9 gives 12, while 0.9 takes the first branch and gives
    // 1.
    return units < 1 ? 1 : int(units);
}

// Checks only the typed text and needs no connection, so saveItem can call it before opening a
// transaction. The first failing box wins, in the order code, name, retail.
std::optional<frame::Refusal> PointStockStore::itemRefusal(const PointItemEdit &e) {
    if (isBlank(e.code)) return frame::Refusal{pointitembox::Code, QStringLiteral("Enter Item Code please"), QStringLiteral("Code")};
    if (isBlank(e.name)) return frame::Refusal{pointitembox::Name, QStringLiteral("Enter Item Name please"), QStringLiteral("Name")};
    if (boxMoney(e.retail).isZero())
        return frame::Refusal{pointitembox::Retail, QStringLiteral("Enter Item Retail price please"), QStringLiteral("Retail")};
    return std::nullopt;
}

std::optional<frame::Refusal> PointStockStore::saveItem(const PointItemEdit &e) {
    if (auto refusal = itemRefusal(e)) return refusal;
    const QString code = storedKey(e.code);
    db::Transaction tx(m_db);
    // Comes before the pack is read and the lock is tested, so both work on a row already found as
    // the card read it.
    if (auto changed = e.read.holdAsRead(SaveTitle, m_db, pointitembox::Retail)) return changed;
    const QVariant storedPack = m_db.scalar(QStringLiteral("select coalesce(Pack, 1) from StockIssued where IssID = ? and Code = ?"), {e.point, code});
    // The coalesce turns a Null pack into 1, so an invalid value here is taken to mean that the
    // point has no row for the item.
    if (!storedPack.isValid())
        return frame::Refusal{pointitembox::Code, QStringLiteral("Item Not found. Please add the item in StockIssued card first."), QStringLiteral("New Item")};
    // Loose units already sold were counted with the stored pack: changing it would recount them.
    const int pack = packLocked(e.point, code) ? int(wholeCount(storedPack)) : packFromText(e.pack);
    // The minimum is rounded to the nearest whole number, 2.5 becoming 3, unlike the pack, whose
    // fraction is cut. A blank location is stored as "..", the same text loadItem shows for a
    // Null.
    m_db.execute(QStringLiteral("update StockIssued set Pack = ?, Retail = ?, MinQty = ?, Location = ? where IssID = ? and Code = ?"),
                 {pack, boxMoney(e.retail).toVariant(), qRound64(boxNumber(e.minQty)), isBlank(e.location) ? QStringLiteral("..") : e.location, e.point, code});
    tx.commit();
    return std::nullopt;
}

void PointStockStore::refreshQuantities(int point) { refreshPointQuantities(point, m_db); }

std::optional<BatchPrice> PointStockStore::batchPrice(const QString &code, const QString &batch) {
    // Prices are kept per batch in BatchExpiry, not per point, so no point is asked for.
    db::Result r = m_db.query(QStringLiteral("select Retail, Cost from BatchExpiry where Code = ? and Batch = ?"), {storedKey(code), storedKey(batch)});
    if (!r.next()) return std::nullopt;
    return BatchPrice{db::Money::fromVariant(r.value(0)), db::Money::fromVariant(r.value(1))};
}

frame::RecordShape PointStockStore::batchPriceRecord(const QString &code, const QString &batch) {
    return {QStringLiteral("BatchExpiry"), QStringLiteral("Code = ? and Batch = ?"), {storedKey(code), storedKey(batch)},
            {{QStringLiteral("Retail"), QStringLiteral("Retail")}, {QStringLiteral("Cost"), QStringLiteral("Cost")}}, {},
            QStringLiteral("Item %1 batch %2").arg(code, batch)};
}

std::optional<frame::Refusal> PointStockStore::saveBatchPrice(const QString &typedCode, const QString &typedBatch, db::Money retail, db::Money cost,
                                                              const frame::Shown &itemShown, const frame::RecordRead &read, CardRead *card) {
    const QString code = storedKey(typedCode), batch = storedKey(typedBatch);
    db::Transaction tx(m_db);
    if (auto gone = frame::holdNamed({namedItem(code, itemShown, QStringLiteral("txtBRetail"))}, SaveTitle, m_db)) return gone;
    if (auto changed = read.holdAsRead(SaveTitle, m_db, QStringLiteral("txtBRetail"))) return changed;
    // No point is given because the StockIssued update below reaches the item's row at every
    // point, whichever one the card shows.
    CardRowWrite cardRow(card, std::nullopt, code, m_db);
    // Stock and StockIssued hold one price per item, so the price of the batch saved last becomes
    // the item's price everywhere. Other batches keep their own prices in BatchExpiry.
    m_db.execute(QStringLiteral("update Stock set Retail = ?, Cost = ? where Code = ?"), {retail.toVariant(), cost.toVariant(), code});
    m_db.execute(QStringLiteral("update StockIssued set Retail = ?, Cost = ? where Code = ?"), {retail.toVariant(), cost.toVariant(), code});
    m_db.execute(QStringLiteral("update BatchExpiry set Retail = ?, Cost = ? where Code = ? and Batch = ?"),
                 {retail.toVariant(), cost.toVariant(), code, batch});
    cardRow.written(m_db);
    tx.commit();
    cardRow.committed();
    return std::nullopt;
}

void PointStockStore::setMinimum(int sno, MinimumColumn column, qint64 value, CardRead *card) {
    // A column name cannot be bound as a parameter, so the choice is between two fixed statements.
    const QString sql = column == MinimumColumn::MinQty ? QStringLiteral("update StockIssued set MinQty = ? where SNO = ?")
                                                        : QStringLiteral("update StockIssued set ReqQty = ? where SNO = ?");
    db::Transaction tx(m_db);
    int point = 0;
    QString code;
    {
        // The grid knows the row only by SNO, while readsPointRow compares point and code, so both
        // are looked up first. The inner block ends the result before the next statements run.
        db::Result row = m_db.query(QStringLiteral("select IssID, Code from StockIssued where SNO = ?"), {sno});
        if (row.next()) {
            point = row.value(0).toInt();
            code = row.value(1).toString();
        }
    }
    // When no row has this SNO the code stays empty, the card is left out and the update below
    // matches nothing.
    CardRowWrite cardRow(code.isEmpty() ? nullptr : card, point, code, m_db);
    m_db.execute(sql, {QVariant::fromValue<qlonglong>(value), sno});
    cardRow.written(m_db);
    tx.commit();
    cardRow.committed();
}

}  // namespace stores
