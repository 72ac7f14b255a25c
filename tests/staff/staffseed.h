#pragma once
// The master lists a staff test starts from, and employees put straight into the register.
//   departments 1 Medicine, 2 Surgery; categories 1 Medical, 2 Admin;
//   staff types 1 Doctors (1), 2 Nurses (1), 3 Clerks (2); duty types 1 Morning, 2 Night;
//   designations 1 Registrar (1/1), 2 Consultant (1/1), 3 Staff Nurse (1/2), 4 Accountant (2/3).
#include <QString>

#include "platform/db/connection.h"

namespace stafftest {

inline void seedMasters(db::Connection &c = db::mainConnection()) {
    c.execute("insert into Departments (DepID, DepName) values (1, 'Medicine'), (2, 'Surgery')");
    c.execute("insert into StaffCateg (CID, CategName) values (1, 'Medical'), (2, 'Admin')");
    c.execute("insert into StaffType (TypID, CID, TypeName) values (1, 1, 'Doctors'), (2, 1, 'Nurses'), (3, 2, 'Clerks')");
    c.execute("insert into DutyType (DtyID, DutyName) values (1, 'Morning'), (2, 'Night')");
    c.execute("insert into Designations (DgID, CID, TypID, Designation) values (1, 1, 1, 'Registrar'), (2, 1, 1, 'Consultant'),"
              " (3, 1, 2, 'Staff Nurse'), (4, 2, 3, 'Accountant')");
}

// An employee in the register with the given masters; gives his number.
inline qint64 addEmployee(const QString &name, int act = 1, int cid = 1, int typId = 1, int dgId = 1, int depId = 1,
                          const QString &contact1 = QStringLiteral("0300-1111111"), const QString &address = QStringLiteral("Main Road"),
                          db::Connection &c = db::mainConnection()) {
    return c.insertReturningKey("insert into Staff (act, EmpName, Fname, Gender, CID, TypID, DgID, DtyID, DepID, ContactNo1,"
                                " ContactNo2, Address, Prof) values (?, ?, 'Father', 'Male', ?, ?, ?, 1, ?, ?, '00000', ?, 'MBBS')",
                                {act, name, cid, typId, dgId, depId, contact1, address}, "EID");
}

}  // namespace stafftest
