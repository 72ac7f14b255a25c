// Sehat Card reports and the admission status list on three years of visits: 1,000,000 visits
// (WELKARA_BENCH_VISITS scales them), every tenth an admission and every other admission a
// Sehat Card case, five ledger rows per visit. Times the case list of the newest 50 cases
// (target 100 ms), discharged and in bed, the status list of one month (100 ms) and the case
// sheet of 50 cases (1 s).
// One backend per run:
//
//   QT_QPA_PLATFORM=offscreen WELKARA_TEST_BACKEND=sqlite WELKARA_BENCH_VISITS=20000 bench_sehatcard
//   . /tmp/wkpg/env.sh; QT_QPA_PLATFORM=offscreen WELKARA_TEST_BACKEND=postgres bench_sehatcard
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "frame/core/session.h"
#include "inpatient/admissionstatus.h"
#include "inpatient/screports.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "support/allmodules.h"
#include "support/testdb.h"

namespace {

qint64 visits() {
    const qint64 n = qEnvironmentVariableIntValue("WELKARA_BENCH_VISITS");
    return n > 0 ? n : 1000000;
}

constexpr int Days = 1096;  // 2021 to 2023
const QDate FirstDay(2021, 1, 1);
const QDate Today = FirstDay.addDays(Days);  // the day after the last visits

db::Connection &conn() { return db::mainConnection(); }
bool postgres() { return conn().backend() == db::Backend::Postgres; }

QString series() {
    return postgres() ? QStringLiteral("generate_series(1, ?) as s(n)")
                      : QStringLiteral("(with recursive s(n) as (select 1 union all select n + 1 from s where n < ?) select n from s) s");
}

// Visit n's day: the visits spread evenly over the three years, in order.
QString visitDay(const QString &n) {
    const QString offset = QStringLiteral("(%1 * %2 / ?)").arg(n).arg(Days);
    return postgres() ? QStringLiteral("(cast(? as date) + cast(%1 as integer))").arg(offset)
                      : QStringLiteral("date(?, '+' || %1 || ' days')").arg(offset);
}

void drain(const db::Statement &s) {
    db::Result r = conn().query(s);
    while (r.next()) benchmark::DoNotOptimize(r.value(0));
}

void generate() {
    testsupport::registerAllModules();
    testdb::fresh();
    frame::session().computerName = QStringLiteral("BENCH");
    const qint64 v = visits();
    QElapsedTimer t;
    t.start();
    db::Transaction tx(conn());
    conn().execute(QStringLiteral("insert into Departments (DepID, DepName) values (1, 'Surgery')"));
    conn().execute(QStringLiteral("insert into Staff (EmpName, isConsultant, CFee, DepID) values ('Dr Bench', 1, 500, 1)"));
    conn().execute(QStringLiteral("insert into Patients (PName, Gender, Address, PContactNo, CNIC) "
                                  "select 'Khan' || (n % 10000) || '-' || n, 'Male', 'Street', '0300', '00000-0000000-0' from ") + series(),
                   {v});
    // Every tenth visit an admission, every twentieth a Sehat Card case; discharged four days on.
    conn().execute(QStringLiteral("insert into PHistory (PRNO, PID, EID, DepID, RgDate, admitted, admType, TrtName, TrtAmount, CaseAmt, "
                                  "DedP, NetCaseAmt, DischargeDate, VisitID) "
                                  "select 'P' || n, n, 1, 1, %1, case when n % 10 = 0 then 2 else 0 end, "
                                  "case when n % 20 = 0 then 2 when n % 10 = 0 then 1 else 0 end, 'Package', 25000, 25000, 10, 22500, "
                                  "case when n % 10 = 0 then %1 end, n from ")
                           .arg(visitDay(QStringLiteral("n"))) + series(),
                   {FirstDay, v, FirstDay, v, v});
    // Five ledger rows a visit: laboratory, X-ray, ultrasound, an implant and the receipt.
    conn().execute(QStringLiteral("insert into PAccount (PRNO, LOC, ActNo, Details, dat, Amount, AmountIn, AmtRec) "
                                  "select 'P' || ((n - 1) / 5 + 1), "
                                  "case n % 5 when 0 then 18 when 4 then 20 else 19 end, "
                                  "case n % 5 when 0 then 118 when 1 then 123 when 2 then 124 when 3 then 127 else 107 end, "
                                  "case n % 5 when 2 then 'Ultrasound' when 3 then 'Implant' else 'Charge' end, %1, "
                                  "case n % 5 when 4 then 0 else 500 end, case n % 5 when 4 then 0 else 500 end, "
                                  "case n % 5 when 4 then 2000 else 0 end from ")
                           .arg(visitDay(QStringLiteral("((n - 1) / 5 + 1)"))) + series(),
                   {FirstDay, v, 5 * v});
    tx.commit();
    if (postgres()) conn().executeDirect(QStringLiteral("analyze"));
    qInfo("generated %lld visits, %lld ledger rows in %.0f s", v, 5 * v, t.elapsed() / 1000.0);
}

void ensureData() {
    static bool done = false;
    if (!done) {
        generate();
        // The first read after the bulk insert pays for the journal's checkpoint: not a desk's cost.
        drain(inpatient::SehatCardReports::caseCandidates({50, inpatient::CasePosition::All, {}}));
    }
    done = true;
}

void BM_CaseListNewest50(benchmark::State &state) {
    ensureData();
    for (auto _ : state) benchmark::DoNotOptimize(inpatient::SehatCardReports::caseList({50, inpatient::CasePosition::All, {}}, Today).rows.size());
}

// The same list when its newest 50 cases are still in bed: each is read as its account of the
// day, as the card desk reads it.
void BM_CaseListNewest50InBed(benchmark::State &state) {
    ensureData();
    const QString newest = QStringLiteral("PRNO in (select PRNO from PHistory where admType = 2 order by VisitID desc limit 50)");
    conn().execute(QStringLiteral("update PHistory set admitted = 1 where ") + newest);
    for (auto _ : state) benchmark::DoNotOptimize(inpatient::SehatCardReports::caseList({50, inpatient::CasePosition::All, {}}, Today).rows.size());
    conn().execute(QStringLiteral("update PHistory set admitted = 2 where ") + newest);
}

void BM_StatusListOneMonth(benchmark::State &state) {
    ensureData();
    for (auto _ : state)
        drain(inpatient::AdmissionStatus::patientList({inpatient::StatusOption::Admitted, QDate(2023, 6, 1), QDate(2023, 6, 30), {}}));
}

void BM_CaseSheet50(benchmark::State &state) {
    ensureData();
    for (auto _ : state) benchmark::DoNotOptimize(inpatient::SehatCardReports::caseSheet({50, inpatient::CasePosition::All, {}}).rows.size());
}

}  // namespace

BENCHMARK(BM_CaseListNewest50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaseListNewest50InBed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatusListOneMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaseSheet50)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
