/*
 * Turns what is typed at the desk into SQL over Stock, Supplier and BatchExpiry. Some methods only
 * build a db::Statement for a grid to run, while others run the query and copy the rows into
 * structs by column position, so a select list and its reader must change together. The header
 * table given to the constructor decides the work table, the card numbering and where tokens are
 * checked; the item, supplier and batch look-ups are the same for both desks.
 */
#include "purchasing/purchasedeskstore.h"

#include "frame/core/session.h"
#include "frame/data/settingsstore.h"
#include "frame/data/tokens.h"
#include "platform/db/identifier.h"
#include "platform/db/like.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "purchasing/purchaseamounts.h"
#include "stores/itemprices.h"
#include "stores/itemsearch.h"
#include "stores/quantityprocs.h"
#include "stores/storedkey.h"

namespace purchasing {

namespace {

constexpr int CardTokenLength = 20;

// "Code = ? or Name like ?" on the typed text, the name matched as a literal prefix (on an
// index on both servers: the look-up runs on every Enter and the search on every keystroke).
QString codeOrNamePrefix(db::Backend backend) {
    // The brackets keep the "or" together when a caller appends "and Name <> 'NIL'"; without them
    // that test would bind to the name half only.
    return QStringLiteral("(Code = ? or ") + db::likePrefixCondition(backend, QStringLiteral("Name")) + u')';
}

// In the order of the placeholders in codeOrNamePrefix: the code first, trimmed, then the name
// pattern, made from the text as typed.
QVariantList typedParams(const QString &typed) { return {typed.trimmed(), db::likePrefix(typed)}; }

QString percentText(const QVariant &value) { return Percent::fromVariant(value).toString(); }

}  // namespace

PurchaseDeskStore::PurchaseDeskStore(Cards cards, db::Connection &connection)
    : PurchaseDeskStore(cards == Cards::Purchases ? QStringLiteral("PurchM") : QStringLiteral("PRetM"), connection) {}

// The name becomes part of SQL text, where a table name cannot be bound, so it is checked first.
// m_work is chosen from m_header and relies on that member being declared before it. A header
// other than PRetM gets TempPurch.
PurchaseDeskStore::PurchaseDeskStore(QString headerTable, db::Connection &connection)
    : m_header(db::checkedIdentifier(headerTable)),
      m_work(m_header == QStringLiteral("PRetM") ? QStringLiteral("TempPR") : QStringLiteral("TempPurch")),
      m_db(connection) {}

QString PurchaseDeskStore::newToken() { return frame::MakeRndt(m_db, CardTokenLength, m_header, QStringLiteral("AccTransactions")); }

void PurchaseDeskStore::repairItems() {
    db::Transaction tx(m_db);
    m_db.execute(QStringLiteral("update Stock set Qty = 0 where Qty is null"));
    db::Result r = m_db.query(QStringLiteral("select Code, Retail from Stock where TP is null"));
    // The rows are collected first, so the updates do not run while the result is still being
    // read.
    QList<QPair<QString, db::Money>> missing;
    while (r.next()) missing.append({r.value(0).toString(), db::Money::fromVariant(r.value(1))});
    // Retail 100.00 gives a trade price of 85.00. The repeated "TP is null" leaves alone a price
    // that was stored after the select.
    for (const auto &[code, retail] : missing)
        m_db.execute(QStringLiteral("update Stock set TP = ? where Code = ? and TP is null"), {defaultTradePrice(retail).toVariant(), code});
    tx.commit();
}

qint64 PurchaseDeskStore::nextCardNumber() { return db::nextNumber(m_db, m_header, QStringLiteral("Crd")); }

void PurchaseDeskStore::recordPaymentOption(int value) { frame::SettingsStore(m_db).setOption(3, "Valu1", value); }

db::Statement PurchaseDeskStore::supplierSearch(const QString &typed) {
    // Text that is no number binds 0, so a search by name also lists supplier 0 when that row
    // exists. Typing 12 finds supplier 12 as well as names starting with 12.
    return {QStringLiteral("select SID, Name, Address, Balance from Supplier where ") + db::likeCondition(QStringLiteral("Name")) +
                QStringLiteral(" or SID = ? order by SID"),
            {db::likePrefix(typed), int(stores::boxNumber(typed))}};
}

QList<SupplierRow> PurchaseDeskStore::suppliers(const QString &typed) {
    QList<SupplierRow> rows;
    db::Result r = m_db.query(supplierSearch(typed));
    while (r.next()) rows.append({r.value(0).toInt(), r.value(1).toString(), r.value(2).toString(), db::Money::fromVariant(r.value(3))});
    return rows;
}

std::optional<SupplierRow> PurchaseDeskStore::supplier(int sid) {
    db::Result r = m_db.query(QStringLiteral("select SID, Name, Address, Balance from Supplier where SID = ?"), {sid});
    if (!r.next()) return std::nullopt;
    return SupplierRow{r.value(0).toInt(), r.value(1).toString(), r.value(2).toString(), db::Money::fromVariant(r.value(3))};
}

db::Statement PurchaseDeskStore::itemQuery(const QString &typed) const {
    // A row whose Name is null drops out as well, since comparing null with 'NIL' is not true in
    // SQL.
    return {QStringLiteral("select Code, Name, Retail, CDisc, TP, Stax, Disc from Stock where ") + codeOrNamePrefix(m_db.backend()) +
                QStringLiteral(" and Name <> 'NIL' order by Name"),
            typedParams(typed)};
}

QList<ItemPrices> PurchaseDeskStore::itemsMatching(const QString &typed) {
    QList<ItemPrices> items;
    db::Result r = m_db.query(itemQuery(typed));
    while (r.next())
        items.append({r.value(0).toString(), r.value(1).toString(), db::Money::fromVariant(r.value(2)), percentText(r.value(3)),
                      db::Money::fromVariant(r.value(4)), db::Money::fromVariant(r.value(5)), percentText(r.value(6))});
    return items;
}

db::Statement PurchaseDeskStore::itemSearch(const QString &typed) const {
    // Either count may be null, and a null in the sum would blank the whole quantity, hence the
    // coalesce on both. The null columns hold the places of STP and Batch in the grid.
    return stores::itemNameRangeSearch(m_db,
                                       QStringLiteral("Code, Name, Retail, CDisc, TP, Cost, Stax, coalesce(Qty, 0) + coalesce(Bonus, 0) as Qty, "
                                                      "null as STP, null as Batch"),
                                       QStringLiteral("Stock"), {QStringLiteral("Name <> 'NIL'"), {}}, typed);
}

db::Statement PurchaseDeskStore::sameGroup(const QString &code) {
    // The item itself is among the rows. An unknown code or an item without a group gives none,
    // because nothing equals a null GID.
    return {QStringLiteral("select Code, Name, Retail, null as CDisc, null as TP, Cost, Stax, Qty, null as STP, null as Batch "
                           "from Stock where GID = (select GID from Stock where Code = ?) order by Name, Code"),
            {stores::storedKey(code)}};
}

int PurchaseDeskStore::sameGroupCount(const QString &code) {
    // Must keep the same condition as sameGroup, or the count no longer fits the list.
    return m_db.scalar(QStringLiteral("select count(*) from Stock where GID = (select GID from Stock where Code = ?)"), {stores::storedKey(code)}).toInt();
}

db::Statement PurchaseDeskStore::itemNameQuery(const QString &code) {
    return {QStringLiteral("select Name from Stock where Code = ?"), {stores::storedKey(code)}};
}

QString PurchaseDeskStore::itemDiscount(const QString &code) {
    return percentText(m_db.scalar(QStringLiteral("select Disc from Stock where Code = ?"), {stores::storedKey(code)}));
}

bool PurchaseDeskStore::itemExists(const QString &code) {
    return m_db.scalar(QStringLiteral("select count(*) from Stock where Code = ?"), {stores::storedKey(code)}).toInt() > 0;
}

QString PurchaseDeskStore::itemName(const QString &code) {
    const QString name = m_db.scalar(QStringLiteral("select Name from Stock where Code = ?"), {stores::storedKey(code)}).toString();
    // A name stored as "0" counts as no name.
    return name == QStringLiteral("0") ? QString() : name;
}

std::optional<BatchRow> PurchaseDeskStore::batch(const QString &code, const QString &batch) {
    // Bought and free packs are added: Qty 10 and Bon 2 give 12 packs, and a null on either side
    // counts as 0.
    db::Result r = m_db.query(QStringLiteral("select Batch, ExpDate, Retail, coalesce(Qty, 0) + coalesce(Bon, 0) from BatchExpiry "
                                             "where Code = ? and Batch = ?"),
                              {stores::storedKey(code), stores::storedKey(batch)});
    if (!r.next()) return std::nullopt;
    return BatchRow{r.value(0).toString(), db::toDate(r.value(1)), db::Money::fromVariant(r.value(2)), r.value(3).toLongLong()};
}

std::optional<QList<BatchRow>> PurchaseDeskStore::batchesInStock(const QString &code) {
    // Tells an unknown item (nullopt) from a known one with nothing in stock (an empty list).
    if (!itemExists(code)) return std::nullopt;
    QList<BatchRow> rows;
    // The stock test is on the sum, so a batch with Qty 0 and Bon 3 is still listed.
    db::Result r = m_db.query(QStringLiteral("select Batch, ExpDate, Retail, coalesce(Qty, 0) + coalesce(Bon, 0) as Packs "
                                             "from BatchExpiry where Code = ? and coalesce(Qty, 0) + coalesce(Bon, 0) > 0 order by SNO"),
                              {stores::storedKey(code)});
    while (r.next()) rows.append({r.value(0).toString(), db::toDate(r.value(1)), db::Money::fromVariant(r.value(2)), r.value(3).toLongLong()});
    return rows;
}

int PurchaseDeskStore::workLineCount(const QString &code, int sno) {
    const frame::Session &s = frame::session();
    // The work table is shared, so user and computer name together pick out this desk's lines; the
    // same code and line number typed at another workstation is not counted.
    return m_db
        .scalar(QStringLiteral("select count(*) from %1 where code = ? and sno = ? and UID = ? and CompN = ?").arg(m_work),
                {stores::storedKey(code), sno, s.userId, s.computerName})
        .toInt();
}

}  // namespace purchasing
