#pragma once
// Saved purchase cards and returns, written as the purchase and return screens save them (a
// header and its lines), with the items, companies and suppliers they name.
//
//   purchtest::supplier(5, "Zeta Pharma");
//   const qint64 crd = purchtest::card(QDate(2024, 3, 1), 5, {{"A1", 10, 1, "100.40"}});
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "purchasing/purchasecard.h"

namespace purchtest {

struct Line {
    QString code;
    int qty = 0;
    int bon = 0;
    QString net;  // "100.40"
    QString tp = QStringLiteral("10.00");
    QString batch = QStringLiteral("B1");
};

inline db::Connection &conn() { return db::mainConnection(); }

// A line of a card bought at the desk: packs (and bonus packs) of a batch of an item's tablets,
// retail 100 and trade price 80, expiring in 2030.
inline purchasing::PurchaseLine tablets(const QString &code, const QString &batch, int qty, int bonus = 0) {
    purchasing::PurchaseLine l;
    l.code = code;
    l.name = code + QStringLiteral(" tablets");
    l.batch = batch;
    l.expiry = QDate(2030, 1, 1);
    l.retail = db::Money::fromString(QStringLiteral("100"));
    l.tradePrice = db::Money::fromString(QStringLiteral("80"));
    l.qty = qty;
    l.bonus = bonus;
    return l;
}

inline QString nextToken() {
    static int counter = 0;
    return QStringLiteral("P%1").arg(++counter, 19, 10, QChar(u'0'));
}

inline void supplier(int sid, const QString &name, const QString &address = QStringLiteral("Mall Road"), const QString &balance = QStringLiteral("0")) {
    conn().execute("insert into Supplier (SID, Name, Address, Contact, Balance, ACCTID) values (?, ?, ?, '0', ?, 104)",
                   {sid, name, address, db::Money::fromString(balance).toVariant()});
}

inline void company(int id, const QString &name) { conn().execute("insert into Company (ID, Name) values (?, ?)", {id, name}); }

// An item of a company; kind 1 general, 2 Sehat Card.
inline void item(const QString &code, const QString &name, int cmp, int kind = 1) {
    conn().execute("insert into Stock (Code, Name, cmp, PType, OpQty, OpBonus, Qty, Bonus, MinQty, ReqQty) values (?, ?, ?, ?, 0, 0, 0, 0, 0, 0)",
                   {code, name, cmp, kind});
}

inline qint64 document(const char *header, const char *lines, const QDate &date, int sid, const QList<Line> &items,
                       const QVariant &refNo = QStringLiteral("0"), db::Connection &c = conn()) {
    const QString token = nextToken();
    const qint64 crd = c.insertReturningKey(QStringLiteral("insert into %1 (RNDT, dat, SID, RefNO, CompN, UID) values (?, ?, ?, ?, 'DESK1', 1)")
                                                     .arg(QLatin1StringView(header)),
                                                 {token, date, sid, refNo}, "Crd");
    int sno = 0;
    for (const Line &l : items) {
        const QString name = c.scalar("select Name from Stock where Code = ?", {l.code}).toString();
        c.execute(QStringLiteral("insert into %1 (sno, RNDT, CODE, name, Batch, Expiry, Retail, CDisc, TP, Disc, Stax, Cost, Qty, Bon, Net, Crd) "
                                      "values (?, ?, ?, ?, ?, ?, 12, 0, ?, 0, 0, 0, ?, ?, ?, ?)")
                           .arg(QLatin1StringView(lines)),
                       {++sno, token, l.code, name, l.batch, QDate(2030, 1, 1), db::Money::fromString(l.tp).toVariant(), l.qty, l.bon,
                        db::Money::fromString(l.net).toVariant(), crd});
    }
    return crd;
}

// A card; refNo may be Null (an invalid QVariant stands for it).
inline qint64 card(const QDate &date, int sid, const QList<Line> &items, const QVariant &refNo = QStringLiteral("0"),
                   db::Connection &c = conn()) {
    return document("PurchM", "Purchase", date, sid, items, refNo.isValid() ? refNo : QVariant(QMetaType::fromType<QString>()), c);
}

inline qint64 purchaseReturn(const QDate &date, int sid, const QList<Line> &items) {
    return document("PRetM", "PReturn", date, sid, items);
}

}  // namespace purchtest
