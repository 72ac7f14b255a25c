#pragma once
// A small hospital for the admission tests: two ward types, three rooms, five beds, a
// department with its consultant, two treatment packages.
//
//   Ward 1 "General Ward":  room 1 "Ward A" (1500 a day): beds 1 "A-1", 2 "A-2", 3 "A-3"
//   Ward 2 "Private":       room 1 "Room P1" (4000 a day): bed 4 "P1"; room 2 "Room P2" (5000): bed 5 "P2"
#include <QDate>
#include <QString>

#include "inpatient/admissionsave.h"
#include "platform/db/connection.h"
#include "support/savecontext.h"
#include "support/otherdesk.h"

namespace wardfixtures {

inline const QDate Today(2024, 3, 5);  // the workstation's clock

inline db::Connection &conn() { return db::mainConnection(); }
inline int count(const QString &sql, const QVariantList &params = {}) { return conn().scalar(sql, params).toInt(); }
inline QString value(const QString &sql, const QVariantList &params = {}) { return conn().scalar(sql, params).toString(); }

// Another desk's statement, written on a connection of its own.
inline void atAnotherDesk(const QString &sql, const QVariantList &params = {}) {
    testsupport::atOtherDesk([&](db::Connection &other) { return other.execute(sql, params); });
}

inline void seedWards(db::Connection &c = db::mainConnection()) {
    c.execute("insert into RoomTypes (RTID, RoomType) values (1, 'General Ward'), (2, 'Private')");
    c.execute("insert into Rooms (RTID, RoomID, RoomName, Charges) values (1, 1, 'Ward A', 1500), (2, 1, 'Room P1', 4000), (2, 2, 'Room P2', 5000)");
    c.execute("insert into Beds (RTID, RoomID, BedID, BedRefName, PID) values (1, 1, 1, 'A-1', 0), (1, 1, 2, 'A-2', 0), (1, 1, 3, 'A-3', 0), "
              "(2, 1, 4, 'P1', 0), (2, 2, 5, 'P2', 0)");
    c.execute("insert into Departments (DepID, DepName) values (1, 'Medicine'), (2, 'Surgery')");
    c.execute("insert into Staff (EmpName, isConsultant, CFee, DepID) values ('Dr Rahim', 1, 800, 1), ('Dr Saba', 1, 900, 2)");
    c.execute("insert into DepReg (EID, DepID) values (1, 1), (2, 2)");
    c.execute("insert into GenExpenses (AccTID, SNO, ExpName, Amount, EDT) values (150, 1, 'Appendectomy', 25000, 0), (150, 2, 'Normal Delivery', 18000, 1)");
}

inline inpatient::BedChoice bed(int ward, int room, int bed, int rate, int discount = 0) {
    return {ward, room, bed, db::Money::fromUnits(rate), db::Money::fromUnits(discount)};
}

// A new General admission of `name` on `day` in the bed given, by Dr Rahim of Medicine.
inline inpatient::AdmissionSave newAdmission(const QString &name, const QDate &day, const inpatient::BedChoice &b) {
    inpatient::AdmissionSave s;
    s.details.patient.name = name;
    s.details.patient.gender = QStringLiteral("Female");
    s.details.patient.bloodGroup = QStringLiteral("B+ive");
    s.details.visit.date = day;
    s.details.visit.time = QTime(10, 0);
    s.details.visit.consultant = 1;
    s.details.visit.department = 1;
    s.details.treatment = {-1, QStringLiteral("....."), {}};
    s.bed = b;
    s.labToken = QStringLiteral("LABTOKEN000000000001");
    return s;
}

// An admission of `kind` on `day` in the bed given, saved by another desk this morning.
inline inpatient::SavedAdmission admitted(const QString &name, const QDate &day, const inpatient::BedChoice &b,
                                          inpatient::AdmissionType kind = inpatient::AdmissionType::General) {
    inpatient::AdmissionSave s = newAdmission(name, day, b);
    s.details.type = kind;
    return *inpatient::saveAdmission(s, testsupport::saveContext(3, "DESK-B", QDateTime(Today, QTime(8, 0))), conn()).saved();
}

}  // namespace wardfixtures
