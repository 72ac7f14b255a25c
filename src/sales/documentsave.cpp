/*
 * Checks a sale or return document, prices it, writes its lines and ledger row and verifies the
 * stock afterwards, as separate steps on one connection. CounterItems links them: readCounterItems
 * fills it, and the pricing, the line insert and the stock checks look up a line's pack or key in
 * it. The rows locked by lockCounterStock are the ones recountCounterStock takes, and
 * checkCounterStock reads the stock after that recount. The checks return a Refusal, or nullopt to
 * go on; none of the steps commits, so ending the transaction is the caller's part.
 */
#include "sales/documentsave.h"

#include <QSet>
#include <QStringList>

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "platform/db/bulkinsert.h"
#include "sales/lineamount.h"
#include "sales/patientkind.h"
#include "stores/pointrebuild.h"
#include "stores/stockrecount.h"
#include "stores/stocklocks.h"
#include "stores/stockvalue.h"

namespace sales {

namespace {

// Depends on readCounterItems having run: a code that is not in items yields a default
// CounterItem, whose pack is 1 whatever the item's real pack.
LineQuantity quantityOf(const SaleLine &line, const CounterItems &items) {
    return {line.packs, line.units, items.value(line.code).pack};
}

// Units each item (or item and batch) of the document takes, by key.
QHash<QString, qint64> unitsTaken(const SaleDocument &document, const CounterItems &items, bool perBatch) {
    // Lines with the same key add up, so an item sold from two batches gives one total per item
    // but two per batch. Counting in loose units lets packs and units be added together.
    QHash<QString, qint64> taken;
    for (const SaleLine &line : document.lines) taken[perBatch ? items.batchKey(line) : items.itemKey(line.code)] += quantityOf(line, items).inUnits();
    return taken;
}


// The document's item codes, each once, as the database tells codes apart.
QVariantList itemCodes(const SaleDocument &document, const CounterItems &items) {
    // The keys only remove duplicates; what goes to the query is the stored form of the first
    // spelling met. This needs only the folding in items, so it can run before byKey is filled.
    QVariantList codes;
    QSet<QString> asked;
    for (const SaleLine &line : document.lines)
        if (!asked.contains(items.itemKey(line.code))) {
            asked.insert(items.itemKey(line.code));
            codes << stores::storedKey(line.code);
        }
    return codes;
}

}  // namespace

SaleDocument withStoredKeys(const SaleDocument &typed) {
    SaleDocument document = typed;
    document.lines = stores::withStoredKeys(typed.lines);
    return document;
}

std::optional<frame::Refusal> checkTypedDocument(const SaleDocument &document) {
    if (document.pid <= 0) return frame::Refusal{PatientBox, QStringLiteral("Enter Patients Code Please"), QStringLiteral("Patients")};
    for (int i = 0; i < document.lines.size(); ++i) {
        const SaleLine &line = document.lines[i];
        if (line.packs < 0 || line.units < 0)
            return frame::Refusal{{}, QStringLiteral("Packs and loose units of %1 cannot be negative.").arg(line.code), QStringLiteral("Quantity"), i};
        if (line.packs == 0 && line.units == 0)
            return frame::Refusal{{}, QStringLiteral("Enter Quantity Please") + QStringLiteral(" (%1).").arg(line.code), QStringLiteral("Quantity"), i};
        // Tested in the stored form, so a batch that storedKey reduces to nothing counts as
        // missing.
        if (stores::storedKey(line.batch).isEmpty()) return frame::Refusal{{}, QStringLiteral("Enter Item Batch Please."), QStringLiteral("Batch"), i};
    }
    return std::nullopt;
}

// kind is set only on success, so the caller must not use it after a refusal.
std::optional<frame::Refusal> checkPatient(const SaleDocument &document, int *kind, db::Connection &c) {
    if (c.scalar(QStringLiteral("select count(*) from Patients where PID = ?"), {document.pid}).toInt() == 0)
        return frame::Refusal{PatientBox, QStringLiteral(" Patients with code  %1 does not exist.").arg(document.pid), QStringLiteral("Patients")};
    const std::optional<Visit> visit = lockedVisitOf(document.prNo, c);
    if (!visit || visit->pid != document.pid)
        return frame::Refusal{PatientBox,
                              QStringLiteral("The PR number %1 is not a visit of patient %2. Load the patient again.").arg(document.prNo.trimmed()).arg(document.pid),
                              QStringLiteral("Patients")};
    *kind = visit->kind;
    return std::nullopt;
}

// Reads the rows of the document's items in one query, then judges the lines in memory. Filling
// items is what makes pack, name and kind available to the later steps.
std::optional<frame::Refusal> readCounterItems(const SaleDocument &document, int patientKind, bool kindMustMatch, CounterItems *items,
                                               db::Connection &c) {
    // The counter point comes first and takes the IssID placeholder, hence size() - 1 for the
    // list: three different codes make four parameters and three placeholders in the brackets.
    const QVariantList params = QVariantList{stores::SaleCounterPoint} + itemCodes(document, *items);
    db::Result r = c.query(QStringLiteral("select Code, Name, PType, Pack from StockIssued where IssID = ? and Code in (%1)")
                               .arg(db::placeholders(params.size() - 1)),
                           params);
    while (r.next())
        items->byKey.insert(items->itemKey(r.value(0).toString()),
                            {r.value(0).toString(), r.value(1).toString(), r.value(2).toInt(), stores::effectivePack(r.value(3))});
    const int wanted = itemKindFor(patientKind);
    for (const SaleLine &line : document.lines) {
        const auto item = items->byKey.constFind(items->itemKey(line.code));
        if (item == items->byKey.constEnd())
            return frame::Refusal{{}, QStringLiteral("Item with code : %1 does not exist").arg(line.code), QStringLiteral("No Item found")};
        if (kindMustMatch && item->kind != wanted)
            return frame::Refusal{{}, (wanted == SehatCardKind ? QStringLiteral("%1 (%2) is general stock; a Sehat Card patient is sold Sehat Card stock only.")
                                                        : QStringLiteral("%1 (%2) is Sehat Card stock; it is sold to Sehat Card patients only."))
                                       .arg(item->name, item->code) +
                                   QStringLiteral(" Delete the line and save again."),
                                  QStringLiteral("Item Kind")};
    }
    return std::nullopt;
}

std::optional<frame::Refusal> readSession(const frame::SaveContext &context, int *session, db::Connection &c) {
    *session = context.openSession(c);
    if (*session == 0)
        return frame::Refusal{{}, QStringLiteral("No reception session is open. Open a session before saving."), QStringLiteral("Session")};
    return std::nullopt;
}

// Prices a line with the same lineNet and pack as insertLines does, so the total agrees with the
// Net values stored in the lines.
db::Money documentLinesNet(const SaleDocument &document, const CounterItems &items) {
    db::Money total;
    for (const SaleLine &line : document.lines) total += lineNet(line.retail, line.discount, line.tax, quantityOf(line, items));
    return total;
}

// Changes the document: a discount dropped here is gone for the steps that follow, so run this
// before anything writes the discount. On a refusal totals is left untouched.
std::optional<frame::Refusal> workOutTotals(SaleDocument *document, int patientKind, const CounterItems &items, InvoiceTotals *totals) {
    // A Sehat Card patient takes no discount.
    if (patientKind == SehatCardKind) document->discount = {};
    const db::Money net = documentLinesNet(*document, items);
    if (const auto refusal = discountRefusal(net, document->discount)) return frame::Refusal{{}, *refusal, DiscountTitle};
    *totals = invoiceTotals(net, document->discount);
    return std::nullopt;
}

// The token ends up in the lines, the ledger row and the journal lines, which is what ties them
// together, so draw one per document and pass the same one to each step.
QString drawToken(const DocumentTables &tables, db::Connection &c) {
    return frame::MakeRndt(c, 20, QLatin1String(tables.header), QStringLiteral("AccTransactions"));
}

// Gathers the item and batch of each line before the single lock call, so that the locking step
// sees them together and can order them. Keep the result: recountCounterStock needs the same rows.
stores::StockRows lockCounterStock(const SaleDocument &document, db::Connection &c) {
    stores::StockRows rows(c);
    for (const SaleLine &line : document.lines) rows.pointBatch(stores::SaleCounterPoint, line.code, line.batch);
    stores::lockStockRows(rows, c);
    return rows;
}

// SNO numbers the lines from 1 in document order. Values are matched to columns by position alone,
// so a change to one list needs the same change in the other.
void insertLines(const DocumentTables &tables, const SaleDocument &document, const CounterItems &items,
                 const QString &token, qint64 number, db::Connection &c) {
    using db::Type;
    QList<QVariantList> rows;
    rows.reserve(document.lines.size());
    int sno = 0;
    for (const SaleLine &line : document.lines) {
        const LineQuantity q = quantityOf(line, items);
        rows.append({++sno, token, line.code, line.name, line.batch, line.retail.toVariant(), line.packs, line.units,
                     line.tax.toVariant(), line.discount.toVariant(), lineNet(line.retail, line.discount, line.tax, q).toVariant(), q.pack, number,
                     line.cost.toVariant(), line.tradePrice.toVariant(), lineProfit(line.retail, line.discount, line.cost, q).toVariant()});
        // Adds a seventeenth value for a return only, matching the column appended below under the
        // same condition. A line with saleLine 0 names no sale line and stores Null.
        if (tables.saleLine) rows.last() << (line.saleLine != 0 ? QVariant(line.saleLine) : QVariant());
    }
    QList<db::BulkColumn> columns{{"SNO", Type::Integer}, {"RNDT", Type::Text}, {"Code", Type::Text}, {"Name", Type::Text}, {"Batch", Type::Text},
                                  {"STP", Type::Money}, {"Qty", Type::Integer}, {"Units", Type::Integer}, {"Stax", Type::Money}, {"Disc", Type::Numeric},
                                  {"Net", Type::Money}, {"Pack", Type::Integer}, {"InvNo", Type::BigInt}, {"Cost", Type::Money}, {"TP", Type::Money},
                                  {"Profit", Type::Money}};
    if (tables.saleLine) columns.append({tables.saleLine, Type::Integer});
    // One statement for every line: on PostgreSQL the stock totals are then written once per batch.
    db::insertRows(c, QLatin1String(tables.lines), columns, rows);
}

// Run after insertLines, as the recount has to see the new lines.
void recountCounterStock(const stores::StockRows &rows, db::Connection &c) {
    stores::recountPoints(rows, c);
}

// Runs after the lines are written and recounted, so a refusal here means stock has already been
// changed in the transaction and the caller must roll back. The item's total is tested first, then
// the batch's own row.
std::optional<frame::Refusal> checkCounterStock(const SaleDocument &document, const CounterItems &items, db::Connection &c) {
    const QHash<QString, qint64> perItem = unitsTaken(document, items, false);
    const QHash<QString, qint64> perBatch = unitsTaken(document, items, true);
    QSet<QString> checked;
    for (int i = 0; i < document.lines.size(); ++i) {
        const SaleLine &line = document.lines[i];
        const CounterItem item = items.value(line.code);
        const QString batchKey = items.batchKey(line);
        // unitsTaken already adds up the lines of a batch, so its first line speaks for them; the
        // refusal carries that line's index.
        if (checked.contains(batchKey)) continue;
        checked.insert(batchKey);
        // What is left now that the document's lines are counted; before them there was that
        // plus what the document takes.
        const QVariant left = c.scalar(QStringLiteral("select %1 from StockIssued where IssID = ? and Code = ?")
                                           .arg(stores::unitsInStock(QStringLiteral("Qty"), QStringLiteral("Units"), QString::number(item.pack))),
                                       {stores::SaleCounterPoint, item.code});
        if (stores::wholeCount(left) < 0) {
            // With -5 units left after a document taking 25 of the item, 20 were there before, and
            // the message names 20. perItem spans the item's batches, since left is the item's
            // total.
            const qint64 before = stores::wholeCount(left) + perItem.value(items.itemKey(line.code));
            return frame::Refusal{{}, QStringLiteral("%1 (%2): ").arg(item.name, item.code) +
                                          QStringLiteral("There are only %1 Units in this item. Can not proceed.").arg(before),
                                  QStringLiteral("Less Quantity"), i};
        }
        db::Result r = c.query(QStringLiteral("select %1 from BatchExpIssued where IssID = ? and Code = ? and Batch = ?")
                                   .arg(stores::unitsInStock(QStringLiteral("Qty"), QStringLiteral("Units"), QString::number(item.pack))),
                               {stores::SaleCounterPoint, item.code, line.batch});
        // A batch with no row had nothing: minus what the document takes gives a negative count,
        // and adding it back below reports 0.
        const qint64 batchLeft = r.next() ? stores::wholeCount(r.value(0)) : -perBatch.value(batchKey);
        if (batchLeft < 0) {
            // For a pack of 10, -3 left and 15 taken give 12 before, shown as Qty 1 and Units 2.
            const qint64 before = batchLeft + perBatch.value(batchKey);
            return frame::Refusal{{}, QStringLiteral("%1 (%2), batch %3: ").arg(item.name, item.code, line.batch) +
                                          QStringLiteral("The given Batch of item has Qty : %1 and Units : %2. Please re-verify and try again.")
                                              .arg(before / item.pack)
                                              .arg(before % item.pack),
                                  QStringLiteral("Less Qty"), i};
        }
    }
    return std::nullopt;
}

void deleteWorkLines(const DocumentTables &tables, const frame::SaveContext &context, db::Connection &c) {
    c.execute(QStringLiteral("delete from %1 where CompN = ? and UID = ?").arg(QLatin1String(tables.workLines)), {context.desk, context.userId});
}

// Works in two stages: the server picks the rows, then the lines are matched in memory through
// batchKey, so the refusal can name the first line without a row.
std::optional<frame::Refusal> checkBatchesHeld(const SaleDocument &document, const CounterItems &items, db::Connection &c) {
    // The rows the server finds for the lines' batches, by the condition the recount then writes
    // them by, every batch in one statement: a row stored with a blank around its batch (older
    // data) is another batch to the server, and a return of it would change no row.
    stores::PointRowFilter batches{.point = stores::SaleCounterPoint, .perBatch = true};
    for (const SaleLine &line : document.lines) batches.rows.append({line.code, line.batch});
    const db::Statement held = stores::pointRowCondition(batches, QStringLiteral("BatchExpIssued"));
    QSet<QString> found;
    db::Result r = c.query(QStringLiteral("select Code, Batch from BatchExpIssued where ") + held.sql, held.params);
    while (r.next()) found.insert(items.batchKey(SaleLine{.code = r.value(0).toString(), .batch = r.value(1).toString()}));
    for (int i = 0; i < document.lines.size(); ++i) {
        const SaleLine &line = document.lines[i];
        if (!found.contains(items.batchKey(line)))
            return frame::Refusal{{}, QStringLiteral("%1 (%2), batch %3: ").arg(line.name, line.code, line.batch) +
                                          QStringLiteral("Item with given batch does not exist in record. Please correct Batch."),
                                  QStringLiteral("Batch ??"), i};
    }
    return std::nullopt;
}

// Writes the amounts as the caller's LedgerRow gives them; the PR number is trimmed just as
// journalLine does, so both carry the same text.
void insertLedgerRow(const SaleDocument &document, const QString &token, qint64 number, const LedgerRow &row, const frame::SaveContext &context,
                     db::Connection &c) {
    c.execute(QStringLiteral("insert into PAccount (PRNO, ActNo, Details, RNDT, dat, Amount, Disc, AmountIn, AmtRec, CompN, UID, LOC, RefNO) "
                             "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {document.prNo.trimmed(), frame::SalesAccount, row.details, token, context.day, row.amount.toVariant(), row.disc.toVariant(),
               row.amountIn.toVariant(), row.amtRec.toVariant(), context.desk, context.userId, row.loc, number});
}

// Starts from the context's own journal line and overwrites what belongs to the document. The
// caller still has to fill in what differs between the two lines.
frame::TransactionParams journalLine(const SaleDocument &document, const QString &token, qint64 number, int loc, int session,
                                     const frame::SaveContext &context) {
    frame::TransactionParams line = context.journalLine();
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

// Remarks of blanks only count as none.
QString remarksText(const SaleDocument &document) {
    const QString remarks = document.remarks.trimmed();
    return remarks.isEmpty() ? QStringLiteral("...") : remarks;
}

}  // namespace sales
