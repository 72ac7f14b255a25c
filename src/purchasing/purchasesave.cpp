#include "purchasing/purchasesave.h"

#include <QMap>

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "frame/ledger/recalc.h"
#include "platform/db/numbering.h"
#include "purchasing/documentsave.h"
#include "stores/itemprices.h"
#include "stores/quantityprocs.h"

namespace purchasing {

namespace {

constexpr int TokenLength = 20;

const DocumentTables purchaseTables{QStringLiteral("PurchM"), QStringLiteral("Purchase"), QStringLiteral("TempPurch")};

QDate firstOfMonth(const QDate &date) { return date.isValid() ? QDate(date.year(), date.month(), 1) : date; }

// A known batch takes the line's retail and trade price and keeps its expiry and cost. A new
// one is added under its key, numbered after the item's other batches; should another desk
// add the same batch meanwhile, the key turns this insert into the update.
void writeBatch(db::Connection &c, const PurchaseLine &line) {
    c.execute(QStringLiteral("insert into BatchExpiry (SNO, Code, Batch, ExpDate, Retail, Cost, Qty, Bon, TP, OpQty, OpBon) "
                             "values ((select coalesce(max(SNO), 0) + 1 from BatchExpiry where Code = ?), "
                             "?, ?, ?, ?, ?, ?, ?, ?, 0, 0) "
                             "on conflict (Code, Batch) do update set Retail = excluded.Retail, TP = excluded.TP"),
              {line.code, line.code, line.batch, firstOfMonth(line.expiry), line.retail.toVariant(), line.cost().toVariant(),
               line.qty, line.bonus, line.tradePrice.toVariant()});
}

// The item master carries the prices and unit cost of its latest purchase.
void writeItemPrices(db::Connection &c, const PurchaseLine &line) {
    c.execute(QStringLiteral("update Stock set Retail = ?, CDisc = ?, Disc = ?, TP = ?, Stax = ?, Cost = ? where Code = ?"),
              {line.retail.toVariant(), line.companyDiscount.toDouble(), line.discount.toDouble(), line.tradePrice.toVariant(),
               line.salesTax.toVariant(), line.cost().toVariant(), line.code});
}

// Items, their batches and their counts, with the rows held by the locking step: a new batch
// is made while its item's row is held, and each count is taken after the rows are written, so
// it includes what another desk committed before this one took the rows.
void writeStock(db::Connection &c, const stores::StockRows &rows, const QList<PurchaseLine> &lines) {
    QMap<QString, QList<const PurchaseLine *>> byItem;
    for (const PurchaseLine &line : lines) byItem[rows.fold(line.code)].append(&line);
    for (QList<const PurchaseLine *> &item : byItem) {
        writeItemPrices(c, *item.last());  // of two lines of one item, the later one's prices stay
        for (const PurchaseLine *line : item) writeBatch(c, *line);
    }
    for (const stores::StockRows::Row &item : rows.items()) stores::UpdateQty({.ITC = item.code}, c);
    for (const stores::StockRows::Row &batch : rows.batches()) stores::UpdateBatchQtyM({.ITC = batch.code, .BTC = batch.batch}, c);
}

// PurchaseTemp keeps a copy of the card's work lines; the work lines mirror the grid line for
// line, so the copy is taken from the lines being saved (a line whose work row could not be
// written is copied all the same).
void copyToPurchaseTemp(db::Connection &c, const PurchaseCard &card, const QString &token, qint64 number) {
    c.execute(QStringLiteral("delete from PurchaseTemp where Crd = ?"), {number});
    int sno = 0;
    for (const PurchaseLine &line : card.lines)
        c.execute(QStringLiteral("insert into PurchaseTemp (SNO, Crd, RNDT, Code, Name, Batch, TP, Disc, Stax, Cost, Qty, Bon, Net, "
                                 "Expiry, CDisc, Retail) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {++sno, number, token, line.code, line.name, line.batch, line.tradePrice.toVariant(), line.discount.toDouble(),
                   line.salesTax.toVariant(), line.cost().toVariant(), line.qty, line.bonus, line.amount().toVariant(),
                   firstOfMonth(line.expiry), line.companyDiscount.toDouble(), line.retail.toVariant()});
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

frame::SaveOutcome<SavedPurchase> savePurchase(const PurchaseCard &card, const frame::SaveContext &ctx, db::Connection &c) {
    if (card.lines.isEmpty()) return {};
    frame::SaveOutcome<SavedPurchase> outcome;
    // The retry draws a new token and number should two desks still meet on the header's keys.
    db::saveWithNumberRetry(c, [&] {
        if (auto refusal = lockSupplier(card, c)) {
            outcome = *refusal;
            return;
        }
        const stores::StockRows rows = lockDocumentStock(card.lines, c);
        const int supplier = supplierCode(card.supplier);
        SavedPurchase saved;
        saved.token = frame::MakeRndt(c, TokenLength, QStringLiteral("PurchM"), QStringLiteral("AccTransactions"));
        saved.card = insertDocumentHeader(purchaseTables, card, saved.token, ctx, c);
        int sno = 0;
        for (const PurchaseLine &line : card.lines) insertDocumentLine(purchaseTables, line, ++sno, firstOfMonth(line.expiry), saved.token, saved.card, c);
        writeStock(c, rows, card.lines);
        copyToPurchaseTemp(c, card, saved.token, saved.card);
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
