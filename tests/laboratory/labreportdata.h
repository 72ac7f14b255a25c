#pragma once
// Patients, visits, laboratory orders and ledger lines for the laboratory's report tests, written
// as the reception, the admission desk and the result entry leave them.
#include <QDate>
#include <QString>

#include "platform/db/connection.h"

namespace labreportdata {

inline db::Connection &conn() { return db::mainConnection(); }

inline void consultant(int eid, const QString &name) {
    conn().execute("insert into Staff (EID, EmpName, isConsultant) values (?, ?, 1)", {eid, name});
}

// A test of the catalogue; layout "C" or "D" is a single-line test.
inline void test(const QString &code, const QString &name, const QString &layout = QStringLiteral("C")) {
    conn().execute("insert into TMain (SNO, CODE, NAME, HID, POP) values (1, ?, ?, 1, ?)", {code, name, layout});
}

// A visit with its patient (numbered after the PR number's serial) under a consultant.
inline void visit(const QString &prNo, const QString &name, const QString &gender, int eid, int admitted = 0,
                  const QDate &day = QDate(2024, 3, 1), const QDate &discharged = {}) {
    if (conn().query("select 1 from Departments where DepID = 1").next() == false)
        conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
    const int pid = prNo.right(5).toInt();
    conn().execute("insert into Patients (PID, PName, Gender, Address) values (?, ?, ?, 'Mall Road')", {pid, name, gender});
    conn().execute("insert into PHistory (PRNO, PID, EID, DepID, Age, admitted, RgDate, DischargeDate) values (?, ?, ?, 1, '30', ?, ?, ?)",
                   {prNo, pid, eid, admitted, day, discharged.isValid() ? QVariant(discharged) : QVariant(QMetaType(QMetaType::QDate))});
}

// An order of one test with its one result line; gives the order's number.
inline int order(int invNo, const QString &prNo, const QString &code, const QString &result, int eid, const QDate &day = QDate(2024, 3, 2)) {
    conn().execute("insert into Lab (InvNo, PRNO, dat, EID) values (?, ?, ?, ?)", {invNo, prNo, day, eid});
    conn().execute("insert into LabTest (InvNo, SNO, TSNO, Code, HSNO, DSNO, Result) values (?, 1, 1, ?, 1, 1, ?)", {invNo, code, result});
    return invNo;
}

inline void phrase(int group, const QString &text) { conn().execute("insert into Dictionary (GRP, Phrase) values (?, ?)", {group, text}); }

struct Line {
    int loc;
    QString code;
    QString details;
    QString amount, disc, net;
    int actNo = 0;
    QDate day = QDate(2024, 3, 5);
};

inline void ledger(const QString &prNo, const Line &l) {
    conn().execute("insert into PAccount (PRNO, LOC, ActNo, CODE, Details, dat, Amount, Disc, AmountIn) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {prNo, l.loc, l.actNo, l.code, l.details, l.day, l.amount.toDouble(), l.disc.toDouble(), l.net.toDouble()});
}

}  // namespace labreportdata
