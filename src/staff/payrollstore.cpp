#include "staff/payrollstore.h"

#include <QRegularExpression>
#include <QStringList>

#include "frame/ledger/accountids.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"

namespace staff {

namespace {

const QStringList &salaryMonthNames() {
    static const QStringList names{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return names;
}

}  // namespace

QString SalaryMonth::text() const {
    return salaryMonthNames().value(month - 1) + u'-' + QStringLiteral("%1").arg(year, 4, 10, QChar(u'0'));
}

std::optional<SalaryMonth> parseSalaryMonth(const QString &text) {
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
    const std::int64_t magnitude = scaled < 0 ? -scaled : scaled;
    const std::int64_t units = (magnitude + 1500) / 3000;
    return db::Money::fromUnits(scaled < 0 ? -units : units);
}

QString openSalaryMonth(db::Connection &connection) {
    const QVariant month = connection.scalar(QStringLiteral("select Mont from MonthCrt where Clos = 0 order by SNO desc limit 1"));
    return month.isValid() ? month.toString() : QString();
}

db::Money RecalcAdvanceBalance(qint64 employee, db::Connection &connection) {
    db::Transaction tx(connection);
    struct Line {
        qint64 sno;
        db::Money credit, debit, stored;
        bool storedSet;
    };
    QList<Line> lines;
    {
        db::Result r = connection.query(QStringLiteral("select SNO, Credit, Debit, Bal from Advance where EID = ? order by SNO"),
                                        {QVariant::fromValue<qlonglong>(employee)});
        while (r.next())
            lines.append({r.value(0).toLongLong(), db::Money::fromVariant(r.value(1)), db::Money::fromVariant(r.value(2)),
                          db::Money::fromVariant(r.value(3)), !r.value(3).isNull()});
    }
    db::Money running;
    for (const Line &line : lines) {
        running += line.credit - line.debit;
        // Only the lines whose balance is off are written: a long ledger costs one read.
        if (!line.storedSet || line.stored != running)
            connection.execute(QStringLiteral("update Advance set Bal = ? where EID = ? and SNO = ?"),
                               {running.toVariant(), QVariant::fromValue<qlonglong>(employee), line.sno});
    }
    tx.commit();
    return running;
}

db::Money lastAdvanceBalance(qint64 employee, db::Connection &connection) {
    return db::Money::fromVariant(connection.scalar(QStringLiteral("select Bal from Advance where EID = ? order by SNO desc limit 1"),
                                                    {QVariant::fromValue<qlonglong>(employee)}));
}

db::Statement bankList() { return {QStringLiteral("select BSNO, Name from Bank order by Name"), {}}; }

db::Money bankBalance(qint64 bank, db::Connection &connection) {
    const QString sql = QStringLiteral("select %1 from AccTransactions where AccTID = ? and PerID = ?")
                            .arg(db::dialect::moneySum(connection.backend(), QStringLiteral("DR"), QStringLiteral("CR")));
    return db::Money::fromVariant(connection.scalar(sql, {frame::BankAccount, QVariant::fromValue<qlonglong>(bank)}));
}

QString bankBalanceText(db::Money balance) { return QStringLiteral("Balance Rs. : ") + balance.toString(0); }

}  // namespace staff
