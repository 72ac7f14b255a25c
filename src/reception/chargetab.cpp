/*
 * Loads, edits and saves the charge lines of one tab of a visit, with the line token tying a line
 * to its ledger row and journal pair. Lines come in through ledgerChargeLines, are changed in
 * memory by ChargeLines, and reach the database only in saveChargeTab. A line's session decides
 * what may still happen to it: 0 means not yet saved, the open session means it can be rewritten,
 * and any other session means it stays as charged.
 */
#include "reception/chargetab.h"

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/opensession.h"
#include "frame/ledger/posting.h"
#include "platform/db/transaction.h"
#include "reception/chargeposting.h"
#include "reception/visitsave.h"

namespace reception {

// labNo is bound twice: 0 makes the first test true and lifts the order filter, while 12 keeps
// only the rows of order 12. The values are read by position, so the select list must keep the
// field order of ChargeLine.
QList<ChargeLine> ledgerChargeLines(const QString &prNo, int loc, int labNo, db::Connection &c) {
    QList<ChargeLine> lines;
    db::Result r = c.query(QStringLiteral("select TmpRNDT, ActNo, Details, CODE, Amount, Disc, SnID, RefNO, SNO2 from PAccount "
                                          "where PRNO = ? and LOC = ? and (? = 0 or LabNO = ?) order by SNO"),
                           {prNo, loc, labNo, labNo});
    while (r.next())
        lines.append({r.value(0).toString(), r.value(1).toInt(), r.value(2).toString(), r.value(3).toString(),
                      db::Money::fromVariant(r.value(4)), db::Money::fromVariant(r.value(5)), r.value(6).toInt(),
                      r.value(7).toLongLong(), r.value(8).toLongLong()});
    return lines;
}

bool ChargeLines::setDiscount(const QString &token, db::Money discount, int openSession) {
    for (ChargeLine &line : m_lines)
        if (line.token == token) {
            // A discount may equal the price but not pass it: on a price of 500, 500 is taken,
            // while 501 and -1 are refused. The line is left untouched on refusal.
            if ((line.session != 0 && line.session != openSession) || discount > line.price || discount < db::Money()) return false;
            line.discount = discount;
            return true;
        }
    return false;
}

void ChargeLines::remove(const QString &token) {
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].token == token) {
            // A line with session 0 has no ledger row yet, so dropping it from the list is enough.
            // Only a saved line's token is kept for the save to delete.
            if (m_lines[i].session != 0) m_removed.append(token);
            m_lines.removeAt(i);
            return;
        }
}

frame::SaveOutcome<SavedCharges> saveChargeTab(const ChargeTab &tab, const frame::SaveContext &ctx, db::Connection &c) {
    const ChargeLines &lines = tab.lines;
    db::Transaction tx(c);
    const int session = ctx.openSession(c);
    if (session == 0) return Refusal{{}, NoSessionText, QStringLiteral("Session")};
    const QString voucher =
        tab.voucherToken.isEmpty() ? frame::MakeRndt(c, 20, QStringLiteral("AccTransactions"), QStringLiteral("PAccount")) : tab.voucherToken;

    for (const QString &token : lines.removed()) {
        // A line of a closed session stays charged where it was.
        const int gone = c.execute(QStringLiteral("delete from PAccount where PRNO = ? and LOC = ? and TmpRNDT = ? and SnID = ?"),
                                   {tab.prNo, tab.loc, token, session});
        // The journal pair is voided only when the ledger row really went, so a charge of a closed
        // session keeps both.
        if (gone > 0) frame::VoidReceptionCharge(token, c);
    }

    int serial = 0;
    for (const ChargeLine &line : lines.lines()) {
        // Counted before the skip below, so a line's serial is its place in the tab: if the second
        // of three lines is of a closed session, the others post as 1 and 3.
        ++serial;
        if (line.session != 0 && line.session != session) continue;
        // The order serves both statements below: fourteen columns to set, then the three that
        // find the row. Both received amounts take the net, so 500 less 50 is stored as 450.
        const QVariantList values = {line.head, line.details, line.code, line.price.toVariant(), line.discount.toVariant(),
                                     line.net().toVariant(), line.net().toVariant(), line.refNo, line.sno2, tab.consultant,
                                     tab.labNo, ctx.desk, ctx.userId, session, tab.prNo, tab.loc, line.token};
        const int written = c.execute(
            QStringLiteral("update PAccount set ActNo = ?, Details = ?, CODE = ?, Amount = ?, Disc = ?, AmountIn = ?, AmtRec = ?, "
                           "RefNO = ?, SNO2 = ?, EID = ?, LabNO = ?, CompN = ?, UID = ?, SnID = ? "
                           "where PRNO = ? and LOC = ? and TmpRNDT = ?"),
            values);
        if (written == 0) {
            QVariantList inserted = values;
            // Only a new row takes the voucher token and the day. The update leaves both alone, so
            // a rewritten row keeps those it was added with.
            inserted << voucher << ctx.day;
            c.execute(QStringLiteral("insert into PAccount (ActNo, Details, CODE, Amount, Disc, AmountIn, AmtRec, RefNO, SNO2, EID, "
                                     "LabNO, CompN, UID, SnID, PRNO, LOC, TmpRNDT, RNDT, dat, ChmT) "
                                     "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                      inserted);
        }
        frame::TransactionParams shared = chargeLineParams(ctx, tab.loc, tab.prNo, voucher,
                                                           tab.narration ? tab.narration(line) : line.details, serial, session, line.token);
        shared.LbN = tab.labNo;
        frame::UpdateTransactions(frame::makePair(shared, frame::CashAccount, line.head, line.net()), c);
    }

    const QVariant left = c.scalar(QStringLiteral("select count(*) from PAccount where PRNO = ? and LOC = ? and (? = 0 or LabNO = ?)"),
                                   {tab.prNo, tab.loc, tab.labNo, tab.labNo});
    // Rows of closed sessions are counted too, so the journal of the code is voided only when no
    // charge at all remains.
    if (left.toInt() == 0) frame::VoidReceptionCharges(tab.prNo, tab.loc, tab.labNo, c);
    tx.commit();
    return SavedCharges{voucher};
}

}  // namespace reception
