#include "laboratory/schema.h"

#include "platform/db/dialect.h"

namespace laboratory {

namespace {

namespace dialect = db::dialect;

QString testsPerMonth(db::Backend backend) {
    const QString month = monthText(backend, QStringLiteral("dat"));
    return QStringLiteral("select %1 as MNT, NAME as TName, count(*) as NMBR from QTestInvGroup "
                          "where NAME is not null and dat is not null group by %1, NAME")
        .arg(month);
}

QString specialDiagnosticsPerMonth(db::Backend backend) {
    const QString month = monthText(backend, QStringLiteral("dat"));
    return QStringLiteral("select %1 as MNT, Details, count(*) as NMBR from PAccount "
                          "where %2 and dat is not null group by %1, Details")
        .arg(month, QLatin1String(SpecialDiagnosticsLines));
}

QString patientsPerMonth(db::Backend backend) {
    const QString month = monthText(backend, QStringLiteral("RgDate"));
    return QStringLiteral("select %1 as Yr, %2 as MNT, count(*) as PatCnt from PHistory "
                          "where RgDate is not null group by %1, %2")
        .arg(dialect::yearOf(backend, QStringLiteral("RgDate")), month);
}

// What the patients paid for consultation per month and consultant, net of discount.
QString consultantRevenue(db::Backend backend) {
    const QString month = monthText(backend, QStringLiteral("a.dat"));
    return QStringLiteral("select %1 as MNT, s.EmpName, %2 as Amt from PAccount a "
                          "join Staff s on s.EID = a.EID "
                          "where a.%3 and a.dat is not null group by %1, s.EmpName")
        .arg(month, dialect::moneySum(backend, QStringLiteral("a.AmountIn")), QLatin1String(ConsultationLines));
}

}  // namespace

QString monthText(db::Backend backend, const QString &dateColumn) {
    return dialect::substring(dialect::asText(backend, dateColumn), 1, 7);
}

// The ordered tests (one row per test of an order) with their order, a man or a woman counted.
QString testsDoneFrom(const QString &orderedTests) {
    return QStringLiteral("select Code, NAME, "
                          "case when Gender = 'Male' then 1 else 0 end as M1, "
                          "case when Gender = 'Female' then 1 else 0 end as F1, "
                          "EID, dat, Admitted, InvNo, PRNo "
                          "from %1 where NAME is not null and dat is not null")
        .arg(orderedTests);
}

// The laboratory's summary and chart reports read these: the tests done with the patient's
// sex, and the monthly counts and sums of tests, special diagnostics, visits and consultation.
void declareReportViews(db::Schema &schema) {
    schema.view("TestPVt", testsDoneFrom(QStringLiteral("QTestInvGroup")));
    schema.view("ChrtTest", testsPerMonth);
    schema.view("ChrtSplD", specialDiagnosticsPerMonth);
    schema.view("ChrtPatient", patientsPerMonth);
    schema.view("ChrtConsult", consultantRevenue);
}

}  // namespace laboratory
