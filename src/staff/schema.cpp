#include "staff/schema.h"

#include "frame/data/columnwidths.h"

namespace staff {

namespace {

using db::Type;
namespace width = frame::width;

constexpr int LineLength = 200;     // addresses, remarks, heading lines
constexpr int MonthLength = 20;     // "Oct-2015", "September-2025"
constexpr int SessionLength = 10;   // "2024-25", or a year

// A short master list: a number and a name.
void codeAndName(db::Schema &schema, const QString &table, const QString &key, const QString &name) {
    schema.table(table).column(key, Type::Integer).notNull().column(name, Type::Text, width::Name).primaryKey({key});
}

}  // namespace

// The tables this subsystem owns, with their fixed rows.
void declareTables(db::Schema &schema) {
    // --- Employees -------------------------------------------------------------------------

    // Employees, consultants and drivers; the number comes from the database.
    schema.table("Staff")
        .identity("EID")
        .column("act", Type::Bit).defaultValue(1)
        .column("AccTID", Type::Integer).defaultValue(137)
        .column("EmpName", Type::Text, width::Name)
        .column("Fname", Type::Text, width::Name)
        .column("CNIC", Type::Text, 20).defaultValue(QStringLiteral("00000-0000000-0"))
        .column("Gender", Type::Text, 10)
        .column("DOB", Type::Date)
        .column("ContactNo1", Type::Text, 30).defaultValue(QStringLiteral("00000"))
        .column("ContactNo2", Type::Text, 30).defaultValue(QStringLiteral("00000"))
        .column("Academic", Type::Text, width::Name).defaultValue(QStringLiteral("."))
        .column("Prof", Type::Text, width::Name).defaultValue(QStringLiteral("."))
        .column("Speciality", Type::Text, width::Name).defaultValue(QStringLiteral(".")).formerlyNamed("Specs")
        .column("Address", Type::Text, LineLength).defaultValue(QStringLiteral("."))
        .column("Remarks", Type::Text, LineLength).defaultValue(QStringLiteral("."))
        .column("BPS", Type::Text, 5)
        .column("DgID", Type::Integer)
        .column("DepID", Type::Integer)
        .column("CID", Type::Integer)
        .column("TypID", Type::Integer)
        .column("DtyID", Type::Integer)
        .column("DutyRemarks", Type::Text, LineLength).defaultValue(QStringLiteral("."))
        .column("isConsultant", Type::Bit).defaultValue(0)
        .column("CFee", Type::Money).defaultValue(0)
        .column("DOH", Type::Date)
        .column("DODep", Type::Date)
        .column("DepartureRem", Type::Text, LineLength)
        .column("profTag", Type::Text, LineLength)
        .column("Degree", Type::Text, LineLength)
        .column("PMDC", Type::Text, 50)
        .column("DLoc", Type::Text, LineLength)
        .index({"EmpName"})
        .index({"DepID"})
        .index({"TypID"})
        .index({"DgID"});

    // The out-patient departments a consultant sees patients in; one row per pair.
    schema.table("DepReg")
        .column("EID", Type::Integer).notNull()
        .column("DepID", Type::Integer).notNull()
        .uniqueIndex({"EID", "DepID"})
        .index({"DepID"});

    // An employee's photograph and identity-card image, with their sizes.
    schema.table("StaffPic")
        .column("EID", Type::Integer).notNull()
        .column("Picture", Type::Blob)
        .column("FileLength", Type::Integer)
        .column("CNICPicture", Type::Blob)
        .column("CNICFileLength", Type::Integer)
        .uniqueIndex({"EID"});

    // --- Staff basics --------------------------------------------------------------------------

    // Staff categories.
    codeAndName(schema, "StaffCateg", "CID", "CategName");

    // Duty types.
    codeAndName(schema, "DutyType", "DtyID", "DutyName");

    // Staff types within a category; drivers are one of them.
    schema.table("StaffType")
        .column("TypID", Type::Integer).notNull()
        .column("CID", Type::Integer)
        .column("TypeName", Type::Text, width::Name)
        .primaryKey({"TypID"})
        .index({"CID"});

    // Designations within a category and staff type.
    schema.table("Designations")
        .column("DgID", Type::Integer).notNull()
        .column("CID", Type::Integer)
        .column("TypID", Type::Integer)
        .column("Designation", Type::Text, width::Name)
        .primaryKey({"DgID"})
        .index({"CID"});

    // --- Attendance and holidays ---------------------------------------------------------------

    // One attendance sheet row per employee, session and month, with a mark per day.
    {
        db::TableBuilder attendance = schema.table("StaffAttendance");
        attendance.column("EID", Type::Integer).notNull()
            .column("CID", Type::Integer)
            .column("Name", Type::Text, width::Name)
            .column("CategName", Type::Text, width::Name)
            .column("Desig", Type::Text, width::Name)
            .column("SchSession", Type::Text, SessionLength).notNull()
            .column("Mont", Type::Text, MonthLength).notNull();
        for (int day = 1; day <= 31; ++day) attendance.column(QStringLiteral("D%1").arg(day), Type::Text, 1);
        attendance.uniqueIndex({"EID", "SchSession", "Mont"}).index({"SchSession", "Mont"});
    }

    // Calendar holidays of a session, numbered within it.
    schema.table("Holidays")
        .column("SchSession", Type::Text, SessionLength).notNull()
        .column("SNO", Type::Integer).notNull()
        .column("HolidayName", Type::Text, width::Name)
        .column("DatF", Type::Date)
        .column("Datt", Type::Date)
        .primaryKey({"SchSession", "SNO"});

    // The session labels the holiday screen offers, newest last.
    schema.table("Sessions")
        .column("SNID", Type::Integer).notNull()
        .column("SchSession", Type::Text, SessionLength)
        .primaryKey({"SNID"})
        .uniqueIndex({"SchSession"});

    // --- Payroll -------------------------------------------------------------------------------

    // Each employee's standing salary structure.
    schema.table("PayRoll")
        .column("EID", Type::Integer).notNull()
        .column("Pay", Type::Money)
        .column("PrevC", Type::Money)
        .column("Pother", Type::Money)
        .column("Dadv", Type::Money)
        .column("DOP", Type::Money)
        .column("Dother", Type::Money)
        .column("UID", Type::Integer)
        .primaryKey({"EID"})
        .index({"UID"});

    // Salary months, generated and closed in sequence.
    schema.table("MonthCrt")
        .column("SNO", Type::Integer).notNull()
        .column("Mont", Type::Text, MonthLength).notNull()
        .column("Yr", Type::Integer)
        .column("MonthNo", Type::Integer)
        .column("Clos", Type::Integer).defaultValue(0)
        .primaryKey({"SNO"})
        .uniqueIndex({"Mont"});

    // One salary row per employee and salary month, with its running balance.
    schema.table("MonthSalary")
        .column("SNO", Type::Integer).notNull()
        .column("EID", Type::Integer).notNull()
        .column("name", Type::Text, width::Name)
        .column("Mont", Type::Text, MonthLength).notNull()
        .column("MonthNo", Type::Integer)
        .column("SchSession", Type::Text, SessionLength)
        .column("MCNo", Type::Integer)
        .column("dat", Type::Date)
        .column("Dys", Type::Integer).defaultValue(30)
        .column("GPay", Type::Money)
        .column("Pay", Type::Money)
        .column("PrevC", Type::Money)
        .column("Pother", Type::Money)
        .column("Dadv", Type::Money)
        .column("DOP", Type::Money)
        .column("Dother", Type::Money)
        .column("Total", Type::Money)
        .column("Paid", Type::Money).defaultValue(0)
        .column("PrevT", Type::Money)
        .column("Bal", Type::Money)
        .column("Clos", Type::Integer).defaultValue(0)
        .uniqueIndex({"EID", "Mont"})
        .uniqueIndex({"EID", "SNO"})
        // Each salary run checks every active employee's chain of balances in month order: ten
        // years of months read from this index alone, not from the rows.
        .coveringIndex({"EID", "SNO"}, {"Total", "Paid", "PrevT", "Bal"})
        .index({"MCNo"})
        .index({"Mont"});

    // The advance ledger: advances paid and recovered, with the running balance owed.
    schema.table("Advance")
        .column("SNO", Type::Integer).notNull()
        .column("EID", Type::Integer).notNull()
        .column("Mont", Type::Text, MonthLength)
        .column("Dat", Type::Date)
        .column("Credit", Type::Money).defaultValue(0)
        .column("Debit", Type::Money).defaultValue(0)
        .column("Bal", Type::Money)
        .column("UID", Type::Integer)
        .uniqueIndex({"EID", "SNO"})
        .index({"UID"});

    // Security deposits and their refunds; the line number comes from the database.
    schema.table("StaffSecurity")
        .identity("SecID")
        .column("EID", Type::Integer).notNull()
        .column("Mont", Type::Text, MonthLength)
        .column("Dat", Type::Date)
        .column("Security", Type::Money).defaultValue(0)
        .column("Paid", Type::Money).defaultValue(0)
        .index({"EID"});

    // --- Transport -----------------------------------------------------------------------------

    // Vehicle types.
    codeAndName(schema, "VehType", "VTID", "VTname");

    // Vehicles, each with its type and driver.
    schema.table("Vehicles")
        .column("VID", Type::Integer).notNull()
        .column("VTID", Type::Integer)
        .column("RegNo", Type::Text, 30)
        .column("VName", Type::Text, width::Name)
        .column("DrID", Type::Integer)
        .primaryKey({"VID"})
        .index({"VTID"})
        .index({"DrID"});

    // The routes vehicles run, by day.
    schema.table("ActRouts")
        .column("RID", Type::Integer).notNull()
        .column("Dat", Type::Date)
        .column("VID", Type::Integer)
        .column("RName", Type::Text, width::Name)
        .primaryKey({"RID"})
        .index({"Dat"})
        .index({"VID"});

    // Emergency calls attended, with the vehicle and the route it was on.
    schema.table("Emergency")
        .column("EmID", Type::Integer).notNull()
        .column("Dat", Type::Date)
        .column("VID", Type::Integer)
        .column("RID", Type::Integer)
        .column("EmName", Type::Text, width::Name)
        .column("Details", Type::Text, 2000)
        .primaryKey({"EmID"})
        .index({"Dat"})
        .index({"VID"})
        .index({"RID"});
}

}  // namespace staff
