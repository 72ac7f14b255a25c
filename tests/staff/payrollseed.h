#pragma once
// Payroll fixtures: employees with a salary structure, salary months and their rows put straight
// into the payroll tables, advances, and rows read back with every number in whole units ("1000",
// "-300") on both backends.
#include <QRegularExpression>
#include <QStringList>

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/money.h"
#include "staffseed.h"

namespace payrolltest {

// An active employee with a salary structure; gives his number.
inline qint64 addPaidEmployee(const QString &name, int pay, int dadv = 0, int prevC = 0, int pother = 0, int dop = 0, int dother = 0,
                              db::Connection &c = db::mainConnection()) {
    const qint64 eid = stafftest::addEmployee(name, 1, 1, 1, 1, 1, QStringLiteral("0300-1111111"), QStringLiteral("Main Road"), c);
    c.execute("insert into PayRoll (EID, Pay, PrevC, Pother, Dadv, DOP, Dother, UID) values (?, ?, ?, ?, ?, ?, ?, 1)",
              {eid, pay, prevC, pother, dadv, dop, dother});
    return eid;
}

// A salary month: its serial, text, year, number and whether it is closed.
inline void addMonth(int sno, const QString &month, int year, int monthNo, int closed, db::Connection &c = db::mainConnection()) {
    c.execute("insert into MonthCrt (SNO, Mont, Yr, MonthNo, Clos) values (?, ?, ?, ?, ?)", {sno, month, year, monthNo, closed});
}

// An employee's salary row of a generated month (mcNo, the month's serial), for 30 days.
inline void addSalary(qint64 eid, int sno, const QString &month, int mcNo, int pay, int total, int paid, int prevT, int bal,
                      db::Connection &c = db::mainConnection()) {
    c.execute("insert into MonthSalary (SNO, EID, name, Mont, MonthNo, SchSession, MCNo, Dys, GPay, Pay, PrevC, Pother, Dadv, DOP,"
              " Dother, Total, Paid, PrevT, Bal, Clos) values (?, ?, (select EmpName from Staff where EID = ?), ?, 1, '2024', ?, 30, ?, ?,"
              " 0, 0, 0, 0, ?, ?, ?, ?, ?, 0)",
              {sno, eid, eid, month, mcNo, pay, pay, pay - total, total, paid, prevT, bal});
}

// An advance line as the advance desk writes it.
inline void addAdvance(qint64 eid, int sno, int credit, const QString &month = QStringLiteral("Jan-2025")) {
    db::mainConnection().execute("insert into Advance (SNO, EID, Mont, Dat, Credit, Debit, Bal, UID) values (?, ?, ?, '2025-01-05', ?, 0, 0, 1)",
                                 {sno, eid, month, credit});
}

// The rows of a statement, cells joined by "|", numbers in whole units (half away from zero).
inline QStringList unitRows(const QString &sql, const QVariantList &params = {}) {
    QStringList out;
    db::Result r = db::mainConnection().query(sql, params);
    while (r.next()) {
        QStringList cells;
        for (int i = 0; i < r.columnCount(); ++i) {
            const QVariant v = r.value(i);
            static const QRegularExpression numberForm(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
            const bool number = !v.isNull() && numberForm.match(v.toString()).hasMatch();
            cells << (number ? db::Money::fromVariant(v).toString(0) : v.toString());
        }
        out << cells.join(u'|');
    }
    return out;
}

// Who posted each journal line, in which period, on which day and at what time, in line order:
// "user|period|yyyy-MM-dd|hh:mm:ss".
inline QStringList journalStamps() {
    QStringList out;
    db::Result r = db::mainConnection().query("select UID, Acc_pID, TrDate, TrTime from AccTransactions order by TrID");
    while (r.next())
        out << QStringLiteral("%1|%2|%3|%4").arg(r.value(0).toString(), r.value(1).toString(), db::toDate(r.value(2)).toString(Qt::ISODate),
                                                   db::toTime(r.value(3)).toString(QStringLiteral("hh:mm:ss")));
    return out;
}

}  // namespace payrolltest
