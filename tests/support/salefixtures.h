#pragma once
// Patients, visits and pharmacy stock for the sale and sale-return tests, written as the
// reception and the stock screens write them.
//
//   const qint64 pid = saletest::patient("Amina");
//   saletest::visit(pid, "202403-00001", saletest::OutPatient);
//   saletest::counterItem("A1", "Panadol", 10);            // 10 units to a pack, general stock
//   saletest::counterBatch("A1", "B1", 2, 5);              // 2 packs and 5 units at the pharmacy
#include <QDate>
#include <QString>
#include <QStringList>

#include "frame/core/session.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "sales/saledocument.h"
#include "support/stockfixtures.h"

namespace saletest {

enum AdmType { OutPatient = 0, GeneralAdmission = 1, SehatCard = 2 };

inline db::Connection &conn() { return db::mainConnection(); }

// The counter's session: user 7 signed in, account period 3, at the workstation's desk (the
// counter tests name it DESK-A).
inline void signInAtCounter() {
    frame::session().userId = 7;
    frame::session().settings.accountPeriod = 3;
}

inline qint64 patient(const QString &name, const QString &address = QStringLiteral("Mall Road")) {
    return conn().insertReturningKey("insert into Patients (PName, Gender, Address) values (?, 'Female', ?)", {name, address}, "PID");
}

inline void visit(qint64 pid, const QString &prNo, int admType, int eid = 0) {
    conn().execute("insert into PHistory (PRNO, PID, admType, EID, DepID, Age, RgDate) values (?, ?, ?, ?, 1, '30', ?)",
                   {prNo, pid, admType, eid, QDate(2024, 3, 1)});
}

// An item at the pharmacy (and in the main store) of the given kind, with its prices.
inline void counterItem(const QString &code, const QString &name, int pack, int kind = 1, const QString &retail = QStringLiteral("100"),
                        const QString &cost = QStringLiteral("80"), const QString &tax = QStringLiteral("0")) {
    stocktest::item(code, name);
    conn().execute("update Stock set PType = ? where Code = ?", {kind, code});
    stocktest::pointRow(1, code, pack, 0, 0, name);
    conn().execute("update StockIssued set PType = ?, Retail = ?, Cost = ?, Stax = ?, TP = ?, Disc = 0 where IssID = 1 and Code = ?",
                   {kind, db::Money::fromString(retail).toVariant(), db::Money::fromString(cost).toVariant(),
                    db::Money::fromString(tax).toVariant(), db::Money::fromString(retail).toVariant(), code});
}

// A batch of an item with stock at the pharmacy (opening packs and units), recounted.
inline void counterBatch(const QString &code, const QString &batch, int packs, int units, const QString &retail = QStringLiteral("100"),
                         const QString &cost = QStringLiteral("80"), const QDate &expiry = QDate(2030, 1, 1)) {
    stocktest::batch(code, batch, 0, 0, expiry);
    conn().execute("update BatchExpiry set Retail = ?, Cost = ? where Code = ? and Batch = ?",
                   {db::Money::fromString(retail).toVariant(), db::Money::fromString(cost).toVariant(), code, batch});
    stocktest::pointBatch(1, code, batch, packs, units);
    conn().execute("update StockIssued set OpQty = coalesce(OpQty, 0) + ?, OpUnit = coalesce(OpUnit, 0) + ? where IssID = 1 and Code = ?",
                   {packs, units, code});
    conn().execute("update StockIssued set Qty = OpQty, Units = OpUnit where IssID = 1 and Code = ?", {code});
    conn().execute("update BatchExpIssued set Qty = OpQty, Units = OpUnit where IssID = 1 and Code = ? and Batch = ?", {code, batch});
}

inline sales::SaleLine line(const QString &code, const QString &batch, int packs, int units, const QString &retail = QStringLiteral("100"),
                            const QString &cost = QStringLiteral("80")) {
    sales::SaleLine l;
    l.code = code;
    l.name = code + QStringLiteral(" name");
    l.batch = batch;
    l.retail = db::Money::fromString(retail);
    l.packs = packs;
    l.units = units;
    l.cost = db::Money::fromString(cost);
    l.tradePrice = db::Money::fromString(retail);
    return l;
}

// The journal's columns a sale or a sale return posts, for testsupport::postings().
inline const QStringList PostedColumns{"AccTID", "RefID", "DR",    "CR",   "Description", "LOC", "SnID", "RNDT",
                                       "PerID",  "RSNO",  "InvNo", "PRNo", "Acc_pID", "UID", "TrDate"};

inline int intAt(const QString &sql, const QVariantList &params = {}) { return conn().scalar(sql, params).toInt(); }
inline QString moneyAt(const QString &sql, const QVariantList &params = {}) {
    return db::Money::fromVariant(conn().scalar(sql, params)).toString();
}

}  // namespace saletest
