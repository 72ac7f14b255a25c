#include "purchasing/purchasesave.h"

#include <QMap>
#include <algorithm>

#include "frame/core/session.h"
#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "frame/ledger/recalc.h"
#include "platform/db/numbering.h"
#include "platform/ui/clock.h"
#include "stores/itemprices.h"
#include "stores/quantityprocs.h"

namespace purchasing {

namespace {

std::function<void()> beforePostingHook;

constexpr int TokenLength = 20;

QDate firstOfMonth(const QDate &date) { return date.isValid() ? QDate(date.year(), date.month(), 1) : date; }

QString referenceOf(const PurchaseCard &card) {
    const QString reference = card.reference.trimmed();
    return reference.isEmpty() ? QStringLiteral("0") : reference;
}

qint64 insertHeader(db::Connection &c, const PurchaseCard &card, const QString &token) {
    const frame::Session &s = frame::session();
    return c.insertReturningKey(
        QStringLiteral("insert into PurchM (RNDT, dat, SID, RefNO, CompN, UID) values (?, ?, ?, ?, ?, ?)"),
        {token, ui::Clock::today(), supplierCode(card.supplier), referenceOf(card), s.computerName, s.userId},
        QStringLiteral("Crd"));
}

void insertLine(db::Connection &c, const PurchaseLine &line, int sno, const QString &token, qint64 card) {
    c.execute(QStringLiteral("insert into Purchase (sno, RNDT, CODE, name, Batch, Expiry, Retail, CDisc, TP, Disc, Stax, Cost, "
                             "Qty, Bon, Net, Crd) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {sno, token, line.code, line.name, line.batch, firstOfMonth(line.expiry), line.retail.toVariant(),
               line.companyDiscount.toDouble(), line.tradePrice.toVariant(), line.discount.toDouble(),
               line.salesTax.toVariant(), line.cost().toVariant(), line.qty, line.bonus, line.amount().toVariant(), card});
}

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

QString key(const QString &text) { return text.trimmed().toLower(); }

// Items, their batches and their counts. Every desk writes the rows in one order (items by
// code, then each item's batches by batch), each item row before its batches, so that two
// cards of the same items wait for each other rather than deadlock; and each count is taken
// after its row is written, so it includes what another desk committed while this one waited.
void writeStock(db::Connection &c, const QList<PurchaseLine> &lines) {
    QMap<QString, QList<const PurchaseLine *>> byItem;
    for (const PurchaseLine &line : lines) byItem[key(line.code)].append(&line);
    for (QList<const PurchaseLine *> &item : byItem) {
        writeItemPrices(c, *item.last());  // of two lines of one item, the later one's prices stay
        std::stable_sort(item.begin(), item.end(), [](const PurchaseLine *a, const PurchaseLine *b) { return key(a->batch) < key(b->batch); });
        for (const PurchaseLine *line : item) writeBatch(c, *line);
        stores::UpdateQty({.ITC = item.first()->code}, c);
        for (const PurchaseLine *line : item) stores::UpdateBatchQtyM({.ITC = line->code, .BTC = line->batch}, c);
    }
}

// The supplier check of the save, which also holds the supplier's row until the save ends:
// the balance recomputed at its end then counts every card another desk saved meanwhile.
std::optional<PurchaseRefusal> lockSupplier(db::Connection &c, const PurchaseCard &card) {
    if (auto refusal = purchaseRefusal(card, c)) return refusal;
    c.execute(QStringLiteral("update Supplier set SID = SID where SID = ?"), {supplierCode(card.supplier)});
    return std::nullopt;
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

void deleteWorkLines(db::Connection &c) {
    const frame::Session &s = frame::session();
    c.execute(QStringLiteral("delete from TempPurch where UID = ? and CompN = ?"), {s.userId, s.computerName});
}

// Purchases are debited; the cash title or the supplier's payable title is credited, the
// credit line first, with the supplier as its serial.
void post(db::Connection &c, PaymentMode mode, int supplier, const QString &token, qint64 card, db::Money amount) {
    frame::TransactionParams shared = frame::TransactionParams::fromSession();
    shared.PrD = supplier;
    shared.RND = token;
    shared.LC = frame::Loc::Purchase;
    shared.PRN = QStringLiteral("000");
    shared.TmpRND = QStringLiteral("..");
    const int creditTitle = mode == PaymentMode::Cash ? frame::CashAccount : frame::PayableAccount;
    frame::TransactionPair pair = frame::makePair(shared, frame::PurchasesAccount, creditTitle, amount);
    pair.creditFirst = true;
    pair.credit.RSN = supplier;
    pair.debit.RSN = 0;
    pair.credit.Dsc = creditNarration(mode, card);
    pair.debit.Dsc = debitNarration(mode, card);
    frame::AddTransactions(pair, c);
}

}  // namespace

db::Money PurchaseCard::total() const {
    db::Money sum;
    for (const PurchaseLine &line : lines) sum += line.amount();
    return sum;
}

int supplierCode(const QString &supplierBox) { return int(stores::boxNumber(supplierBox)); }

std::optional<PurchaseRefusal> purchaseRefusal(const PurchaseCard &card, db::Connection &connection) {
    const QString title = QStringLiteral("Supplier");
    if (card.supplier.trimmed().isEmpty())
        return PurchaseRefusal{PurchaseField::Supplier, QStringLiteral("Enter Supplier Code Please"), title};
    const int code = supplierCode(card.supplier);
    if (connection.scalar(QStringLiteral("select count(*) from Supplier where SID = ?"), {code}).toInt() == 0)
        return PurchaseRefusal{PurchaseField::Supplier,
                               QStringLiteral(" Supplier with code ") + QString::number(code) + QStringLiteral(" does not exist."), title};
    return std::nullopt;
}

PurchaseSaveResult savePurchase(const PurchaseCard &card, db::Connection &c) {
    PurchaseSaveResult result;
    if (card.lines.isEmpty()) return result;
    // The retry draws a new token and number should two desks still meet on the header's keys.
    db::saveWithNumberRetry(c, [&] {
        result = {};
        if ((result.refusal = lockSupplier(c, card))) return;
        const int supplier = supplierCode(card.supplier);
        SavedPurchase saved;
        saved.token = frame::MakeRndt(c, TokenLength, QStringLiteral("PurchM"), QStringLiteral("AccTransactions"));
        saved.card = insertHeader(c, card, saved.token);
        int sno = 0;
        for (const PurchaseLine &line : card.lines) insertLine(c, line, ++sno, saved.token, saved.card);
        writeStock(c, card.lines);
        copyToPurchaseTemp(c, card, saved.token, saved.card);
        saved.posted = postedTotal(card.total());
        if (beforePostingHook) beforePostingHook();
        post(c, card.mode, supplier, saved.token, saved.card, saved.posted);
        deleteWorkLines(c);
        saved.balance = frame::RecalcSupplierBalance(supplier, c);
        result.saved = saved;
    });
    return result;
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

void setBeforePostingHook(std::function<void()> hook) { beforePostingHook = std::move(hook); }

}  // namespace purchasing
