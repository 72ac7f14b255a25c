#include "purchasing/purchasereturn.h"

#include <QHash>
#include <QPair>

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/recalc.h"
#include "platform/db/transaction.h"
#include "purchasing/documentsave.h"
#include "purchasing/returncheck.h"
#include "stores/stockrecount.h"

namespace purchasing {

namespace {

const DocumentTables returnTables{QStringLiteral("PRetM"), QStringLiteral("PReturn"), QStringLiteral("TempPR")};

// After the lines and the recounts: the first batch, in lock order, the return overdraws, with
// what it could have given back (0 for a batch that is not in BatchExpiry). Codes and batches
// compare as the database compares them: "b1" and "B1 " are one batch.
std::optional<BatchShortage> overdrawnBatch(const stores::StockRows &rows, const QList<PurchaseLine> &lines, db::Connection &connection) {
    QHash<QPair<QString, QString>, qint64> packs;
    for (const PurchaseLine &l : lines) packs[{rows.fold(l.code), rows.fold(l.batch)}] += l.qty + l.bonus;
    for (const stores::StockRows::Row &batch : rows.batches()) {
        const std::optional<qint64> left = packsLeftAfterReturn(batch.code, batch.batch, connection);
        if (!left) return BatchShortage{batch.code, batch.batch, 0};
        const qint64 taken = packs.value({rows.fold(batch.code), rows.fold(batch.batch)});
        if (*left < 0) return BatchShortage{batch.code, batch.batch, int(qMax<qint64>(0, *left + taken))};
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

ReturnSaveResult savePurchaseReturn(const PurchaseCard &card, db::Money shownBalance, db::Connection &connection) {
    ReturnSaveResult result;
    if (card.lines.isEmpty()) return result;
    db::Transaction tx(connection);
    if ((result.refusal = lockSupplier(card, connection))) return result;
    const stores::StockRows rows = lockDocumentStock(card.lines, connection);
    const int supplier = supplierCode(card.supplier);
    SavedPurchase saved;
    saved.token = frame::MakeRndt(connection, 20, QStringLiteral("PRetM"), QStringLiteral("AccTransactions"));
    // The lines go in under the token alone and the recounts check them; only a return the
    // batches hold takes a card number, so a refused one leaves no gap in the numbers (the
    // return viewer walks them one by one).
    int sno = 0;
    for (const PurchaseLine &line : card.lines) insertDocumentLine(returnTables, line, ++sno, line.expiry, saved.token, 0, connection);
    stores::recountMainStore(rows, connection);
    // Rolled back on a shortage: the lines and the recounts go with it.
    if ((result.shortage = overdrawnBatch(rows, card.lines, connection))) return result;
    saved.card = insertDocumentHeader(returnTables, card, saved.token, connection);
    connection.execute(QStringLiteral("update PReturn set Crd = ? where RNDT = ?"), {saved.card, saved.token});
    saved.posted = postedTotal(card.total());
    const bool onDebit = card.mode == PaymentMode::Credit;
    postAgainstPurchases({.location = frame::Loc::PurchaseReturn, .supplier = supplier, .token = saved.token,
                          .title = onDebit ? frame::PayableAccount : frame::CashAccount, .titleDebited = true, .amount = saved.posted,
                          .titleNarration = returnDebitNarration(card.mode, saved.card),
                          .purchasesNarration = returnCreditNarration(card.mode, saved.card),
                          .runningBalance = onDebit ? shownBalance - saved.posted : db::Money()},
                         connection);
    deleteWorkLines(returnTables, connection);
    saved.balance = frame::RecalcSupplierBalance(supplier, connection);
    tx.commit();
    result.saved = saved;
    return result;
}

}  // namespace purchasing
