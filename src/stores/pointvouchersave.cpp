#include "stores/pointvouchersave.h"

#include <QMap>
#include <QSet>
#include <algorithm>

#include "frame/data/namedrecords.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"
#include "stores/namedstock.h"
#include "stores/stockrecount.h"
#include "stores/stocklocks.h"
#include "stores/stockvalue.h"
#include "stores/storedkey.h"

namespace stores {

namespace {

// A batch as the database tells batches apart (db::foldKey).
struct BatchKey {
    QString code;
    QString batch;
    bool operator<(const BatchKey &o) const { return code != o.code ? db::foldedBefore(code, o.code) : db::foldedBefore(batch, o.batch); }
    bool operator==(const BatchKey &) const = default;
};

size_t qHash(const BatchKey &key, size_t seed = 0) { return qHashMulti(seed, key.code, key.batch); }

BatchKey keyOf(const StockRows &rows, const QString &code, const QString &batch) { return {rows.fold(code), rows.fold(batch)}; }

// The items and batches the lines name, each once, by folded key.
struct Touched {
    QMap<QString, const VoucherLine *> items;   // folded code -> its first line
    QMap<BatchKey, const VoucherLine *> batches;
    QMap<BatchKey, qint64> packs;               // the document's packs per batch
};

Touched touchedBy(const StockRows &rows, const QList<VoucherLine> &lines) {
    Touched t;
    for (const VoucherLine &line : lines) {
        const BatchKey key = keyOf(rows, line.code, line.batch);
        t.items.insert(key.code, t.items.value(key.code, &line));
        t.batches.insert(key, t.batches.value(key, &line));
        t.packs[key] += line.qty;
    }
    return t;
}

// "(Code = ? and Batch = ?) or ..." over every batch the lines name, with its values.
db::Statement anyBatch(const Touched &t) {
    db::Statement s;
    QStringList each;
    for (const VoucherLine *line : t.batches) {
        each << QStringLiteral("(Code = ? and Batch = ?)");
        s.params << line->code << line->batch;
    }
    s.sql = QLatin1Char('(') + each.join(QStringLiteral(" or ")) + QLatin1Char(')');
    return s;
}

// Code, Batch and the columns given of the batches the lines draw on: the main store's for an
// issue, the point's for a return.
db::Statement drawnBatches(const VoucherKind &kind, int point, const Touched &t, const QString &columns) {
    const db::Statement batches = anyBatch(t);
    db::Statement s{QStringLiteral("select Code, Batch, %1 from %2 where ").arg(columns, kind.toPoint ? QStringLiteral("BatchExpiry") : QStringLiteral("BatchExpIssued")), {}};
    if (!kind.toPoint) {
        s.sql += QStringLiteral("IssID = ? and ");
        s.params << point;
    }
    s.sql += batches.sql;
    s.params += batches.params;
    return s;
}

// The main store's and the point's rows of every item and batch the lines name (the point's
// alone for a movement there).
StockRows rowsOf(const VoucherKind &kind, const PointVoucher &v, db::Connection &c) {
    StockRows rows(c);
    for (const VoucherLine &line : v.lines) {
        if (!kind.atPointOnly) rows.batch(line.code, line.batch);
        rows.pointBatch(v.point, line.code, line.batch);
    }
    return rows;
}

// The keys of the rows a statement returns (code, and batch when it has one).
QSet<BatchKey> keysOf(const StockRows &rows, db::Connection &c, const db::Statement &s, bool withBatch) {
    QSet<BatchKey> keys;
    db::Result r = c.query(s);
    while (r.next()) keys.insert(keyOf(rows, r.value(0).toString(), withBatch ? r.value(1).toString() : QString()));
    return keys;
}

// The point's item rows on the first issue of each item there, with the main store's prices,
// and the batch rows on the first issue of each batch, numbered after the item's other batches
// at the point. They are made while the main store's rows of the items are held, so no other
// desk makes them meanwhile. One statement for the items and, when a batch is new, one for the
// batches (its "where true" lets SQLite tell the upsert's "on conflict" from a join's "on").
void addPointRows(int point, const StockRows &rows, const Touched &t, db::Connection &c) {
    using db::Type;
    QList<QVariantList> items;
    for (const VoucherLine *line : t.items) items.append({line->code, line->name});
    const db::Statement itemRows = db::rowsTable(c.backend(), QStringLiteral("v"), {{"Code", Type::Text}, {"Name", Type::Text}}, items);
    c.execute(QStringLiteral("with %1 insert into StockIssued (IssID, Code, Name, OpQty, OpUnit, Qty, Units, Location, MinQty, Pack, Retail, Packing, "
                             "CDisc, TP, Cost, Disc, Stax, PType) select ?, v.Code, v.Name, 0, 0, 0, 0, 'ABC', 0, 1, s.Retail, s.Packing, s.CDisc, "
                             "s.TP, s.Cost, s.Disc, s.Stax, s.PType from v left join Stock s on s.Code = v.Code where true on conflict do nothing")
                  .arg(itemRows.sql),
              itemRows.params + QVariantList{point});

    const db::Statement batches = anyBatch(t);
    const QSet<BatchKey> heldBatches =
        keysOf(rows, c, {QStringLiteral("select Code, Batch from BatchExpIssued where IssID = ? and ") + batches.sql, QVariantList{point} + batches.params}, true);
    QList<QVariantList> fresh;
    for (auto batch = t.batches.cbegin(); batch != t.batches.cend(); ++batch)
        if (!heldBatches.contains(batch.key())) fresh.append({batch.key().code, int(fresh.size()) + 1, batch.value()->code, batch.value()->batch});
    if (fresh.isEmpty()) return;
    if (const std::optional<db::Statement> lock = db::dialect::numberingLock(c.backend(), QStringLiteral("BatchExpIssued"), QStringLiteral("SNO")))
        c.execute(lock->sql, lock->params);
    const db::Statement batchRows = db::rowsTable(c.backend(), QStringLiteral("v"),
                                                  {{"ItemKey", Type::Text}, {"Pos", Type::Integer}, {"Code", Type::Text}, {"Batch", Type::Text}}, fresh);
    c.execute(QStringLiteral("with %1 insert into BatchExpIssued (SNO, IssID, Code, Batch, Qty, Units, OpQty, OpUnit) "
                             "select coalesce((select max(b.SNO) from BatchExpIssued b where b.Code = v.Code and b.IssID = ?), 0) + "
                             "row_number() over (partition by v.ItemKey order by v.Pos), ?, v.Code, v.Batch, 0, 0, 0, 0 from v where true "
                             "on conflict do nothing")
                  .arg(batchRows.sql),
              batchRows.params + QVariantList{point, point});
}

// The first line, in typed order, that takes more packs than its batch held before this
// document's earlier lines took theirs. The stock is read as rebuilt in this transaction, after
// the locks: a batch without a row holds nothing.
std::optional<frame::Refusal> firstShortage(const VoucherKind &kind, const PointVoucher &v, const StockRows &rows, const Touched &t, db::Connection &c) {
    const QString held = kind.toPoint ? QStringLiteral("coalesce(Qty, 0) + coalesce(Bon, 0)") : QStringLiteral("coalesce(Qty, 0)");
    QMap<BatchKey, qint64> left;  // a batch without a row holds nothing
    db::Result r = c.query(drawnBatches(kind, v.point, t, held));
    while (r.next()) {
        const BatchKey key = keyOf(rows, r.value(0).toString(), r.value(1).toString());
        // The rebuild counted this document's lines: what is left plus what they take.
        left.insert(key, wholeCount(r.value(2)) + t.packs.value(key));
    }
    for (int i = 0; i < v.lines.size(); ++i) {
        qint64 &available = left[keyOf(rows, v.lines[i].code, v.lines[i].batch)];
        if (v.lines[i].qty > available) return shortOfStock(i, available);
        available -= v.lines[i].qty;
    }
    return std::nullopt;
}

// A movement at the point alone, counted in loose units: the first line, in typed order, whose
// item or batch the document takes below nothing. Read as rebuilt in this transaction, after
// the locks; what a line could have had is what is left plus what the document took there
// before and with it.
std::optional<frame::Refusal> firstShortageInUnits(const PointVoucher &v, const StockRows &rows, db::Connection &c) {
    QMap<BatchKey, qint64> leftInBatch, leftInItem, packOf;
    db::Statement batches{QStringLiteral("select b.Code, b.Batch, coalesce(b.Qty, 0), coalesce(b.Units, 0), %1 from BatchExpIssued b "
                                         "left join StockIssued s on s.Code = b.Code and s.IssID = b.IssID where b.IssID = ? and ")
                              .arg(effectivePackSql(QStringLiteral("s.Pack"))),
                          {v.point}};
    db::Statement items{QStringLiteral("select Code, coalesce(Qty, 0), coalesce(Units, 0), %1 from StockIssued where IssID = ? and Code in (")
                            .arg(effectivePackSql(QStringLiteral("Pack"))),
                        {v.point}};
    QStringList each, marks;
    QSet<QString> codes;
    for (const VoucherLine &line : v.lines) {
        each << QStringLiteral("(b.Code = ? and b.Batch = ?)");
        batches.params << line.code << line.batch;
        if (!codes.contains(rows.fold(line.code))) {
            codes.insert(rows.fold(line.code));
            marks << QStringLiteral("?");
            items.params << line.code;
        }
    }
    batches.sql += QLatin1Char('(') + each.join(QStringLiteral(" or ")) + QLatin1Char(')');
    items.sql += marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    for (db::Result r = c.query(items); r.next();) {
        const BatchKey key = keyOf(rows, r.value(0).toString(), {});
        packOf.insert(key, wholeCount(r.value(3)));
        leftInItem.insert(key, wholeCount(r.value(1)) * wholeCount(r.value(3)) + wholeCount(r.value(2)));
    }
    for (db::Result r = c.query(batches); r.next();)
        leftInBatch.insert(keyOf(rows, r.value(0).toString(), r.value(1).toString()),
                           wholeCount(r.value(2)) * wholeCount(r.value(4)) + wholeCount(r.value(3)));

    auto unitsOf = [&](const VoucherLine &line) { return line.qty * packOf.value(keyOf(rows, line.code, {}), 1) + line.units; };
    // The rebuild counted the document: give its lines back, then take them again in order.
    for (const VoucherLine &line : v.lines) {
        leftInBatch[keyOf(rows, line.code, line.batch)] += unitsOf(line);
        leftInItem[keyOf(rows, line.code, {})] += unitsOf(line);
    }
    for (int i = 0; i < v.lines.size(); ++i) {
        qint64 &batch = leftInBatch[keyOf(rows, v.lines[i].code, v.lines[i].batch)];
        qint64 &item = leftInItem[keyOf(rows, v.lines[i].code, {})];
        const qint64 used = unitsOf(v.lines[i]);
        if (used > batch || used > item) return shortOfStock(i, std::max<qint64>(0, std::min(batch, item)));
        batch -= used;
        item -= used;
    }
    return std::nullopt;
}

// Every item the lines move, named on its first line as the line shows it: the main store's item,
// or the point's for a movement there alone.
QList<frame::NamedRecord> namedItems(const VoucherKind &kind, const PointVoucher &v) {
    QList<frame::NamedRecord> items;
    for (int i = 0; i < v.lines.size(); ++i)
        items << (kind.atPointOnly ? namedPointItem(v.point, v.lines[i].code, CodeBox, i) : namedItem(v.lines[i].code, frame::Shown::as(v.lines[i].itemShown), CodeBox, i));
    return items;
}

// A movement at the point alone locks no main-store item, yet its lines name one as they showed it.
QList<frame::NamedRecord> mainItemsOfPointLines(const VoucherKind &kind, const PointVoucher &v) {
    QList<frame::NamedRecord> items;
    if (!kind.atPointOnly) return items;
    for (int i = 0; i < v.lines.size(); ++i) items << namedItem(v.lines[i].code, frame::Shown::as(v.lines[i].itemShown), CodeBox, i);
    return items;
}

}  // namespace

const VoucherKind &stockIssue() {
    static const VoucherKind kind{QStringLiteral("IssueM"), QStringLiteral("IssNo"), QStringLiteral("IssDate"), QStringLiteral("IssueDet"),
                                  QStringLiteral("TempIssue"), QStringLiteral("IssueDetTemp"), true};
    return kind;
}

const VoucherKind &issueReturn() {
    static const VoucherKind kind{QStringLiteral("IssRM"), QStringLiteral("IRNo"), QStringLiteral("IRDate"), QStringLiteral("IssRetDet"),
                                  QStringLiteral("TempIssRet"), QString(), false};
    return kind;
}

frame::Refusal shortOfStock(int line, qint64 available) {
    return {CodeBox, QStringLiteral("The given Batch of item has Qty : %1. Please re-verify and try again.").arg(available),
            QStringLiteral("Less Qty"), line};
}

std::optional<frame::Refusal> headerRefusal(const PointVoucher &voucher) {
    if (voucher.point <= 0) return frame::Refusal{PointBox, QStringLiteral("Enter IssuePoints Code Please"), QStringLiteral("IssuePoints")};
    if (!voucher.date.isValid()) return frame::Refusal{DateBox, QStringLiteral("Enter a valid Date Please"), QStringLiteral("Date")};
    return std::nullopt;
}

frame::SaveOutcome<SavedVoucher> savePointVoucher(const VoucherKind &kind, const PointVoucher &typed, const frame::SaveContext &ctx, db::Connection &c) {
    PointVoucher v = typed;
    v.lines = withStoredKeys(typed.lines);
    if (auto refusal = headerRefusal(v)) return *refusal;
    if (v.lines.isEmpty()) return {};
    for (int i = 0; i < v.lines.size(); ++i)
        if (v.lines[i].qty <= 0) return frame::Refusal{CodeBox, QStringLiteral("Enter Quantity Please"), QStringLiteral("Quantity"), i};

    db::Transaction tx(c);
    if (auto gone = frame::holdNamed({namedPoint(v.point, frame::Shown::as(v.pointName), PointBox)}, QStringLiteral("IssuePoints"), c)) return *gone;
    const StockRows rows = rowsOf(kind, v, c);
    const Touched touched = touchedBy(rows, v.lines);
    const HeldItems held = lockFindingItems(rows, c, [&] {
        if (kind.toPoint) addPointRows(v.point, rows, touched, c);
    });
    // An item deleted before the locks is gone (what was made for it goes with the refusal).
    if (auto gone = firstGone(namedItems(kind, v), held, QStringLiteral("No Item found"), c)) return *gone;
    // Its point row held, the item the line showed is the main store's one made anew under the
    // code since, or still the one shown.
    if (auto other = frame::firstMadeAnew(mainItemsOfPointLines(kind, v), QStringLiteral("No Item found"), c)) return *other;

    const qint64 number = c.insertReturningKey(
        QStringLiteral("insert into %1 (%2, IssID, CompN, UID) values (?, ?, ?, ?)").arg(kind.header, kind.date),
        {v.date, v.point, ctx.desk, ctx.userId}, kind.number);
    QList<QVariantList> lines;
    for (int i = 0; i < v.lines.size(); ++i) {
        lines.append({i + 1, v.lines[i].code, v.lines[i].name, v.lines[i].batch, v.lines[i].qty, number});
        if (!kind.unitsColumn.isEmpty()) lines.last().append(v.lines[i].units);
    }
    QList<db::BulkColumn> columns{{QStringLiteral("sno"), db::Type::Integer}, {QStringLiteral("Code"), db::Type::Text},
                                  {QStringLiteral("name"), db::Type::Text},   {QStringLiteral("Batch"), db::Type::Text},
                                  {QStringLiteral("Qty"), db::Type::BigInt},  {kind.number, db::Type::BigInt}};
    if (!kind.unitsColumn.isEmpty()) columns.append({kind.unitsColumn, db::Type::BigInt});
    db::insertRows(c, kind.lines, columns, lines);
    if (!kind.atPointOnly) recountMainStore(rows, c);
    recountPoints(rows, c);
    if (auto shortage = kind.atPointOnly ? firstShortageInUnits(v, rows, c) : firstShortage(kind, v, rows, touched, c)) return *shortage;

    const QVariantList owner{ctx.userId, ctx.desk};
    if (!kind.linesCopy.isEmpty()) {
        c.execute(QStringLiteral("delete from %1 where IssNo = ?").arg(kind.linesCopy), {number});
        c.execute(QStringLiteral("insert into %1 (SNO, IssNo, Code, Name, Batch, Qty) "
                                 "select sno, CAST(? AS INTEGER), code, Name, Batch, Qty from %2 where UID = ? and CompN = ?")
                      .arg(kind.linesCopy, kind.workLines),
                  QVariantList{number} + owner);
    }
    c.execute(QStringLiteral("delete from %1 where UID = ? and CompN = ?").arg(kind.workLines), owner);
    tx.commit();
    return SavedVoucher{number};
}

}  // namespace stores
