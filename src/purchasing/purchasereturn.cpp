#include "purchasing/purchasereturn.h"

#include <QMap>
#include <QPair>

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/recalc.h"
#include "platform/db/transaction.h"
#include "purchasing/documentsave.h"
#include "purchasing/returncheck.h"
#include "stores/quantityprocs.h"

namespace purchasing {

namespace {

const DocumentTables returnTables{QStringLiteral("PRetM"), QStringLiteral("PReturn"), QStringLiteral("TempPR")};

// The packs the card takes from each batch; in code and batch order, the order the locks are
// taken in, so that two desks returning the same two batches cannot wait on each other.
QMap<QPair<QString, QString>, qint64> packsPerBatch(const QList<PurchaseLine> &lines) {
    QMap<QPair<QString, QString>, qint64> packs;
    for (const PurchaseLine &l : lines) packs[{l.code, l.batch}] += l.qty + l.bonus;
    return packs;
}

std::optional<BatchShortage> checkBatches(const QList<PurchaseLine> &lines, db::Connection &connection) {
    const auto packs = packsPerBatch(lines);
    for (auto it = packs.cbegin(); it != packs.cend(); ++it) {
        const int returnable = lockReturnablePacks(it.key().first, it.key().second, connection);
        if (it.value() > returnable) return BatchShortage{it.key().first, it.key().second, returnable};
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
    if ((result.shortage = checkBatches(card.lines, connection))) return result;
    const int supplier = supplierCode(card.supplier);
    SavedPurchase saved;
    saved.token = frame::MakeRndt(connection, 20, QStringLiteral("PRetM"), QStringLiteral("AccTransactions"));
    saved.card = insertDocumentHeader(returnTables, card, saved.token, connection);
    int sno = 0;
    for (const PurchaseLine &line : card.lines) {
        insertDocumentLine(returnTables, line, ++sno, line.expiry, saved.token, saved.card, connection);
        stores::UpdateQty({.ITC = line.code}, connection);
        stores::UpdateBatchQtyM({.ITC = line.code, .BTC = line.batch}, connection);
    }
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
