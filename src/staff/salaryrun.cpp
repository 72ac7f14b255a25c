#include "staff/salaryrun.h"

#include <QHash>

#include "platform/db/bulkinsert.h"
#include "platform/db/dialect.h"
#include "platform/db/money.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "staff/advancerecovery.h"
#include "staff/payrollposting.h"
#include "staff/payrollstore.h"

namespace staff {

namespace {

QVariant eidValue(qint64 value) { return QVariant::fromValue<qlonglong>(value); }

struct RunStructure {
    db::Money pay, prevC, pother, dadv, dop, dother;
};

struct RunEmployee {
    qint64 eid = 0;
    QString name;
    std::optional<RunStructure> structure;
    qint64 lastSerial = 0;  // of his salary months, 0 before the first
    db::Money lastBalance;  // what his last month left owing, 0 before the first
};

struct RunMonthRow {
    qint64 sno = 0;
    int days = 30;
    db::Money paid;
    db::Money dadv;
    db::Money before;  // PrevT, the balance carried into the month
};

struct RunNewestMonth {
    QString text;
    int monthNo = 0;
    bool closed = false;
};

std::optional<RunNewestMonth> newestMonth(db::Connection &c) {
    db::Result r = c.query(QStringLiteral("select Mont, MonthNo, Clos from MonthCrt order by SNO desc limit 1"));
    if (!r.next()) return std::nullopt;
    return RunNewestMonth{r.value(0).toString(), r.value(1).toInt(), r.value(2).toInt() == 1};
}

QString proposedFrom(const std::optional<RunNewestMonth> &newest, const QDate &today) {
    if (!newest) return SalaryMonth{today.month(), today.year()}.text();
    if (!newest->closed) return newest->text;
    return NextSalaryMonth(newest->monthNo, newest->text.right(4).toInt()).text();
}

// The columns a run fills, in the order the rows carry them.
const QList<db::BulkColumn> &monthRowColumns() {
    using db::Type;
    static const QList<db::BulkColumn> columns{
        {"name", Type::Text},    {"MonthNo", Type::Integer}, {"SchSession", Type::Text}, {"MCNo", Type::Integer}, {"dat", Type::Date},
        {"GPay", Type::Money},   {"Pay", Type::Money},       {"PrevC", Type::Money},     {"Pother", Type::Money},  {"Dadv", Type::Money},
        {"DOP", Type::Money},    {"Dother", Type::Money},    {"Total", Type::Money},     {"PrevT", Type::Money},   {"Bal", Type::Money},
        {"EID", Type::Integer},
        {"Mont", Type::Text}};
    return columns;
}

void writeMonthRows(db::Connection &c, const QList<QVariantList> &created, const QList<QVariantList> &refilled) {
    if (!refilled.isEmpty()) {
        QStringList set;
        for (const db::BulkColumn &col : monthRowColumns())
            if (col.name != QLatin1String("EID") && col.name != QLatin1String("Mont")) set << col.name + QStringLiteral(" = v.") + col.name;
        db::forEachRowsTable(c, QStringLiteral("v"), monthRowColumns(), refilled, [&](const db::Statement &v) {
            c.execute(QStringLiteral("with %1 update MonthSalary set %2 from v where MonthSalary.EID = v.EID and MonthSalary.Mont = v.Mont")
                          .arg(v.sql, set.join(QStringLiteral(", "))),
                      v.params);
        });
    }
    if (!created.isEmpty()) {
        QList<db::BulkColumn> columns = monthRowColumns();
        columns << db::BulkColumn{QStringLiteral("SNO"), db::Type::Integer};
        QList<QVariantList> rows;
        rows.reserve(created.size());
        for (const QVariantList &r : created) rows << r + QVariantList{30, 0, 0};
        columns << db::BulkColumn{QStringLiteral("Dys"), db::Type::Integer} << db::BulkColumn{QStringLiteral("Paid"), db::Type::Money}
                << db::BulkColumn{QStringLiteral("Clos"), db::Type::Integer};
        db::insertRows(c, QStringLiteral("MonthSalary"), columns, rows);
    }
}

// The chain checked in the program, one read of every month: the embedded database hands the
// rows over in-process, where its window sums would cost more than this loop.
void chainSalaryBalancesHere(db::Connection &c) {
    QList<QVariantList> moved;
    {
        db::Result r = c.query(QStringLiteral("select ms.EID, ms.SNO, ms.Total, ms.Paid, ms.PrevT, ms.Bal from MonthSalary ms "
                                              "where ms.EID in (select EID from Staff where Act = 1) order by ms.EID, ms.SNO"));
        qint64 eid = -1;
        db::Money running;
        while (r.next()) {
            const qint64 rowEid = r.value(0).toLongLong();
            if (rowEid != eid) {
                eid = rowEid;
                running = {};
            }
            const db::Money previous = running;
            const db::Money paid = db::Money::fromVariant(r.value(3));
            running = previous + db::Money::fromVariant(r.value(2)) - paid;
            const bool right = !r.value(3).isNull() && !r.value(4).isNull() && !r.value(5).isNull() &&
                               db::Money::fromVariant(r.value(4)) == previous && db::Money::fromVariant(r.value(5)) == running;
            if (!right) moved << QVariantList{r.value(0), r.value(1), previous.toVariant(), paid.toVariant(), running.toVariant()};
        }
    }
    using db::Type;
    db::forEachRowsTable(c, QStringLiteral("v"),
                         {{"EID", Type::Integer}, {"SNO", Type::Integer}, {"PrevT", Type::Money}, {"Paid", Type::Money}, {"Bal", Type::Money}},
                         moved, [&](const db::Statement &v) {
                             c.execute(QStringLiteral("with %1 update MonthSalary set PrevT = v.PrevT, Paid = v.Paid, Bal = v.Bal from v "
                                                      "where MonthSalary.EID = v.EID and MonthSalary.SNO = v.SNO").arg(v.sql),
                                       v.params);
                         });
}

// The chain worked out and compared on the server in one statement, in exact units: none of the
// ten years of months travels over the connection to be checked. The sums run straight down the
// months' index; whether a month's employee is active is asked only of the months found off.
void chainSalaryBalancesOnServer(db::Connection &c) {
    const db::Backend b = c.backend();
    auto units = [b](const QString &amount) { return db::dialect::moneyUnits(b, amount); };
    const QString net = units(QStringLiteral("Total")) + QStringLiteral(" - ") + units(QStringLiteral("Paid"));
    c.execute(QStringLiteral("with w as (select EID, SNO, Paid, PrevT, Bal, %1 as Net, sum(%1) over (partition by EID order by SNO rows unbounded preceding) as Run "
                             "from MonthSalary), "
                             "m as (select EID, SNO, Paid, Run - Net as Before, Run from w "
                             "where (Paid is null or PrevT is null or Bal is null or %2 <> Run - Net or %3 <> Run) "
                             "and EID in (select EID from Staff where Act = 1)) "
                             "update MonthSalary set PrevT = %4, Paid = coalesce(m.Paid, 0), Bal = %5 from m "
                             "where MonthSalary.EID = m.EID and MonthSalary.SNO = m.SNO")
                  .arg(net, units(QStringLiteral("PrevT")), units(QStringLiteral("Bal")), db::dialect::moneyFromUnits(b, QStringLiteral("m.Before")),
                       db::dialect::moneyFromUnits(b, QStringLiteral("m.Run"))));
}

// What RecalcSalaryBalance does for one employee, for every active employee at once: each
// month carries the balance before it (PrevT), its Paid (0 when never set) and
// Bal = PrevT + Total - Paid, in month order. Only the months that moved are written.
void chainSalaryBalances(db::Connection &c) {
    if (c.backend() == db::Backend::Postgres)
        chainSalaryBalancesOnServer(c);
    else
        chainSalaryBalancesHere(c);
}

// An employee's standing advance deduction, and what he owes after the run when his ledger
// was not touched.
struct StandingDeduction {
    qint64 eid = 0;
    db::Money standing;
    bool ledgerChanged = false;
    db::Money leftUntouched;
};

// The standing deduction never asks for more than is still owed: cut down where it would, in
// one statement for every employee.
void cutStandingDeductions(db::Connection &c, const QList<StandingDeduction> &deductions, const QHash<qint64, db::Money> &balances) {
    QList<QVariantList> cuts;
    for (const StandingDeduction &d : deductions) {
        const db::Money left = d.ledgerChanged ? balances.value(d.eid) : d.leftUntouched;
        if (d.standing < left) continue;
        const db::Money cut = left.cents() > 0 ? left : db::Money();
        if (cut != d.standing) cuts << QVariantList{eidValue(d.eid), cut.toVariant()};
    }
    using db::Type;
    db::forEachRowsTable(c, QStringLiteral("v"), {{"EID", Type::Integer}, {"Dadv", Type::Money}}, cuts, [&](const db::Statement &v) {
        c.execute(QStringLiteral("with %1 update PayRoll set Dadv = v.Dadv from v where PayRoll.EID = v.EID").arg(v.sql), v.params);
    });
}

}  // namespace

QString SalaryRunStore::proposedMonth(const QDate &today) { return proposedFrom(newestMonth(m_connection), today); }

bool SalaryRunStore::isOpenMonth(const QString &month) {
    return m_connection.scalar(QStringLiteral("select count(*) from MonthCrt where Mont = ? and Clos = 0"), {month.trimmed()}).toInt() > 0;
}

db::Statement SalaryRunStore::createdMonths() {
    return {QStringLiteral("select SNO, MonthNo, Mont, Clos from MonthCrt order by SNO desc"), {}};
}

QString SalaryRunStore::notOpenText(const QString &month) {
    return QStringLiteral("%1 is not an open salary month: another desk may have closed it meanwhile. Nothing was closed.").arg(month.trimmed());
}

bool SalaryRunStore::CloseMonth(const QString &month) {
    return m_connection.execute(QStringLiteral("update MonthCrt set Clos = 1 where Mont = ? and Clos = 0"), {month.trimmed()}) > 0;
}

frame::SaveOutcome<SalaryRun> GenerateSalary(const QString &typedMonth, const frame::SaveContext &ctx, db::Connection &c) {
    const QDate today = ctx.day;
    const QString title = QStringLiteral("Salary");
    db::Transaction tx(c);
    // A second desk generating at the same moment waits here, then finds the month made.
    db::holdTablesForWriting(c, {QStringLiteral("MonthCrt"), QStringLiteral("MonthSalary"), QStringLiteral("Advance")});

    if (c.scalar(QStringLiteral("select count(*) from Staff where Act = 1")).toInt() == 0)
        return frame::Refusal{{}, QStringLiteral("Enter Staff please."), QStringLiteral("Staff")};
    const std::optional<SalaryMonth> parsed = parseSalaryMonth(typedMonth);
    if (!parsed)
        return frame::Refusal{{}, QStringLiteral("Type the month as Mmm-yyyy, for example Oct-2025."), title};
    const QString month = parsed->text();
    const QString proposed = proposedFrom(newestMonth(c), today);
    if (month.compare(proposed, Qt::CaseInsensitive) != 0) {
        const QVariant closed = c.scalar(QStringLiteral("select Clos from MonthCrt where Mont = ?"), {month});
        const QString why = closed.isValid() && closed.toInt() == 1 ? QStringLiteral("%1 is closed.").arg(month)
                                                                     : QStringLiteral("%1 is not the next salary month.").arg(month);
        return frame::Refusal{{}, why + QStringLiteral(" Only %1 can be generated now.").arg(proposed), title};
    }

    // The month's row.
    qint64 monthSerial = 0;
    bool freshMonth = false;
    if (const QVariant sno = c.scalar(QStringLiteral("select SNO from MonthCrt where Mont = ?"), {month}); sno.isValid()) {
        monthSerial = sno.toLongLong();
    } else {
        monthSerial = db::nextNumber(c, QStringLiteral("MonthCrt"), QStringLiteral("SNO"));
        c.execute(QStringLiteral("insert into MonthCrt (SNO, Mont, Yr, MonthNo, Clos) values (?, ?, ?, ?, 0)"),
                  {monthSerial, month, parsed->year, parsed->month});
        freshMonth = true;
    }

    // Everything the run reads, in a few statements whatever the number of employees.
    QList<RunEmployee> employees;
    {
        // Each one's last salary serial and balance through the months' index, not by grouping
        // every month's row. The employees it pays are held as they are read, till the commit:
        // the register's delete of one waits for the run, then finds the month it wrote for him;
        // one deleted before is not paid.
        db::Result r = c.query(QStringLiteral("select s.EID, s.EmpName, p.EID, p.Pay, p.PrevC, p.Pother, p.Dadv, p.DOP, p.Dother, "
                                              "(select max(m.SNO) from MonthSalary m where m.EID = s.EID), "
                                              "(select m.Bal from MonthSalary m where m.EID = s.EID order by m.SNO desc limit 1) "
                                              "from (select EID, EmpName from Staff where Act = 1%1) s left join PayRoll p on p.EID = s.EID "
                                              "order by s.EID")
                                   .arg(db::dialect::keepRows(c.backend())));
        while (r.next()) {
            RunEmployee e{r.value(0).toLongLong(), r.value(1).toString(), std::nullopt, r.value(9).toLongLong(),
                          db::Money::fromVariant(r.value(10))};
            if (!r.value(2).isNull())
                e.structure = RunStructure{db::Money::fromVariant(r.value(3)), db::Money::fromVariant(r.value(4)),
                                        db::Money::fromVariant(r.value(5)), db::Money::fromVariant(r.value(6)),
                                        db::Money::fromVariant(r.value(7)), db::Money::fromVariant(r.value(8))};
            employees.append(e);
        }
    }
    QHash<qint64, RunMonthRow> existing;
    if (!freshMonth) {
        db::Result r = c.query(QStringLiteral("select EID, SNO, Dys, Paid, Dadv, PrevT from MonthSalary where Mont = ?"), {month});
        while (r.next())
            existing.insert(r.value(0).toLongLong(), {r.value(1).toLongLong(), r.value(2).isNull() ? 30 : r.value(2).toInt(),
                                                      db::Money::fromVariant(r.value(3)), db::Money::fromVariant(r.value(4)),
                                                      db::Money::fromVariant(r.value(5))});
    }
    const QHash<qint64, MonthAdvance> advances = monthAdvances(month, c);

    const int user = ctx.userId;
    int rows = 0;
    // The month's rows are written together, a few statements for all employees; so are the
    // pairs of the rows new to the month, in employee order.
    QList<QVariantList> created, refilled;
    QList<PayrollPosting> newPairs;
    QList<QVariantList> newRecoveryLines;
    QList<qint64> changedLedgers;
    QList<StandingDeduction> deductions;
    for (const RunEmployee &e : employees) {
        if (!e.structure) continue;
        const RunStructure &s = *e.structure;
        const auto found = existing.constFind(e.eid);
        const bool rowExists = found != existing.constEnd();
        // A new month carries on from the last one, so that a chain already right is written once.
        const RunMonthRow row = rowExists ? *found : RunMonthRow{e.lastSerial + 1, 30, {}, {}, e.lastBalance};
        const MonthAdvance advance = advances.value(e.eid);

        // The month's deduction: the standing one, or on a re-run the one this month took before
        // the run cut the standing deduction down to what was left.
        db::Money deduction = s.dadv;
        if (rowExists && s.dadv < row.dadv && s.dadv == advance.owedBefore - advance.recoveredBefore) deduction = row.dadv;
        const db::Money recovered = monthRecovery(deduction, advance);

        const db::Money pay = payForDays(s.pay, row.days);
        const db::Money total = monthTotal(pay, s.prevC, s.pother, recovered, s.dop, s.dother);
        const QVariantList values{e.name, parsed->month, QString::number(parsed->year), monthSerial, today, s.pay.toVariant(),
                                  pay.toVariant(), s.prevC.toVariant(), s.pother.toVariant(), recovered.toVariant(), s.dop.toVariant(),
                                  s.dother.toVariant(), total.toVariant(), row.before.toVariant(),
                                  (row.before + total - row.paid).toVariant(), eidValue(e.eid), month};
        (rowExists ? refilled : created) << (rowExists ? values : values + QVariantList{row.sno});
        ++rows;

        // A row new to the month has no pairs yet; a re-run restates the ones it finds.
        if (rowExists) {
            restatePayroll({PayrollEntry::SalaryAccrual, e.eid, total, month}, true, ctx, c);
            restatePayroll({PayrollEntry::AdvanceRecovery, e.eid, recovered, month}, recovered.cents() > 0, ctx, c);
        } else {
            newPairs << PayrollPosting{PayrollEntry::SalaryAccrual, e.eid, total, month, 0};
            if (recovered.cents() > 0) newPairs << PayrollPosting{PayrollEntry::AdvanceRecovery, e.eid, recovered, month, 0};
        }

        // The ledger's recovery line of the month: one line, or none when nothing is recovered.
        // New lines are written together after the walk, the changed ledgers' balances then
        // recalculated together.
        const bool ledgerChanged = restateRecoveryLine(e.eid, month, recovered, advance, today, user, newRecoveryLines, c);
        if (ledgerChanged) changedLedgers << e.eid;
        if (s.dadv.cents() > 0) deductions << StandingDeduction{e.eid, s.dadv, ledgerChanged, advance.owedBefore - advance.recoveredBefore};
    }
    writeRecoveryLines(newRecoveryLines, c);
    const QHash<qint64, db::Money> balances = RecalcAdvanceBalances(changedLedgers, c);
    cutStandingDeductions(c, deductions, balances);
    postPayroll(newPairs, ctx, c);
    writeMonthRows(c, created, refilled);
    chainSalaryBalances(c);
    tx.commit();
    return SalaryRun{rows};
}

}  // namespace staff
