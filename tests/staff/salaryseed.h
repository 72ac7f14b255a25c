#pragma once
// Salary months and rows put straight into the payroll tables, for the screens that read them.
#include <QString>

#include "platform/db/connection.h"

namespace stafftest {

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

}  // namespace stafftest
