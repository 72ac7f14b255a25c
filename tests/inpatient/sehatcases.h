#pragma once
// Sehat Card cases written straight into the visit and ledger tables, as the admission and
// case desks leave them: a case is its visit row (AdmType 2, or 1 for a General admission)
// with the package and the case terms, and its ledger lines.
#include <QDate>
#include <QString>

#include "platform/db/connection.h"
#include "wardfixtures.h"

namespace sehatcases {

struct Line {
    int loc;
    int account;
    QString details;
    QString amountIn;
    QString received = QStringLiteral("0");
};

struct Case {
    QString prNo;
    QString name;
    QDate admitted;
    int state = 1;  // 1 admitted, 2 discharged, 0 out-patient
    int kind = 2;   // AdmType
    QDate discharged = {};
    QString treatment = QStringLiteral("Appendectomy");
    int treatmentAmount = 25000;
    int netCaseAmount = 22500;
};

inline db::Connection &conn() { return db::mainConnection(); }

// The visit row; its SNO follows the order of the calls.
inline void add(const Case &c, const QList<Line> &lines = {}) {
    conn().execute(QStringLiteral("insert into Patients (PName, Gender, CNIC, PContactNo) values (?, 'Male', '35202-1234567-1', '0300')"), {c.name});
    const qint64 pid = conn().scalar(QStringLiteral("select max(PID) from Patients")).toLongLong();
    const qint64 next = conn().scalar(QStringLiteral("select coalesce(max(SNO), 0) + 1 from PHistory")).toLongLong();
    conn().execute(QStringLiteral("insert into PHistory (MSNO, Mont, PRNO, PID, EID, DepID, RgDate, admitted, admType, TrtName, TrtAmount, "
                                  "CaseAmt, DedP, NetCaseAmt, DischargeDate, VisitID) values (?, 'T', ?, ?, 1, 1, ?, ?, ?, ?, ?, ?, 10, ?, ?, ?)"),
                   {next, c.prNo, pid, c.admitted, c.state, c.kind, c.treatment, c.treatmentAmount, c.treatmentAmount, c.netCaseAmount,
                    c.discharged.isValid() ? QVariant(c.discharged) : QVariant(QMetaType(QMetaType::QDate)), 1000 + next});
    for (const Line &l : lines)
        conn().execute(QStringLiteral("insert into PAccount (PRNO, LOC, ActNo, Details, dat, Amount, AmountIn, AmtRec) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {c.prNo, l.loc, l.account, l.details, c.admitted, db::Money::fromString(l.amountIn).toVariant(),
                        db::Money::fromString(l.amountIn).toVariant(), db::Money::fromString(l.received).toVariant()});
}

}  // namespace sehatcases
