/*
 * Brings the ledger rows and journal pairs of one charge tab into line with the lines held at the
 * desk, in one transaction. The stored line tokens are compared with those the desk knows before
 * anything is written, because the deletes and inserts that follow change the very set being
 * compared. Removals come next, then the lines of the open session, each matched to its row by
 * token. A save on account writes ledger rows but leaves the journal alone.
 */
#include "reception/chargelinesave.h"

#include <QSet>
#include <algorithm>

#include "frame/ledger/accountids.h"
#include "frame/ledger/posting.h"
#include "platform/db/transaction.h"
#include "reception/chargeposting.h"
#include "reception/visitsave.h"

namespace reception {

namespace {

// The scope of the tab's rows: the visit's rows of the code, of one order when it names one.
QString scopeCondition(const ChargeLineSave &save) {
    // The placeholders here and the values in scopeParams keep the same order and turn on the same
    // labNo test; change both together.
    return save.labNo != 0 ? QStringLiteral("PRNO = ? and LOC = ? and LabNO = ?") : QStringLiteral("PRNO = ? and LOC = ?");
}
QVariantList scopeParams(const ChargeLineSave &save) {
    QVariantList params{save.prNo, save.loc};
    if (save.labNo != 0) params << save.labNo;
    return params;
}

QSet<QString> storedTokens(const ChargeLineSave &save, db::Connection &c) {
    QSet<QString> tokens;
    db::Result r = c.query(QStringLiteral("select TmpRNDT from PAccount where ") + scopeCondition(save), scopeParams(save));
    while (r.next()) tokens.insert(r.value(0).toString());
    return tokens;
}

// The rows stored are exactly those this desk knows: each stored line's row is there, and
// every row there is one of its lines or one it removed.
bool storedAsLoaded(const ChargeLineSave &save, const QSet<QString> &stored) {
    // Removed tokens count as known because their rows are still stored when the check runs. With
    // A loaded, B new and C removed, stored {A, C} passes, {A, C, D} fails on D and {C} fails on
    // A. A removed line whose row is already gone is no conflict.
    QSet<QString> known(save.removedTokens.begin(), save.removedTokens.end());
    for (const ChargeLine &line : save.lines) {
        if (line.stored && !stored.contains(line.token)) return false;  // removed at another desk
        known.insert(line.token);
    }
    for (const QString &token : stored)
        if (!known.contains(token)) return false;  // added at another desk
    return true;
}

void removeLine(const ChargeLineSave &save, const QString &token, db::Connection &c) {
    // A row on account was given no journal pair, so there is none to void.
    if (!save.onAccount) frame::VoidReceptionCharge(token, c);
    c.execute(QStringLiteral("delete from PAccount where PRNO = ? and LOC = ? and TmpRNDT = ?"), {save.prNo, save.loc, token});
}

void writeLedgerRow(const ChargeLineSave &save, const ChargeLine &line, const frame::SaveContext &ctx, db::Connection &c) {
    const QVariant present = c.scalar(QStringLiteral("select count(*) from PAccount where PRNO = ? and LOC = ? and TmpRNDT = ?"),
                                      {save.prNo, save.loc, line.token});
    // A new row is inserted first and then goes through the same update as an old one. SNO2, RNDT
    // and, on account, dat are set by the insert alone, so a later save does not change them.
    if (present.toInt() == 0)
        c.execute(QStringLiteral("insert into PAccount (PRNO, LOC, ActNo, Details, RNDT, TmpRNDT, ChmT, SNO2, dat) values (?, ?, ?, ?, ?, ?, 0, ?, ?)"),
                  {save.prNo, save.loc, line.account, line.details, save.voucherToken, line.token,
                   line.serial2 ? QVariant(*line.serial2) : QVariant(), ctx.day});
    // A charge on account keeps the day it was made; a paid one is dated by its last receipt.
    const QString dated = save.onAccount ? QString() : QStringLiteral("dat = ?, ");
    // Filled in the order of the update's placeholders. The day goes in only when the dated
    // fragment adds its placeholder; otherwise each later value would land one column off.
    QVariantList params{line.account, line.details, save.labNo};
    if (!save.onAccount) params << ctx.day;
    // A price of 500.00 with a discount of 50.00 stores Amount 500.00, Disc 50.00 and AmountIn
    // 450.00; AmtRec is 450.00 for a paid charge and zero on account.
    params << line.price.toVariant() << line.discount.toVariant() << line.net().toVariant()
           << (save.onAccount ? db::Money() : line.net()).toVariant() << line.code << ctx.desk << ctx.userId << line.refNo
           << save.consultant << line.session << line.prints << save.prNo << save.loc << line.token;
    c.execute(QStringLiteral("update PAccount set ActNo = ?, Details = ?, LabNO = ?, ") + dated +
                  QStringLiteral("Amount = ?, Disc = ?, AmountIn = ?, AmtRec = ?, CODE = ?, CompN = ?, UID = ?, RefNO = ?, EID = ?, "
                                 "SnID = ?, Prints = ? where PRNO = ? and LOC = ? and TmpRNDT = ?"),
              params);
}

void postLine(const ChargeLineSave &save, const ChargeLine &line, const frame::SaveContext &ctx, db::Connection &c) {
    frame::TransactionParams shared =
        chargeLineParams(ctx, save.loc, save.prNo, save.voucherToken, line.narration, line.serial, line.session, line.token);
    // Replaces the party number that chargeLineParams derived from the PR number.
    if (line.party) shared.PrD = *line.party;
    shared.LbN = save.labNo;
    frame::UpdateTransactions(frame::makePair(shared, frame::CashAccount, line.account, line.net()), c);
}

}  // namespace

bool chargeLinesAsLoaded(const ChargeLineSave &save, db::Connection &c) { return storedAsLoaded(save, storedTokens(save, c)); }

MaybeRefusal saveChargeLines(const ChargeLineSave &save, const frame::SaveContext &ctx, db::Connection &c) {
    db::Transaction tx(c);
    const int session = ctx.openSession(c);
    if (session == 0) return Refusal{{}, NoSessionText, QStringLiteral("Session")};
    if (!chargeLinesAsLoaded(save, c))
        return Refusal{{}, ChargesChangedElsewhereText, QStringLiteral("Save")};

    for (const QString &token : save.removedTokens) removeLine(save, token, c);
    // Turns on the tab having no lines at all: one holding just closed-session lines is not empty,
    // so its journal lines stay.
    if (save.lines.isEmpty() && !save.onAccount) frame::VoidReceptionCharges(save.prNo, save.loc, save.labNo, c);
    for (const ChargeLine &line : save.lines) {
        if (line.session != session) continue;  // a closed session's charge stays as charged
        writeLedgerRow(save, line, ctx, c);
        if (!save.onAccount) postLine(save, line, ctx, c);
    }
    tx.commit();
    return std::nullopt;
}

}  // namespace reception
