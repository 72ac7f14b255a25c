/*
 * Collects the stock rows a save will move, sorted and without duplicates, then locks them table
 * by table in one fixed order. Callers name their rows on a StockRows first; the lock functions
 * walk its sorted lists and send selects ordered the same way. Where the database has no row
 * locks, the same path only reads item rows, and only for a caller that wants to know which exist.
 * What was found goes into a HeldItems for the save to ask later.
 */
#include "stores/stocklocks.h"

#include <QStringList>

#include "platform/db/dialect.h"
#include "platform/db/identifier.h"
#include "platform/db/statement.h"
#include "stores/masters.h"

namespace stores {

StockRows::StockRows(db::Connection &connection) : m_folding(db::caseFolding(connection)) {}

// Point comes first so that the rows of one point lie together, which lockRows relies on to group
// them. The texts are already folded, so plain inequality is enough to tell them apart.
bool StockRows::Key::operator<(const Key &o) const {
    if (point != o.point) return point < o.point;
    if (code != o.code) return db::foldedBefore(code, o.code);
    return db::foldedBefore(batch, o.batch);
}

StockRows::Key StockRows::keyOf(int point, const QString &code, const QString &batch) const { return {point, fold(code), fold(batch)}; }

// The key holds the folded code while the row keeps the code as given, and try_emplace leaves an
// existing row alone: where folding ignores case, A1 and then a1 make one row, A1.
void StockRows::item(const QString &code) { m_items.try_emplace(keyOf(0, code, {}), Row{0, code, {}}); }

void StockRows::batch(const QString &code, const QString &batch) {
    item(code);
    m_batches.try_emplace(keyOf(0, code, batch), Row{0, code, batch});
}

void StockRows::pointItem(int point, const QString &code) { m_pointItems.try_emplace(keyOf(point, code, {}), Row{point, code, {}}); }

void StockRows::equipment(qint64 number) { m_equipment.insert(number); }

// Adds the point's item but not the main store's; a save that moves both sides must name both.
void StockRows::pointBatch(int point, const QString &code, const QString &batch) {
    pointItem(point, code);
    m_pointBatches.try_emplace(keyOf(point, code, batch), Row{point, code, batch});
}

QList<StockRows::Row> StockRows::rowsOf(const std::map<Key, Row> &rows) {
    QList<Row> out;
    out.reserve(qsizetype(rows.size()));
    for (const auto &[key, row] : rows) out.append(row);
    return out;
}

QList<StockRows::Row> StockRows::items() const { return rowsOf(m_items); }
QList<StockRows::Row> StockRows::batches() const { return rowsOf(m_batches); }
QList<StockRows::Row> StockRows::pointItems() const { return rowsOf(m_pointItems); }
QList<StockRows::Row> StockRows::pointBatches() const { return rowsOf(m_pointBatches); }

void HeldItems::found(const QString &table, const QVariantList &values, const QString &name) { m_found.insert(identity(table, values), name); }

bool HeldItems::holds(const frame::RecordKey &key) const { return m_found.contains(identity(key.table, key.values)); }

// A blank shown name passes without a look at the rows, so true does not prove that the row
// exists; holds tells that. With a name shown, a row not found counts as a mismatch.
bool HeldItems::bearsShownName(const frame::NamedRecord &record) const {
    if (record.shown.trimmed().isEmpty()) return true;
    const auto row = m_found.constFind(identity(record.key.table, record.key.values));
    return row != m_found.cend() && row->trimmed().compare(record.shown.trimmed(), Qt::CaseInsensitive) == 0;
}

// The separator keeps neighbouring parts apart, so point 1 with code 23 and point 12 with code 3
// differ. The table name is not folded and must be spelled alike when a row is recorded and when
// it is asked for.
QString HeldItems::identity(const QString &table, const QVariantList &values) const {
    QStringList parts{table};
    for (const QVariant &value : values) parts << db::foldKey(value.toString(), m_folding);
    return parts.join(QChar(0x1f));
}

namespace {

// One statement per table (and point): the server sorts the rows it finds by the folded key and
// locks them in that order, the order StockRows keeps. `lock` empty: the rows are only read.
// Item rows read are told to `found`, when given, with their `nameColumn` when one is given.
void lockRows(const QString &table, const QList<StockRows::Row> &rows, bool perBatch, const QString &lock, HeldItems *found, db::Connection &c,
              const QString &nameColumn = {}) {
    const db::Backend backend = c.backend();
    const bool named = found && !nameColumn.isEmpty();
    // Each pass takes the run of rows with one point: points 2, 2 and 5 make two statements, for 2
    // and then 5. Main-store rows, all point 0, make one, and an empty list makes none.
    for (qsizetype from = 0; from < rows.size();) {
        const int point = rows[from].point;
        db::Statement s{QStringLiteral("select Code%1 from %2 where ").arg(named ? QStringLiteral(", ") + db::checkedIdentifier(nameColumn) : QString(), table), {}};
        if (point != 0) {
            s.sql += QStringLiteral("IssID = ? and ");
            s.params << point;
        }
        // Batches are found through their codes' list, which the server looks up in its index
        // at once, and then picked: alternatives alone it looks up one by one and tests every
        // row found against each, which hundreds of batches (the daily chemicals) feel.
        QStringList pairs;
        QVariantList codes, batches;
        qsizetype to = from;
        for (; to < rows.size() && rows[to].point == point; ++to) {
            codes << rows[to].code;
            if (!perBatch) continue;
            pairs << QStringLiteral("(Code = ? and Batch = ?)");
            batches << rows[to].code << rows[to].batch;
        }
        s.sql += QStringLiteral("Code in (%1)").arg(db::placeholders(codes.size()));
        // Parameters must follow the placeholders: the point if any, the codes, then code and
        // batch in turn. Batches X and Y of A1 bind A1, A1, then A1, X, A1, Y.
        s.params << codes;
        if (perBatch) {
            s.sql += QStringLiteral(" and (") + pairs.join(QStringLiteral(" or ")) + u')';
            s.params << batches;
        }
        s.sql += QStringLiteral(" order by ") + db::dialect::foldedText(backend, QStringLiteral("Code"));
        if (perBatch) s.sql += QStringLiteral(", ") + db::dialect::foldedText(backend, QStringLiteral("Batch"));
        s.sql += lock;
        db::Result r = c.query(s);
        while (r.next()) {
            if (found) found->found(table, point != 0 ? QVariantList{point, r.value(0)} : QVariantList{r.value(0)}, named ? r.value(1).toString() : QString());
        }
        from = to;
    }
}

void lockEquipment(const QList<qint64> &numbers, const QString &lock, HeldItems *found, db::Connection &c) {
    // Without numbers the list below would be an empty in (), which standard SQL does not allow.
    if (numbers.isEmpty()) return;
    db::Statement s{QStringLiteral("select FID, %1 from EQAssets where FID in (%2) order by FID")
                        .arg(db::checkedIdentifier(equipmentTable().nameColumn), QStringList(numbers.size(), QStringLiteral("?")).join(QStringLiteral(", "))), {}};
    for (qint64 number : numbers) s.params << number;
    s.sql += lock;
    db::Result r = c.query(s);
    while (r.next()) {
        if (found) found->found(QStringLiteral("EQAssets"), {r.value(0)}, r.value(1).toString());
    }
}

// The batches are read only to be locked; the items also when `found` asks for them.
void lockInOrder(const StockRows &rows, db::Connection &c, const std::function<void()> &makePointRows, HeldItems *found) {
    const QString lock = db::dialect::lockRows(c.backend());
    const bool locks = !lock.isEmpty();
    // The main store's items with their names, which the lines showed.
    if (locks || found) lockRows(QStringLiteral("Stock"), rows.items(), false, lock, found, c, itemTable().nameColumn);
    if (locks) lockRows(QStringLiteral("BatchExpiry"), rows.batches(), true, lock, nullptr, c);
    // Runs even where there are no row locks, since the save still needs the rows made; coming
    // before the next selects, it lets them find the new rows.
    if (makePointRows) makePointRows();
    // No name column is passed, so point items are recorded with an empty name.
    if (locks || found) lockRows(QStringLiteral("StockIssued"), rows.pointItems(), false, lock, found, c);
    if (locks) lockRows(QStringLiteral("BatchExpIssued"), rows.pointBatches(), true, lock, nullptr, c);
    if (locks || found) lockEquipment(rows.equipmentItems(), lock, found, c);
}

}  // namespace

void lockStockRows(const StockRows &rows, db::Connection &c, const std::function<void()> &makePointRows) {
    lockInOrder(rows, c, makePointRows, nullptr);
}

HeldItems lockFindingItems(const StockRows &rows, db::Connection &c, const std::function<void()> &makePointRows) {
    HeldItems found(db::caseFolding(c));
    lockInOrder(rows, c, makePointRows, &found);
    return found;
}

}  // namespace stores
