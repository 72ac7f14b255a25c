#pragma once
// What the purchase desk reads and writes besides the save: the supplier pick, the item
// look-ups of the entry row, the batches of an item and the load's repairs. The purchase-return
// desk uses the same store over its own header table.
//
//   purchasing::PurchaseDeskStore store(QStringLiteral("PurchM"));
//   Text4->setText(QString::number(store.nextCardNumber()));
//   frame::FillGrid(store.supplierSearch(Text1->text()), DG);
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"

namespace purchasing {

struct SupplierRow {
    int sid = 0;
    QString name;
    QString address;
    db::Money balance;
};

// An item of the main store as the entry row takes it.
struct ItemPrices {
    QString code;
    QString name;
    db::Money retail;
    QString companyDiscount;  // CDisc as stored ("10", "12.5")
    db::Money tradePrice;
    db::Money salesTax;
    QString discount;         // Disc as stored
};

// A batch of an item in the main store.
struct BatchRow {
    QString batch;
    QDate expiry;
    db::Money retail;
    qint64 packs = 0;  // Qty + Bon
};

class PurchaseDeskStore {
public:
    // Which desk's cards: the purchases (PurchM, typed into TempPurch) or the returns (PRetM, TempPR).
    enum class Cards { Purchases, Returns };

    explicit PurchaseDeskStore(Cards cards, db::Connection &connection = db::mainConnection());
    // headerTable: "PurchM" for cards, "PRetM" for returns.
    explicit PurchaseDeskStore(QString headerTable, db::Connection &connection = db::mainConnection());

    // The work table of the desk's typed lines.
    const QString &workTable() const { return m_work; }
    // A document token for the next card (20 characters), in neither the cards nor the journal.
    QString newToken();

    // The load's repairs of the item master: a missing Qty becomes 0 and a missing trade price
    // the retail less 15 percent (exact to the cent).
    void repairItems();
    // The number the next document is expected to get (the database gives the real one).
    qint64 nextCardNumber();
    // "On Cash" (0) or "On Credit" (1), kept in DefOptions row 3 and read by nothing.
    void recordPaymentOption(int value);

    // Suppliers whose name starts with the text, and the supplier whose code is its number
    // (0 when it is none): SID, Name, Address, Balance.
    static db::Statement supplierSearch(const QString &typed);
    std::optional<SupplierRow> supplier(int sid);
    QList<SupplierRow> suppliers(const QString &typed);

    // Items (not named "NIL") whose code is the text or whose name starts with it.
    QList<ItemPrices> itemsMatching(const QString &typed);
    db::Statement itemQuery(const QString &typed) const;
    // The item search grid's rows, in its fixed columns Code, Name, Retail, CDisc, TP, Cost,
    // Stax, Qty (with bonus), STP, Batch; items not named "NIL" by name, then code, read as a
    // range of the folded name (stores::itemNameRangeSearch; the typed code is looked up first).
    db::Statement itemSearch(const QString &typed) const;
    // Items of the same group as the code, in the same columns (CDisc and TP empty, Qty without
    // bonus), and how many they are. Both lists end on the code, so a grid reading them a page at
    // a time gives every row one place.
    static db::Statement sameGroup(const QString &code);
    int sameGroupCount(const QString &code);
    // The item's name by its code (ShowItemName).
    static db::Statement itemNameQuery(const QString &code);
    // The item's Disc; empty when there is no such item.
    QString itemDiscount(const QString &code);
    bool itemExists(const QString &code);
    // Name of the item, empty when none (ShowItemName).
    QString itemName(const QString &code);
    std::optional<BatchRow> batch(const QString &code, const QString &batch);
    // The item's batches with stock, in batch order; empty when the item is unknown.
    std::optional<QList<BatchRow>> batchesInStock(const QString &code);

    // This user's work lines at this workstation with the code and line number.
    int workLineCount(const QString &code, int sno);

private:
    QString m_header;
    QString m_work;
    db::Connection &m_db;
};

}  // namespace purchasing
