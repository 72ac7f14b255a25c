#include "sales/saleinvoice.h"

#include "frame/core/session.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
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
    return c.insertReturningKey(
        QStringLiteral("insert into InvM (RNDT, dat, InvTime, PID, PRNO, RefNO, DiscType, Disc, DiscAmount, Net, Rec, Returned, "
                       "FreeID, CompN, UID, Total) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {token, saveDay(), saveTime(), document.pid, document.prNo.trimmed(),
         remarksText(document), int(document.discount.type), document.discount.value.toVariant(), totals.discountAmountValue(), totals.net.toVariant(),
         payment.received.toVariant(), payment.returned.toVariant(), kind == SehatCardKind ? -1 : document.freeId, s.computerName,
         s.userId, totals.total.toVariant()},
        QStringLiteral("InvNo"));
}

void post(const SaleDocument &document, const QString &token, qint64 number, int kind, int session, const InvoiceTotals &totals,
          db::Connection &c) {
    const bool card = kind == SehatCardKind;
    insertLedgerRow(document, token, number,
                    {QStringLiteral("Medicine Invoice"), frame::Loc::Sale, totals.total, totals.total - totals.net, totals.net,
                     card ? db::Money() : totals.net},
                    c);
    frame::TransactionPair pair = frame::makePair(journalLine(document, token, number, frame::Loc::Sale, session),
                                                  card ? frame::ReceivableAccount : frame::CashAccount, frame::SalesAccount, totals.net);
    const QString no = QString::number(number);
    pair.debit.Dsc = (card ? QStringLiteral("Account Rec Debited for Sale of goods Inv # ") : QStringLiteral("Cash Debited for Sale of goods Inv # ")) + no;
    pair.credit.Dsc = (card ? QStringLiteral("Sale of goods Credited for ACC Rec  Inv # ") : QStringLiteral("Sale of goods Credited for Cash  Inv # ")) + no;
    frame::AddTransactions(pair, c);
}

}  // namespace

SaveResult SaveSaleInvoice(const SaleDocument &document, const QString &token, db::Connection &c) {
    DocumentRules rules;
    rules.tables = SaleTables;
    rules.limitedByStock = true;
    rules.kindMustMatch = true;
    rules.insertHeader = [&](const SaleDocument &d, int kind, const InvoiceTotals &totals, db::Connection &conn) {
        return insertHeader(d, token, kind, totals, paymentOf(d, kind, totals), conn);
    };
    rules.post = [&](const SaleDocument &d, qint64 number, int kind, int session, const InvoiceTotals &totals, db::Connection &conn) {
        post(d, token, number, kind, session, totals, conn);
    };
    return saveDocument(document, token, rules, c);
}

}  // namespace sales
