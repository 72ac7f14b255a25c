#pragma once
// Saved sales of March 2024 for the sale report and viewer tests, written as the counter saves
// them: invoices 1 to 4 and return 1, a patient with two visits of two consultants, and a
// Sehat Card patient.
//
//   salereport::marchSales();
//   const qint64 inv = salereport::invoice({2024, 3, 1}, {9, 0}, 1, "PR-1", {{"A1", 2, 0, "200.40", "40.00"}});
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include "platform/db/connection.h"
#include "platform/db/money.h"

namespace salereport {

inline db::Connection &conn() { return db::mainConnection(); }

struct Line {
    QString code;
    int qty = 0;
    int units = 0;
    QString net;
    QString profit = QStringLiteral("0");
    QString stp = QStringLiteral("100");
    QString disc = QStringLiteral("0");
    QString stax = QStringLiteral("0");
    int pack = 10;
};

// A saved document (InvM with Invoice, or InvR with InvoiceR) with its lines; gives its number.
inline qint64 document(bool isReturn, const QDate &date, const QTime &time, qint64 pid, const QString &prNo, const QList<Line> &lines,
                       const QString &discount = QStringLiteral("0"), const QString &storedNet = {}) {
    static int token = 0;
    db::Money total;
    for (const Line &l : lines) total += db::Money::fromString(l.net);
    total = total.roundedToUnits();  // the counter keeps the lines' total in whole units
    const db::Money disc = db::Money::fromString(discount);
    const QString header = isReturn ? QStringLiteral("InvR") : QStringLiteral("InvM");
    const QString net = storedNet.isEmpty() ? (total - disc).toString() : storedNet;
    const qint64 no = conn().insertReturningKey(
        QStringLiteral("insert into %1 (RNDT, dat, InvTime, PID, PRNO, DiscType, Disc, DiscAmount, Net, CompN, UID) "
                       "values (?, ?, ?, ?, ?, 1, ?, ?, ?, 'DESK1', 7)")
            .arg(header),
        {QStringLiteral("T%1").arg(++token), date, time, pid, prNo, disc.toVariant(), disc.toVariant(), db::Money::fromString(net).toVariant()},
        "InvNo");
    conn().execute(QStringLiteral("update %1 set Total = ? where InvNo = ?").arg(header), {total.toVariant(), no});
    if (!isReturn) conn().execute("update InvM set Rec = ?, Returned = 0 where InvNo = ?", {total.toVariant(), no});
    int sno = 0;
    for (const Line &l : lines)
        conn().execute(QStringLiteral("insert into %1 (SNO, Code, Name, Batch, STP, Qty, Units, Stax, Disc, Net, Pack, InvNo, Profit) "
                                      "values (?, ?, ?, 'B1', ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(isReturn ? QStringLiteral("InvoiceR") : QStringLiteral("Invoice")),
                       {++sno, l.code, l.code + QStringLiteral(" name"), db::Money::fromString(l.stp).toVariant(), l.qty, l.units,
                        db::Money::fromString(l.stax).toVariant(), l.disc.toDouble(), db::Money::fromString(l.net).toVariant(), l.pack, no,
                        db::Money::fromString(l.profit).toVariant()});
    return no;
}

inline qint64 invoice(const QDate &d, const QTime &t, qint64 pid, const QString &prNo, const QList<Line> &lines,
                      const QString &discount = QStringLiteral("0")) {
    return document(false, d, t, pid, prNo, lines, discount);
}

inline qint64 saleReturn(const QDate &d, const QTime &t, qint64 pid, const QString &prNo, const QList<Line> &lines) {
    return document(true, d, t, pid, prNo, lines);
}

inline qint64 patient(const QString &name) {
    return conn().insertReturningKey("insert into Patients (PName, Gender, Address) values (?, 'Female', 'Mall Road')", {name}, "PID");
}

inline void visit(qint64 pid, const QString &prNo, int admType, int eid) {
    conn().execute("insert into PHistory (PRNO, PID, admType, EID, DepID, Age, RgDate) values (?, ?, ?, ?, 1, '30', ?)",
                   {prNo, pid, admType, eid, QDate(2024, 3, 1)});
}

// Companies Getz (1) and Abbott (2); items A1 and C3 of Getz in general stock, B2 of Abbott in
// Sehat Card stock; consultants 11 (Dr Khan) and 12 (Dr Ali, inactive).
inline void itemsAndDoctors() {
    conn().execute("insert into Company (ID, Name) values (1, 'Getz'), (2, 'Abbott')");
    for (const auto &[code, name, cmp, type, retail] :
         QList<std::tuple<QString, QString, int, int, QString>>{{"A1", "Amoxil", 1, 1, "100.20"}, {"B2", "Brufen", 2, 2, "50.25"},
                                                                 {"C3", "Calpol", 1, 1, "30.00"}})
        conn().execute("insert into Stock (Code, Name, cmp, PType, Retail, OpQty, OpBonus, Qty, Bonus, MinQty, ReqQty) "
                       "values (?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0)",
                       {code, name, cmp, type, db::Money::fromString(retail).toVariant()});
    conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
    conn().execute("insert into Staff (EID, EmpName, isConsultant, act) values (11, 'Dr Khan', 1, 1), (12, 'Dr Ali', 1, 0)");
}

// Amina (visits PR-1 of Dr Khan and PR-2 of Dr Ali) and Bilal (PR-3, Sehat Card, Dr Khan):
//   invoice 1  01-03 09:00:00  Amina PR-1  A1 2 packs 200.40 (profit 40), B2 1 pack 50.25 (10)
//   invoice 2  15-03 23:59:59  Amina PR-2  A1 1 pack 5 units 150.00 (30), discount 10
//   return 1   20-03 12:00:00  Amina PR-1  A1 1 pack 100.20 (20)
//   invoice 3  31-03 00:00:00  Bilal PR-3  C3 3 packs 90.00 (9), Sehat Card: counts 0
//   invoice 4  01-04 10:00:00  Amina PR-1  C3 1 pack 30.00 (3)
inline void marchSales() {
    itemsAndDoctors();
    const qint64 amina = patient(QStringLiteral("Amina"));
    const qint64 bilal = patient(QStringLiteral("Bilal"));
    visit(amina, QStringLiteral("PR-1"), 0, 11);
    visit(amina, QStringLiteral("PR-2"), 0, 12);
    visit(bilal, QStringLiteral("PR-3"), 2, 11);
    invoice({2024, 3, 1}, {9, 0}, amina, QStringLiteral("PR-1"), {{"A1", 2, 0, "200.40", "40.00"}, {"B2", 1, 0, "50.25", "10.00"}});
    invoice({2024, 3, 15}, {23, 59, 59}, amina, QStringLiteral("PR-2"), {{"A1", 1, 5, "150.00", "30.00"}}, QStringLiteral("10"));
    saleReturn({2024, 3, 20}, {12, 0}, amina, QStringLiteral("PR-1"), {{"A1", 1, 0, "100.20", "20.00"}});
    invoice({2024, 3, 31}, {0, 0}, bilal, QStringLiteral("PR-3"), {{"C3", 3, 0, "90.00", "9.00"}});
    invoice({2024, 4, 1}, {10, 0}, amina, QStringLiteral("PR-1"), {{"C3", 1, 0, "30.00", "3.00"}});
}

}  // namespace salereport
