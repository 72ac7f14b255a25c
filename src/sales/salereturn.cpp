#include "sales/salereturn.h"

#include "frame/core/session.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "sales/documentsave.h"
#include "sales/patientkind.h"

namespace sales {

namespace {

qint64 insertReturnHeader(const SaleDocument &document, const QTime &entryTime, const QString &token, const InvoiceTotals &totals,
                          db::Connection &c) {
    const frame::Session &s = frame::session();
    return c.insertReturningKey(
        QStringLiteral("insert into InvR (RNDT, dat, InvTime, PID, PRNO, RefNO, DiscType, Disc, DiscAmount, Net, CompN, UID) "
                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {token, saveDay(), entryTime.isValid() ? QTime(entryTime.hour(), entryTime.minute(), entryTime.second()) : saveTime(), document.pid,
         document.prNo.trimmed(), remarksText(document), int(document.discount.type), document.discount.value.toVariant(),
         totals.discountAmountValue(), totals.net.toVariant(), s.computerName, s.userId},
        QStringLiteral("InvNo"));
}

// The sale's posting reversed: cash (or the receivable) credited first, then sales debited.
// The ledger row is the sale's negated, its discount too, so that Amount - Disc = AmountIn
// on every row of the patient's statement.
void postReturn(const SaleDocument &document, const QString &token, qint64 number, int kind, int session, const InvoiceTotals &totals,
                db::Connection &c) {
    const bool card = kind == SehatCardKind;
    insertLedgerRow(document, token, number,
                    {QStringLiteral("Medicine (Returned)"), frame::Loc::SaleReturn, -totals.total, -(totals.total - totals.net), -totals.net,
                     card ? db::Money() : -totals.net},
                    c);
    const int party = card ? frame::ReceivableAccount : frame::CashAccount;
    frame::TransactionPair pair =
        frame::makePair(journalLine(document, token, number, frame::Loc::SaleReturn, session), frame::SalesAccount, party, totals.net);
    pair.creditFirst = true;
    const QString no = QString::number(number);
    pair.credit.Dsc = (card ? QStringLiteral("Account Rec Credited for Return of goods R.Inv # ") : QStringLiteral("Cash Credited for Return of goods R.Inv # ")) + no;
    pair.debit.Dsc = (card ? QStringLiteral("Sale of goods Debited for ACC Rec  R.Inv # ") : QStringLiteral("Sale of goods Debited for Cash  Inv # ")) + no;
    frame::AddTransactions(pair, c);
}

}  // namespace

SaveResult SaveSaleReturn(const SaleDocument &document, const QTime &entryTime, const QString &token, db::Connection &c) {
    DocumentRules rules;
    rules.tables = ReturnTables;
    rules.batchMustBeHeld = true;
    rules.insertHeader = [&](const SaleDocument &d, int, const InvoiceTotals &totals, db::Connection &conn) {
        return insertReturnHeader(d, entryTime, token, totals, conn);
    };
    rules.post = [&](const SaleDocument &d, qint64 number, int kind, int session, const InvoiceTotals &totals, db::Connection &conn) {
        postReturn(d, token, number, kind, session, totals, conn);
    };
    return saveDocument(document, token, rules, c);
}

}  // namespace sales
