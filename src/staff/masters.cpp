#include "staff/masters.h"

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "platform/db/identifier.h"

namespace staff {

// Left out of every list here: the per-workstation work tables of unsaved lines (Temp*) and the
// report work tables (General, GenSummary), which hold copies for one desk's run only. What is an
// employee's alone (his departments, pictures and salary structure) goes with him at his delete.
// Two settings name a record by a list entry's text rather than a column of its key (a user's
// "See Patient of" consultant, the transport's driver category): their deletes count those apart.

const frame::MasterTable &employeeTable() {
    // His visits as consultant and their charges and laboratory orders, the pharmacy bills he made
    // free, his salary months, attendance, security and advances, the vehicles he drives, and his
    // payroll journal lines (all but the bank's side, whose party is the bank).
    static const frame::MasterTable master{
        QStringLiteral("Staff"),
        {"EID"},
        QStringLiteral("EmpName"),
        {{"PHistory", {"EID"}},
         {"PAccount", {"EID"}},
         {"Lab", {"EID"}},
         {"InvM", {"FreeID"}},
         {"MonthSalary", {"EID"}},
         {"StaffAttendance", {"EID"}},
         {"StaffSecurity", {"EID"}},
         {"Advance", {"EID"}},
         {"Vehicles", {"DrID"}},
         {"AccTransactions", {"PerID"},
          QStringLiteral("LOC in (%1, %2, %3, %4) and AccTID <> %5")
              .arg(frame::Loc::SalaryAccrual)
              .arg(frame::Loc::SalaryPayment)
              .arg(frame::Loc::AdvancePaid)
              .arg(frame::Loc::AdvanceRecovered)
              .arg(frame::BankAccount)}},
        // His departments, pictures and salary structure are his alone and go with him.
        {{"DepReg", {"EID"}}, {"StaffPic", {"EID"}}, {"PayRoll", {"EID"}}}};
    return master;
}

const frame::MasterTable &staffCategoryTable() {
    static const frame::MasterTable master{QStringLiteral("StaffCateg"), {"CID"}, QStringLiteral("CategName"),
                                           {{"Staff", {"CID"}}, {"StaffType", {"CID"}}, {"Designations", {"CID"}}, {"StaffAttendance", {"CID"}}}};
    return master;
}

const frame::MasterTable &dutyTypeTable() {
    static const frame::MasterTable master{QStringLiteral("DutyType"), {"DtyID"}, QStringLiteral("DutyName"), {{"Staff", {"DtyID"}}}};
    return master;
}

const frame::MasterTable &staffTypeTable() {
    static const frame::MasterTable master{QStringLiteral("StaffType"), {"TypID"}, QStringLiteral("TypeName"),
                                           {{"Designations", {"TypID"}}, {"Staff", {"TypID"}}}};
    return master;
}

const frame::MasterTable &designationTable() {
    static const frame::MasterTable master{QStringLiteral("Designations"), {"DgID"}, QStringLiteral("Designation"), {{"Staff", {"DgID"}}}};
    return master;
}

const frame::MasterTable &vehicleTypeTable() {
    static const frame::MasterTable master{QStringLiteral("VehType"), {"VTID"}, QStringLiteral("VTname"), {{"Vehicles", {"VTID"}}}};
    return master;
}

const frame::MasterTable &vehicleTable() {
    static const frame::MasterTable master{QStringLiteral("Vehicles"), {"VID"}, QStringLiteral("VName"),
                                           {{"ActRouts", {"VID"}}, {"Emergency", {"VID"}}}};
    return master;
}

const frame::MasterTable &routeTable() {
    static const frame::MasterTable master{QStringLiteral("ActRouts"), {"RID"}, QStringLiteral("RName"), {{"Emergency", {"RID"}}}};
    return master;
}

const frame::MasterTable &emergencyTable() {
    static const frame::MasterTable master{QStringLiteral("Emergency"), {"EmID"}, QStringLiteral("EmName"), {}};
    return master;
}

const frame::MasterTable &holidayTable() {
    static const frame::MasterTable master{QStringLiteral("Holidays"), {"SchSession", "SNO"}, QStringLiteral("HolidayName"), {}};
    return master;
}

frame::MasterUse listEntryUse(const QString &table, const QString &column, const QString &where, qint64 id, const frame::Refusal &refusal) {
    QString sql = QStringLiteral("select count(*) from %1 where ltrim(%2) like ?").arg(db::checkedIdentifier(table), db::checkedIdentifier(column));
    if (!where.isEmpty()) sql += QStringLiteral(" and (") + where + u')';
    return {{sql, {QString::number(id) + QStringLiteral(" %")}}, refusal};
}

QList<const frame::MasterTable *> masterTables() { return {&employeeTable(), &staffCategoryTable(), &dutyTypeTable(), &staffTypeTable(), &designationTable(), &vehicleTypeTable(), &vehicleTable(), &routeTable(), &emergencyTable(), &holidayTable()}; }

}  // namespace staff
