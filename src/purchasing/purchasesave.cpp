#include "purchasing/purchasesave.h"

#include <QMap>

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "frame/ledger/recalc.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/numbering.h"
#include "purchasing/documentsave.h"
#include "stores/itemprices.h"
#include "stores/stockrecount.h"

namespace purchasing {

namespace {

constexpr int TokenLength = 20;

const DocumentTables purchaseTables{QStringLiteral("PurchM"), QStringLiteral("Purchase"), QStringLiteral("TempPurch")};

QDate firstOfMonth(const QDate &date) { return date.isValid() ? QDate(date.year(), date.month(), 1) : date; }

using db::Type;

// The card's lines as stored: the expiry is kept as the first day of its month.
QList<PurchaseLine> storedLines(const QList<PurchaseLine> &lines) {
    QList<PurchaseLine> stored = lines;
    for (PurchaseLine &line : stored) line.expiry = firstOfMonth(line.expiry);
    return stored;
}

// The item master carries the prices and unit cost of its latest purchase: of two lines of one
// item, the later one's. One statement for every item of the card.
void writeItemPrices(db::Connection &c, const stores::StockRows &rows, const QList<PurchaseLine> &lines) {
    QMap<QString, const PurchaseLine *> latest;
    for (const PurchaseLine &line : lines) latest.insert(rows.fold(line.code), &line);
    QList<QVariantList> values;
    for (const PurchaseLine *line : latest)
        values.append({line->code, line->retail.toVariant(), line->companyDiscount.toVariant(), line->discount.toVariant(), line->tradePrice.toVariant(),
                       line->salesTax.toVariant(), line->cost().toVariant()});
    const db::Statement v = db::rowsTable(c.backend(), QStringLiteral("v"),
                                          {{"Code", Type::Text}, {"Retail", Type::Money}, {"CDisc", Type::Numeric}, {"Disc", Type::Numeric},
                                           {"TP", Type::Money}, {"Stax", Type::Money}, {"Cost", Type::Money}},
                                          values);
    c.execute(QStringLiteral("with %1 update Stock set Retail = v.Retail, CDisc = v.CDisc, Disc = v.Disc, TP = v.TP, Stax = v.Stax, Cost = v.Cost "
                             "from v where Stock.Code = v.Code")
                  .arg(v.sql),
              v.params);
}

// A known batch takes the retail and trade price of the card's last line for it and keeps its
// expiry and cost. A new one is added under its key with its first line's expiry, cost and
// counts, numbered after the item's other batches in the order the card names them; should
// another desk add the same batch meanwhile, the key turns its insert into the update. One
// statement for every batch of the card (its "where true" lets SQLite tell the upsert's "on
// conflict" from a join's "on").
void writeBatches(db::Connection &c, const stores::StockRows &rows, const QList<PurchaseLine> &lines) {
    struct Batch {
        const PurchaseLine *first;
        const PurchaseLine *last;
    };
    QList<std::pair<QString, QString>> order;  // folded item and batch, as first named
    QMap<std::pair<QString, QString>, Batch> batches;
    for (const PurchaseLine &line : lines) {
        const std::pair<QString, QString> key{rows.fold(line.code), rows.fold(line.batch)};
        auto found = batches.find(key);
        if (found == batches.end()) {
            batches.insert(key, {&line, &line});
            order.append(key);
        } else found->last = &line;
    }
    QList<QVariantList> values;
    int position = 0;
    for (const auto &key : order) {
        const Batch &b = batches[key];
        values.append({key.first, ++position, b.first->code, b.first->batch, b.first->expiry, b.last->retail.toVariant(), b.first->cost().toVariant(),
                       b.first->qty, b.first->bonus, b.last->tradePrice.toVariant()});
    }
    const db::Statement v = db::rowsTable(c.backend(), QStringLiteral("v"),
                                          {{"ItemKey", Type::Text}, {"Pos", Type::Integer}, {"Code", Type::Text}, {"Batch", Type::Text},
                                           {"ExpDate", Type::Date}, {"Retail", Type::Money}, {"Cost", Type::Money}, {"Qty", Type::BigInt},
                                           {"Bon", Type::BigInt}, {"TP", Type::Money}},
                                          values);
    c.execute(QStringLiteral("with %1, w as (select v.*, case when exists (select 1 from BatchExpiry b where b.Code = v.Code and b.Batch = v.Batch) "
                             "then 0 else 1 end as Fresh from v) "
                             "insert into BatchExpiry (SNO, Code, Batch, ExpDate, Retail, Cost, Qty, Bon, TP, OpQty, OpBon) "
                             "select coalesce((select max(b.SNO) from BatchExpiry b where b.Code = w.Code), 0) + "
                             "sum(w.Fresh) over (partition by w.ItemKey order by w.Pos), w.Code, w.Batch, w.ExpDate, w.Retail, w.Cost, w.Qty, w.Bon, "
                             "w.TP, 0, 0 from w where true "
                             "on conflict (Code, Batch) do update set Retail = excluded.Retail, TP = excluded.TP")
                  .arg(v.sql),
              v.params);
}

// Items, their batches and their counts, with the rows held by the locking step: a new batch
// is made while its item's row is held, and each count is taken after the rows are written, so
// it includes what another desk committed before this one took the rows.
void writeStock(db::Connection &c, const stores::StockRows &rows, const QList<PurchaseLine> &lines) {
    writeItemPrices(c, rows, lines);
    writeBatches(c, rows, lines);
    stores::recountMainStore(rows, c);
}

// PurchaseTemp keeps a copy of the card's work lines; the work lines mirror the grid line for
// line, so the copy is taken from the lines being saved (a line whose work row could not be
// written is copied all the same).
void copyToPurchaseTemp(db::Connection &c, const QList<PurchaseLine> &lines, const QString &token, qint64 number) {
    c.execute(QStringLiteral("delete from PurchaseTemp where Crd = ?"), {number});
    QList<QVariantList> rows;
    int sno = 0;
    for (const PurchaseLine &line : lines)
        rows.append({++sno, number, token, line.code, line.name, line.batch, line.tradePrice.toVariant(), line.discount.toVariant(),
                     line.salesTax.toVariant(), line.cost().toVariant(), line.qty, line.bonus, line.amount().toVariant(), line.expiry,
                     line.companyDiscount.toVariant(), line.retail.toVariant()});
    db::insertRows(c, QStringLiteral("PurchaseTemp"),
                   {{"SNO", Type::Integer}, {"Crd", Type::BigInt}, {"RNDT", Type::Text}, {"Code", Type::Text}, {"Name", Type::Text},
                    {"Batch", Type::Text}, {"TP", Type::Money}, {"Disc", Type::Numeric}, {"Stax", Type::Money}, {"Cost", Type::Money},
                    {"Qty", Type::BigInt}, {"Bon", Type::BigInt}, {"Net", Type::Money}, {"Expiry", Type::Date}, {"CDisc", Type::Numeric},
                    {"Retail", Type::Money}},
                   rows);
}

}  // namespace

db::Money PurchaseCard::total() const {
    db::Money sum;
    for (const PurchaseLine &line : lines) sum += line.amount();
    return sum;
}

int supplierCode(const QString &supplierBox) { return int(stores::boxNumber(supplierBox)); }

std::optional<frame::Refusal> purchaseRefusal(const PurchaseCard &card, db::Connection &connection) {
    const QString title = QStringLiteral("Supplier");
    if (card.supplier.trimmed().isEmpty()) return frame::Refusal{SupplierBox, QStringLiteral("Enter Supplier Code Please"), title};
    const int code = supplierCode(card.supplier);
    if (connection.scalar(QStringLiteral("select count(*) from Supplier where SID = ?"), {code}).toInt() == 0)
        return frame::Refusal{SupplierBox, QStringLiteral(" Supplier with code ") + QString::number(code) + QStringLiteral(" does not exist."),
                              title};
    return std::nullopt;
}

frame::SaveOutcome<SavedPurchase> savePurchase(const PurchaseCard &typed, const frame::SaveContext &ctx, db::Connection &c) {
    if (typed.lines.isEmpty()) return {};
    const PurchaseCard card = withStoredKeys(typed);
    frame::SaveOutcome<SavedPurchase> outcome;
    // The retry draws a new token and number should two desks still meet on the header's keys.
    db::saveWithNumberRetry(c, [&] {
        if (auto refusal = lockSupplier(card, c)) {
            outcome = *refusal;
            return;
        }
        const DocumentStock stock = lockDocumentStock(card.lines, c);
        if (stock.goneItem) {
            outcome = *stock.goneItem;
            return;
        }
        const stores::StockRows &rows = stock.rows;
        const int supplier = supplierCode(card.supplier);
        SavedPurchase saved;
        saved.token = frame::MakeRndt(c, TokenLength, QStringLiteral("PurchM"), QStringLiteral("AccTransactions"));
        saved.card = insertDocumentHeader(purchaseTables, card, saved.token, ctx, c);
        const QList<PurchaseLine> lines = storedLines(card.lines);
        insertDocumentLines(purchaseTables, lines, saved.token, saved.card, c);
        writeStock(c, rows, lines);
        copyToPurchaseTemp(c, lines, saved.token, saved.card);
        saved.posted = postedTotal(card.total());
        // Purchases are debited; the cash title or the supplier's payable title is credited.
        postAgainstPurchases({.location = frame::Loc::Purchase, .supplier = supplier, .token = saved.token,
                              .title = card.mode == PaymentMode::Cash ? frame::CashAccount : frame::PayableAccount, .titleDebited = false,
                              .amount = saved.posted, .titleNarration = creditNarration(card.mode, saved.card),
                              .purchasesNarration = debitNarration(card.mode, saved.card), .runningBalance = {}},
                             ctx, c);
        deleteWorkLines(purchaseTables, ctx, c);
        saved.balance = frame::RecalcSupplierBalance(supplier, c);
        outcome = saved;
    });
    return outcome;
}

QString creditNarration(PaymentMode mode, qint64 card) {
    return (mode == PaymentMode::Cash ? QStringLiteral("Cash Credited for purchase of goods Crd # ")
                                      : QStringLiteral("Acc Payable Credited for purchase of goods Crd # ")) +
           QString::number(card);
}

QString debitNarration(PaymentMode mode, qint64 card) {
    return (mode == PaymentMode::Cash ? QStringLiteral("Purchase Debited for Cash of goods Crd # ")
                                      : QStringLiteral("Purchase of goods Debited for Acc Payable Crd # ")) +
           QString::number(card);
}

}  // namespace purchasing
