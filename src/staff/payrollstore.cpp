/*
 * Works out salary months, pay amounts, advance balances and the bank figures for payments. The
 * month and pay functions depend on their arguments alone; the others use the connection they are
 * given. RecalcAdvanceBalances holds the one update here: it walks each employee's Advance lines
 * in SNO order and corrects the running balance stored in Bal. lastAdvanceBalance trusts that
 * stored figure, so after earlier lines change, the recalculation must run before it is read.
 */
#include "staff/payrollstore.h"

#include <QRegularExpression>
#include <QStringList>

#include "frame/data/shownrecord.h"
#include "frame/ledger/accountids.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"

namespace staff {

namespace {

// The position in the list is the month number less one, for writing and parsing alike. The names
// are fixed in English because the text is stored and compared.
const QStringList &salaryMonthNames() {
    static const QStringList names{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return names;
}

}  // namespace

QString SalaryMonth::text() const {
    // value() gives an empty name for a month outside 1 to 12 instead of reading past the list.
    return salaryMonthNames().value(month - 1) + u'-' + QStringLiteral("%1").arg(year, 4, 10, QChar(u'0'));
}

std::optional<SalaryMonth> parseSalaryMonth(const QString &text) {
    // " oct-2025 " gives month 10 of 2025, which text() writes back as "Oct-2025". "Abc-2025" fits
    // this form but matches no name, so it ends in nullopt.
    static const QRegularExpression form(QStringLiteral("^([A-Za-z]{3})-(\\d{4})$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    for (int i = 0; i < salaryMonthNames().size(); ++i)
        if (salaryMonthNames()[i].compare(m.captured(1), Qt::CaseInsensitive) == 0) return SalaryMonth{i + 1, m.captured(2).toInt()};
    return std::nullopt;
}

SalaryMonth NextSalaryMonth(int month, int year) { return month >= 12 ? SalaryMonth{1, year + 1} : SalaryMonth{month + 1, year}; }

db::Money payForDays(db::Money grossPay, int days) {
    // Whole units of cents × days ÷ 30, half away from zero, in integers: exact for any pay.
    const std::int64_t scaled = grossPay.cents() * days;
    // Integer division cuts towards zero, so the sign is taken off before half is added and put
    // back afterwards.
    const std::int64_t magnitude = scaled < 0 ? -scaled : scaled;
    // 3000 is 100 cents times 30 days, and 1500 is half of it. A pay of 1000.00 for 17 days gives
    // 1700000, then 1701500 / 3000 = 567, for an exact 566.67.
    const std::int64_t units = (magnitude + 1500) / 3000;
    return db::Money::fromUnits(scaled < 0 ? -units : units);
}

db::Money monthTotal(db::Money pay, db::Money prevC, db::Money pother, db::Money dadv, db::Money dop, db::Money dother) {
    // Rounding comes once, after the sum: 100.40 + 0.40 gives 101, where rounding each part first
    // would give 100.
    return (pay + prevC + pother - dadv - dop - dother).roundedToUnits();
}

QString openSalaryMonth(db::Connection &connection) {
    // If several months are open, the one with the highest SNO counts; with no value found the
    // text is empty.
    const QVariant month = connection.scalar(QStringLiteral("select Mont from MonthCrt where Clos = 0 order by SNO desc limit 1"));
    return month.isValid() ? month.toString() : QString();
}

QHash<qint64, db::Money> RecalcAdvanceBalances(const QList<qint64> &employees, db::Connection &connection) {
    QHash<qint64, db::Money> balances;
    if (employees.isEmpty()) return balances;
    // An employee listed twice is kept once, and one without Advance lines still comes back with a
    // zero balance.
    for (qint64 employee : employees) balances.insert(employee, {});
    QList<QVariantList> chosen;
    for (auto it = balances.cbegin(); it != balances.cend(); ++it) chosen << QVariantList{QVariant::fromValue<qlonglong>(it.key())};
    using db::Type;
    const db::Statement e = db::rowsTable(connection.backend(), QStringLiteral("e"), {{"EID", Type::Integer}}, chosen);
    db::Transaction tx(connection);
    // Only the lines whose balance is off are written: long ledgers cost one read.
    QList<QVariantList> moved;
    {
        // The order matters: the loop carries one running sum per employee, so his lines must come
        // together and in SNO order.
        db::Result r = connection.query(QStringLiteral("with %1 select a.EID, a.SNO, a.Credit, a.Debit, a.Bal from Advance a "
                                                       "inner join e on a.EID = e.EID order by a.EID, a.SNO")
                                            .arg(e.sql),
                                        e.params);
        qint64 eid = -1;
        db::Money *running = nullptr;
        while (r.next()) {
            if (const qint64 lineEid = r.value(0).toLongLong(); lineEid != eid) {
                eid = lineEid;
                // The pointer stays good while his lines are read, because every key was inserted
                // beforehand and the join yields no others, so the hash does not grow.
                running = &balances[eid];
            }
            *running += db::Money::fromVariant(r.value(2)) - db::Money::fromVariant(r.value(3));
            // With credit 500, then debit 200, the sums are 500 and 300. If Bal holds 500 and 350,
            // only the second line is noted for writing.
            if (r.value(4).isNull() || db::Money::fromVariant(r.value(4)) != *running)
                moved << QVariantList{r.value(0), r.value(1), running->toVariant()};
        }
    }
    // The read's result went out of scope with the block above, so the updates start with no open
    // cursor of this function.
    db::forEachRowsTable(connection, QStringLiteral("v"), {{"EID", Type::Integer}, {"SNO", Type::Integer}, {"Bal", Type::Money}}, moved,
                         [&](const db::Statement &v) {
                             connection.execute(QStringLiteral("with %1 update Advance set Bal = v.Bal from v "
                                                               "where Advance.EID = v.EID and Advance.SNO = v.SNO").arg(v.sql),
                                                v.params);
                         });
    tx.commit();
    return balances;
}

db::Money RecalcAdvanceBalance(qint64 employee, db::Connection &connection) {
    return RecalcAdvanceBalances({employee}, connection).value(employee);
}

db::Money lastAdvanceBalance(qint64 employee, db::Connection &connection) {
    return db::Money::fromVariant(connection.scalar(QStringLiteral("select Bal from Advance where EID = ? order by SNO desc limit 1"),
                                                    {QVariant::fromValue<qlonglong>(employee)}));
}

std::optional<frame::Refusal> holdBank(qint64 bank, const QString &name, const QString &title, db::Connection &c) {
    const QString list = QStringLiteral("Combo1");
    // 0 means no bank was chosen, which is refused without asking the database.
    if (bank == 0) return frame::Refusal{list, QStringLiteral("Choose the bank, please."), title};
    // The bank as its list showed it: one made anew under the number since is not the one chosen.
    return frame::holdNamed({frame::namedAsShown(QStringLiteral("Bank"), {QVariant::fromValue<qlonglong>(bank)}, frame::Shown::as(name),
                                                 frame::shownRecord(QStringLiteral("Bank"), bank, name), list)},
                            title, c);
}

db::Statement bankList() { return {QStringLiteral("select BSNO, Name from Bank order by Name"), {}}; }

// Finds a bank's lines by its number in PerID, where pairOf in the payroll posting puts it; a bank
// line with another party would not be counted.
db::Money bankBalance(qint64 bank, db::Connection &connection) {
    const QString sql = QStringLiteral("select %1 from AccTransactions where AccTID = ? and PerID = ?")
                            .arg(db::dialect::moneySum(connection.backend(), QStringLiteral("DR"), QStringLiteral("CR")));
    return db::Money::fromVariant(connection.scalar(sql, {frame::BankAccount, QVariant::fromValue<qlonglong>(bank)}));
}

QString bankBalanceText(db::Money balance) { return QStringLiteral("Balance Rs. : ") + balance.toString(0); }

}  // namespace staff
