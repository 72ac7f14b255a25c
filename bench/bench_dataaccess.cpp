// What the read helpers cost over a bare prepared query doing the same work on the same data:
// LookupValue (one value by key) and FillGrid (200 rows of 4 columns into the grid), on the
// embedded database and, when WELKARA_TEST_PGHOST/PGPORT are set, on PostgreSQL (each a fresh
// empty test database).
// Prints helper/bare ratios of the medians at the end; the helpers should stay at or under 1.2.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>
#include <map>

#include "frame/data/dataaccess.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"
#include "support/testdb.h"

// Codes run from 1 to ItemCount without gaps, so each looked-up key exists, and "Code <= 200"
// yields exactly GridRows rows as long as GridRows does not exceed ItemCount.
static constexpr int ItemCount = 2000;
static constexpr int GridRows = 200;

static void fillItems(db::Connection &c) {
    db::Schema s;
    // The index on Code serves both lookups and the grid's range, so neither side of a comparison
    // has to scan the table.
    s.table("Items").column("Code", db::Type::Integer).column("Name", db::Type::Text, 50).column("Price", db::Type::Money).column("Qty", db::Type::Integer).index({"Code"});
    db::applySchema(c, s);
    db::Transaction tx(c);
    // Every seventh item has a null Qty, so the grid runs meet nulls too: item 7 costs 8.75 and
    // has no Qty, item 51 has Qty 1.
    for (int i = 1; i <= ItemCount; ++i)
        c.execute("insert into Items (Code, Name, Price, Qty) values (?, ?, ?, ?)",
                  {i, QStringLiteral("Item %1").arg(i), i * 1.25, i % 7 == 0 ? QVariant() : QVariant(i % 50)});
    tx.commit();
}

static void lookupHelper(benchmark::State &state) {
    int code = 0;
    for (auto _ : state) {
        // Steps through the codes and wraps round: 0 becomes 1, 1999 becomes 2000, and 2000
        // becomes 1. lookupBare uses the same sequence, so both read the same keys.
        code = code % ItemCount + 1;
        benchmark::DoNotOptimize(frame::LookupValue("Items", "Name", "Code = ?", {code}));
    }
}

// The floor for LookupValue: the statement is prepared once outside the loop, and each iteration
// only binds, executes, reads one value and finishes.
static void lookupBare(benchmark::State &state) {
    QSqlQuery q(db::mainConnection().database());
    // Has to precede prepare; a forward-only result spares the driver from keeping rows for
    // scrolling back.
    q.setForwardOnly(true);
    q.prepare("select Name from Items where Code = ?");
    int code = 0;
    for (auto _ : state) {
        code = code % ItemCount + 1;
        q.bindValue(0, code);
        if (!q.exec()) state.SkipWithError(q.lastError().text().toUtf8().constData());
        QVariant v;
        if (q.next()) v = q.value(0);
        // Releases the result but keeps the prepared statement for the next bind. The value is
        // copied into v first, because it can't be read from the query afterwards.
        q.finish();
        benchmark::DoNotOptimize(v);
    }
}

// Shared by gridHelper and gridBare, so that both run the same statement with GridRows as its
// bound limit.
static const char *gridSql = "select Code, Name, Price, Qty from Items where Code <= ? order by Code";

static void gridHelper(benchmark::State &state) {
    frame::FlexGrid grid;
    const db::Statement statement{QString::fromLatin1(gridSql), {GridRows}};
    // The same grid is refilled each time, so from the second iteration on the cost of replacing
    // the old contents is included, as it is in gridBare.
    for (auto _ : state) frame::FillGrid(statement, &grid);
    // Rows() is expected to be 201, one more than the data rows, whereas gridBare checks
    // rowCount() against 200.
    if (grid.Rows() != GridRows + 1) state.SkipWithError("wrong row count");
}

// The same grid built by hand from a prepared query.
static void gridBare(benchmark::State &state) {
    frame::FlexGrid grid;
    QSqlQuery q(db::mainConnection().database());
    q.setForwardOnly(true);
    // Asks the driver for numbers as strings where it supports this, so that decimals don't pass
    // through a double.
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    q.prepare(gridSql);
    for (auto _ : state) {
        q.bindValue(0, GridRows);
        if (!q.exec()) state.SkipWithError(q.lastError().text().toUtf8().constData());
        const QSqlRecord record = q.record();
        const int n = record.count();
        grid.clear();
        // Column 0 is the row counter, so query field k - 1 goes to grid column k; the four fields
        // need five columns.
        grid.setColumnCount(n + 1);
        grid.setRowCount(0);
        QFont bold = grid.horizontalHeader()->font();
        bold.setBold(true);
        auto *counter = new QTableWidgetItem(QStringLiteral("S.NO"));
        counter->setFont(bold);
        // The grid takes ownership of header items and cells, so nothing here deletes them.
        grid.setHorizontalHeaderItem(0, counter);
        grid.setColumnHidden(0, true);
        for (int k = 1; k <= n; ++k) {
            auto *header = new QTableWidgetItem(record.fieldName(k - 1));
            header->setFont(bold);
            grid.setHorizontalHeaderItem(k, header);
            grid.setColumnWidth(k, k == 1 ? 40 : 100);
        }
        // The rows are collected first because a forward-only query need not know its size; the
        // grid can then be sized once instead of growing row by row.
        QList<QStringList> rows;
        while (q.next()) {
            QStringList cells;
            for (int k = 0; k < n; ++k) {
                const QVariant v = q.value(k);
                // A null is shown as "0", as with the Qty of item 7.
                cells.append(v.isNull() ? QStringLiteral("0") : v.toString());
            }
            rows.append(cells);
        }
        q.finish();
        // The rows must exist before setItem is called, as a cell outside the table's range can't
        // take an item.
        grid.setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            grid.setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
            for (int k = 0; k < n; ++k) grid.setItem(r, k + 1, new QTableWidgetItem(rows.at(r).at(k)));
        }
    }
    if (grid.rowCount() != GridRows) state.SkipWithError("wrong row count");
}

// Keeps each run's time per iteration to print the ratios after the console report.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Medians by run name, such as "sqlite/FillGrid/bare", in the unit the benchmark was
    // registered with. A helper and its bare counterpart must therefore share a unit for their
    // ratio to hold.
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                times[run.run_name.str()] = run.GetAdjustedRealTime();
        // Passes the runs on, so the usual console report still appears.
        ConsoleReporter::ReportRuns(runs);
    }
};

int main(int argc, char **argv) {
    // Falls back to offscreen only when the variable is unset or empty, and must run before
    // QApplication reads it.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Helper and bare runs interleaved and repeated, compared by their medians, so that a busy
    // machine slows both alike. Flags given on the command line come later and win.
    std::vector<char *> args{argv[0], const_cast<char *>("--benchmark_repetitions=7"),
                             const_cast<char *>("--benchmark_enable_random_interleaving=true"),
                             const_cast<char *>("--benchmark_report_aggregates_only=true")};
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    // Initialize removes the flags it recognises and lowers this count, so it works on the copied
    // list and leaves argc alone.
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());

    std::vector<std::string> ran;
    RatioReporter reporter;
    for (const auto &[backend, name] : {std::pair{db::Backend::Sqlite, "sqlite"}, std::pair{db::Backend::Postgres, "postgres"}}) {
        if (!testdb::available(backend)) {
            std::printf("%s skipped: WELKARA_TEST_PGHOST/WELKARA_TEST_PGPORT are not set.\n", name);
            continue;
        }
        try {
            testdb::fresh(backend, testdb::Empty);
            fillItems(db::mainConnection());
            const std::string b = name;
            // Drops the previous backend's registrations, which would otherwise run again on the
            // new main connection and overwrite its medians.
            benchmark::ClearRegisteredBenchmarks();
            benchmark::RegisterBenchmark((b + "/LookupValue/helper").c_str(), lookupHelper);
            benchmark::RegisterBenchmark((b + "/LookupValue/bare").c_str(), lookupBare);
            benchmark::RegisterBenchmark((b + "/FillGrid/helper").c_str(), gridHelper)->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark((b + "/FillGrid/bare").c_str(), gridBare)->Unit(benchmark::kMicrosecond);
            benchmark::RunSpecifiedBenchmarks(&reporter);
            // Reached only after the runs finish, so a backend that throws earlier gets no lines
            // in the ratio table.
            ran.push_back(b);
        } catch (const db::Error &e) {
            std::printf("%s skipped: %s\n", name, qPrintable(e.message()));
        }
    }

    std::printf("\nhelper / bare (target at most 1.2)\n");
    for (const std::string &b : ran)
        for (const char *what : {"LookupValue", "FillGrid"}) {
            const auto helper = reporter.times.find(b + "/" + what + "/helper");
            const auto bare = reporter.times.find(b + "/" + what + "/bare");
            // Without both medians, for instance when a filter left one out, or with a zero
            // divisor, the line is omitted. Medians of 24 and 20 would print 1.20, just at the
            // target.
            if (helper == reporter.times.end() || bare == reporter.times.end() || bare->second <= 0) continue;
            std::printf("  %-9s %-12s %.2f\n", b.c_str(), what, helper->second / bare->second);
        }
    benchmark::Shutdown();
    return 0;
}
