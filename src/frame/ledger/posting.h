#pragma once
// Journal posting: the three procedures every desk writes its journal lines through.
//
//   frame::TransactionParams line = frame::TransactionParams::fromSession();
//   line.RND = rndt; line.LC = frame::Loc::Admission; line.PrD = party; line.SND = session().settings.admissionSession;
//   line.Dsc = "Cash Debited for for Advance  (PRNo: " + prNo + ")"; line.PRN = prNo;
//   frame::TransactionPair pair = frame::makePair(line, frame::CashAccount, frame::PatientAdvanceAccount, amount);
//   pair.debit.RSN = 1; pair.credit.RSN = 2;
//   pair.credit.Dsc = "Advance Credited for for Cash (PRNo: " + prNo + ")";
//   frame::AddTransactions(pair);       // both lines or neither
//
// Every function runs on the caller's transaction when there is one (a document save that
// also writes its header and ledger rows) and in its own otherwise; a pair is always written
// in one transaction, so a failure never leaves one side of an amount in the journal.
// Dates and times are stored as values; an invalid TrD or TrTm takes the clock's today / now.
//
// The journal balances because nothing posts otherwise: a pair, a voucher of lines or the
// missing half of a pair whose debits and credits would differ is refused with
// UnbalancedPosting before anything is written. A save that builds such a posting is at fault,
// so it is an error, not a refusal a user could answer; a voucher a user types is checked as
// a refusal first (frame::postVoucher). The one line that stands alone is an opening balance.
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/money.h"

namespace frame {

// The narration that replaces the text of a removed reception charge's voided lines.
inline const QString VoidedChargeNarration = QStringLiteral("Transaction Deleted while updating Receiption Record");

// A posting whose debits and credits differ, or a line holding both sides: refused, nothing written.
class UnbalancedPosting : public db::Error {
public:
    UnbalancedPosting(db::Money debits, db::Money credits);
};

// The named parameters of one journal line, with the column each fills.
struct TransactionParams {
    int AccPr = 0;              // Acc_pID: accounting period
    int AccTD = 0;              // AccTID: the title debited or credited
    int Ref = 0;                // RefID: the title on the other side (0 on vouchers)
    qint64 PrD = 0;             // PerID: party within the title (a visit's party number exceeds 32 bits)
    QString RND;                // RNDT: voucher token
    int LC = 0;                 // LOC: location code (frame::Loc)
    QDate TrD;                  // TrDate
    QTime TrTm;                 // TrTime
    QString Dsc;                // Description: narration, stored exactly
    db::Money DrM;              // DR
    db::Money CrM;              // CR
    int RSN = 0;                // RSNO: serial of the source row. Receipts of the admission and Sehat Card
                                //   desks: 1 on the debit line, 2 on the credit line; purchases and their
                                //   returns: the supplier on the cash or payable line, 0 on the purchases
                                //   line; sales and their returns: the patient number; reception charges:
                                //   the line's serial; supplier vouchers: the party; other vouchers: 0.
    int UD = 0;                 // UID: posting user
    int SND = 0;                // SnID: cash session, 0 when none
    int Inv = 0;                // InvNo: pharmacy document number
    QString PRN = QStringLiteral("00");     // PRNo
    QString TmpRND = QStringLiteral("..");  // TmpRNDT: line token
    int LbN = 0;                // LabNo
    db::Money CSm;              // CSum: supplier's payable balance after a purchase return

    // Period and user of the signed-in session, today's date and the time now.
    static TransactionParams fromSession();
};

// The debit and the credit line of one amount.
struct TransactionPair {
    TransactionParams debit;
    TransactionParams credit;
    bool creditFirst = false;   // purchases and sale returns write the credit line first
};

// Both lines from shared values: the debit line names debitTitle against creditTitle with
// the amount in DR, the credit line the other way round with the amount in CR.
TransactionPair makePair(const TransactionParams &shared, int debitTitle, int creditTitle, db::Money amount);

// Appends the lines of one voucher, in order, all or none.
void AddTransactions(const QList<TransactionParams> &lines, db::Connection &connection = db::mainConnection());
// Appends the other half of a pair whose token (RND) already has one line in the journal, as
// the posting repair completes a sale: refused unless the token's lines balance with it.
void AddMissingHalf(const TransactionParams &line, db::Connection &connection = db::mainConnection());
// Appends an opening balance: one side of one line, against no other title.
void AddOpeningBalance(const TransactionParams &line, db::Connection &connection = db::mainConnection());
// A rewritten pair: afterwards exactly one line carries each line's line token (TmpRND) and
// title (AccTD), with all the other values of the call; rewritten when present, appended when
// not. A placeholder token ("..", "...", empty) names no charge line and is refused before
// anything is written. The visit form (UpdatePatTransactions) keys each line by PR number,
// location, serial (RSN), title and voucher token (RND) instead: the consultation lines of a
// visit, whose line token is a placeholder; lines of another voucher token (a deleted visit's
// voided lines under the same PR number) stay as they are, and a placeholder PR number ("0",
// "00", "000", empty) is refused. Only pairs are rewritten, so a rewrite cannot leave the
// journal out of balance.
// Both lines go in one transaction. A pair whose sides do not balance (DR of the debit line
// equal to CR of the credit line, the other sides 0) is refused (UnbalancedPosting) before
// anything is written. A pair written by its line token is the token's only pair: lines of
// the token under any other title (the charge as saved before under another test or head) are
// voided in the same transaction, as a removed charge is.
void AddTransactions(const TransactionPair &pair, db::Connection &connection = db::mainConnection());
// Many pairs at once, as many calls of the one above would write them (the same lines in the
// same order), in one transaction and a few statements: a batch job's postings. Every pair is
// checked before anything is written.
void AddTransactions(const QList<TransactionPair> &pairs, db::Connection &connection = db::mainConnection());
void UpdateTransactions(const TransactionPair &pair, db::Connection &connection = db::mainConnection());
void UpdatePatTransactions(const TransactionPair &pair, db::Connection &connection = db::mainConnection());

// A reception charge line removed from a visit: its journal lines (found by the line token)
// stay, with DR and CR 0 and VoidedChargeNarration. Gives the number of lines voided.
int VoidReceptionCharge(const QString &lineToken, db::Connection &connection = db::mainConnection());
// Every journal line of one location of a PR number (of one laboratory order when labNo is
// not 0), voided in the same way, for a charge tab left with no line at all.
int VoidReceptionCharges(const QString &prNo, int loc, int labNo = 0, db::Connection &connection = db::mainConnection());

}  // namespace frame
