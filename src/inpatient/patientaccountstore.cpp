#include "inpatient/patientaccountstore.h"

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "inpatient/accountofday.h"
#include "inpatient/admissionlock.h"
#include "inpatient/finalsettlement.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"
#include "reception/visitnumbers.h"

namespace inpatient {

db::Statement PatientAccountStore::ledgerGrid(const QString &prNo) {
    return {QStringLiteral("select SNO, dat as Dat, Details, Amount, Disc, AmountIn as Net, AmtRec as Received from PAccount "
                           "where PRNO = ? order by SNO"),
            {prNo}};
}

db::Money ledgerBalance(db::Connection &c, const QString &prNo, const QList<int> &leftOutLocations) {
    QString sql = QStringLiteral("select ") + db::dialect::moneySum(c.backend(), QStringLiteral("AmountIn"), QStringLiteral("AmtRec")) +
                  QStringLiteral(" from PAccount where PRNO = ?");
    QVariantList params{prNo};
    for (int loc : leftOutLocations) {
        // A row without a location is an ordinary charge, never one of those left out.
        sql += QStringLiteral(" and coalesce(LOC, 0) <> ?");
        params << loc;
    }
    return db::Money::fromVariant(c.scalar(sql, params));
}

frame::TransactionParams cashJournalLine(const frame::SaveContext &ctx, const QString &prNo, const QString &token, int loc, int session) {
    frame::TransactionParams line = ctx.journalLine();
    line.PrD = reception::partyNumber(prNo);
    line.RND = token;
    line.LC = loc;
    line.SND = session;
    line.PRN = prNo;
    return line;
}

frame::TransactionPair cashReceiptPair(const frame::TransactionParams &line, int credited, const db::Money &amount, const QString &debitText,
                                       const QString &creditText) {
    frame::TransactionPair pair = frame::makePair(line, frame::CashAccount, credited, amount);
    pair.debit.RSN = 1;
    pair.credit.RSN = 2;
    pair.debit.Dsc = debitText;
    pair.credit.Dsc = creditText;
    return pair;
}

db::Money PatientAccountStore::balance(const QString &prNo) { return ledgerBalance(m_connection, prNo); }

QString receiptTokenOr(db::Connection &c, const QString &token) {
    return token.trimmed().isEmpty() ? frame::MakeRndt(c, 20, QStringLiteral("AccTransactions"), QStringLiteral("PAccount")) : token;
}

std::optional<frame::Refusal> discountRefused(db::Money discount, db::Money balance) {
    // A discount only takes off what is owed: below 0 it would charge the patient, above the
    // balance it would turn what is owed to him, or cash he paid, into income.
    if (discount < db::Money()) return frame::Refusal{DiscountBox, NegativeDiscountText, DiscountTitle};
    if (discount.isZero()) return std::nullopt;
    if (balance <= db::Money()) return frame::Refusal{DiscountBox, NothingOwedText.arg(balanceText(balance)), DiscountTitle};
    if (discount > balance) return frame::Refusal{DiscountBox, DiscountAboveBalanceText.arg(balanceText(discount), balanceText(balance)), DiscountTitle};
    return std::nullopt;
}

frame::SaveOutcome<SavedReceipt> PatientAccountStore::saveReceipt(const ReceiptEntry &entry, const frame::SaveContext &ctx) {
    ReceiptEntry e = entry;
    if (e.received <= db::Money()) return frame::Refusal{{}, NoRecoveredAmountText, RecoveryTitle};
    db::Transaction tx(m_connection);
    // A discharged admission takes no receipt, whatever its screen still shows.
    if (const AdmissionLock lock = lockForEdit(m_connection, e.prNo, RecoveryTitle); lock.refusal) return *lock.refusal;
    // The session is read where the cash is recorded: one closed a moment ago takes no receipt.
    const int session = frame::openSession(frame::CashDesk::Admission, m_connection);
    if (session == 0) return frame::Refusal{{}, NoAdmissionSessionText, SessionTitle};
    // A discount is checked against the account as it stands now, as the desk shows it today:
    // another desk may have taken cash or charged meanwhile. A receipt without one reads nothing.
    if (!e.discount.isZero())
        if (auto refused = discountRefused(e.discount, AccountOfDay::read(e.prNo, ctx.day, m_connection).balance())) return *refused;
    e.token = receiptTokenOr(m_connection, e.token);
    const QString details = e.details.trimmed().isEmpty() ? CashReceivedText : e.details.trimmed();
    // The discount is granted: its row's net is what it takes off the account (nothing charged
    // less the discount), so every reader of the account's net less received counts it.
    m_connection.execute(QStringLiteral("insert into PAccount (LOC, RefNO, dat, Details, ActNo, RNDT, PRNO, SnID, CODE, EID, Amount, Disc, "
                                        "AmountIn, AmtRec, CompN, UID) values (?, ?, ?, ?, ?, ?, ?, ?, '0', ?, 0, ?, ?, ?, ?, ?)"),
                         {frame::Loc::Admission, frame::CashAccount, ctx.day, details, frame::CashAccount, e.token, e.prNo, session,
                          e.consultant, e.discount.toVariant(), (-e.discount).toVariant(), e.received.toVariant(), ctx.desk,
                          ctx.userId});
    frame::AddTransactions(cashReceiptPair(cashJournalLine(ctx, e.prNo, e.token, frame::Loc::Admission, session), frame::PatientAdvanceAccount,
                                           e.received, QStringLiteral("Cash Debited for for Advance  (PRNo: ") + e.prNo + u')',
                                           QStringLiteral("Advance Credited for for Cash (PRNo: ") + e.prNo + u')'),
                           m_connection);
    tx.commit();
    return SavedReceipt{session, e.token};
}

}  // namespace inpatient
