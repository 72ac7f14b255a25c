#include "sales/saleinvoice.h"

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"
#include "sales/documentsave.h"
#include "sales/patientkind.h"

namespace sales {

namespace {

struct Payment {
    db::Money received;
    db::Money returned;
};

// A Sehat Card sale receives nothing; change is what was received over the net, in whole units.
Payment paymentOf(const SaleDocument &document, int kind, const InvoiceTotals &totals) {
    if (kind == SehatCardKind) return {};
    const db::Money received = document.received;
    if (received <= db::Money() || totals.net <= db::Money()) return {received, {}};
    return {received, (received - totals.net).roundedToUnits()};
}

qint64 insertHeader(const SaleDocument &document, const SavedSale &sale, const frame::SaveContext &ctx, db::Connection &c) {
    const Payment payment = paymentOf(document, sale.patientKind, sale.totals);
    return c.insertReturningKey(
        QStringLiteral("insert into InvM (RNDT, dat, InvTime, PID, PRNO, RefNO, DiscType, Disc, DiscAmount, Net, Rec, Returned, "
                       "FreeID, CompN, UID, Total) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {sale.token, ctx.day, ctx.time, document.pid, document.prNo.trimmed(), remarksText(document), int(document.discount.type),
         document.discount.value.toVariant(), sale.totals.discountAmountValue(), sale.totals.net.toVariant(), payment.received.toVariant(),
         payment.returned.toVariant(), sale.patientKind == SehatCardKind ? -1 : document.freeId, ctx.desk, ctx.userId,
         sale.totals.total.toVariant()},
        QStringLiteral("InvNo"));
}

// The patient ledger's row, then cash (or the receivable) debited and sales credited.
void post(const SaleDocument &document, const SavedSale &sale, const frame::SaveContext &ctx, db::Connection &c) {
    const bool card = sale.patientKind == SehatCardKind;
    const InvoiceTotals &totals = sale.totals;
    insertLedgerRow(document, sale.token, sale.number,
                    {QStringLiteral("Medicine Invoice"), frame::Loc::Sale, totals.total, totals.total - totals.net, totals.net,
                     card ? db::Money() : totals.net},
                    ctx, c);
    frame::AddTransactions(saleJournalPair(journalLine(document, sale.token, sale.number, frame::Loc::Sale, sale.session, ctx), sale.number, card, totals.net),
                           c);
}

}  // namespace

frame::TransactionPair saleJournalPair(const frame::TransactionParams &shared, qint64 number, bool sehatCard, db::Money net) {
    frame::TransactionPair pair = frame::makePair(shared, sehatCard ? frame::ReceivableAccount : frame::CashAccount, frame::SalesAccount, net);
    const QString no = QString::number(number);
    pair.debit.Dsc = (sehatCard ? QStringLiteral("Account Rec Debited for Sale of goods Inv # ") : QStringLiteral("Cash Debited for Sale of goods Inv # ")) + no;
    pair.credit.Dsc = (sehatCard ? QStringLiteral("Sale of goods Credited for ACC Rec  Inv # ") : QStringLiteral("Sale of goods Credited for Cash  Inv # ")) + no;
    return pair;
}

frame::SaveOutcome<SavedSale> SaveSaleInvoice(const SaleDocument &typed, const frame::SaveContext &ctx, db::Connection &c) {
    if (typed.lines.isEmpty()) return {};
    if (auto refusal = checkTypedDocument(typed)) return *refusal;

    db::Transaction tx(c);
    // The visit held first, as every desk writing its ledger holds it; then checks that hold no row.
    SaleDocument document = withStoredKeys(typed);
    SavedSale sale;
    if (auto refusal = checkPatient(document, &sale.patientKind, c)) return *refusal;
    // The visit's row is held from the patient's check on: a card case and its payment take turns
    // there, so that a sale never lands on the card of a case paid a moment ago.
    const int visitKind = sale.patientKind;
    sale.patientKind = saleKindOf(document.prNo, {document.pid, visitKind}, c);
    if (auto refusal = readSession(ctx, &sale.session, c)) return *refusal;
    CounterItems items(c);
    if (auto refusal = readCounterItems(document, sale.patientKind, true, &items, c)) {
        // The desk took card stock for a case that was paid before the save.
        if (sale.patientKind != visitKind) refusal->text = PaidCardCaseText + u' ' + refusal->text;
        return *refusal;
    }
    if (auto refusal = workOutTotals(&document, sale.patientKind, items, &sale.totals)) return *refusal;
    sale.token = drawToken(SaleTables, c);

    // The counter's rows held from here to the commit: the writes and the stock they leave.
    const stores::StockRows rows = lockCounterStock(document, c);
    sale.number = insertHeader(document, sale, ctx, c);
    insertLines(SaleTables, document, items, sale.token, sale.number, c);
    recountCounterStock(rows, c);
    if (auto refusal = checkCounterStock(document, items, c)) return *refusal;  // rolled back
    post(document, sale, ctx, c);
    deleteWorkLines(SaleTables, ctx, c);
    tx.commit();
    return sale;
}

}  // namespace sales
