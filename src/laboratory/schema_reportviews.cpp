#include "laboratory/schema.h"

#include "platform/db/dialect.h"

namespace laboratory {

namespace {

namespace dialect = db::dialect;

// A date as its month, "2024-03": the month lists and charts are ordered by this text, so it
// must sort as time runs.
QString monthText(db::Backend backend, const QString &dateColumn) {
    return dialect::substring(dialect::asText(backend, dateColumn), 1, 7);
}

// One row per test of an order (its result lines share the order, the test's serial and code).
constexpr auto kOrderedTests = "(select distinct InvNo, SNO, Code from LabTest) o ";

QString testsDone(db::Backend backend) {
    Q_UNUSED(backend);
    return QStringLiteral("select o.Code, t.NAME, "
                          "case when p.Gender = 'Male' then 1 else 0 end as M1, "
                          "case when p.Gender = 'Female' then 1 else 0 end as F1, "
                          "m.EID, m.dat, v.admitted as Admitted, o.InvNo "
                          "from %1"
                          "join TMain t on t.CODE = o.Code "
                          "join Lab m on m.InvNo = o.InvNo "
                          "left join PHistory v on v.PRNO = m.PRNO "
                          "left join Patients p on p.PID = v.PID")
        .arg(QLatin1String(kOrderedTests));
}

QString testsPerMonth(db::Backend backend) {
    const QString month = monthText(backend, QStringLiteral("m.dat"));
    return QStringLiteral("select %1 as MNT, t.NAME as TName, count(*) as NMBR "
                          "from %2"
                          "join TMain t on t.CODE = o.Code "
                          "join Lab m on m.InvNo = o.InvNo "
                          "where m.dat is not null "
                          "group by %1, t.NAME")
        .arg(month, QLatin1String(kOrderedTests));
}

// Special diagnostics charged to out-patients (7) and admitted patients (19), counted per kind.
QString specialDiagnosticsPerMonth(db::Backend backend) {
    const QString month = monthText(backend, QStringLiteral("dat"));
    return QStringLiteral("select %1 as MNT, Details, count(*) as NMBR from PAccount "
                          "where LOC in (7, 19) and dat is not null group by %1, Details")
        .arg(month);
}

QString patientsPerMonth(db::Backend backend) {
    const QString month = monthText(backend, QStringLiteral("RgDate"));
    return QStringLiteral("select %1 as Yr, %2 as MNT, count(*) as PatCnt from PHistory "
                          "where RgDate is not null group by %1, %2")
        .arg(dialect::yearOf(backend, QStringLiteral("RgDate")), month);
}

// What the patients paid for consultation (4) per month and consultant, net of discount.
QString consultantRevenue(db::Backend backend) {
    const QString month = monthText(backend, QStringLiteral("a.dat"));
    return QStringLiteral("select %1 as MNT, s.EmpName, %2 as Amt from PAccount a "
                          "join Staff s on s.EID = a.EID "
                          "where a.LOC = 4 and a.dat is not null group by %1, s.EmpName")
        .arg(month, dialect::moneySum(backend, QStringLiteral("a.AmountIn")));
}

}  // namespace

// The laboratory's summary and chart reports read these: the tests done with the patient's
// sex, and the monthly counts and sums of tests, special diagnostics, visits and consultation.
void declareReportViews(db::Schema &schema) {
    schema.view("TestPVt", testsDone);
    schema.view("ChrtTest", testsPerMonth);
    schema.view("ChrtSplD", specialDiagnosticsPerMonth);
    schema.view("ChrtPatient", patientsPerMonth);
    schema.view("ChrtConsult", consultantRevenue);
}

}  // namespace laboratory
