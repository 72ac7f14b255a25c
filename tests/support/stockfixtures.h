#pragma once
// Stock rows and saved stock documents, written as the document screens write them (a header
// and its lines, no quantities), for the tests of the stock rebuilds and the item stores.
//
//   stocktest::item("A1");
//   stocktest::batch("A1", "B1");
//   stocktest::pointRow(2, "A1", 10);
//   stocktest::issue(2, "A1", "B1", 3);
#include <QDate>
#include <QString>

#include "platform/db/connection.h"
#include "platform/db/money.h"

namespace stocktest {

inline db::Connection &conn() { return db::mainConnection(); }

inline QString nextToken() {
    static int counter = 0;
    return QStringLiteral("T%1").arg(++counter, 19, 10, QChar(u'0'));
}

inline void company(int id, const QString &name) {
    conn().execute("insert into Company (ID, Name) values (?, ?)", {id, name});
}

inline void item(const QString &code, const QString &name = QStringLiteral("Item"), int cmp = 1, int opQty = 0, int opBonus = 0) {
    conn().execute("insert into Stock (Code, Name, cmp, PType, OpQty, OpBonus, Qty, Bonus, MinQty, ReqQty) values (?, ?, ?, 1, ?, ?, 0, 0, 0, 0)",
                   {code, name, cmp, opQty, opBonus});
}

inline void batch(const QString &code, const QString &batch, int opQty = 0, int opBon = 0, const QDate &expiry = QDate(2030, 1, 1)) {
    const int sno = conn().scalar("select coalesce(max(SNO), 0) + 1 from BatchExpiry where Code = ?", {code}).toInt();
    conn().execute("insert into BatchExpiry (SNO, Code, Batch, ExpDate, OpQty, OpBon, Qty, Bon) values (?, ?, ?, ?, ?, ?, 0, 0)",
                   {sno, code, batch, expiry, opQty, opBon});
}

// A point row; pack may be Null (an invalid QVariant).
inline void pointRow(int point, const QString &code, const QVariant &pack = 1, int opQty = 0, int opUnit = 0,
                     const QString &name = QStringLiteral("Item")) {
    conn().execute("insert into StockIssued (IssID, Code, Name, PType, Pack, OpQty, OpUnit, Qty, Units, Cost, Retail) "
                   "values (?, ?, ?, 1, ?, ?, ?, 0, 0, 0, 0)",
                   {point, code, name, pack.isValid() ? pack : QVariant(QMetaType::fromType<int>()), opQty, opUnit});
}

inline void pointBatch(int point, const QString &code, const QString &batch, int opQty = 0, int opUnit = 0) {
    const int sno = conn().scalar("select coalesce(max(SNO), 0) + 1 from BatchExpIssued where IssID = ? and Code = ?", {point, code}).toInt();
    conn().execute("insert into BatchExpIssued (SNO, IssID, Code, Batch, OpQty, OpUnit, Qty, Units) values (?, ?, ?, ?, ?, ?, 0, 0)",
                   {sno, point, code, batch, opQty, opUnit});
}

// Items A and C, batches B1 and B2 of each, and both held at points 1 (10 to a pack) and 2
// (6 to a pack) with both batches: the stock the mixed-document tests move.
inline void twoItemsAtTwoPoints() {
    for (const char *code : {"A", "C"}) {
        item(code);
        for (const char *b : {"B1", "B2"}) batch(code, b);
        pointRow(1, code, 10);
        pointRow(2, code, 6);
        for (int point : {1, 2})
            for (const char *b : {"B1", "B2"}) pointBatch(point, code, b);
    }
}

inline void purchase(const QString &code, const QString &batch, int qty, int bon) {
    const QString token = nextToken();
    const qint64 crd = conn().insertReturningKey("insert into PurchM (RNDT, dat, SID) values (?, ?, 0)", {token, QDate(2024, 5, 1)}, "Crd");
    conn().execute("insert into Purchase (sno, RNDT, CODE, name, Batch, Qty, Bon, Crd) values (1, ?, ?, 'Item', ?, ?, ?, ?)",
                   {token, code, batch, qty, bon, crd});
}

inline void purchaseReturn(const QString &code, const QString &batch, int qty, int bon) {
    const QString token = nextToken();
    const qint64 crd = conn().insertReturningKey("insert into PRetM (RNDT, dat, SID) values (?, ?, 0)", {token, QDate(2024, 5, 2)}, "Crd");
    conn().execute("insert into PReturn (sno, RNDT, CODE, name, Batch, Qty, Bon, Crd) values (1, ?, ?, 'Item', ?, ?, ?, ?)",
                   {token, code, batch, qty, bon, crd});
}

inline void issue(int point, const QString &code, const QString &batch, int qty) {
    const qint64 no = conn().insertReturningKey("insert into IssueM (IssDate, IssID, UID) values (?, ?, 1)", {QDate(2024, 5, 3), point}, "IssNo");
    conn().execute("insert into IssueDet (sno, Code, name, Batch, Qty, IssNo) values (1, ?, 'Item', ?, ?, ?)", {code, batch, qty, no});
}

inline void issueReturn(int point, const QString &code, const QString &batch, int qty) {
    const qint64 no = conn().insertReturningKey("insert into IssRM (IRDate, IssID, UID) values (?, ?, 1)", {QDate(2024, 5, 4), point}, "IRNo");
    conn().execute("insert into IssRetDet (sno, Code, name, Batch, Qty, IRNo) values (1, ?, 'Item', ?, ?, ?)", {code, batch, qty, no});
}

// A sale (or, with returned set, a sale return) at the pharmacy counter.
inline void sale(const QString &code, const QString &batch, int qty, int units, bool returned = false) {
    const QString token = nextToken();
    const qint64 no = conn().insertReturningKey(QStringLiteral("insert into %1 (RNDT, dat, PID) values (?, ?, 1)").arg(returned ? "InvR" : "InvM"),
                                                {token, QDate(2024, 5, 5)}, "InvNo");
    conn().execute(QStringLiteral("insert into %1 (SNO, RNDT, Code, Name, Batch, Qty, Units, Pack, InvNo) values (1, ?, ?, 'Item', ?, ?, ?, 10, ?)")
                       .arg(returned ? "InvoiceR" : "Invoice"),
                   {token, code, batch, qty, units, no});
}

inline void consume(int point, const QString &code, const QString &batch, int qty, int units) {
    const qint64 no = conn().insertReturningKey("insert into ConsM (CsDate, IssID, UID) values (?, ?, 1)", {QDate(2024, 5, 6), point}, "CSNo");
    conn().execute("insert into ConsumeDet (sno, CSNo, Code, name, Batch, Qty, Units) values (1, ?, ?, 'Item', ?, ?, ?)", {no, code, batch, qty, units});
}

// On twoItemsAtTwoPoints' stock, a document of every kind. With `typedInLowerCase` the second
// purchase and the second issue name item A and batch B2 as "a" and "b2", as a desk may type them.
inline void everyKindOfDocument(bool typedInLowerCase) {
    twoItemsAtTwoPoints();
    const QString a = typedInLowerCase ? QStringLiteral("a") : QStringLiteral("A");
    purchase("A", "B1", 20, 2);
    purchase(a, typedInLowerCase ? QStringLiteral("b2") : QStringLiteral("B2"), 10, 1);
    purchase("C", "B1", 7, 0);
    purchaseReturn("A", "B2", 1, 1);
    issue(1, "A", "B1", 6);
    issue(1, a, "B2", 3);
    issue(2, "A", "B1", 4);
    issue(2, "C", "B1", 5);
    issueReturn(2, "A", "B1", 1);
    sale("A", "B1", 1, 7);
    sale("A", "B2", 0, 13);
    sale("A", "B1", 0, 5, true);
    consume(2, "A", "B1", 0, 4);
    consume(2, "C", "B1", 1, 2);
}

inline int intAt(const char *sql, const QVariantList &params = {}) { return conn().scalar(QString::fromLatin1(sql), params).toInt(); }

}  // namespace stocktest
