// The laboratory's test register for a month: rptTestDetails over 50,000 ordered tests (every
// one of the month, all consultants and patients), rendered against the read of its rows (at
// most 10 times), on the embedded database and, when WELKARA_TEST_PGHOST/PGPORT are set, on
// PostgreSQL. Also the month's tests chart read (men and women per test), and the "Test Chart"
// tab's month list (a screen's first load, target 100 ms) and its chart of the month. Ten years of earlier
// orders stand before the month, 5,000,000 result lines in all (WELKARA_BENCH_LABLINES), so
// that the month is read out of a laboratory's whole history (target 200 ms). Each case runs 15
// times; the summary gives its median and worst (the worst may reach twice the target).
//
//   QT_QPA_PLATFORM=offscreen bench_labcharts                 SQLite only
//   scripts/bench bench_labcharts                             both
//   WELKARA_BENCH_RESULTS=5000 bench_labcharts                a smaller month
//   WELKARA_BENCH_LABLINES=500000 bench_labcharts             a tenth of the history
//   WELKARA_BENCH_KEEP=build/bench-data scripts/bench bench_labcharts
//                                                             the databases kept (the SQLite file in
//                                                             that folder) and read again by the next
//                                                             run of the same size, brought up to the
//                                                             build's schema
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "frame/core/session.h"
#include "frame/data/rowset.h"
#include "frame/printing/reportrunner.h"
#include "laboratory/testchartstore.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "benchdb.h"
#include "support/allmodules.h"
#include "support/laborderrows.h"
#include "support/testdb.h"

namespace {

constexpr int Consultants = 25, Tests = 200, Patients = 20000;
const QDate Month(2024, 3, 1);

int results() {
    const int asked = qEnvironmentVariableIntValue("WELKARA_BENCH_RESULTS");
    return asked > 0 ? asked : 50000;
}

// Earlier orders: one test of HistoryLinesPerTest lines each, over the ten years before the month.
constexpr int HistoryLinesPerTest = 5, HistoryDays = 3650;

qint64 historyTests() {
    const qint64 asked = qEnvironmentVariableIntValue("WELKARA_BENCH_LABLINES");
    return std::max<qint64>(0, (asked > 0 ? asked : 5000000) - results()) / HistoryLinesPerTest;
}

// Where a kept database's SQLite file lies; empty when the run builds its own and drops it.
QString keptIn() { return qEnvironmentVariable("WELKARA_BENCH_KEEP"); }

QString databaseName() {
    if (keptIn().isEmpty()) return QStringLiteral("wk_bench_labcharts_%1").arg(QCoreApplication::applicationPid());
    return QStringLiteral("wk_bench_labcharts_%1_%2").arg(results()).arg(historyTests());
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The numbers 1..count as rows of a column n.
QString series(const db::Connection &c) {
    return c.backend() == db::Backend::Postgres
               ? QStringLiteral("generate_series(1, ?) as s(n)")
               : QStringLiteral("(with recursive s(n) as (select 1 union all select n + 1 from s where n < ?) select n from s) s");
}

// Orders numbered after the month's, dated over the ten years before it.
void generateHistory(db::Connection &c) {
    const qint64 tests = historyTests();
    if (tests == 0) return;
    QList<QVariantList> days;
    for (int d = 1; d <= HistoryDays; ++d) days.append({d, Month.addDays(-d)});
    c.executeDirect(QStringLiteral("create temporary table BenchDay (d integer primary key, dat date)"));
    db::insertRows(c, QStringLiteral("BenchDay"), {{"d", db::Type::Integer}, {"dat", db::Type::Date}}, days);
    c.execute(QStringLiteral("insert into Lab (InvNo, PRNO, dat, EID) select ? + n, '202403-' || substr(cast(100001 + n % ? as text), 2, 5), "
                             "(select dat from BenchDay where d = n % ? + 1), n % ? + 1 from ") +
                  series(c),
              {results(), Patients, HistoryDays, Consultants, tests});
    c.execute(QStringLiteral("insert into LabTest (InvNo, SNO, TSNO, Code, HSNO, DSNO, Result) "
                             "select ? + (n - 1) / ? + 1, 1, 1, 'T' || substr(cast(10001 + (n - 1) / ? % ? as text), 2, 4), 1, (n - 1) % ? + 1, 'Negative' from ") +
                  series(c),
              {results(), HistoryLinesPerTest, HistoryLinesPerTest, Tests, HistoryLinesPerTest, tests * HistoryLinesPerTest});
    c.executeDirect(QStringLiteral("drop table BenchDay"));
}

// A month of orders: one test each, for patients of both sexes, spread over the days and the
// consultants, with the catalogue and the visits they name.
void generate(db::Connection &c) {
    using db::Type;
    db::Transaction tx(c);
    QList<QVariantList> staff, tests, patients, visits, orders, lines;
    for (int e = 1; e <= Consultants; ++e) staff.append({e, QStringLiteral("Dr Consultant %1").arg(e), 1});
    for (int t = 1; t <= Tests; ++t) tests.append({t, QStringLiteral("T%1").arg(t, 4, 10, QLatin1Char('0')), QStringLiteral("Test number %1").arg(t), 1, QStringLiteral("C")});
    c.execute(QStringLiteral("insert into Departments (DepID, DepName) values (1, 'Medicine')"));
    for (int p = 1; p <= Patients; ++p) {
        patients.append({p, QStringLiteral("Patient %1").arg(p), p % 2 ? QStringLiteral("Male") : QStringLiteral("Female")});
        visits.append({QStringLiteral("202403-%1").arg(p, 5, 10, QLatin1Char('0')), p, p % Consultants + 1, 1, QStringLiteral("30"), p % 3,
                       Month.addDays(p % 31)});
    }
    for (int n = 1; n <= results(); ++n) {
        const int p = (n * 7) % Patients + 1;
        orders.append({n, QStringLiteral("202403-%1").arg(p, 5, 10, QLatin1Char('0')), Month.addDays(n % 31), p % Consultants + 1});
        lines.append({n, 1, 1, QStringLiteral("T%1").arg(n % Tests + 1, 4, 10, QLatin1Char('0')), 1, 1, n % 5 ? QStringLiteral("Negative") : QStringLiteral("Positive")});
    }
    db::insertRows(c, QStringLiteral("Staff"), {{"EID", Type::Integer}, {"EmpName", Type::Text}, {"isConsultant", Type::Integer}}, staff);
    db::insertRows(c, QStringLiteral("TMain"), {{"SNO", Type::Integer}, {"CODE", Type::Text}, {"NAME", Type::Text}, {"HID", Type::Integer}, {"POP", Type::Text}},
                   tests);
    db::insertRows(c, QStringLiteral("Patients"), {{"PID", Type::Integer}, {"PName", Type::Text}, {"Gender", Type::Text}}, patients);
    db::insertRows(c, QStringLiteral("PHistory"),
                   {{"PRNO", Type::Text}, {"PID", Type::Integer}, {"EID", Type::Integer}, {"DepID", Type::Integer}, {"Age", Type::Text},
                    {"admitted", Type::Integer}, {"RgDate", Type::Date}},
                   visits);
    labrows::insertOrders(c, orders);
    labrows::insertResultLines(c, lines);
    generateHistory(c);
    tx.commit();
    // Ten years stand vacuumed on the server, as its background vacuum leaves them: their pages
    // known to be visible to every reader, so a read of an index alone needs no table page.
    c.executeDirect(c.backend() == db::Backend::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
}

laboratory::TestCriteria theMonth() {
    laboratory::TestCriteria criteria;
    criteria.period = laboratory::DateRange{Month, Month.addMonths(1).addDays(-1)};
    return criteria;
}

// Each case runs Runs times, one read each; the summary gives the median and the worst.
constexpr int Runs = 15;

void BM_RegisterRead(benchmark::State &state) {
    const reports::ReportRequest request = laboratory::TestChartStore().detailedReport(theMonth(), {});
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const report::Table rows = frame::readReport(request);
        state.SetIterationTime(msSince(start) / 1000.0);
        if (rows.rowCount() != results()) throw db::Error(db::ErrorKind::Statement, QStringLiteral("not every test of the month"));
    }
}

void BM_RegisterRender(benchmark::State &state) {
    for (auto _ : state) {
        reports::ReportRequest request = laboratory::TestChartStore().detailedReport(theMonth(), {});
        request.logo = false;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(frame::RunReport(request).pageCount());
        state.SetIterationTime(msSince(start) / 1000.0);
    }
}

// A read timed, its rows checked against `expected` (any when negative); a chart's rows are
// read as the screen draws them.
void timeRead(benchmark::State &state, const db::Statement &read, int expected, bool chart = false) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int rows = chart ? int(frame::readRowSetAsReport(read).rows.size()) : frame::queryTable(read).rowCount();
        state.SetIterationTime(msSince(start) / 1000.0);
        if (expected >= 0 && rows != expected) throw db::Error(db::ErrorKind::Statement, QStringLiteral("%1 rows, not %2").arg(rows).arg(expected));
    }
}

// Every month of the history with an order, and the month itself: the ten years' 120 when every
// day of them has one, any number when the history is thinner.
void BM_TestMonths(benchmark::State &state) {
    const qint64 history = historyTests();
    timeRead(state, laboratory::TestChartStore().testMonths(), history >= HistoryDays ? 121 : history > 0 ? -1 : 1);
}

void BM_TestsChart(benchmark::State &state) { timeRead(state, laboratory::TestChartStore().testsChart(theMonth()), -1, true); }

void BM_MonthsTestChart(benchmark::State &state) {
    timeRead(state, laboratory::TestChartStore().testChart(Month.toString(QStringLiteral("yyyy-MM"))), Tests, true);
}

// Opens the kept database of this size, true when it holds the whole load (the last order
// written); the schema is brought up to this build's either way.
bool openKept(db::Backend backend) {
    db::Connection &c = db::mainConnection();
    c.close();
    if (backend == db::Backend::Sqlite) {
        db::ConnectionSettings s;
        s.sqliteFile = keptIn() + u'/' + databaseName() + QStringLiteral(".sqlite");
        c.open(s);
    } else {
        db::Connection admin(QStringLiteral("bench-admin"));
        admin.open(bench::postgres(QStringLiteral("postgres")));
        if (admin.scalar(QStringLiteral("select count(*) from pg_database where datname = ?"), {databaseName()}).toInt() == 0)
            admin.executeDirect(QStringLiteral("CREATE DATABASE %1").arg(databaseName()));
        admin.close();
        c.open(bench::postgres(databaseName()));
    }
    frame::createOrUpgradeDatabase(c);
    return c.scalar(QStringLiteral("select count(*) from Lab where InvNo = ?"), {results() + historyTests()}).toInt() == 1;
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    frame::session().systemPath = dir.path() + u'/';
    testsupport::registerAllModules();
    bench::MedianReporter reporter;
    std::vector<std::string> lines;
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        const std::string b = db::backendName(backend).toStdString();
        try {
            const bool keep = !keptIn().isEmpty();
            if (keep ? backend == db::Backend::Postgres && !bench::havePostgres() : !bench::openDatabase(backend, dir, databaseName())) continue;
            if (keep && openKept(backend)) {
                std::printf("%s: the kept %s read\n", b.c_str(), qPrintable(databaseName()));
            } else {
                const auto start = std::chrono::steady_clock::now();
                generate(db::mainConnection());
                std::printf("%s: %d tests of a month and %lld earlier of %d lines generated in %.1f s\n", b.c_str(), results(), historyTests(),
                            HistoryLinesPerTest, msSince(start) / 1000.0);
            }
            benchmark::ClearRegisteredBenchmarks();
            using Case = std::pair<const char *, void (*)(benchmark::State &)>;
            for (const Case &c : {Case{"RegisterRead", BM_RegisterRead}, Case{"RegisterRender", BM_RegisterRender}, Case{"TestsChart", BM_TestsChart},
                                  Case{"TestMonths", BM_TestMonths}, Case{"MonthsTestChart", BM_MonthsTestChart}})
                bench::repeated(benchmark::RegisterBenchmark((b + '/' + c.first).c_str(), c.second)->UseManualTime(), Runs);
            benchmark::RunSpecifiedBenchmarks(&reporter);
            // The median and the worst against the target; the worst may reach twice it.
            auto figure = [&](const char *name, double target) {
                const auto found = reporter.figures.find(b + '/' + name);
                if (found == reporter.figures.end()) return;
                const bench::MedianReporter::Figures &f = found->second;
                char line[240];
                std::snprintf(line, sizeof line, "%-9s %-16s median %6.1f ms, worst %6.1f (target %.0f) %s\n", b.c_str(), name, f.median, f.worst,
                              target, f.meets(target) ? "ok" : "SLOW");
                lines.push_back(line);
            };
            figure("RegisterRead", 200);
            if (const auto read = reporter.figures.find(b + "/RegisterRead"); read != reporter.figures.end())
                figure("RegisterRender", 10 * read->second.median);
            figure("TestsChart", 200);
            figure("TestMonths", 100);
            figure("MonthsTestChart", 200);
            if (keep)
                db::mainConnection().close();
            else
                bench::closeDatabase(backend, databaseName());
        } catch (const db::Error &e) {
            std::printf("%s failed: %s\n%s\n", b.c_str(), qPrintable(e.message()), qPrintable(e.sql()));
        }
    }
    std::printf("\n");
    for (const std::string &l : lines) std::printf("%s", l.c_str());
    benchmark::Shutdown();
    return 0;
}
