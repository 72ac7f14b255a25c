#pragma once
// The one locking step of every stock save (purchase, purchase return, stock issue, issue
// return, sale, sale return, and every later document that moves stock). Inside the save's
// transaction, before any read that decides a figure, the rows the document moves are locked
// in one global order:
//
//   1. main-store items (Stock) by folded code,
//   2. main-store batches (BatchExpiry) by folded code, then folded batch,
//   3. point items (StockIssued) by point, then folded code,
//   4. point batches (BatchExpIssued) by point, folded code, folded batch,
//   5. equipment items (EQAssets) by number.
//
// Codes and batches are folded by db::foldKey and ordered by db::foldedBefore, as the server
// compares them, so two desks sharing rows always meet on the first of them and wait there
// instead of each holding a row the other needs. Every recount of an item (UpdateQty,
// UpdateBatchQtyM, ChkQtyIssue, ChkQtyIssueBatch) then runs with the item's row held, so it reads
// every line another desk committed and none that desk may still add.
//
//   db::Transaction tx(c);
//   stores::StockRows rows(c);
//   for (const Line &l : lines) rows.batch(l.code, l.batch);          // and its item
//   stores::lockStockRows(rows, c);
//   ... lines, recounts, checks ...
//
// A batch names its item and a point batch its point item, so holding an item row also guards
// every batch of it: rows a save makes (a purchase's new batch, a point's first issue of an
// item) are made while their item's row is held, by the one desk that holds it. A save that
// makes point rows does so in makePointRows, after the main store's rows are locked and before
// the point's are. An equipment voucher holds its items' rows while it checks what the store
// or a section holds and writes its lines, so a second voucher of the same items reads the
// first one's lines or waits for them. PostgreSQL locks with "for update"; SQLite needs nothing
// beyond its IMMEDIATE write transaction, which already lets one desk write at a time.
//
// A save that moves items refuses one another desk deleted before its locks: the locks read the
// item rows they hold, with the names of the main store's items and of the equipment, so
// lockFindingItems gives what they found and the save asks it (stores/namedstock.h, firstGone)
// instead of reading each item again; only an item whose name is not the one its line showed is
// read again, to tell one renamed from one made anew under the code.
#include <QHash>
#include <QList>
#include <QSet>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "frame/data/namedrecords.h"
#include "frame/data/recordkey.h"
#include "platform/db/connection.h"
#include "platform/db/foldkey.h"

namespace stores {

class StockRows {
public:
    explicit StockRows(db::Connection &connection);

    void item(const QString &code);
    void batch(const QString &code, const QString &batch);
    void pointItem(int point, const QString &code);
    void pointBatch(int point, const QString &code, const QString &batch);
    void equipment(qint64 number);

    // The rows in lock order, each once, as first named.
    struct Row {
        int point = 0;  // 0 for the main store
        QString code;
        QString batch;  // empty for an item
    };
    QList<Row> items() const;
    QList<Row> batches() const;
    QList<Row> pointItems() const;
    QList<Row> pointBatches() const;
    QList<qint64> equipmentItems() const { return {m_equipment.cbegin(), m_equipment.cend()}; }

    QString fold(const QString &text) const { return db::foldKey(text, m_folding); }

private:
    struct Key {
        int point;
        QString code;
        QString batch;
        bool operator<(const Key &o) const;
    };
    Key keyOf(int point, const QString &code, const QString &batch) const;
    static QList<Row> rowsOf(const std::map<Key, Row> &rows);

    db::CaseFolding m_folding;
    std::map<Key, Row> m_items, m_batches, m_pointItems, m_pointBatches;
    std::set<qint64> m_equipment;
};

// The item rows (main store, points, equipment) the locks found, by the keys the stores name
// them with (stores/namedstock.h): one named but not found has no row.
class HeldItems {
public:
    explicit HeldItems(db::CaseFolding folding) : m_folding(folding) {}
    // A row found: its table and key values (a point item's point and code), and its name where
    // the locks read it.
    void found(const QString &table, const QVariantList &values, const QString &name = {});
    bool holds(const frame::RecordKey &key) const;
    // Whether the row found of the record bears the name its screen showed (case and surrounding
    // blanks aside), or the screen showed none.
    bool bearsShownName(const frame::NamedRecord &record) const;

private:
    QString identity(const QString &table, const QVariantList &values) const;

    db::CaseFolding m_folding;
    QHash<QString, QString> m_found;  // identity -> name as read
};

// Locks the rows in the global order; rows that do not exist are passed over. makePointRows,
// when given, runs between the main store's rows and the point's.
void lockStockRows(const StockRows &rows, db::Connection &connection, const std::function<void()> &makePointRows = {});
// The same locks, giving the item rows found: PostgreSQL's locks read them already; SQLite,
// which locks nothing, reads them, one statement a table.
HeldItems lockFindingItems(const StockRows &rows, db::Connection &connection, const std::function<void()> &makePointRows = {});

}  // namespace stores
