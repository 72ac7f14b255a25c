#include "sales/salereturn.h"

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "platform/db/transaction.h"
#include "sales/documentsave.h"
#include "sales/lineamount.h"
#include "sales/patientkind.h"

namespace sales {

namespace {

qint64 insertReturnHeader(const SaleDocument &document, const SavedSale &sale, const frame::SaveContext &ctx, db::Connection &c) {
    const QTime typedAt = document.typedAt;
    return c.insertReturningKey(
        QStringLiteral("insert into InvR (RNDT, dat, InvTime, PID, PRNO, RefNO, DiscType, Disc, DiscAmount, Net, CompN, UID, Total, SaleInvNo) "
                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {sale.token, ctx.day, typedAt.isValid() ? QTime(typedAt.hour(), typedAt.minute(), typedAt.second()) : ctx.time, document.pid,
         document.prNo.trimmed(), remarksText(document), int(document.discount.type), document.discount.value.toVariant(),
         sale.totals.discountAmountValue(), sale.totals.net.toVariant(), ctx.desk, ctx.userId, sale.totals.total.toVariant(),
         document.saleNo != 0 ? QVariant(document.saleNo) : QVariant()},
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

// Whether the units a return takes back of each sale line (by SNO) are all the sale has left.
bool takesAllLeft(const SaleStore::SavedSale &sale, const QHash<int, qint64> &unitsBySaleLine) {
    for (const SaleStore::SavedLine &sold : sale.lines)
        if (unitsBySaleLine.value(sold.line.saleLine) < sold.leftUnits()) return false;
    return true;
}

// The sale's percentage, or its amount shared out by the lines' nets.
InvoiceDiscount returnDiscount(const SaleStore::SavedSale &sale, db::Money linesNet, bool allLeft) {
    if (sale.discount.type == DiscountType::Percentage) return sale.discount;
    const db::Money amount = sale.charged.discountAmount();
    const db::Money returned = sale.paidBack.discountAmount();
    const db::Money left = amount - returned;
    if (allLeft || sale.linesNet <= db::Money()) return {DiscountType::Amount, qMax(db::Money(), allLeft ? left : db::Money())};
    // The share of everything returned so far, this return included, less what the earlier
    // returns took: the shares add up to the amount however the sale is taken back.
    const db::Money share = divided(__int128(amount.cents()) * (sale.returnedNet + linesNet).cents(), sale.linesNet.cents()) - returned;
    return {DiscountType::Amount, qBound(db::Money(), share, qMax(db::Money(), left))};
}

// A return loaded from a sale: the sale's row held, the lines of that sale only and no more
// than it has left, and the figures the screen showed still the ones the sale leaves (another
// desk's return of the same sale meanwhile changes them). Gives the return's discount and totals.
std::optional<frame::Refusal> takeBackFromSale(SaleDocument *document, const CounterItems &items, InvoiceTotals *totals, db::Connection &c) {
    const std::optional<SaleStore::SavedSale> sale = SaleStore(c).lockedSale(document->saleNo);
    if (!sale) return frame::Refusal{{}, QStringLiteral("Sale invoice %1 does not exist.").arg(document->saleNo), QStringLiteral("Record?")};
    if (const QString untold = SaleStore::returnRefusedText(*sale); !untold.isEmpty()) return frame::Refusal{{}, untold, ReturnTitle};
    if (sale->pid != document->pid)
        return frame::Refusal{PatientBox, QStringLiteral("Invoice %1 was sold to patient %2. Load the invoice again.").arg(sale->number).arg(sale->pid),
                              QStringLiteral("Patients")};
    QHash<int, qint64> taken;
    for (int i = 0; i < document->lines.size(); ++i) {
        const SaleLine &line = document->lines[i];
        const SaleStore::SavedLine *sold = sale->line(line.saleLine);
        if (!sold)
            return frame::Refusal{{}, QStringLiteral("%1 (%2) is not a line of invoice %3; only what the invoice sold can be returned against it.")
                                          .arg(line.name, line.code)
                                          .arg(sale->number),
                                  QStringLiteral("Return"), i};
        taken[line.saleLine] += LineQuantity{line.packs, line.units, items.value(line.code).pack}.inUnits();
    }
    for (int i = 0; i < document->lines.size(); ++i) {
        const SaleLine &line = document->lines[i];
        const SaleStore::SavedLine *sold = sale->line(line.saleLine);
        if (taken.value(line.saleLine) <= sold->leftUnits()) continue;
        const int pack = items.value(line.code).pack;
        return frame::Refusal{{}, QStringLiteral("%1 (%2): only %3 packs and %4 units of invoice %5 are left to return.")
                                      .arg(line.name, line.code)
                                      .arg(sold->leftUnits() / pack)
                                      .arg(sold->leftUnits() % pack)
                                      .arg(sale->number),
                              QStringLiteral("Less Quantity"), i};
    }
    const ReturnOfSale figures = returnOfSale(*sale, documentLinesNet(*document, items), taken);
    const bool discountAsShown = figures.discount.type == document->discount.type && figures.discount.value == document->discount.value;
    if (!discountAsShown || (document->shownNet && *document->shownNet != figures.totals.net))
        return frame::Refusal{{}, QStringLiteral("Another return of invoice %1 was saved meanwhile; this return now pays back %2, its discount "
                                                 "being %3. Load the invoice again.")
                                      .arg(sale->number)
                                      .arg(figures.totals.net.toString(), figures.discount.value.toString()),
                              DiscountTitle, -1, frame::Meanwhile::Changed};
    document->discount = figures.discount;
    *totals = figures.totals;
    return std::nullopt;
}

}  // namespace

ReturnOfSale returnOfSale(const SaleStore::SavedSale &sale, db::Money linesNet, const QHash<int, qint64> &unitsBySaleLine) {
    const bool allLeft = takesAllLeft(sale, unitsBySaleLine);
    ReturnOfSale r{returnDiscount(sale, linesNet, allLeft), {}};
    const InvoiceTotals left = sale.left();
    if (allLeft) {
        r.totals = left;
        return r;
    }
    // Each return rounds its own lines to whole units, and the parts may come to more than the
    // sale did: a return pays back no more than is left.
    const db::Money total = qMin(linesNet.roundedToUnits(), left.total);
    const bool amount = r.discount.type == DiscountType::Amount;
    if (amount) r.discount.value = qMin(r.discount.value, total);
    r.totals = invoiceTotals(total, r.discount);
    if (r.totals.net > left.net) {
        r.totals.net = left.net;
        if (amount) {
            r.discount.value = total - left.net;
            r.totals.discountTenThousandths = r.discount.value.cents() * 100;
        }
    }
    return r;
}

frame::SaveOutcome<SavedSale> SaveSaleReturn(const SaleDocument &typed, const frame::SaveContext &ctx, db::Connection &c) {
    if (typed.lines.isEmpty()) return {};
    if (auto refusal = checkTypedDocument(typed)) return *refusal;

    db::Transaction tx(c);
    // The visit held first, as every desk writing its ledger holds it; then checks that hold no row.
    SaleDocument document = withStoredKeys(typed);
    SavedSale sale;
    if (auto refusal = checkPatient(document, &sale.patientKind, c)) return *refusal;
    if (auto refusal = readSession(ctx, &sale.session, c)) return *refusal;
    CounterItems items(c);
    if (auto refusal = readCounterItems(document, sale.patientKind, false, &items, c)) return *refusal;
    if (auto refusal = checkBatchesHeld(document, items, c)) return *refusal;
    // A return of a sale holds the sale's row: its figures are what the sale leaves.
    if (document.saleNo != 0) {
        if (auto refusal = takeBackFromSale(&document, items, &sale.totals, c)) return *refusal;
    } else if (auto refusal = workOutTotals(&document, sale.patientKind, items, &sale.totals)) {
        return *refusal;
    }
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
