#include "laboratory/schema.h"

namespace laboratory {

namespace {

// The order's visit and patient, and its referring consultant, as the views join them.
#define VISIT_AND_PATIENT "left join PHistory v on v.PRNO = m.PRNO left join Patients p on p.PID = v.PID "
#define CONSULTANT "left join Staff s on s.EID = m.EID "

// The order header with its visit, patient, referring consultant and the visit's department.
// Every join is outer: an order whose visit, patient or consultant row is gone still lists.
// Rdate is the order's own day (the collection point compares it with today).
constexpr auto kOrderJoins = "from Lab m " VISIT_AND_PATIENT CONSULTANT "left join Departments d on d.DepID = v.DepID ";

constexpr auto kOrderColumns =
    "m.InvNo, m.PRNO, v.PID, p.PName, p.PContactNo, p.Gender, v.Age, m.dat as Rdate, m.dat, m.DelDat, "
    "m.EID, s.EmpName, d.DepName, v.admitted as Admitted, m.isDnr, m.DispName";

// The short name of a test's result layout, as the desks list it beside the test.
constexpr auto kLayoutName =
    "case t.POP when 'A' then 'Single' when 'B' then 'Multi' when 'C' then 'Short' when 'D' then 'Long' "
    "else '' end";

// One row per ordered test, as the result cards list them.
constexpr auto kOrderedTests =
    "(select InvNo, SNO, Code, max(Prints) as Prints from LabTest group by InvNo, SNO, Code) o ";

// One row per ordered test of an order: its result lines share the order and the test's serial
// within it; a line printed once counts the test as printed. The lines are grouped together
// with their order and what they are joined to, every column a key but the count of prints, so
// that both servers put a condition on the order (a month's dates, a consultant, an order
// number) inside the grouping and read only the orders it names, not every test ever done. The
// order is joined inner: the embedded server moves no condition past an outer join, and lines
// without their order belong to no order a desk or report can name.
QString orderedTestView() {
    return QStringLiteral("select o.InvNo, o.SNO, o.Code, t.NAME, t.POP, %1 as RType, max(o.Prints) as Prints, t.SNO as OrdSNO, "
                          "t.HID, r.HeadName, m.dat, m.EID, m.PRNO as PRNo, v.PID, p.PName, p.Gender, v.Age, "
                          "s.EmpName, v.admitted as Admitted "
                          "from Lab m join LabTest o on o.InvNo = m.InvNo "
                          "left join TMain t on t.CODE = o.Code "
                          "left join TestRepHeading r on r.HID = t.HID " VISIT_AND_PATIENT CONSULTANT
                          "group by o.InvNo, o.SNO, o.Code, t.NAME, t.POP, t.SNO, t.HID, r.HeadName, m.dat, m.EID, m.PRNO, v.PID, "
                          "p.PName, p.Gender, v.Age, s.EmpName, v.admitted")
        .arg(QLatin1String(kLayoutName));
}

// The ordered tests a result card can be printed for: those whose test has a card layout.
QString printableTestView() {
    return QStringLiteral("select o.SNO, o.InvNo as LabNo, o.Code, t.NAME as Name, %1 as RTYpe, t.HID, r.HeadName, "
                          "t.POP, t.SNO as OrdSNO, o.Prints as PRNTS "
                          "from %2"
                          "join TMain t on t.CODE = o.Code "
                          "left join TestRepHeading r on r.HID = t.HID "
                          "where t.POP in ('A', 'B', 'C', 'D')")
        .arg(QLatin1String(kLayoutName), QLatin1String(kOrderedTests));
}

// One row per result line of an ordered test, with the catalogue's sheet (heading, line, unit,
// range, print orders), the order's day and the patient. SNO is the test's listing order in
// the catalogue and NSNO its serial within the order. Outer joins: a line whose catalogue row
// was removed still shows its result.
QString resultLineView() {
    return QStringLiteral("select l.InvNo, l.Code as CODE, t.NAME as TName, t.HID, r.HeadName, "
                          "l.HSNO, h.Heading as HEADING, h.HPNO as HPNo, l.DSNO, d.DES, d.UNIT, d.Range, d.DPNO, "
                          "l.Result, l.PRT, l.Remarks, t.POP, t.SNO, l.TSNO, l.SNO as NSNO, l.Prints, l.TrackR, "
                          "m.dat as Dat, m.PRNO, v.PID, p.PName "
                          "from LabTest l "
                          "left join TMain t on t.CODE = l.Code "
                          "left join TestRepHeading r on r.HID = t.HID "
                          "left join THeading h on h.Code = l.Code and h.HSNO = l.HSNO "
                          "left join TDes d on d.CODE = l.Code and d.HSNO = l.HSNO and d.DSNO = l.DSNO "
                          "left join Lab m on m.InvNo = l.InvNo " VISIT_AND_PATIENT);
}

}  // namespace

// The laboratory orders as the desks read them: one row per order, per ordered test, per
// printable ordered test and per result line.
void declareOrderViews(db::Schema &schema) {
    schema.view("QLabMain", QStringLiteral("select %1 %2").arg(QLatin1String(kOrderColumns), QLatin1String(kOrderJoins)));
    schema.view("QTestInvGroup", orderedTestView());
    schema.view("QLabtestDone", printableTestView());
    schema.view("QLabTest", resultLineView());
}

#undef VISIT_AND_PATIENT
#undef CONSULTANT

}  // namespace laboratory
