#pragma once
// Sehat Card cases for the case desk's tests: admissions of the small hospital of wardfixtures
// saved by another desk (each with its first day's room charge of 1500 on the ledger),
// discharged or paid as a test needs. The admission desk's cash session 1 is open (the schema
// seeds it).
#include <QString>

#include "inpatient/admission.h"
#include "platform/db/money.h"
#include "wardfixtures.h"

namespace sehatcase {

using wardfixtures::conn;
using wardfixtures::count;
using wardfixtures::Today;
using wardfixtures::value;

// An admission of `kind` for `name` in bed `bed` (1 to 5, each its own patient); gives its PR
// number. Every bed is charged 1500 a day.
inline QString admit(const QString &name, int bed = 1, inpatient::AdmissionType kind = inpatient::AdmissionType::SehatCard) {
    const int ward = bed <= 3 ? 1 : 2, room = bed == 5 ? 2 : 1;
    return wardfixtures::admitted(name, Today, wardfixtures::bed(ward, room, bed, 1500), kind).prNo;
}

inline void discharge(const QString &pr) {
    conn().execute("update PHistory set admitted = 2, Discharged = 1, DischargeDate = ? where PRNO = ?", {Today, pr});
}

// A ledger row written by some other desk: net charged and amount received.
inline void ledgerRow(const QString &pr, int net, int received, int actNo = 119, int loc = 6, const QString &details = "fixture") {
    conn().execute("insert into PAccount (PRNO, LOC, ActNo, RefNO, dat, Details, Amount, Disc, AmountIn, AmtRec) "
                   "values (?, ?, ?, 107, ?, ?, ?, 0, ?, ?)",
                   {pr, loc, actNo, Today, details, db::Money::fromUnits(net).toVariant(), db::Money::fromUnits(net).toVariant(),
                    db::Money::fromUnits(received).toVariant()});
}

inline void paidElsewhere(const QString &pr) {
    conn().execute("insert into SehatCard (PRNO, RDate, Chno, BankInfo, RecAmt, Remarks, UID) values (?, ?, 'CHQ-9', 'Bank X', 1500, 'r', 2)",
                   {pr, Today});
}

}  // namespace sehatcase
