#include "purchasing/purchasereturn.h"

#include <QHash>
#include <QPair>

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/payabletotals.h"
#include "frame/ledger/recalc.h"
#include "platform/db/transaction.h"
#include "purchasing/documentsave.h"
#include "purchasing/returncheck.h"
#include "stores/stockrecount.h"

namespace purchasing {

namespace {

const DocumentTables returnTables{QStringLiteral("PRetM"), QStringLiteral("PReturn"), QStringLiteral("TempPR")};

// After the lines and the recounts: the first batch, in lock order, the return overdraws,
// refused with what it could have given back (0 for a batch that is not in BatchExpiry). Codes
// and batches compare as the database compares them: "b1" and "B1 " are one batch.
std::optional<frame::Refusal> overdrawnBatch(const stores::StockRows &rows, const QList<PurchaseLine> &lines, db::Connection &connection) {
    QHash<QPair<QString, QString>, qint64> packs;
    QHash<QPair<QString, QString>, int> firstLine;
    for (int i = 0; i < lines.size(); ++i) {
        const QPair<QString, QString> key{rows.fold(lines[i].code), rows.fold(lines[i].batch)};
        packs[key] += lines[i].qty + lines[i].bonus;
        firstLine.insert(key, firstLine.value(key, i));
    }
    for (const stores::StockRows::Row &batch : rows.batches()) {
        const QPair<QString, QString> key{rows.fold(batch.code), rows.fold(batch.batch)};
        const std::optional<qint64> left = packsLeftAfterReturn(batch.code, batch.batch, connection);
        int packsBack = -1;
        if (!left) packsBack = 0;
        else if (*left < 0) packsBack = int(qMax<qint64>(0, *left + packs.value(key)));
        if (packsBack >= 0) return frame::Refusal{{}, shortageText(packsBack), ShortageTitle, firstLine.value(key)};
    }
    return std::nullopt;
}

}  // namespace

QString returnDebitNarration(PaymentMode mode, qint64 card) {
    return (mode == PaymentMode::Cash ? QStringLiteral("Cash Debited for purchase Return R.Crd  # ")
                                      : QStringLiteral("Acc Payable Debited for Purch Return R.Crd  # ")) +
           QString::number(card);
}

QString returnCreditNarration(PaymentMode mode, qint64 card) {
    return (mode == PaymentMode::Cash ? QStringLiteral("Purch Return Credited for Cash R.Crd  # ")
                                      : QStringLiteral("Purch Return of goods Credited for Acc Payable R.Crd  # ")) +
           QString::number(card);
}

frame::SaveOutcome<SavedPurchase> savePurchaseReturn(const PurchaseCard &typed, const frame::SaveContext &ctx, db::Connection &connection) {
    if (typed.lines.isEmpty()) return {};
    const PurchaseCard card = withStoredKeys(typed);
    db::Transaction tx(connection);
    if (auto refusal = lockSupplier(card, connection)) return *refusal;
    const DocumentStock stock = lockDocumentStock(card.lines, connection);
    if (stock.goneItem) return *stock.goneItem;
    const stores::StockRows &rows = stock.rows;
    const int supplier = supplierCode(card.supplier);
    const bool onDebit = card.mode == PaymentMode::Credit;
    SavedPurchase saved;
    saved.token = frame::MakeRndt(connection, 20, QStringLiteral("PRetM"), QStringLiteral("AccTransactions"));
    // The lines go in under the token alone and the recounts check them; only a return the
    // batches hold takes a card number, so a refused one leaves no gap in the numbers (the
    // return viewer walks them one by one).
    insertDocumentLines(returnTables, card.lines, saved.token, 0, connection);
    stores::recountMainStore(rows, connection);
    // Rolled back on a shortage: the lines and the recounts go with it.
    if (auto shortage = overdrawnBatch(rows, card.lines, connection)) return *shortage;
    saved.card = insertDocumentHeader(returnTables, card, saved.token, ctx, connection);
    connection.execute(QStringLiteral("update PReturn set Crd = ? where RNDT = ?"), {saved.card, saved.token});
    saved.posted = postedTotal(card.total());
    // "On Debit" carries the supplier's running balance with this return: his payable as the
    // journal holds it, read with his row held, so whatever another desk posted to him since the
    // screen showed his balance (a payment, a card) is in it, not written over.
    const db::Money runningBalance = onDebit ? frame::payableBalance(supplier, connection) - saved.posted : db::Money();
    postAgainstPurchases({.location = frame::Loc::PurchaseReturn, .supplier = supplier, .token = saved.token,
                          .title = onDebit ? frame::PayableAccount : frame::CashAccount, .titleDebited = true, .amount = saved.posted,
                          .titleNarration = returnDebitNarration(card.mode, saved.card),
                          .purchasesNarration = returnCreditNarration(card.mode, saved.card),
                          .runningBalance = runningBalance},
                         ctx, connection);
    deleteWorkLines(returnTables, ctx, connection);
    saved.balance = frame::RecalcSupplierBalance(supplier, connection);
    tx.commit();
    return saved;
}

}  // namespace purchasing
