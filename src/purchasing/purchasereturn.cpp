#include "purchasing/purchasereturn.h"

#include <QMap>
#include <QPair>

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "frame/ledger/recalc.h"
#include "platform/db/transaction.h"
#include "purchasing/documentsave.h"
#include "purchasing/returncheck.h"

namespace purchasing {

namespace {

const DocumentTables returnTables{QStringLiteral("PRetM"), QStringLiteral("PReturn")};

// The packs the card takes from each batch; in code and batch order, the order the locks are
// taken in, so that two desks returning the same two batches cannot wait on each other.
QMap<QPair<QString, QString>, int> packsPerBatch(const DocumentLines &lines) {
    QMap<QPair<QString, QString>, int> packs;
    for (const DocumentLine &l : lines) packs[{l.code, l.batch}] += l.qty + l.bon;
    return packs;
}

std::optional<BatchShortage> checkBatches(const DocumentLines &lines, db::Connection &connection) {
    const auto packs = packsPerBatch(lines);
    for (auto it = packs.cbegin(); it != packs.cend(); ++it) {
        lockBatchForReturn(it.key().first, it.key().second, connection);
        const int returnable = returnablePacks(it.key().first, it.key().second, connection);
        if (it.value() > returnable) return BatchShortage{it.key().first, it.key().second, returnable};
    }
    return std::nullopt;
}

void postReturn(const ReturnCard &card, const QString &token, int crd, db::Money total, db::Connection &connection) {
    frame::TransactionParams shared = frame::TransactionParams::fromSession();
    shared.PrD = card.supplier;
    shared.RND = token;
    shared.LC = frame::Loc::PurchaseReturn;
    shared.PRN = QStringLiteral("000");
    const bool onDebit = card.mode == ReturnMode::OnDebit;
    frame::TransactionPair pair = frame::makePair(shared, onDebit ? frame::PayableAccount : frame::CashAccount, frame::PurchasesAccount, total);
    pair.debit.RSN = card.supplier;
    pair.debit.Dsc = returnDebitNarration(card.mode) + QString::number(crd);
    pair.credit.Dsc = returnCreditNarration(card.mode) + QString::number(crd);
    // The supplier's balance after this return, from the balance the screen showed.
    if (onDebit) pair.debit.CSm = card.shownBalance - total;
    frame::AddTransactions(pair, connection);
}

}  // namespace

QString returnDebitNarration(ReturnMode mode) {
    return mode == ReturnMode::OnCash ? QStringLiteral("Cash Debited for purchase Return R.Crd  # ")
                                      : QStringLiteral("Acc Payable Debited for Purch Return R.Crd  # ");
}

QString returnCreditNarration(ReturnMode mode) {
    return mode == ReturnMode::OnCash ? QStringLiteral("Purch Return Credited for Cash R.Crd  # ")
                                      : QStringLiteral("Purch Return of goods Credited for Acc Payable R.Crd  # ");
}

ReturnSave savePurchaseReturn(const ReturnCard &card, db::Connection &connection) {
    ReturnSave saved;
    db::Transaction tx(connection);
    saved.shortage = checkBatches(card.lines, connection);
    if (saved.shortage) return saved;   // rolled back: the rebuilt stock figures go too
    saved.token = frame::MakeRndt(connection, 20, QStringLiteral("PRetM"), QStringLiteral("AccTransactions"));
    saved.crd = insertDocumentHeader(returnTables, {saved.token, card.supplier, card.reference}, connection);
    insertDocumentLines(returnTables, card.lines, saved.token, saved.crd, connection);
    rebuildLineStock(card.lines, connection);
    saved.total = documentTotal(card.lines);
    postReturn(card, saved.token, saved.crd, saved.total, connection);
    saved.balance = frame::RecalcSupplierBalance(card.supplier, connection);
    clearWorkLines(QStringLiteral("TempPR"), connection);
    tx.commit();
    return saved;
}

}  // namespace purchasing
