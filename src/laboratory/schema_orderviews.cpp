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
QString layoutName(const QString &pop) {
    return QStringLiteral("case %1 when 'A' then 'Single' when 'B' then 'Multi' when 'C' then 'Short' when 'D' then 'Long' "
                          "else '' end")
        .arg(pop);
}

// One row per ordered test, as the result cards list them.
constexpr auto kOrderedTests =
    "(select InvNo, SNO, Code, max(Prints) as Prints from LabTest group by InvNo, SNO, Code) o ";

// Where an ordered test's visit, patient and consultant are read from: joined after the order,
// as v, p and s, or carried in the order's row m under their own columns' names.
enum class People { Joined, Carried };

// One row per ordered test of an order: its result lines share the order and the test's serial
// within it; a line printed once counts the test as printed. `from` gives the order with the
// ordered test's SNO, Code and Prints as m; the catalogue row (t) and its report heading are
// joined to it.
QString orderedTestSelect(const QString &from, People people) {
    const bool joined = people == People::Joined;
    const QString visit = joined ? QStringLiteral("v") : QStringLiteral("m"), patient = joined ? QStringLiteral("p") : QStringLiteral("m"),
                  consultant = joined ? QStringLiteral("s") : QStringLiteral("m");
    return QStringLiteral("select m.InvNo, m.SNO, m.Code, t.NAME, t.POP, %1 as RType, m.Prints, t.SNO as OrdSNO, "
                          "t.HID, r.HeadName, m.dat, m.EID, m.PRNO as PRNo, %2.PID, %3.PName, %3.Gender, %2.Age, "
                          "%4.EmpName, %2.admitted as Admitted "
                          "from %5 left join TMain t on t.CODE = m.Code "
                          "left join TestRepHeading r on r.HID = t.HID %6")
        .arg(layoutName(QStringLiteral("t.POP")), visit, patient, consultant, from,
             joined ? QStringLiteral(VISIT_AND_PATIENT CONSULTANT) : QString());
}

// The lines are grouped with their order's number, day, consultant and visit only, so that both
// servers put a reader's condition on the order (a month's dates, a consultant, an order number,
// a visit) inside the grouping and read only the orders it names; the catalogue, visit, patient
// and consultant are joined once per ordered test after it, not carried through the grouping.
// The order is joined inner: the embedded server moves no condition past an outer join, and
// lines without their order belong to no order a desk or report can name. `lines` gives the
// orders as m and their lines as o.
QString groupedOrderedTests(const QString &lines = QStringLiteral("Lab m join LabTest o on o.InvNo = m.InvNo")) {
    return orderedTestSelect(QStringLiteral("(select m.InvNo, m.dat, m.EID, m.PRNO, o.SNO, o.Code, max(o.Prints) as Prints from %1 "
                                            "group by m.InvNo, m.dat, m.EID, m.PRNO, o.SNO, o.Code) m")
                                 .arg(lines),
                             People::Joined);
}

// The orders of the days from..to (two values) and their lines.
//
// The embedded server takes the days' order numbers from the date index alone and reads the
// orders and their lines in number order: an order's lines then lie beside the last order's,
// where walking the orders in date order jumps across the table for each. The orders are read
// by number only (not indexed): a reader's own condition on the dates would otherwise draw it
// back to the date index.
//
// PostgreSQL joins the days' orders to their visits, patients and consultants before it reads
// each order's lines by its number and groups them. Its sampled statistics see a few orders'
// lines among millions and expect several times the lines an order has: with the lines grouped
// first, a month's tests looked so many that it read every visit and patient of ten years into
// hashes (1.8 s for a month's register). Joined first, the days' orders are counted right from
// the date index, and the server looks each visit up by its PR number where the period is
// short, or hashes the visits where that is cheaper. The catalogue is joined after all of it
// (offset 0), once per ordered test: let in, the server scans it again for every order.
QString daysOrderedTests(db::Backend backend) {
    if (backend == db::Backend::Postgres)
        return orderedTestSelect(QStringLiteral("(select m.InvNo, o.SNO, o.Code, o.Prints, m.dat, m.EID, m.PRNO, v.PID, p.PName, p.Gender, v.Age, "
                                                "s.EmpName, v.admitted from Lab m " VISIT_AND_PATIENT CONSULTANT
                                                "cross join lateral (select o.SNO, o.Code, max(o.Prints) as Prints from LabTest o "
                                                "where o.InvNo = m.InvNo group by o.SNO, o.Code) o "
                                                "where m.dat >= ? and m.dat <= ? offset 0) m"),
                                 People::Carried);
    return groupedOrderedTests(QStringLiteral("Lab m not indexed join LabTest o on o.InvNo = m.InvNo "
                                              "where m.InvNo in (select InvNo from Lab where dat >= ? and dat <= ?)"));
}

// The ordered tests a result card can be printed for: those whose test has a card layout.
QString printableTestView() {
    return QStringLiteral("select o.SNO, o.InvNo as LabNo, o.Code, t.NAME as Name, %1 as RTYpe, t.HID, r.HeadName, "
                          "t.POP, t.SNO as OrdSNO, o.Prints as PRNTS "
                          "from %2"
                          "join TMain t on t.CODE = o.Code "
                          "left join TestRepHeading r on r.HID = t.HID "
                          "where t.POP in ('A', 'B', 'C', 'D')")
        .arg(layoutName(QStringLiteral("t.POP")), QLatin1String(kOrderedTests));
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

db::Statement orderedTestsOn(db::Backend backend, const QDate &from, const QDate &to) {
    return {u'(' + daysOrderedTests(backend) + u')', {from, to}};
}

// The laboratory orders as the desks read them: one row per order, per ordered test, per
// printable ordered test and per result line.
void declareOrderViews(db::Schema &schema) {
    schema.view("QLabMain", QStringLiteral("select %1 %2").arg(QLatin1String(kOrderColumns), QLatin1String(kOrderJoins)));
    schema.view("QTestInvGroup", groupedOrderedTests());
    schema.view("QLabtestDone", printableTestView());
    schema.view("QLabTest", resultLineView());
}

#undef VISIT_AND_PATIENT
#undef CONSULTANT

}  // namespace laboratory
