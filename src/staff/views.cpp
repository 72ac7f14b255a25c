#include "staff/views.h"

#include "platform/db/dialect.h"

namespace staff {

namespace {

// The master names beside an employee, for the views below.
const QString MasterJoins = QStringLiteral(
    " from Staff s"
    " left join Designations dg on dg.DgID = s.DgID"
    " left join Departments dp on dp.DepID = s.DepID"
    " left join StaffCateg sc on sc.CID = s.CID"
    " left join StaffType st on st.TypID = s.TypID"
    " left join DutyType dt on dt.DtyID = s.DtyID");

}  // namespace

void declareViews(db::Schema &schema) {
    // PContactNo holds both numbers, so a typed part of either finds the employee.
    schema.view(QStringLiteral("QStaffMain"),
                QStringLiteral("select s.EID, s.EmpName, s.Fname, s.CNIC, s.Gender, s.DOB, s.ContactNo1, s.ContactNo2,"
                               " s.Academic, s.Prof, s.Speciality, s.Address, s.Remarks, s.CFee, s.BPS,"
                               " s.DgID, dg.Designation, s.DepID, dp.DepName, s.CID, sc.CategName, s.TypID, st.TypeName,"
                               " s.DtyID, dt.DutyName, s.isConsultant, s.DOH, s.DutyRemarks, s.act, s.DODep, s.DepartureRem,"
                               " coalesce(s.ContactNo1, '') || ' ' || coalesce(s.ContactNo2, '') as PContactNo") +
                    MasterJoins);

    schema.view(QStringLiteral("QStaff2"),
                QStringLiteral("select s.EID, s.CID, s.EmpName, s.Fname as FName, sc.CategName, dg.Designation, s.BPS,"
                               " s.ContactNo1, s.act") +
                    MasterJoins);

    // Read by the staff register's payroll screens and by the reception's staff list, which
    // filters on the category, type and designation codes.
    schema.view(QStringLiteral("QStaffGen"),
                QStringLiteral("select s.EID, s.EmpName, s.Fname as FName, s.Gender, s.DOH, s.ContactNo1, dg.Designation,"
                               " dp.DepName, sc.CategName, st.TypeName, s.BPS, s.act, s.CID, s.TypID, s.DgID") +
                    MasterJoins);

    // One row per employee and generated salary month; DSec is what the employee deposited as
    // security in that month.
    schema.view(QStringLiteral("QStaff"), [](db::Backend backend) {
        return QStringLiteral("select s.EID, s.EmpName, s.Fname as FName, s.Gender, s.CNIC, s.Address, s.DOB, s.DOH, s.BPS,"
                              " sc.CategName, dg.Designation, s.ContactNo1, s.CID as Cid, s.DgID as dgid,"
                              " mc.Yr as SchSession, mc.SNO as sno, ms.Mont, ms.Dys, ms.GPay, ms.Pay, ms.PrevC, ms.PrevT,"
                              " ms.Pother, ms.Dadv as DAdv, ms.DOP, ms.Dother,"
                              " (select %1 from StaffSecurity ss where ss.EID = ms.EID and ss.Mont = ms.Mont) as DSec,"
                              " ms.Total, ms.Paid, ms.Bal"
                              " from MonthSalary ms"
                              " inner join MonthCrt mc on mc.SNO = ms.MCNo"
                              " inner join Staff s on s.EID = ms.EID"
                              " left join Designations dg on dg.DgID = s.DgID"
                              " left join StaffCateg sc on sc.CID = s.CID")
            .arg(db::dialect::moneySum(backend, QStringLiteral("ss.Security")));
    });
}

}  // namespace staff
