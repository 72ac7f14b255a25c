#include "sales/saleinvoice.h"

#include "frame/core/session.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "platform/db/transaction.h"
#include "platform/ui/clock.h"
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

qint64 insertHeader(const SaleDocument &document, const QString &token, int kind, const InvoiceTotals &totals,
                    const Payment &payment, db::Connection &c) {
    const frame::Session &s = frame::session();
    const QDateTime now = ui::Clock::now();
    const QString remarks = document.remarks.trimmed().isEmpty() ? QStringLiteral("...") : document.remarks.trimmed();
    return c.insertReturningKey(
        QStringLiteral("insert into InvM (RNDT, dat, InvTime, PID, PRNO, RefNO, DiscType, Disc, DiscAmount, Net, Rec, Returned, "
                       "FreeID, CompN, UID, Total) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {token, now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()), document.pid, document.prNo.trimmed(),
         remarks, int(document.discount.type), document.discount.value.toVariant(), totals.discountAmountValue(), totals.net.toVariant(),
         payment.received.toVariant(), payment.returned.toVariant(), kind == SehatCardKind ? -1 : document.freeId, s.computerName,
         s.userId, totals.total.toVariant()},
        QStringLiteral("InvNo"));
}

void insertLedgerRow(const SaleDocument &document, const QString &token, qint64 number, int kind, const InvoiceTotals &totals,
                     db::Connection &c) {
    const frame::Session &s = frame::session();
    c.execute(QStringLiteral("insert into PAccount (PRNO, ActNo, Details, RNDT, dat, Amount, Disc, AmountIn, AmtRec, CompN, UID, LOC, RefNO) "
                             "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {document.prNo.trimmed(), frame::SalesAccount, QStringLiteral("Medicine Invoice"), token, ui::Clock::today(),
               totals.total.toVariant(), (totals.total - totals.net).toVariant(), totals.net.toVariant(),
               (kind == SehatCardKind ? db::Money() : totals.net).toVariant(), s.computerName, s.userId, frame::Loc::Sale, number});
}

void postJournal(const SaleDocument &document, const QString &token, qint64 number, int kind, int session, db::Money net,
                 db::Connection &c) {
    frame::TransactionParams shared = frame::TransactionParams::fromSession();
    shared.PrD = document.pid;
    shared.RSN = int(document.pid);
    shared.RND = token;
    shared.LC = frame::Loc::Sale;
    shared.SND = session;
    shared.Inv = int(number);
    shared.PRN = document.prNo.trimmed();
    shared.TmpRND = QStringLiteral("..");
    const bool card = kind == SehatCardKind;
    frame::TransactionPair pair = frame::makePair(shared, card ? frame::ReceivableAccount : frame::CashAccount, frame::SalesAccount, net);
    const QString no = QString::number(number);
    pair.debit.Dsc = (card ? QStringLiteral("Account Rec Debited for Sale of goods Inv # ") : QStringLiteral("Cash Debited for Sale of goods Inv # ")) + no;
    pair.credit.Dsc = (card ? QStringLiteral("Sale of goods Credited for ACC Rec  Inv # ") : QStringLiteral("Sale of goods Credited for Cash  Inv # ")) + no;
    frame::AddTransactions(pair, c);
}

}  // namespace

SaveResult SaveSaleInvoice(const SaleDocument &document, const QString &token, db::Connection &c) {
    SaveResult result;
    if (document.lines.isEmpty()) return result;
    if ((result.refusal = checkTypedDocument(document))) return result;

    db::Transaction tx(c);
    int kind = 0;
    if ((result.refusal = checkPatient(document, &kind, c))) return result;
    if ((result.refusal = readSession(&result.session, c))) return result;
    CounterItems items;
    if ((result.refusal = lockCounterItems(document, kind, true, &items, c))) return result;

    // A Sehat Card sale takes no discount.
    const InvoiceDiscount discount = kind == SehatCardKind ? InvoiceDiscount{} : document.discount;
    const db::Money net = linesNet(document, items);
    if (const auto refusal = discountRefusal(net, discount)) {
        result.refusal = SaveRefusal{*refusal, DiscountTitle};
        return result;
    }
    SaleDocument saved = document;
    saved.discount = discount;
    const InvoiceTotals totals = invoiceTotals(net, discount);

    const qint64 number = insertHeader(saved, token, kind, totals, paymentOf(saved, kind, totals), c);
    insertLines(SaleTables, saved, items, token, number, c);
    runAfterLinesHook();
    recountCounterStock(saved, c);
    if ((result.refusal = checkCounterStock(saved, items, c))) return result;
    insertLedgerRow(saved, token, number, kind, totals, c);
    postJournal(saved, token, number, kind, result.session, totals.net, c);
    deleteWorkLines(SaleTables, c);
    tx.commit();

    result.saved = true;
    result.number = number;
    result.patientKind = kind;
    result.totals = totals;
    return result;
}

}  // namespace sales
