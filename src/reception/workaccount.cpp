/*
 * Holds the charges of the visit on screen as rows in work tables, tagged with the computer name
 * so that workstations can share those tables. LoadAccount empties the workstation's rows and
 * refills them, from the price list for a new visit or from PAccount for a saved one. The fee,
 * discount and renumber methods then change the TempAcc rows in place, and the listing and total
 * read them back. The object keeps only the computer name and the connection, so the tables carry
 * the state between calls.
 */
#include "reception/workaccount.h"

#include "frame/data/workrows.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/opensession.h"
#include "frame/ledger/posting.h"
#include "platform/db/transaction.h"
#include "reception/laborder.h"
#include "reception/specialdiagstore.h"

namespace reception {

namespace {

// The first journal token of each of the visit's three codes, in journal order; blank where
// the visit has none. A deleted visit's voided lines may carry the same PR number: their token
// is not this visit's.
void savedTokens(db::Connection &c, const QString &prNo, VisitTokens &tokens) {
    // An empty text stands in for a null Description, because comparing null with <> is never true
    // and would drop the line. The order by TrID makes the first row met for a code the one that
    // counts.
    db::Result r = c.query(QStringLiteral("select LOC, RNDT from AccTransactions where PRNo = ? and LOC in (?, ?, ?) and "
                                          "coalesce(Description, '') <> ? order by TrID"),
                           {prNo, frame::Loc::OpdConsultation, frame::Loc::OpdLaboratory, frame::Loc::OpdSpecialDiagnostics,
                            frame::VoidedChargeNarration});
    // The flag is set by the first row of a code even when its RNDT is null, so a later row does
    // not replace that blank.
    bool seen[3] = {false, false, false};
    while (r.next()) {
        const int loc = r.value(0).toInt();
        const int slot = loc == frame::Loc::OpdConsultation ? 0 : loc == frame::Loc::OpdLaboratory ? 1 : 2;
        if (seen[slot]) continue;
        seen[slot] = true;
        const QString token = r.value(1).isNull() ? QString() : r.value(1).toString();
        (slot == 0 ? tokens.consultation : slot == 1 ? tokens.laboratory : tokens.diagnostics) = token;
    }
}

}  // namespace

WorkAccount::WorkAccount(QString computerName, db::Connection &connection)
    : m_computer(std::move(computerName)), m_connection(connection) {}

// Removes the rows of whatever PR number the workstation holds. It opens no transaction itself;
// LoadAccount calls it inside its own.
void WorkAccount::clear() {
    // The consultation lines are the workstation's; the tables the admission desk shares, its
    // reception desk's only.
    removeConsultationLines();
    const QVariantMap owner = workOwner(m_computer, ChargeDesk::Reception);
    frame::WorkRows(diagnosticWorkTable(), owner, m_connection).removeAll();
    frame::WorkRows(labWorkTable(), owner, m_connection).removeAll();
}

void WorkAccount::renumber(const QString &fromPrNo, const QString &toPrNo) {
    m_connection.execute(QStringLiteral("update TempAcc set PRNO = ? where CompN = ? and PRNO = ?"), {toPrNo, m_computer, fromPrNo});
}

VisitTokens WorkAccount::LoadAccount(int mode, const QString &prNo, int labNo) {
    db::Connection &c = m_connection;
    db::Transaction tx(c);
    clear();
    VisitTokens tokens;
    if (mode == 0) {
        const int session = frame::openSession(frame::CashDesk::Reception, c);
        // DefVal becomes both price and net, as the discount starts at 0, and the head number
        // doubles as SNO, so the lines list by head. The stored SecID is the fixed 4 that
        // consultationLines filters on, while StandardChargesSection only picks the heads.
        c.execute(QStringLiteral("insert into TempAcc (PRNO, ACTNo, AccTID, AccTitle, Details, CompN, SecID, Price, Disc, Net, SnID, SNO) "
                                 "select cast(? as varchar(20)), t.AccTID, t.AccTID, t.account_title, t.account_title, cast(? as varchar(50)), 4, "
                                 "t.DefVal, 0, t.DefVal, cast(? as integer), t.AccTID "
                                 "from Account_Sections s inner join AccTitles t on t.AccTID = s.ActNo where s.SecID = ?"),
                  {prNo, m_computer, session, frame::StandardChargesSection});
        tx.commit();
        return tokens;
    }

    // The visit's tokens, its consultation lines, its diagnostics and the order's tests: each a
    // single statement, so that a visit of many lines loads in as many round trips as one of few.
    savedTokens(c, prNo, tokens);  // a code without one gets its token from its first save

    copyConsultationLines(prNo);
    copyDiagnosticLines(m_computer, ChargeDesk::Reception, prNo, c);  // clear() above emptied them
    // Lines are numbered afresh from 1: ledger rows with RefNO and SNO of (7, 2), (7, 5) and (9,
    // 1) become 1, 2 and 3. The left join keeps a test whose code is not in TMain, with a null
    // TSNO.
    c.execute(QStringLiteral("insert into TempLabAcc (SNO, PRNO, CompN, Desk, ActNO, Code, AccTitle, Price, Disc, Net, TSNO, "
                             "SnID, Prints, TmpRNDT, SecID, Btch) "
                             "select row_number() over (order by a.RefNO, a.SNO), a.PRNO, cast(? as varchar(50)), cast(? as integer), a.ActNo, a.CODE, "
                             "a.Details, a.Amount, a.Disc, a.AmountIn, m.SNO, a.SnID, a.Prints, a.TmpRNDT, 1, 1 "
                             "from PAccount a left join TMain m on m.CODE = a.CODE "
                             "where a.PRNO = ? and a.LOC = ? and a.LabNO = ?"),
              {m_computer, workDesk(ChargeDesk::Reception), prNo, frame::Loc::OpdLaboratory, labNo});
    tx.commit();
    return tokens;
}

void WorkAccount::removeConsultationLines() {
    frame::WorkRows(QStringLiteral("TempAcc"), {{QStringLiteral("CompN"), m_computer}}, m_connection).removeAll();
}

// Only adds rows, so the caller must remove the old ones first or the lines would stand twice. SNO
// and SnID come from the ledger, which keeps the saved order and session.
void WorkAccount::copyConsultationLines(const QString &prNo) {
    m_connection.execute(
        QStringLiteral("insert into TempAcc (PRNO, ACTNo, AccTID, AccTitle, Details, CompN, SecID, Price, Disc, Net, SnID, SNO) "
                       "select a.PRNO, a.ActNo, a.ActNo, t.account_title, t.account_title, cast(? as varchar(50)), 4, a.Amount, a.Disc, a.AmountIn, a.SnID, a.SNO "
                       "from PAccount a left join AccTitles t on t.AccTID = a.ActNo where a.PRNO = ? and a.LOC = ?"),
        {m_computer, prNo, frame::Loc::OpdConsultation});
}

// A fee or discount changed in TempAcc but not yet in PAccount is lost here.
void WorkAccount::reloadConsultation(const QString &prNo) {
    db::Transaction tx(m_connection);
    removeConsultationLines();
    copyConsultationLines(prNo);
    tx.commit();
}

// The check for a present line ignores the PR number and the session, but the update demands both,
// so a fee line stamped with an earlier session keeps its amount.
void WorkAccount::applyConsultantFee(const QString &prNo, db::Money fee) {
    db::Connection &c = m_connection;
    db::Transaction tx(c);
    const int session = frame::openSession(frame::CashDesk::Reception, c);
    const QVariant present = c.scalar(QStringLiteral("select count(*) from TempAcc where CompN = ? and ACTNo = ?"),
                                      {m_computer, frame::DoctorFeeHead});
    if (present.toInt() == 0 && fee > db::Money()) {
        // The fee line is numbered above 1000000 so that it sorts last: with no lines, or a
        // highest SNO of 45, it gets 1000001; with a highest of 1000001 it gets 1000002.
        const QVariant last = c.scalar(QStringLiteral("select max(SNO) from TempAcc where CompN = ?"), {m_computer});
        c.execute(QStringLiteral("insert into TempAcc (PRNO, ACTNo, AccTitle, Details, SecID, Price, Disc, Net, CompN, AccTID, SnID, SNO) "
                                 "values (?, ?, 'Doctor Fee', 'Doctor Fee', 4, ?, 0, ?, ?, ?, ?, ?)"),
                  {prNo, frame::DoctorFeeHead, fee.toVariant(), fee.toVariant(), m_computer, frame::DoctorFeeHead, session,
                   qMax<qint64>(last.toLongLong(), 1000000) + 1});
    }
    // Runs after an insert too, where it writes the same amounts again. On an existing line the
    // discount stays: a fee of 1500 with 200 off gives a net of 1300.
    c.execute(QStringLiteral("update TempAcc set Price = ?, Net = ? - Disc where CompN = ? and PRNO = ? and ACTNo = ? and SnID = ?"),
              {fee.toVariant(), fee.toVariant(), m_computer, prNo, frame::DoctorFeeHead, session});
    tx.commit();
}

bool WorkAccount::setDiscount(const QString &prNo, int head, db::Money discount) {
    const QVariant price = m_connection.scalar(
        QStringLiteral("select Price from TempAcc where CompN = ? and PRNO = ? and ACTNo = ?"), {m_computer, prNo, head});
    // Both ends are allowed: on a price of 500, discounts from 0 to 500 pass, while a negative one
    // or 501 is refused before anything is written.
    if (discount < db::Money() || discount > db::Money::fromVariant(price)) return false;
    m_connection.execute(QStringLiteral("update TempAcc set Disc = ?, Net = Price - ? where CompN = ? and PRNO = ? and ACTNo = ?"),
                         {discount.toVariant(), discount.toVariant(), m_computer, prNo, head});
    return true;
}

QList<ConsultationLine> WorkAccount::consultationLines(const QString &prNo) {
    QList<ConsultationLine> lines;
    db::Result r = m_connection.query(QStringLiteral("select ACTNo, AccTitle, Price, Disc, SnID from TempAcc "
                                                     "where PRNO = ? and SecID = 4 and CompN = ? order by SNO"),
                                      {prNo, m_computer});
    while (r.next())
        lines.append({r.value(0).toInt(), r.value(1).toString(), db::Money::fromVariant(r.value(2)),
                      db::Money::fromVariant(r.value(3)), r.value(4).toInt()});
    return lines;
}

// Queries the work rows again on each call and adds up line.net(), not the stored Net column.
db::Money WorkAccount::consultationTotal(const QString &prNo) {
    db::Money total;
    for (const ConsultationLine &line : consultationLines(prNo)) total += line.net();
    return total;
}

}  // namespace reception
