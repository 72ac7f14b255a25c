#include "sales/documentsave.h"

#include <QSet>
#include <QStringList>

#include "frame/core/session.h"
#include "frame/ledger/opensession.h"
#include "frame/ledger/accountids.h"
#include "platform/db/transaction.h"
#include "platform/ui/clock.h"
#include "sales/lineamount.h"
#include "sales/patientkind.h"
#include "stores/pointrebuild.h"
#include "stores/stockrecount.h"
#include "stores/stocklocks.h"
#include "stores/stockvalue.h"

namespace sales {

namespace {

std::function<void()> afterLinesHook;

// The pharmacy's row of an item, read with the row held for the rest of the save.
struct CounterItem {
    QString code;
    QString name;
    int kind = 0;  // PType
    int pack = 1;  // below 1 counts as 1
};

// The pharmacy's items of the document, by code as the database tells codes apart.
struct CounterItems {
    explicit CounterItems(db::Connection &c) : folding(db::caseFolding(c)) {}
    db::CaseFolding folding;
    QHash<QString, CounterItem> byKey;

    QString itemKey(const QString &code) const { return db::foldKey(code.trimmed(), folding); }
    QString batchKey(const SaleLine &line) const { return itemKey(line.code) + QChar(u'\x1f') + db::foldKey(line.batch.trimmed(), folding); }
    CounterItem value(const QString &code) const { return byKey.value(itemKey(code)); }
};

LineQuantity quantityOf(const SaleLine &line, const CounterItems &items) {
    return {line.packs, line.units, items.value(line.code).pack};
}

// The point rows the document moves: the sale counter's items and batches.
stores::StockRows counterRows(const SaleDocument &document, db::Connection &c) {
    stores::StockRows rows(c);
    for (const SaleLine &line : document.lines) rows.pointBatch(stores::SaleCounterPoint, line.code.trimmed(), line.batch.trimmed());
    return rows;
}

// Units each item (or item and batch) of the document takes, by key.
QHash<QString, qint64> unitsTaken(const SaleDocument &document, const CounterItems &items, bool perBatch) {
    QHash<QString, qint64> taken;
    for (const SaleLine &line : document.lines) taken[perBatch ? items.batchKey(line) : items.itemKey(line.code)] += quantityOf(line, items).inUnits();
    return taken;
}

QString placeholders(int n) {
    QStringList marks;
    for (int i = 0; i < n; ++i) marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}


std::optional<SaveRefusal> checkTypedDocument(const SaleDocument &document) {
    if (document.pid <= 0) return SaveRefusal{QStringLiteral("Enter Patients Code Please"), QStringLiteral("Patients")};
    for (const SaleLine &line : document.lines) {
        if (line.packs < 0 || line.units < 0)
            return SaveRefusal{QStringLiteral("Packs and loose units of %1 cannot be negative.").arg(line.code), QStringLiteral("Quantity")};
        if (line.packs == 0 && line.units == 0)
            return SaveRefusal{QStringLiteral("Enter Quantity Please") + QStringLiteral(" (%1).").arg(line.code), QStringLiteral("Quantity")};
        if (line.batch.trimmed().isEmpty()) return SaveRefusal{QStringLiteral("Enter Item Batch Please."), QStringLiteral("Batch")};
    }
    return std::nullopt;
}

std::optional<SaveRefusal> checkPatient(const SaleDocument &document, int *kind, db::Connection &c) {
    if (c.scalar(QStringLiteral("select count(*) from Patients where PID = ?"), {document.pid}).toInt() == 0)
        return SaveRefusal{QStringLiteral(" Patients with code  %1 does not exist.").arg(document.pid), QStringLiteral("Patients")};
    const std::optional<Visit> visit = visitOf(document.prNo, c);
    if (!visit || visit->pid != document.pid)
        return SaveRefusal{QStringLiteral("The PR number %1 is not a visit of patient %2. Load the patient again.")
                               .arg(document.prNo.trimmed())
                               .arg(document.pid),
                           QStringLiteral("Patients")};
    *kind = visit->kind;
    return std::nullopt;
}

// The items' rows as the locking step holds them.
std::optional<SaveRefusal> readCounterItems(const SaleDocument &document, const stores::StockRows &rows, int patientKind, bool kindMustMatch,
                                            CounterItems *items, db::Connection &c) {
    const QList<stores::StockRows::Row> held = rows.pointItems();
    QVariantList params{stores::SaleCounterPoint};
    for (const stores::StockRows::Row &row : held) params << row.code;
    db::Result r = c.query(QStringLiteral("select Code, Name, PType, Pack from StockIssued where IssID = ? and Code in (%1)")
                               .arg(placeholders(int(held.size()))),
                           params);
    while (r.next())
        items->byKey.insert(items->itemKey(r.value(0).toString()),
                            {r.value(0).toString(), r.value(1).toString(), r.value(2).toInt(), stores::effectivePack(r.value(3))});
    const int wanted = itemKindFor(patientKind);
    for (const SaleLine &line : document.lines) {
        const auto item = items->byKey.constFind(items->itemKey(line.code));
        if (item == items->byKey.constEnd())
            return SaveRefusal{QStringLiteral("Item with code : %1 does not exist").arg(line.code.trimmed()), QStringLiteral("No Item found")};
        if (kindMustMatch && item->kind != wanted)
            return SaveRefusal{(wanted == SehatCardKind ? QStringLiteral("%1 (%2) is general stock; a Sehat Card patient is sold Sehat Card stock only.")
                                                        : QStringLiteral("%1 (%2) is Sehat Card stock; it is sold to Sehat Card patients only."))
                                       .arg(item->name, item->code) +
                                   QStringLiteral(" Delete the line and save again."),
                               QStringLiteral("Item Kind")};
    }
    return std::nullopt;
}

std::optional<SaveRefusal> readSession(int *session, db::Connection &c) {
    *session = frame::openSession(frame::CashDesk::Reception, c);
    if (*session == 0)
        return SaveRefusal{QStringLiteral("No reception session is open. Open a session before saving."), QStringLiteral("Session")};
    return std::nullopt;
}

db::Money linesNet(const SaleDocument &document, const CounterItems &items) {
    db::Money total;
    for (const SaleLine &line : document.lines) total += lineNet(line.retail, line.discount, line.tax, quantityOf(line, items));
    return total;
}

void insertLines(const DocumentTables &tables, const SaleDocument &document, const CounterItems &items,
                 const QString &token, qint64 number, db::Connection &c) {
    const QString sql = QStringLiteral("insert into %1 (SNO, RNDT, Code, Name, Batch, STP, Qty, Units, Stax, Disc, Net, Pack, InvNo, Cost, TP, Profit) "
                                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                            .arg(QLatin1String(tables.lines));
    int sno = 0;
    for (const SaleLine &line : document.lines) {
        const LineQuantity q = quantityOf(line, items);
        c.execute(sql, {++sno, token, line.code.trimmed(), line.name, line.batch.trimmed(), line.retail.toVariant(), line.packs, line.units,
                        line.tax.toVariant(), line.discount, lineNet(line.retail, line.discount, line.tax, q).toVariant(), q.pack, number,
                        line.cost.toVariant(), line.tradePrice.toVariant(), lineProfit(line.retail, line.discount, line.cost, q).toVariant()});
    }
}

void recountCounterStock(const stores::StockRows &rows, db::Connection &c) {
    stores::recountPoints(rows, c);
}

std::optional<SaveRefusal> checkCounterStock(const SaleDocument &document, const CounterItems &items, db::Connection &c) {
    const QHash<QString, qint64> perItem = unitsTaken(document, items, false);
    const QHash<QString, qint64> perBatch = unitsTaken(document, items, true);
    QSet<QString> checked;
    for (const SaleLine &line : document.lines) {
        const CounterItem item = items.value(line.code);
        const QString batchKey = items.batchKey(line);
        if (checked.contains(batchKey)) continue;
        checked.insert(batchKey);
        // What is left now that the document's lines are counted; before them there was that
        // plus what the document takes.
        const QVariant left = c.scalar(QStringLiteral("select %1 from StockIssued where IssID = ? and Code = ?")
                                           .arg(stores::unitsInStock(QStringLiteral("Qty"), QStringLiteral("Units"), QString::number(item.pack))),
                                       {stores::SaleCounterPoint, item.code});
        if (stores::wholeCount(left) < 0) {
            const qint64 before = stores::wholeCount(left) + perItem.value(items.itemKey(line.code));
            return SaveRefusal{QStringLiteral("%1 (%2): ").arg(item.name, item.code) +
                                   QStringLiteral("There are only %1 Units in this item. Can not proceed.").arg(before),
                               QStringLiteral("Less Quantity")};
        }
        db::Result r = c.query(QStringLiteral("select %1 from BatchExpIssued where IssID = ? and Code = ? and Batch = ?")
                                   .arg(stores::unitsInStock(QStringLiteral("Qty"), QStringLiteral("Units"), QString::number(item.pack))),
                               {stores::SaleCounterPoint, item.code, line.batch.trimmed()});
        const qint64 batchLeft = r.next() ? stores::wholeCount(r.value(0)) : -perBatch.value(batchKey);
        if (batchLeft < 0) {
            const qint64 before = batchLeft + perBatch.value(batchKey);
            return SaveRefusal{QStringLiteral("%1 (%2), batch %3: ").arg(item.name, item.code, line.batch.trimmed()) +
                                   QStringLiteral("The given Batch of item has Qty : %1 and Units : %2. Please re-verify and try again.")
                                       .arg(before / item.pack)
                                       .arg(before % item.pack),
                               QStringLiteral("Less Qty")};
        }
    }
    return std::nullopt;
}

void deleteWorkLines(const DocumentTables &tables, db::Connection &c) {
    const frame::Session &s = frame::session();
    c.execute(QStringLiteral("delete from %1 where CompN = ? and UID = ?").arg(QLatin1String(tables.workLines)), {s.computerName, s.userId});
}

std::optional<SaveRefusal> checkBatchesHeld(const SaleDocument &document, db::Connection &c) {
    for (const SaleLine &line : document.lines)
        if (c.scalar(QStringLiteral("select count(*) from BatchExpIssued where IssID = ? and Code = ? and Batch = ?"),
                     {stores::SaleCounterPoint, line.code.trimmed(), line.batch.trimmed()})
                .toInt() == 0)
            return SaveRefusal{QStringLiteral("%1 (%2), batch %3: ").arg(line.name, line.code.trimmed(), line.batch.trimmed()) +
                                   QStringLiteral("Item with given batch does not exist in record. Please correct Batch."),
                               QStringLiteral("Batch ??")};
    return std::nullopt;
}

}  // namespace

void setAfterLinesHook(std::function<void()> hook) { afterLinesHook = std::move(hook); }

void insertLedgerRow(const SaleDocument &document, const QString &token, qint64 number, const LedgerRow &row, db::Connection &c) {
    const frame::Session &s = frame::session();
    c.execute(QStringLiteral("insert into PAccount (PRNO, ActNo, Details, RNDT, dat, Amount, Disc, AmountIn, AmtRec, CompN, UID, LOC, RefNO) "
                             "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {document.prNo.trimmed(), frame::SalesAccount, row.details, token, saveDay(), row.amount.toVariant(), row.disc.toVariant(),
               row.amountIn.toVariant(), row.amtRec.toVariant(), s.computerName, s.userId, row.loc, number});
}

frame::TransactionParams journalLine(const SaleDocument &document, const QString &token, qint64 number, int loc, int session) {
    frame::TransactionParams line = frame::TransactionParams::fromSession();
    line.PrD = document.pid;
    line.RSN = int(document.pid);
    line.RND = token;
    line.LC = loc;
    line.SND = session;
    line.Inv = int(number);
    line.PRN = document.prNo.trimmed();
    line.TmpRND = QStringLiteral("..");
    return line;
}

QString remarksText(const SaleDocument &document) {
    const QString remarks = document.remarks.trimmed();
    return remarks.isEmpty() ? QStringLiteral("...") : remarks;
}

QDate saveDay() { return ui::Clock::today(); }

QTime saveTime() {
    const QTime now = ui::Clock::now().time();
    return QTime(now.hour(), now.minute(), now.second());
}

SaveResult saveDocument(const SaleDocument &document, const QString &token, const DocumentRules &rules, db::Connection &c) {
    SaveResult result;
    if (document.lines.isEmpty()) return result;
    if ((result.refusal = checkTypedDocument(document))) return result;

    db::Transaction tx(c);
    int kind = 0;
    if ((result.refusal = checkPatient(document, &kind, c))) return result;
    if ((result.refusal = readSession(&result.session, c))) return result;
    // The counter's items and batches are held before their stock is read or recounted.
    const stores::StockRows rows = counterRows(document, c);
    stores::lockStockRows(rows, c);
    CounterItems items(c);
    if ((result.refusal = readCounterItems(document, rows, kind, rules.kindMustMatch, &items, c))) return result;
    if (rules.batchMustBeHeld && (result.refusal = checkBatchesHeld(document, c))) return result;

    // A Sehat Card patient takes no discount.
    SaleDocument saved = document;
    if (kind == SehatCardKind) saved.discount = {};
    const db::Money net = linesNet(saved, items);
    if (const auto refusal = discountRefusal(net, saved.discount)) {
        result.refusal = SaveRefusal{*refusal, DiscountTitle};
        return result;
    }
    const InvoiceTotals totals = invoiceTotals(net, saved.discount);

    const qint64 number = rules.insertHeader(saved, kind, totals, c);
    insertLines(rules.tables, saved, items, token, number, c);
    if (afterLinesHook) afterLinesHook();
    recountCounterStock(rows, c);
    if (rules.limitedByStock && (result.refusal = checkCounterStock(saved, items, c))) return result;
    rules.post(saved, number, kind, result.session, totals, c);
    deleteWorkLines(rules.tables, c);
    tx.commit();

    result.saved = true;
    result.number = number;
    result.patientKind = kind;
    result.totals = totals;
    return result;
}

}  // namespace sales
