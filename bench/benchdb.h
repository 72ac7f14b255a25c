#pragma once
// What the benchmarks share: the PostgreSQL server scripts/bench (or scripts/test) hands over in
// WELKARA_TEST_PGHOST, WELKARA_TEST_PGPORT and WELKARA_TEST_PGUSER, and the journal pair a
// cash desk posts for a sale.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QTemporaryDir>
#include <QTime>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "frame/core/modules.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "platform/db/connection.h"
#include "support/testdb.h"

namespace bench {

inline bool havePostgres() { return !qEnvironmentVariable("WELKARA_TEST_PGHOST").isEmpty(); }

inline db::ConnectionSettings postgres(const QString &database) { return testdb::serverSettings(database); }

// Opens the main connection on a new database with the whole schema: an SQLite file `name` in
// dir, or the database `name` made anew on the server. False (and a line saying why) when no
// server is named.
inline bool openDatabase(db::Backend backend, const QTemporaryDir &dir, const QString &name) {
    db::Connection &c = db::mainConnection();
    c.close();
    if (backend == db::Backend::Sqlite) {
        db::ConnectionSettings s;
        s.sqliteFile = dir.filePath(name + QStringLiteral(".sqlite"));
        c.open(s);
    } else {
        if (!havePostgres()) {
            std::printf("PostgreSQL skipped: WELKARA_TEST_PGHOST/WELKARA_TEST_PGPORT are not set.\n");
            return false;
        }
        db::Connection admin(QStringLiteral("bench-admin"));
        admin.open(postgres(QStringLiteral("postgres")));
        admin.executeDirect(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
        admin.executeDirect(QStringLiteral("CREATE DATABASE %1").arg(name));
        admin.close();
        c.open(postgres(name));
    }
    frame::createOrUpgradeDatabase(c);
    return true;
}

// Closes the main connection; on the server the database goes too.
inline void closeDatabase(db::Backend backend, const QString &name) {
    db::mainConnection().close();
    if (backend != db::Backend::Postgres) return;
    db::Connection admin(QStringLiteral("bench-admin"));
    admin.open(postgres(QStringLiteral("postgres")));
    admin.executeDirect(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
}

// The i-th pair of a desk's takings: a cash sale with the values a desk would pass, dated
// over `days` days from `firstDay`, `perSession` pairs to a cash session (0: all in session 1).
inline frame::TransactionPair cashSalePair(int i, QChar tokenPrefix, const QDate &firstDay, int days, int perSession) {
    frame::TransactionParams p;
    p.AccPr = 1;
    p.PrD = 1000 + i % 5000;
    p.RND = tokenPrefix + QStringLiteral("%1").arg(i, 19, 10, QChar(u'0'));
    p.LC = frame::Loc::Sale;
    p.TrD = firstDay.addDays(i % days);
    p.TrTm = QTime(8, 0).addSecs(i % 36000);
    p.Dsc = QStringLiteral("Cash Debited for Sale of goods Inv # %1").arg(i);
    p.RSN = int(p.PrD);
    p.UD = 1;
    p.SND = perSession > 0 ? 1 + i / perSession : 1;
    p.Inv = i + 1;
    p.PRN = firstDay.toString(QStringLiteral("yyyyMM")) + QStringLiteral("-%1").arg(i % 100000, 5, 10, QChar(u'0'));
    return frame::makePair(p, frame::CashAccount, frame::SalesAccount, db::Money::fromCents(100 + i % 900000));
}

// The console's report, keeping each run's time per iteration in milliseconds for a summary
// against the targets.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            if (!run.error_occurred) ms[run.benchmark_name()] = run.GetAdjustedRealTime() * 1000.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
};

// Each case's median and worst of its repetitions, wall and CPU, in milliseconds, by
// "backend/case": the targets are medians, with the worst under twice the target.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    struct Figures {
        double median = 0, worst = 0, cpuMedian = 0;
        // The median within the target and the worst within twice it.
        bool meets(double target) const { return median <= target && worst <= 2 * target; }
    };
    std::map<std::string, Figures> figures;
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Aggregate) continue;
            const double unit = 1000.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Figures &f = figures[run.run_name.function_name];
            if (run.aggregate_name == "median") {
                f.median = run.GetAdjustedRealTime() * unit;
                f.cpuMedian = run.GetAdjustedCPUTime() * unit;
            } else if (run.aggregate_name == "max") {
                f.worst = run.GetAdjustedRealTime() * unit;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// A case run `runs` times, one iteration each, reported by its median and worst.
inline benchmark::internal::Benchmark *repeated(benchmark::internal::Benchmark *b, int runs) {
    return b->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(runs)
        ->ComputeStatistics("max", [](const std::vector<double> &v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true);
}

}  // namespace bench
