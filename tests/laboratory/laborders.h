#pragma once
// Laboratory orders for the laboratory's tests: patients with a visit, orders saved the way the
// reception desk saves them (result lines, ledger rows, journal pairs), and admission orders
// written as the admission desk leaves them (ledger rows at the admission laboratory, no
// journal), with their announcements.
//
//   labfixture::seed();
//   labfixture::visit("PR-1", "Amina", day);
//   const int order = labfixture::receptionOrder("PR-1", {"A", "B"}, day);
#include <QDate>
#include <QStringList>
#include <QTest>

#include "frame/core/session.h"
#include "platform/db/connection.h"
#include "reception/labcatalogue.h"
#include "reception/labdocument.h"
#include "support/savecontext.h"

namespace labfixture {

inline db::Connection &conn() { return db::mainConnection(); }

// The single whole number a query gives, mostly a count(*).
inline int count(const QString &sql, const QVariantList &params = {}) { return conn().scalar(sql, params).toInt(); }

inline void seed() {
    labcatalogue::seed();
    conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
    conn().execute("insert into Staff (EID, EmpName) values (3, 'Dr. Rubina')");
}

// A patient and one visit of theirs; gives the PID.
inline int visit(const QString &prNo, const QString &name, const QDate &day, int admitted = 0, db::Connection &c = conn()) {
    const int pid = int(c.insertReturningKey("insert into Patients (RDate, PName, Gender, PContactNo) values (?, ?, 'F', '0300')",
                                             {day, name}, "PID"));
    c.execute("insert into PHistory (PRNO, PID, RgDate, EID, DepID, Age, admitted) values (?, ?, ?, 3, 1, '30', ?)", {prNo, pid, day, admitted});
    return pid;
}

// The reception's laboratory save of these tests as a new order of the visit on that day;
// gives its number.
inline int receptionOrder(const QString &prNo, const QStringList &codes, const QDate &day, const QString &desk = "DESK-A",
                          db::Connection &c = conn()) {
    reception::ChargeDocument order = labdocument::receptionOrder(prNo, "LAB-VOUCHER-00000001", "Amina", 3, c);
    for (const QString &code : codes) labdocument::addTest(order, code, day, false, c);
    const auto saved = reception::saveCharges(order, testsupport::saveContext(7, desk, QDateTime(day, QTime(9, 0))), c);
    return saved.saved() ? saved.saved()->labNo : 0;
}

// A test added at reception to an order already saved: announced to the laboratory.
inline void addToOrder(const QString &prNo, int order, const QString &code, const QDate &day, const QString &desk = "DESK-A") {
    reception::ChargeDocument document = labdocument::receptionOrder(prNo, "LAB-VOUCHER-00000001", "Amina");
    labdocument::load(document, order);
    labdocument::addTest(document, code, day);
    QVERIFY(reception::saveCharges(document, testsupport::saveContext(7, desk, QDateTime(day, QTime(9, 0))), conn()).isSaved());
}

// An admission order: header, one result line per catalogue line of each test (default results,
// printing), a ledger row per test at the admission laboratory in that cash session (0: none),
// and each test announced. Gives its number.
inline int admissionOrder(const QString &prNo, const QStringList &codes, const QDate &day, int session, int number = -1) {
    int order = number;
    if (number < 0)
        order = int(conn().insertReturningKey("insert into Lab (PRNO, dat, DelDat, EID, EDT) values (?, ?, ?, 3, 0)", {prNo, day, day}, "InvNo"));
    else
        conn().execute("insert into Lab (InvNo, PRNO, dat, DelDat, EID, EDT) values (?, ?, ?, ?, 3, 0)", {number, prNo, day, day});
    int serial = 0;
    for (const QString &code : codes) {
        ++serial;
        conn().execute("insert into LabTest (SNO, InvNo, Code, HSNO, DSNO, Result, Remarks, PRT, TrackR) "
                       "select ?, ?, CODE, HSNO, DSNO, RESULT, '...', 'Y', 0 from TDes where CODE = ?",
                       {serial, order, code});
        if (session >= 0)
            conn().execute("insert into PAccount (PRNO, LOC, CODE, RefNO, LabNO, SnID, dat, Amount) values (?, 18, ?, ?, ?, ?, ?, 100)",
                           {prNo, code, serial, order, session == 0 ? QVariant() : QVariant(session), day});
        conn().execute("insert into TestAlert (InvNo, PRNO, Code, SNO, TestName, Sav) values (?, ?, ?, ?, ?, 1)", {order, prNo, code, serial, code});
    }
    return order;
}

}  // namespace labfixture
