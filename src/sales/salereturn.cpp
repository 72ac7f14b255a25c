#include "sales/salereturn.h"

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "platform/db/transaction.h"
#include "sales/documentsave.h"
#include "sales/patientkind.h"

namespace sales {

namespace {

qint64 insertReturnHeader(const SaleDocument &document, const SavedSale &sale, const frame::SaveContext &ctx, db::Connection &c) {
    const QTime typedAt = document.typedAt;
    return c.insertReturningKey(
        QStringLiteral("insert into InvR (RNDT, dat, InvTime, PID, PRNO, RefNO, DiscType, Disc, DiscAmount, Net, CompN, UID) "
                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {sale.token, ctx.day, typedAt.isValid() ? QTime(typedAt.hour(), typedAt.minute(), typedAt.second()) : ctx.time, document.pid,
         document.prNo.trimmed(), remarksText(document), int(document.discount.type), document.discount.value.toVariant(),
         sale.totals.discountAmountValue(), sale.totals.net.toVariant(), ctx.desk, ctx.userId},
        QStringLiteral("InvNo"));
}

// The sale's posting reversed: cash (or the receivable) credited first, then sales debited.
// The ledger row is the sale's negated, its discount too, so that Amount - Disc = AmountIn
// on every row of the patient's statement.
void postReturn(const SaleDocument &document, const SavedSale &sale, const frame::SaveContext &ctx, db::Connection &c) {
    const bool card = sale.patientKind == SehatCardKind;
    const InvoiceTotals &totals = sale.totals;
    insertLedgerRow(document, sale.token, sale.number,
                    {QStringLiteral("Medicine (Returned)"), frame::Loc::SaleReturn, -totals.total, -(totals.total - totals.net), -totals.net,
                     card ? db::Money() : -totals.net},
                    ctx, c);
    const int party = card ? frame::ReceivableAccount : frame::CashAccount;
    frame::TransactionPair pair = frame::makePair(journalLine(document, sale.token, sale.number, frame::Loc::SaleReturn, sale.session, ctx),
                                                  frame::SalesAccount, party, totals.net);
    pair.creditFirst = true;
    const QString no = QString::number(sale.number);
    pair.credit.Dsc = (card ? QStringLiteral("Account Rec Credited for Return of goods R.Inv # ") : QStringLiteral("Cash Credited for Return of goods R.Inv # ")) + no;
    pair.debit.Dsc = (card ? QStringLiteral("Sale of goods Debited for ACC Rec  R.Inv # ") : QStringLiteral("Sale of goods Debited for Cash  Inv # ")) + no;
    frame::AddTransactions(pair, c);
}

}  // namespace

frame::SaveOutcome<SavedSale> SaveSaleReturn(const SaleDocument &typed, const frame::SaveContext &ctx, db::Connection &c) {
    if (typed.lines.isEmpty()) return {};
    if (auto refusal = checkTypedDocument(typed)) return *refusal;

    db::Transaction tx(c);
    // Checks that hold no row.
    SaleDocument document = typed;
    SavedSale sale;
    if (auto refusal = checkPatient(document, &sale.patientKind, c)) return *refusal;
    if (auto refusal = readSession(ctx, &sale.session, c)) return *refusal;
    CounterItems items(c);
    if (auto refusal = readCounterItems(document, sale.patientKind, false, &items, c)) return *refusal;
    if (auto refusal = checkBatchesHeld(document, c)) return *refusal;
    if (auto refusal = workOutTotals(&document, sale.patientKind, items, &sale.totals)) return *refusal;
    sale.token = drawToken(ReturnTables, c);

    // The counter's rows held from here to the commit: the writes and the recount.
    const stores::StockRows rows = lockCounterStock(document, c);
    sale.number = insertReturnHeader(document, sale, ctx, c);
    insertLines(ReturnTables, document, items, sale.token, sale.number, c);
    recountCounterStock(rows, c);
    postReturn(document, sale, ctx, c);
    deleteWorkLines(ReturnTables, ctx, c);
    tx.commit();
    return sale;
}

}  // namespace sales
