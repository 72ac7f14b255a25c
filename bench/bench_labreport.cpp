// The laboratory's result desk on a large laboratory: 5,000,000 result lines (WELKARA_BENCH_LABLINES
// scales them), 100,000 orders of five tests of ten lines each, over a catalogue of 200 tests of
// the four card layouts. Loads an order into the result desk (its grid, header, report types
// and test names; target 20 ms) and prepares and renders a card of each layout, the print
// counted (target 50 ms). One backend per run:
//
//   QT_QPA_PLATFORM=offscreen WELKARA_TEST_BACKEND=sqlite bench_labreport
//   QT_QPA_PLATFORM=offscreen WELKARA_TEST_BACKEND=postgres bench_labreport   (server of scripts/bench)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "laboratory/resultcards.h"
#include "laboratory/screens/frmTestRep.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/report/render.h"
#include "support/allmodules.h"
#include "support/testdb.h"

namespace {

constexpr int LinesPerTest = 10, TestsPerOrder = 5, CatalogueTests = 200;

qint64 resultLines() {
    const qint64 n = qEnvironmentVariableIntValue("WELKARA_BENCH_LABLINES");
    return n > 0 ? n : 5000000;
}
qint64 orders() { return resultLines() / (LinesPerTest * TestsPerOrder); }

db::Connection &conn() { return db::mainConnection(); }
bool postgres() { return conn().backend() == db::Backend::Postgres; }

// The numbers 1..count as rows of a column n.
QString series() {
    return postgres() ? QStringLiteral("generate_series(1, ?) as s(n)")
                      : QStringLiteral("(with recursive s(n) as (select 1 union all select n + 1 from s where n < ?) select n from s) s");
}

// Test t of the catalogue: code T100..T299, layout letter by t % 4, two headings of five lines.
void generateCatalogue() {
    conn().execute(QStringLiteral("insert into TestRepHeading (HID, HeadName) select n, 'Group ' || n from ") + series(), {10});
    conn().execute(QStringLiteral("insert into TMain (SNO, CODE, NAME, HID, POP, Price, AccTID) select n, 'T' || (100 + n), "
                                  "'Test ' || n, n % 10 + 1, substr('ABCD', n % 4 + 1, 1), 100, 120 from (select n - 1 as n from ") +
                       series() + QStringLiteral(") q"),
                   {CatalogueTests});
    conn().execute(QStringLiteral("insert into THeading (Code, HSNO, Heading, HPNO) select CODE, h, 'Heading ' || h, h from TMain, "
                                  "(select 1 as h union all select 2) hs"));
    conn().execute(QStringLiteral("insert into TDes (CODE, HSNO, DSNO, DES, UNIT, RESULT, Range, DPNO) select Code, HSNO, d, "
                                  "'Line ' || d, 'mg/dL', '', '10-20', d from THeading, (select n as d from ") +
                       series() + QStringLiteral(") ds"),
                   {LinesPerTest / 2});
}

void generate() {
    testsupport::registerAllModules();
    testdb::fresh();
    frame::session().computerName = QStringLiteral("BENCH");
    frame::session().userId = 1;
    frame::session().userName = QStringLiteral("bench");
    const qint64 o = orders(), lines = resultLines();
    QElapsedTimer t;
    t.start();
    db::Transaction tx(conn());
    conn().execute(QStringLiteral("insert into Departments (DepID, DepName) values (1, 'Pathology')"));
    conn().execute(QStringLiteral("insert into Staff (EmpName, isConsultant, DepID) values ('Dr Bench', 1, 1)"));
    generateCatalogue();
    conn().execute(QStringLiteral("insert into Patients (PName, Gender) select 'Patient ' || n, 'Female' from ") + series(), {o});
    conn().execute(QStringLiteral("insert into PHistory (PRNO, PID, EID, DepID, Age, RgDate) select 'B' || n, n, 1, 1, '40', ? from ") +
                       series(),
                   {QDate(2024, 1, 1), o});
    conn().execute(QStringLiteral("insert into Lab (PRNO, dat, DelDat, EID, isDnr, DispName) select 'B' || n, ?, ?, 1, 0, 'Patient' from ") +
                       series(),
                   {QDate(2024, 1, 1), QDate(2024, 1, 1), o});
    // Line n (from 0): order n / 50 + 1, its test n % 50 / 10 + 1, heading and line within it.
    conn().execute(QStringLiteral("insert into LabTest (RnSNO, SNO, InvNo, TSNO, Code, HSNO, DSNO, Result, Remarks, Prints, PRT, TrackR) "
                                  "select n % 50 + 1, n % 50 / 10 + 1, n / 50 + 1, q.t, 'T' || (100 + q.t), n % 10 / 5 + 1, n % 5 + 1, "
                                  "'R' || n, '...', 0, 'Y', 1 from (select n - 1 as n, ((n - 1) / 50 * 7 + (n - 1) % 50 / 10 * 41) % 200 as t from ") +
                       series() + QStringLiteral(") q"),
                   {lines});
    tx.commit();
    if (postgres()) conn().executeDirect(QStringLiteral("analyze"));
    qInfo("generated %lld orders, %lld result lines in %.0f s", o, lines, t.elapsed() / 1000.0);
}

void ensureData() {
    static bool done = false;
    if (!done) generate();
    done = true;
}

qint64 someOrder(qint64 i) { return 1 + (i * 7919) % orders(); }

void BM_LoadOrderIntoDesk(benchmark::State &state) {
    ensureData();
    frame::session().rightFlags.set(frame::Right::LaboratoryTestReport, true);
    laboratory::frmTestRep desk;
    qint64 i = 0;
    for (auto _ : state) desk.LoadData233(someOrder(++i));
}

// The card of the order's test of that layout letter: prepared (header, counter, statements),
// read and rendered.
void BM_PrepareAndRenderCard(benchmark::State &state) {
    ensureData();
    const QChar letter(u'A' + int(state.range(0)));
    state.SetLabel(QString(letter).toStdString());
    qint64 i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        laboratory::CardRequest request;
        request.labNo = someOrder(++i);
        const QList<QVariantList> tests = conn().query(QStringLiteral("select SNO, LabNo, Code, Name, HeadName, POP, OrdSNO from QLabtestDone "
                                                                      "where LabNo = ? order by OrdSNO"),
                                                       {request.labNo}).rows();
        for (const QVariantList &t : tests) {
            laboratory::ListedTest l{t[0].toInt(), t[1].toLongLong(), t[2].toString(), t[3].toString(), t[4].toString(), t[5].toString(), t[6].toInt()};
            request.listed << l;
            if (l.layout == QString(letter)) request.selected = l;
        }
        if (request.selected.code.isEmpty()) request.selected = request.listed.value(0);
        request.loadedOn = QDate(2024, 1, 2);
        request.userName = QStringLiteral("bench");
        state.ResumeTiming();
        std::optional<laboratory::CardJob> job = laboratory::prepareResultCard(request);
        if (!job) continue;
        const report::Data data = frame::readGrouped(job->groups, job->lines, job->relate);
        benchmark::DoNotOptimize(report::render(job->layout, data).pageCount());
    }
}

}  // namespace

BENCHMARK(BM_LoadOrderIntoDesk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareAndRenderCard)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QApplication app(argc, argv);  // the desk's widgets and the card's text measured with the printer's fonts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
