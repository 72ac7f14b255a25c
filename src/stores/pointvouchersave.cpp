#include "stores/pointvouchersave.h"

#include <QMap>
#include <algorithm>

#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "stores/quantityprocs.h"
#include "stores/stockvalue.h"

namespace stores {

namespace {

// A batch as the database tells batches apart: case and trailing blanks do not count.
struct BatchKey {
    QString code;
    QString batch;
    bool operator<(const BatchKey &o) const { return code != o.code ? code < o.code : batch < o.batch; }
};

BatchKey keyOf(const VoucherLine &line) { return {line.code.trimmed().toCaseFolded(), line.batch.trimmed().toCaseFolded()}; }

// The items and batches the lines name, each once and in one fixed order. Every desk locks and
// writes rows in this order, so two saves that share rows wait for each other instead of each
// holding a row the other needs.
struct Touched {
    QMap<QString, const VoucherLine *> items;   // folded code -> its first line
    QMap<BatchKey, const VoucherLine *> batches;
    QMap<BatchKey, qint64> packs;               // the document's packs per batch
};

Touched touchedBy(const QList<VoucherLine> &lines) {
    Touched t;
    for (const VoucherLine &line : lines) {
        const BatchKey key = keyOf(line);
        t.items.insert(key.code, t.items.value(key.code, &line));
        t.batches.insert(key, t.batches.value(key, &line));
        t.packs[key] += line.qty;
    }
    return t;
}

// The batch whose stock the lines draw on: the main store's for an issue, the point's for a return.
db::Statement drawnBatch(const VoucherKind &kind, int point, const VoucherLine &line, const QString &columns) {
    if (kind.toPoint)
        return {QStringLiteral("select %1 from BatchExpiry where Code = ? and Batch = ?").arg(columns), {line.code, line.batch}};
    return {QStringLiteral("select %1 from BatchExpIssued where IssID = ? and Code = ? and Batch = ?").arg(columns), {point, line.code, line.batch}};
}

void lockDrawnBatches(const VoucherKind &kind, int point, const Touched &t, db::Connection &c) {
    const QString lock = db::dialect::lockRows(c.backend());
    if (lock.isEmpty()) return;
    for (const VoucherLine *line : t.batches) {
        db::Statement s = drawnBatch(kind, point, *line, QStringLiteral("Qty"));
        s.sql += lock;
        db::Result r = c.query(s);
        while (r.next()) {
        }
    }
}

// The point's item row on the first issue of the item there, with the main store's prices, and
// the batch row on the first issue of the batch. A row another desk has just made is used as it is.
void addPointRows(int point, const Touched &t, db::Connection &c) {
    for (const VoucherLine *line : t.items) {
        if (c.scalar(QStringLiteral("select 1 from StockIssued where IssID = ? and Code = ?"), {point, line->code}).isValid()) continue;
        const int added = c.execute(QStringLiteral("insert into StockIssued (IssID, Code, Name, OpQty, OpUnit, Qty, Units, Location, MinQty, Pack) "
                                                   "values (?, ?, ?, 0, 0, 0, 0, 'ABC', 0, 1) on conflict do nothing"),
                                    {point, line->code, line->name});
        if (added == 0) continue;
        QVariantList values;
        {
            db::Result prices = c.query(QStringLiteral("select Retail, Packing, CDisc, TP, Cost, Disc, Stax, PType from Stock where Code = ?"), {line->code});
            if (!prices.next()) continue;
            for (int i = 0; i < 8; ++i) values << prices.value(i);
        }
        values << line->code << point;
        c.execute(QStringLiteral("update StockIssued set Retail = ?, Packing = ?, CDisc = ?, TP = ?, Cost = ?, Disc = ?, Stax = ?, PType = ? "
                                 "where Code = ? and IssID = ?"),
                  values);
    }
    for (const VoucherLine *line : t.batches) {
        const QVariantList key{point, line->code, line->batch};
        if (c.scalar(QStringLiteral("select 1 from BatchExpIssued where IssID = ? and Code = ? and Batch = ?"), key).isValid()) continue;
        const qint64 sno = db::nextNumber(c, QStringLiteral("BatchExpIssued"), QStringLiteral("SNO"), QStringLiteral("Code = ? and IssID = ?"),
                                          {line->code, point});
        c.execute(QStringLiteral("insert into BatchExpIssued (SNO, IssID, Code, Batch, Qty, Units, OpQty, OpUnit) "
                                 "values (?, ?, ?, ?, 0, 0, 0, 0) on conflict do nothing"),
                  {sno, point, line->code, line->batch});
    }
}

// The four rebuilds for every item and batch the lines name.
void rebuild(int point, const Touched &t, db::Connection &c) {
    for (auto item = t.items.cbegin(); item != t.items.cend(); ++item) {
        const QString &code = item.value()->code;
        UpdateQty({.ITC = code}, c);
        auto batches = t.batches.lowerBound({item.key(), QString()});
        for (auto b = batches; b != t.batches.cend() && b.key().code == item.key(); ++b)
            UpdateBatchQtyM({.ITC = code, .BTC = b.value()->batch}, c);
        ChkQtyIssue({.ITC = code, .Isid = point}, c);
        for (auto b = batches; b != t.batches.cend() && b.key().code == item.key(); ++b)
            ChkQtyIssueBatch({.ITC = code, .Isid = point, .BTC = b.value()->batch}, c);
    }
}

// The first line, in typed order, that takes more packs than its batch held before this
// document's earlier lines took theirs. The stock is read as rebuilt in this transaction, after
// the locks: a batch without a row holds nothing.
std::optional<VoucherRefusal> firstShortage(const VoucherKind &kind, const PointVoucher &v, const Touched &t, db::Connection &c) {
    const QString held = kind.toPoint ? QStringLiteral("coalesce(Qty, 0) + coalesce(Bon, 0)") : QStringLiteral("coalesce(Qty, 0)");
    QMap<BatchKey, qint64> left;
    for (auto b = t.batches.cbegin(); b != t.batches.cend(); ++b) {
        const db::Statement stock = drawnBatch(kind, v.point, *b.value(), held);
        const QVariant after = c.scalar(stock.sql, stock.params);
        // The rebuild counted this document's lines: what is left plus what they take.
        left.insert(b.key(), after.isValid() ? wholeCount(after) + t.packs.value(b.key()) : 0);
    }
    for (int i = 0; i < v.lines.size(); ++i) {
        qint64 &available = left[keyOf(v.lines[i])];
        if (v.lines[i].qty > available) return shortOfStock(i, available);
        available -= v.lines[i].qty;
    }
    return std::nullopt;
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

VoucherRefusal shortOfStock(int line, qint64 available) {
    return {VoucherField::Quantity, line, QStringLiteral("The given Batch of item has Qty : %1. Please re-verify and try again.").arg(available),
            QStringLiteral("Less Qty")};
}

std::optional<VoucherRefusal> headerRefusal(const PointVoucher &voucher) {
    if (voucher.point <= 0) return VoucherRefusal{VoucherField::Point, -1, QStringLiteral("Enter IssuePoints Code Please"), QStringLiteral("IssuePoints")};
    if (!voucher.date.isValid()) return VoucherRefusal{VoucherField::Date, -1, QStringLiteral("Enter a valid Date Please"), QStringLiteral("Date")};
    return std::nullopt;
}

VoucherSave savePointVoucher(const VoucherKind &kind, const PointVoucher &v, db::Connection &c) {
    if (auto refusal = headerRefusal(v)) return {0, refusal};
    if (v.lines.isEmpty()) return {};
    for (int i = 0; i < v.lines.size(); ++i)
        if (v.lines[i].qty <= 0) return {0, VoucherRefusal{VoucherField::Quantity, i, QStringLiteral("Enter Quantity Please"), QStringLiteral("Quantity")}};

    const Touched touched = touchedBy(v.lines);
    db::Transaction tx(c);
    lockDrawnBatches(kind, v.point, touched, c);

    const qint64 number = c.insertReturningKey(
        QStringLiteral("insert into %1 (%2, IssID, CompN, UID) values (?, ?, ?, ?)").arg(kind.header, kind.date),
        {v.date, v.point, v.computerName, v.userId}, kind.number);
    const QString insertLine = QStringLiteral("insert into %1 (sno, Code, name, Batch, Qty, %2) values (?, ?, ?, ?, ?, ?)").arg(kind.lines, kind.number);
    for (int i = 0; i < v.lines.size(); ++i) {
        const VoucherLine &line = v.lines[i];
        c.execute(insertLine, {i + 1, line.code, line.name, line.batch, line.qty, number});
    }
    if (kind.toPoint) addPointRows(v.point, touched, c);
    rebuild(v.point, touched, c);
    if (auto shortage = firstShortage(kind, v, touched, c)) return {0, shortage};

    const QVariantList owner{v.userId, v.computerName};
    if (!kind.linesCopy.isEmpty()) {
        c.execute(QStringLiteral("delete from %1 where IssNo = ?").arg(kind.linesCopy), {number});
        c.execute(QStringLiteral("insert into %1 (SNO, IssNo, Code, Name, Batch, Qty) "
                                 "select sno, CAST(? AS INTEGER), code, Name, Batch, Qty from %2 where UID = ? and CompN = ?")
                      .arg(kind.linesCopy, kind.workLines),
                  QVariantList{number} + owner);
    }
    c.execute(QStringLiteral("delete from %1 where UID = ? and CompN = ?").arg(kind.workLines), owner);
    tx.commit();
    return {number, std::nullopt};
}

}  // namespace stores
