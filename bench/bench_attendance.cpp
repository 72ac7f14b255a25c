// The attendance sheet of 1,000 employees: showing a day (the default presence and the grid's
// read) is meant to stay within 100 ms, and the month's printed sheet to render within ten
// times the read of its rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "benchdb.h"
#include "frame/printing/reportrunner.h"
#include "platform/db/transaction.h"
#include "staff/attendancestore.h"
#include "staff/holidaystore.h"
#include "support/allmodules.h"

namespace {

// The month that generate() creates and the day the benchmarks read must agree, so both take these
// two constants. With Day on the 5th, days 1 to 4 are filled beforehand and the 5th is left for
// BM_ShowDay.
const QString Session = QStringLiteral("2023-24");
const QDate Day(2024, 3, 5);
constexpr int Employees = 1000;

QString databaseName() { return QStringLiteral("bench_attendance"); }

void generate(db::Connection &c) {
    db::Transaction tx(c);
    c.execute("insert into StaffCateg (CID, CategName) values (1, 'Medical'), (2, 'Admin')");
    c.execute("insert into Designations (DgID, CID, TypID, Designation) values (1, 1, 1, 'Registrar'), (2, 2, 1, 'Clerk')");
    // Alternates the two categories and designations: k = 1 gives "Employee 0001" with CID and
    // DgID 2, k = 2 gives both as 1. CID and DgID stay equal because each designation above
    // belongs to the category of the same number.
    for (int k = 1; k <= Employees; ++k)
        c.execute("insert into Staff (act, EmpName, Fname, Gender, CID, TypID, DgID, DtyID, DepID) values (1, ?, 'Father', 'Male', ?, 1, ?, 1, 1)",
                  {QStringLiteral("Employee %1").arg(k, 4, 10, QChar('0')), 1 + k % 2, 1 + k % 2});
    tx.commit();
    staff::AttendanceStore(c).createMonth(Session, Day);
    // Marks the days before Day for the whole table, since the update has no where clause.
    for (int day = 1; day < Day.day(); ++day)
        c.execute(QStringLiteral("update StaffAttendance set %1 = 'P'").arg(staff::dayColumn(day)));
    // Refreshes the planner's statistics after the bulk load. PostgreSQL refuses VACUUM inside a
    // transaction block, so this has to come after the commit.
    c.executeDirect(c.backend() == db::Backend::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
}

void BM_ShowDay(benchmark::State &state) {
    staff::AttendanceStore store;
    qint64 rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Blanks the day again outside the timing; otherwise only the first iteration would find
        // it without marks to fill in.
        db::mainConnection().execute(QStringLiteral("update StaffAttendance set %1 = null").arg(staff::dayColumn(Day.day())));
        state.ResumeTiming();
        rows += store.showDay(Session, 0, Day, true, Day).size();
    }
    // kAvgIterations divides the summed sizes by the iterations, so the counter shows rows per
    // showing.
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}

// Both sheet benchmarks take their request from here, so the read and the rendering concern the
// same rows and their ratio is meaningful.
reports::ReportRequest monthSheet() {
    return staff::AttendanceStore().report(Session, 0, QString(), Day, staff::HolidayStore().weeklyHoliday(), Day, false);
}

void BM_SheetRead(benchmark::State &state) {
    // Built once before the loop, so the timing covers the query alone and not the making of the
    // request.
    const db::Statement s = monthSheet().statement;
    for (auto _ : state) benchmark::DoNotOptimize(frame::queryTable(s));
}

void BM_SheetRendered(benchmark::State &state) {
    int pages = 0;
    // Here the request is built anew inside the timing, weekly holiday lookup included. pages
    // keeps the last iteration's count, not a sum.
    for (auto _ : state) pages = frame::RunReport(monthSheet()).pageCount();
    state.counters["pages"] = pages;
}

}  // namespace

int main(int argc, char **argv) {
    // Has to be set before QApplication is constructed, which is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    testsupport::registerAllModules();
    QTemporaryDir dir;
    bench::SummaryReporter reporter;
    std::vector<std::string> ran;
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        const std::string b = db::backendName(backend).toStdString();
        try {
            if (!bench::openDatabase(backend, dir, databaseName())) continue;
            generate(db::mainConnection());
            // The registry is global to the process; without this the second pass would run the
            // first backend's benchmarks again, under their old names, on the new database.
            benchmark::ClearRegisteredBenchmarks();
            benchmark::RegisterBenchmark((b + "/ShowDay").c_str(), BM_ShowDay)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((b + "/SheetRead").c_str(), BM_SheetRead)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((b + "/SheetRendered").c_str(), BM_SheetRendered)->Unit(benchmark::kMillisecond);
            benchmark::RunSpecifiedBenchmarks(&reporter);
            ran.push_back(b);
            bench::closeDatabase(backend, databaseName());
        } catch (const db::Error &e) {
            std::printf("%s failed: %s\n%s\n", b.c_str(), qPrintable(e.message()), qPrintable(e.sql()));
        }
    }

    std::printf("\n%-9s %14s %8s %14s %14s %8s %8s\n", "backend", "show day ms", "target", "sheet read ms", "rendered ms", "ratio",
                "target");
    for (const std::string &b : ran) {
        const double show = reporter.ms[b + "/ShowDay"], read = reporter.ms[b + "/SheetRead"],
                     rendered = reporter.ms[b + "/SheetRendered"];
        // A read time of 0 gives ratio 0 instead of a division by zero. A read of 12 ms and a
        // rendering of 90 ms give 7.50, within the limit of 10.
        const double ratio = read > 0 ? rendered / read : 0;
        std::printf("%-9s %14.3f %8d %14.3f %14.3f %8.2f %8d %s\n", b.c_str(), show, 100, read, rendered, ratio, 10,
                    show <= 100 && ratio <= 10 ? "ok" : "SLOW");
    }
    benchmark::Shutdown();
    return 0;
}
