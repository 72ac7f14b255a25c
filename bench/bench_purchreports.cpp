// Purchase report speed on a pharmacy's ten years (bench/stockdata.h: 100,000 items, 5,000,000
// stock movement lines, the purchase and return cards spread over 120 months), on the embedded
// database and, when WELKARA_TEST_PGHOST/PGPORT are set, on PostgreSQL. Prints:
// - "Show List" of one month of purchase and return lines with both totals (at most 100 ms);
// - rptPurchRep of 10,000 lines, rendered, against the read of its rows (at most 10 times);
// - the export of a 10,000-row, 8-column grid to a spreadsheet file (at most 1 s).
//
//   QT_QPA_PLATFORM=offscreen bench_purchreports     SQLite only
//   scripts/bench bench_purchreports                 both
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProgressBar>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>

#include "frame/core/modules.h"
#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/flexexcel.h"
#include "frame/widgets/flexgrid.h"
#include "platform/db/connection.h"
#include "purchasing/purchaselisting.h"
#include "stockdata.h"
#include "benchdb.h"
#include "support/allmodules.h"
#include "support/scriptedui.h"
#include "support/testdb.h"

namespace {

using purchasing::PurchaseFilter;
using purchasing::PurchaseListing;
using purchasing::ReportLayout;

// 120 months from January 2015 end with December 2024.
constexpr int Months = 120;
const QDate FirstMonth(2015, 1, 1);

// The process number keeps two runs at the same time out of each other's database. It is constant
// within a run, so open and close arrive at the same name.
QString databaseName() { return QStringLiteral("wk_bench_purchreports_%1").arg(QCoreApplication::applicationPid()); }

// Gives milliseconds, while SetIterationTime expects seconds: hence the division by 1000 wherever
// the two meet.
double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The generated cards carry no date: spread the cards and returns evenly over ten years.
void dateTheDocuments(db::Connection &c) {
    // A table name cannot be a bound parameter, so it is put into the SQL text; the dates and card
    // numbers are bound.
    for (const char *table : {"PurchM", "PRetM"}) {
        const qint64 count = c.scalar(QStringLiteral("select max(Crd) from %1").arg(QLatin1StringView(table))).toLongLong();
        // Rounded up, so that 120 steps reach the last card. For 1,000 cards this gives 9 a month,
        // 1,080 places in all; rounding down to 8 would stop at card 960 and leave 40 without a
        // date.
        const qint64 perMonth = (count + Months - 1) / Months;
        // Each step takes the cards above m * perMonth up to and including (m + 1) * perMonth, so
        // no card is dated twice. The day moves with m but by at most 27, which stays inside even
        // a February: m = 30 gives 3 July 2017.
        for (int m = 0; m < Months; ++m)
            c.execute(QStringLiteral("update %1 set dat = ? where Crd > ? and Crd <= ?").arg(QLatin1StringView(table)),
                      {FirstMonth.addMonths(m).addDays(m % 28), m * perMonth, (m + 1) * perMonth});
    }
    // The dates were all changed after the rows were inserted, so the planner needs new statistics
    // to judge a search by date.
    c.executeDirect(QStringLiteral("ANALYZE"));
}

void BM_ShowListMonth(benchmark::State &state) {
    // Kept between calls, so every iteration asks for another month than the one before and the
    // second backend goes on where the first stopped.
    static int month = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        PurchaseFilter f;
        const QDate first = FirstMonth.addMonths(month++ % Months);
        // Both ends are inclusive days; the last is the day before the next month's first, for
        // example 1 to 28 February 2015.
        f.dates = {{first, first.addMonths(1).addDays(-1)}};
        int rows = 0;
        // Every row is fetched within the measured time, as a list on screen would need them, and
        // not just the statement started.
        db::Result r = db::mainConnection().query(PurchaseListing::listing(f, ReportLayout::Detailed));
        while (r.next()) ++rows;
        benchmark::DoNotOptimize(PurchaseListing::netTotal(f));
        benchmark::DoNotOptimize(PurchaseListing::unitsTotal(f));
        // An empty month would make the figure meaningless. The exception ends this backend's run
        // and is reported by main.
        if (rows == 0) throw db::Error(db::ErrorKind::Statement, QStringLiteral("an empty month"));
        state.SetIterationTime(msSince(start) / 1000.0);
        state.counters["rows"] = rows;
    }
}

// Cards 1 to 1,000 hold 10,000 purchase lines.
PurchaseFilter tenThousandLines() {
    // The check in BM_ReportRead relies on these cards holding exactly 10 lines each. The kind
    // keeps return lines out of that count.
    PurchaseFilter f;
    f.cards = {{1, 1000}};
    f.kind = purchasing::PurchaseKind::Purchases;
    return f;
}

// These carry the times from the two report benchmarks to main, which compares them. Each
// iteration overwrites the last, so main sees the final run of each and must read them before the
// next backend starts.
double g_readMs = 0, g_renderMs = 0;

void BM_ReportRead(benchmark::State &state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The same filter and layout as the rendered report, so that the ratio of the two times
        // compares like with like.
        const report::Table rows = frame::queryTable(PurchaseListing::listing(tenThousandLines(), ReportLayout::Detailed));
        if (rows.rows.size() != 10000) throw db::Error(db::ErrorKind::Statement, QStringLiteral("not 10,000 lines"));
        g_readMs = msSince(start);
        state.SetIterationTime(g_readMs / 1000.0);
    }
}

void BM_ReportRender(benchmark::State &state) {
    for (auto _ : state) {
        // The request is built before the clock starts; the time covers RunReport and the page
        // count only.
        reports::ReportRequest request = PurchaseListing::report(tenThousandLines(), ReportLayout::Detailed, {}, QDate(2024, 3, 5));
        request.logo = false;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(frame::RunReport(request).pageCount());
        g_renderMs = msSince(start);
        state.SetIterationTime(g_renderMs / 1000.0);
    }
}

// Needs no database: the grid is filled once, outside the loop, and each iteration exports the
// same content.
void BM_Export(benchmark::State &state) {
    frame::FlexGrid grid;
    QProgressBar progress;
    grid.setCols(8);
    // Row 0 holds the column titles, so 10,000 rows of data need 10,001.
    grid.setRows(10001);
    for (int c = 0; c < 8; ++c) grid.setTextMatrix(0, c, QStringLiteral("Column %1").arg(c));
    // Odd columns get text and even ones a number with decimals, so both sorts of cell are
    // exported: row 1, column 2 holds "12.50".
    for (int r = 1; r <= 10000; ++r)
        for (int c = 0; c < 8; ++c)
            grid.setTextMatrix(r, c, c % 2 ? QStringLiteral("Item name %1").arg(r) : QString::number(r * 10 + c) + QStringLiteral(".50"));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (frame::FlexExcel(&grid, &progress).isEmpty()) throw db::Error(db::ErrorKind::Statement, QStringLiteral("nothing exported"));
        state.SetIterationTime(msSince(start) / 1000.0);
    }
}

bool open(db::Backend backend, QTemporaryDir &dir) {
    testsupport::registerAllModules();
    return bench::openDatabase(backend, dir, databaseName());
}

void close(db::Backend backend) { bench::closeDatabase(backend, databaseName()); }


}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    testsupport::ScriptedUi ui;  // the export's file is not opened on this machine
    // Paths are formed by appending to this one, hence the closing slash. The temporary directory
    // is deleted with its contents when `dir` goes out of scope.
    frame::session().systemPath = dir.path() + u'/';
    bench::SummaryReporter reporter;
    struct Target {
        const char *name;
        void (*run)(benchmark::State &);
        int iterations;
    };
    // The iteration counts become part of the reported names. The look-up of
    // "ShowListMonth/iterations:20" below must be changed together with the 20 here.
    const Target targets[] = {{"ShowListMonth", BM_ShowListMonth, 20}, {"ReportRead10000", BM_ReportRead, 3}, {"ReportRender10000", BM_ReportRender, 3}};
    std::vector<std::string> lines;
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        const std::string b = db::backendName(backend).toStdString();
        try {
            if (!open(backend, dir)) continue;
            const auto start = std::chrono::steady_clock::now();
            bench::stockdata::generate(db::mainConnection());
            dateTheDocuments(db::mainConnection());
            std::printf("%s: 5,000,000 movement lines generated and dated in %.0f s\n", b.c_str(), msSince(start) / 1000.0);
            // Drops the previous backend's benchmarks, which would otherwise run again on this
            // backend's database.
            benchmark::ClearRegisteredBenchmarks();
            for (const Target &t : targets)
                benchmark::RegisterBenchmark((b + "/" + t.name).c_str(), t.run)->Iterations(t.iterations)->UseManualTime()->Unit(benchmark::kMillisecond);
            benchmark::RunSpecifiedBenchmarks(&reporter);
            const double list = reporter.ms[b + "/ShowListMonth/iterations:20/manual_time"];
            // One buffer serves both summary lines; each is copied into `lines` before the next
            // overwrites it.
            char line[200];
            std::snprintf(line, sizeof line, "%-9s Show List of a month %8.1f ms (at most 100) %s\n", b.c_str(), list, list <= 100 ? "ok" : "SLOW");
            lines.push_back(line);
            // The limit is relative: with a read of 50 ms, rendering may take up to 500 ms.
            std::snprintf(line, sizeof line, "%-9s rptPurchRep 10,000 lines: read %.0f ms, rendered %.0f ms, ratio %.1f (at most 10) %s\n", b.c_str(),
                          g_readMs, g_renderMs, g_renderMs / g_readMs, g_renderMs <= 10 * g_readMs ? "ok" : "SLOW");
            lines.push_back(line);
            close(backend);
        } catch (const db::Error &e) {
            std::printf("%s failed: %s\n%s\n", b.c_str(), qPrintable(e.message()), qPrintable(e.sql()));
        }
    }
    // The export runs once, after both backends. The database benchmarks are cleared first, as
    // their databases are closed by now.
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("Export10000x8", BM_Export)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double exportMs = reporter.ms["Export10000x8/iterations:3/manual_time"];
    std::printf("\n");
    // Held back until here, so that the summary stands together below the library's own output.
    for (const std::string &l : lines) std::printf("%s", l.c_str());
    std::printf("export of a 10,000 x 8 grid %.0f ms (at most 1000) %s\n", exportMs, exportMs <= 1000 ? "ok" : "SLOW");
    benchmark::Shutdown();
    return 0;
}
