/*
 * Restates a month's advance recovery so that running it again replaces the earlier result instead
 * of adding to it. The ledger is read with the month's own recovery lines taken out, the deduction
 * is capped by what is then owed, and the existing lines are rewritten, deleted or, when there
 * were none, a new one is queued. Queued lines have to be inserted before the balances are
 * recomputed, which is the order the single-employee path keeps.
 */
#include "staff/advancerecovery.h"

#include "platform/db/bulkinsert.h"
#include "platform/db/dialect.h"
#include "staff/payrollposting.h"
#include "staff/payrollstore.h"

namespace staff {

namespace {

QVariant recoveryEid(qint64 value) { return QVariant::fromValue<qlonglong>(value); }

}  // namespace

QHash<qint64, MonthAdvance> monthAdvances(const QString &month, db::Connection &c, std::optional<qint64> only) {
    QHash<qint64, MonthAdvance> advances;
    const db::Backend b = c.backend();
    // Both statements end with this condition, so its parameter can simply follow whatever each of
    // them binds first.
    const QString whose = only ? QStringLiteral(" and EID = ?") : QString();
    QVariantList params;
    if (only) params << recoveryEid(*only);
    // What each one owes over all his lines, then the month's recovery lines taken out again:
    // the month's text is compared once a line, not once for each sum.
    db::Result r = c.query(QStringLiteral("select EID, max(SNO), %1 from Advance where 1 = 1%2 group by EID")
                               .arg(db::dialect::moneySum(b, QStringLiteral("Credit"), QStringLiteral("Debit")), whose),
                           params);
    while (r.next()) {
        MonthAdvance &a = advances[r.value(0).toLongLong()];
        a.lastSno = r.value(1).toLongLong();
        a.owedBefore = db::Money::fromVariant(r.value(2));
    }
    // An advance paid within the month carries the same Mont but a Debit of 0, so this filter
    // leaves it counted as owed.
    db::Result lines = c.query(QStringLiteral("select EID, SNO, Credit, Debit from Advance where Mont = ? and %1 <> 0%2 order by EID, SNO")
                                   .arg(db::dialect::moneyRounded(b, QStringLiteral("Debit")), whose),
                               QVariantList{month} + params);
    while (lines.next()) {
        MonthAdvance &a = advances[lines.value(0).toLongLong()];
        const db::Money debit = db::Money::fromVariant(lines.value(3));
        a.recoveryLines.append(lines.value(1).toLongLong());
        // Takes the line's effect back out of the sum. With 10000 paid and 2000 recovered this
        // month the sum is 8000; the line counts as 0 - 2000, and subtracting that restores 10000.
        a.owedBefore -= db::Money::fromVariant(lines.value(2)) - debit;
        a.recoveredBefore += debit;
    }
    return advances;
}

db::Money monthRecovery(db::Money deduction, const MonthAdvance &advance) {
    // An overpaid ledger counts as nothing owed: a deduction of 3000 recovers 2000 when 2000 is
    // owed, and 0 when the balance is -500.
    const db::Money owed = advance.owedBefore.cents() > 0 ? advance.owedBefore : db::Money();
    return deduction.cents() > 0 ? std::min(deduction, owed) : db::Money();
}

bool restateRecoveryLine(qint64 employee, const QString &month, db::Money recovered, const MonthAdvance &advance, const QDate &day,
                         int user, QList<QVariantList> &newLines, db::Connection &c) {
    if (advance.recoveryLines.isEmpty()) {
        if (recovered.cents() <= 0) return false;
        // The number comes from the ledger as read, so a second call for the same employee before
        // the queue is written would repeat it.
        newLines << QVariantList{advance.lastSno + 1, recoveryEid(employee), month, day, recovered.toVariant(), user};
        return true;
    }
    for (qsizetype k = 0; k < advance.recoveryLines.size(); ++k) {
        const QVariant sno = advance.recoveryLines[k];
        if (k == 0 && recovered.cents() > 0)
            c.execute(QStringLiteral("update Advance set Debit = ?, Dat = ? where EID = ? and SNO = ?"),
                      {recovered.toVariant(), day, recoveryEid(employee), sno});
        else
            c.execute(QStringLiteral("delete from Advance where EID = ? and SNO = ?"), {recoveryEid(employee), sno});
    }
    return true;
}

void writeRecoveryLines(const QList<QVariantList> &newLines, db::Connection &c) {
    if (newLines.isEmpty()) return;
    using db::Type;
    QList<QVariantList> rows;
    rows.reserve(newLines.size());
    // The zeros fill Credit and Bal, the last two columns listed below; Bal stays 0 until the
    // balances are recomputed.
    for (const QVariantList &line : newLines) rows << line + QVariantList{0, 0};
    db::insertRows(c, QStringLiteral("Advance"),
                   {{"SNO", Type::Integer}, {"EID", Type::Integer}, {"Mont", Type::Text}, {"Dat", Type::Date}, {"Debit", Type::Money},
                    {"UID", Type::Integer}, {"Credit", Type::Money}, {"Bal", Type::Money}},
                   rows);
}

db::Money restateMonthRecovery(qint64 employee, const QString &month, db::Money deduction, const frame::SaveContext &ctx,
                               db::Connection &c) {
    // An employee without advance lines gets the default value here: nothing owed, so nothing
    // recovered and no line queued.
    const MonthAdvance advance = monthAdvances(month, c, employee).value(employee);
    const db::Money recovered = monthRecovery(deduction, advance);
    QList<QVariantList> newLines;
    if (restateRecoveryLine(employee, month, recovered, advance, ctx.day, ctx.userId, newLines, c)) {
        writeRecoveryLines(newLines, c);
        RecalcAdvanceBalance(employee, c);
    }
    // Runs even when the ledger did not change, so the journal follows the recovered figure either
    // way.
    restatePayroll({PayrollEntry::AdvanceRecovery, employee, recovered, month}, recovered.cents() > 0, ctx, c);
    return recovered;
}

}  // namespace staff
