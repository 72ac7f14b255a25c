#pragma once
// The values the registration screen saves for a patient and a visit.
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include "platform/db/money.h"

namespace reception {

struct PatientDetails {
    QString name, gender, address, contact, bloodGroup, remarks, cnic;
};

struct VisitDetails {
    QDate date;
    QTime time;
    int consultant = 0;
    int department = 0;
    QString consultantName, departmentName;  // as the desk listed them: a save refused for one gone names it
    QString referredBy, bp, weight, age, remarks;
    QString attendantName, attendantRelation, attendantGender, attendantAge, attendantContact;
};

// The placeholders the desk stores for blank optional fields ("..", "000", an empty CNIC).
inline const QString BlankText = QStringLiteral("..");
inline const QString BlankContact = QStringLiteral("000");
inline const QString BlankCnic = QStringLiteral("00000-0000000-0");
void fillBlanks(PatientDetails &patient, VisitDetails &visit);

// A registration time as the desk shows and prints it.
inline QString visitTimeText(const QTime &t) { return t.toString(QStringLiteral("hh:mm:ss AP")); }

// One consultation line of a visit: a head with its price and discount, in a cash session.
struct ConsultationLine {
    int head = 0;
    QString title;
    db::Money price;
    db::Money discount;
    int session = 0;
    db::Money net() const { return price - discount; }
};

// A visit as saved: its patient, row number and PR number, and the voucher token of its
// consultation charges.
struct SavedVisit {
    qint64 pid = 0;
    qint64 sno = 0;
    QString prNo;
    QString token;
};

}  // namespace reception
