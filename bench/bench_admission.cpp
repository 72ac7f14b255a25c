// Admission desk speed on a hospital's ten years: 1,000,000 patients, 3,000,000 visits, a tenth
// of them admissions with a bed stay and a room-charge row, a consultation row for every visit,
// 500,000 laboratory orders with 2,000,000 result lines (WELKARA_BENCH_PATIENTS scales them all).
// Loads an admission by PR number as the desk shows it (the visit with its patient and
// consultant, its stays and its account as they stand today), prints its statement and opens it
// on the status report, each for a patient discharged long ago (argument 0) and for one still in
// his bed for a year and a half, whose stay is counted to today (argument 1); counts the admitted
// of each kind as the desk's two captions do, picks a test on the laboratory tab, and saves a
// laboratory order of 10 tests (40 result lines) with its ledger rows. One backend per run:
//
//   QT_QPA_PLATFORM=offscreen WELKARA_TEST_BACKEND=sqlite WELKARA_BENCH_PATIENTS=20000 bench_admission
//   . /tmp/wkpg/env.sh; QT_QPA_PLATFORM=offscreen WELKARA_TEST_BACKEND=postgres bench_admission
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "frame/core/session.h"
#include "frame/data/rowset.h"
#include "frame/printing/reportrunner.h"
#include "inpatient/accountofday.h"
#include "inpatient/admissionprints.h"
#include "inpatient/admissionstatus.h"
#include "inpatient/admissionstore.h"
#include "inpatient/staystore.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "reception/laborder.h"
#include "support/allmodules.h"
#include "support/savecontext.h"
#include "support/testdb.h"

namespace {

qint64 patients() {
    const qint64 n = qEnvironmentVariableIntValue("WELKARA_BENCH_PATIENTS");
    return n > 0 ? n : 1000000;
}

const QDate Today(2023, 12, 31);
constexpr int OrderTests = 10;
constexpr int AdmittedNow = 200;  // the beds taken today

db::Connection &conn() { return db::mainConnection(); }
bool postgres() { return conn().backend() == db::Backend::Postgres; }

QString series() {
    return postgres() ? QStringLiteral("generate_series(1, ?) as s(n)")
                      : QStringLiteral("(with recursive s(n) as (select 1 union all select n + 1 from s where n < ?) select n from s) s");
}

// Visit n of 36 months (2021-2023): month n % 36, serial n / 36 + 1.
QString prNumber() {
    const QString m = QStringLiteral("(n % 36)");
    if (postgres())
        return QStringLiteral("cast(2021 + %1 / 12 as text) || lpad(cast(%1 % 12 + 1 as text), 2, '0') || '-' || "
                              "lpad(cast(n / 36 + 1 as text), 5, '0')").arg(m);
    return QStringLiteral("printf('%04d%02d-%05d', 2021 + ") + m + QStringLiteral(" / 12, ") + m + QStringLiteral(" % 12 + 1, n / 36 + 1)");
}

void generate() {
    testsupport::registerAllModules();
    testdb::fresh();
    frame::session().computerName = QStringLiteral("BENCH");
    frame::session().userId = 1;
    const qint64 p = patients(), visits = 3 * p;
    QElapsedTimer t;
    t.start();
    db::Transaction tx(conn());
    conn().execute(QStringLiteral("insert into Departments (DepID, DepName) values (1, 'Medicine')"));
    conn().execute(QStringLiteral("insert into Staff (EmpName, isConsultant, CFee, DepID) values ('Dr Bench', 1, 500, 1)"));
    conn().execute(QStringLiteral("insert into RoomTypes (RTID, RoomType) values (1, 'General Ward')"));
    conn().execute(QStringLiteral("insert into Rooms (RTID, RoomID, RoomName, Charges) values (1, 1, 'Ward A', 1500)"));
    conn().execute(QStringLiteral("insert into Beds (RTID, RoomID, BedID, BedRefName, PID) select 1, 1, n, 'Bed ' || n, 0 from ") + series(), {500});
    conn().execute(QStringLiteral("insert into Patients (PName, Gender, Address, PContactNo, CNIC, RDate) "
                                  "select 'Khan' || (n % 10000) || '-' || n, 'Male', 'Street ' || (n % 1000), '0300' || n, "
                                  "'00000-0000000-0', ? from ") + series(),
                   {QDate(2021, 1, 1), p});
    // Every tenth visit an admission: all discharged but the newest AdmittedNow, of both kinds.
    conn().execute(QStringLiteral("insert into PHistory (Mont, MSNO, PRNO, PID, RgDate, EID, DepID, admitted, admType, DischargeDate) "
                                  "select substr('JanFebMarAprMayJunJulAugSepOctNovDec', (n % 36) % 12 * 3 + 1, 3) || '-' || "
                                  "cast(2021 + (n % 36) / 12 as text), n / 36 + 1, %1, n % ? + 1, ?, 1, 1, "
                                  "case when n % 10 <> 0 then 0 when n > ? then 1 else 2 end, "
                                  "case when n % 10 <> 0 then 0 else 1 + (n / 10) % 2 end, "
                                  "case when n % 10 = 0 and n <= ? then %2 end from ")
                           .arg(prNumber(), postgres() ? QStringLiteral("cast(? as date)") : QStringLiteral("?")) + series(),
                   {p, QDate(2022, 6, 1), visits - 10 * AdmittedNow, visits - 10 * AdmittedNow, QDate(2022, 6, 5), visits});
    conn().execute(QStringLiteral("insert into Admissions (PRNO, RTID, RoomID, BedID, Rate, Disc, Net, Dys, FDate, TDate, TAmount) "
                                  "select PRNO, 1, 1, 1 + SNO % 500, 1500, 0, 1500, 4, RgDate, DischargeDate, 6000 from PHistory where admitted <> 0"));
    // Each stay's room-charge row, as the admission's save wrote it on the stay's first days.
    conn().execute(QStringLiteral("insert into PAccount (PRNO, LOC, ActNo, Details, dat, Amount, AmountIn, AmtRec, RefNO, CODE, SnID) "
                                  "select PRNO, 5, 134, 'Room Charges (Bed # ' || BedID || ' ), Days=4', FDate, 6000, 6000, 0, BedID, "
                                  "cast(SNO as varchar(20)), 1 from Admissions"));
    conn().execute(QStringLiteral("insert into PAccount (PRNO, LOC, ActNo, Details, Amount, AmountIn, AmtRec, RefNO, SnID) "
                                  "select PRNO, 4, 113, 'Doctor Fee', 500, 500, 500, SNO, 1 from PHistory"));
    // The catalogue: tests T1..T10 of four result lines each; half a million orders of four lines.
    for (int t = 1; t <= OrderTests; ++t) {
        const QString code = QStringLiteral("T%1").arg(t);
        conn().execute(QStringLiteral("insert into TMain (SNO, CODE, NAME, HID, POP, Price, AccTID) values (?, ?, ?, 1, 'A', 100, 100)"),
                       {t, code, QStringLiteral("Test %1").arg(t)});
        conn().execute(QStringLiteral("insert into THeading (Code, HSNO, Heading, HPNO) values (?, 1, 'Heading', 1)"), {code});
        for (int d = 1; d <= 4; ++d)
            conn().execute(QStringLiteral("insert into TDes (CODE, HSNO, DSNO, DES, UNIT, RESULT, Range, DPNO) values (?, 1, ?, 'Line', '', 'nil', '', ?)"),
                           {code, d, d});
    }
    conn().execute(QStringLiteral("insert into Lab (PRNO, Specimen, dat, EID, BillT, Disc, Rec, Bal, CompN, UID, DispName) "
                                  "select PRNO, '..', RgDate, 1, 100, 0, 100, 0, 'DESK', 1, 'Bench' from PHistory where SNO <= ?"),
                   {p / 2});
    conn().execute(QStringLiteral("insert into LabTest (RnSNO, SNO, InvNo, TSNO, Code, HSNO, DSNO, Result, Remarks, Prints, PRT, TmpRNDT) "
                                  "select n % 4 + 1, 1, (n - 1) / 4 + 1, 1, 'T1', 1, n % 4 + 1, 'nil', '...', 0, 'Y', 'K' || n from ") + series(),
                   {2 * p});
    tx.commit();
    if (postgres()) conn().executeDirect(QStringLiteral("analyze"));
    qInfo("generated %lld patients, %lld visits in %.0f s", p, visits, t.elapsed() / 1000.0);
}

void ensureData() {
    static bool done = false;
    if (!done) generate();
    done = true;
}

// The PR number of the i-th admission picked: one discharged long ago (inBed 0), or one of the
// patients still in their beds (1).
QString pickedAdmission(qint64 i, bool inBed) {
    const qint64 admissionCount = 3 * patients() / 10;
    const qint64 sno = inBed ? 3 * patients() - 10 * (i * 7919 % AdmittedNow) : 10 * (1 + (i * 7919) % (admissionCount - AdmittedNow));
    return conn().scalar(QStringLiteral("select PRNO from PHistory where SNO = ?"), {sno}).toString();
}

// An admission as the desk loads it by PR number: the visit with its patient, consultant and
// department, its stays and its account as they stand today (what the "Admission" and "Patient
// Account" tabs show).
void BM_LoadAdmissionByPrNumber(benchmark::State &state) {
    ensureData();
    inpatient::AdmissionStore admissions;
    inpatient::StayStore stays;
    qint64 i = 0;
    for (auto _ : state) {
        const QString prNo = pickedAdmission(++i, state.range(0) == 1);
        const std::optional<inpatient::AdmissionRecord> a = admissions.admission(
            conn().scalar(QStringLiteral("select SNO from PHistory where PRNO = ?"), {prNo}).toLongLong());
        if (!a) state.SkipWithError("no admission");
        benchmark::DoNotOptimize(stays.staysGridOn(prNo, Today));
        benchmark::DoNotOptimize(inpatient::AccountOfDay::read(prNo, Today).ledgerGrid());
    }
}

// "Accounts Print": the statement of the account as it stands today, laid out to its pages.
void BM_PrintStatement(benchmark::State &state) {
    ensureData();
    qint64 i = 0;
    for (auto _ : state) {
        const std::optional<reports::ReportRequest> statement = inpatient::PrintPatientStatement(pickedAdmission(++i, state.range(0) == 1), Today, true);
        if (!statement) state.SkipWithError("no visit");
        benchmark::DoNotOptimize(frame::RunReport(*statement).pageCount());
    }
}

// A visit opened on the status report: its record, blood donors, stays and account as they stand
// today, laboratory tests and special diagnostics.
void BM_StatusReportVisit(benchmark::State &state) {
    ensureData();
    qint64 i = 0;
    for (auto _ : state) {
        const QString prNo = pickedAdmission(++i, state.range(0) == 1);
        const std::optional<QVariantMap> visit = inpatient::AdmissionStatus::visitOf(prNo);
        if (!visit) state.SkipWithError("no visit");
        benchmark::DoNotOptimize(frame::readRowSet(inpatient::AdmissionStatus::labTests(prNo)));
        benchmark::DoNotOptimize(frame::readRowSet(inpatient::AdmissionStatus::specialDiagnostics(prNo)));
        benchmark::DoNotOptimize(inpatient::AccountOfDay::read(prNo, Today).datedGrid());
        benchmark::DoNotOptimize(inpatient::AdmissionStatus::bloodDonors(prNo));
        benchmark::DoNotOptimize(inpatient::AdmissionStatus::staysOn(prNo, Today));
    }
}

void BM_AdmittedCounts(benchmark::State &state) {
    ensureData();
    inpatient::AdmissionStore admissions;
    for (auto _ : state) {
        benchmark::DoNotOptimize(admissions.admittedCount(inpatient::AdmissionType::General, Today));
        benchmark::DoNotOptimize(admissions.admittedCount(inpatient::AdmissionType::SehatCard, Today));
    }
}

// Test t of the bench's catalogue.
reception::CatalogueTest benchTest(int t) { return {t, QStringLiteral("T%1").arg(t), QStringLiteral("Test %1").arg(t), db::Money::fromUnits(100)}; }

// Its announcement on order `order` of the PR number, at once as the admission desk announces a test.
reception::AddedTest announced(const QString &prNo, int order, const reception::CatalogueTest &test) {
    return {prNo, order, false, test.code, test.name, true};
}

// A new laboratory order of 10 tests (40 result lines) saved with its 10 ledger rows and its
// alerts released, on one of the admitted patients; the tests are added outside the timing.
void BM_SaveLabOrder(benchmark::State &state) {
    ensureData();
    const QString prNo = conn().scalar(QStringLiteral("select PRNO from PHistory where admitted = 1 order by SNO desc limit 1")).toString();
    const frame::SaveContext ctx = testsupport::saveContext(1, QStringLiteral("BENCH"), QDateTime(Today, QTime(10, 0)));
    for (auto _ : state) {
        state.PauseTiming();
        const int expected = reception::expectedOrderNumber(conn());
        reception::ChargeDocument order = reception::chargeDocument(reception::ChargeDesk::Admission, reception::ChargeKind::Laboratory, prNo,
                                                                    QStringLiteral("BENCHLABTOKEN0000001"), 1);
        order.labNo = expected;
        order.order = reception::LabOrderHeader{.patientName = QStringLiteral("Bench"), .shortResultKeys = true};
        for (int t = 1; t <= OrderTests; ++t) {
            const reception::CatalogueTest test = benchTest(t);
            reception::ChargeLine line = reception::newTestLine(prNo, test, 100, {}, test.price, {}, t);
            reception::announceTest(announced(prNo, expected, test), line, Today);
            order.lines << line;
        }
        state.ResumeTiming();
        if (!reception::saveCharges(order, ctx, conn()).isSaved()) state.SkipWithError("order refused");
    }
}

// A test picked on the desk's laboratory tab: announced to the laboratory and the announcements
// of orders older than thirty days purged (a keystroke's action, at most 50 ms), among the half
// million earlier orders.
void BM_AddLabTest(benchmark::State &state) {
    ensureData();
    const QString prNo = conn().scalar(QStringLiteral("select PRNO from PHistory where admitted = 1 order by SNO desc limit 1")).toString();
    const int expected = reception::expectedOrderNumber(conn());
    int t = 0;
    for (auto _ : state) {
        const int test = 1 + t++ % OrderTests;
        reception::ChargeLine line;
        line.serial = test;
        reception::announceTest(announced(prNo, expected, benchTest(test)), line, Today);
    }
}

}  // namespace

BENCHMARK(BM_SaveLabOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddLabTest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAdmissionByPrNumber)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintStatement)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatusReportVisit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdmittedCounts)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QApplication app(argc, argv);  // the statement is laid out in fonts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
