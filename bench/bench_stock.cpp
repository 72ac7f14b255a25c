// Stock speed on a pharmacy's ten years: 100,000 items and 5,000,000 stock movement lines
// (purchases, purchase returns, issues, issue returns, sales, sale returns, consumption),
// generated here on the embedded database and, when WELKARA_TEST_PGHOST/PGPORT are set, on
// PostgreSQL. Prints each rebuild's time for one item inside a document's transaction
// (target at most 1 ms: a 50-line purchase runs a hundred of them in its 100 ms), the item
// card's load by code (at most 20 ms), each over a day's 1,000 items and over all 100,000,
// and "Refresh Quantity" over every item.
//
//   bench_stock                          SQLite only
//   . /tmp/wkpg/env.sh; bench_stock      also PostgreSQL
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "frame/core/modules.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "stockdata.h"
#include "stores/itemstore.h"
#include "stores/quantityprocs.h"
#include "stores/quantityrefresh.h"
#include "support/allmodules.h"
#include "support/testdb.h"

namespace {

constexpr int DayItems = 1000;
using bench::stockdata::Items;

db::ConnectionSettings postgres(const QString &database) { return testdb::serverSettings(database); }

QString databaseName() { return QStringLiteral("wk_bench_stock_%1").arg(QCoreApplication::applicationPid()); }

bool open(db::Backend backend, QTemporaryDir &dir) {
    testsupport::registerAllModules();
    db::Connection &c = db::mainConnection();
    c.close();
    if (backend == db::Backend::Sqlite) {
        db::ConnectionSettings s;
        s.sqliteFile = dir.filePath(QStringLiteral("stock.sqlite"));
        c.open(s);
    } else {
        if (qEnvironmentVariable("WELKARA_TEST_PGHOST").isEmpty()) {
            std::printf("PostgreSQL skipped: WELKARA_TEST_PGHOST/WELKARA_TEST_PGPORT are not set.\n");
            return false;
        }
        {
            db::Connection admin(QStringLiteral("bench-admin"));
            admin.open(postgres(QStringLiteral("postgres")));
            admin.executeDirect(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(databaseName()));
            admin.executeDirect(QStringLiteral("CREATE DATABASE %1").arg(databaseName()));
        }
        c.open(postgres(databaseName()));
    }
    frame::createOrUpgradeDatabase(c);
    return true;
}

void close(db::Backend backend) {
    db::mainConnection().close();
    if (backend != db::Backend::Postgres) return;
    db::Connection admin(QStringLiteral("bench-admin"));
    admin.open(postgres(QStringLiteral("postgres")));
    admin.executeDirect(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(databaseName()));
}

// Items visited in a scattered order among the first `span` items: all 100,000 (nearly every
// call reads pages no earlier call read) or a day's 1,000 (the pages stay cached).
QString nextCode(int span) {
    static int k = 0;
    k = (k + 7919) % span;
    return QStringLiteral("I%1").arg(k + 1);
}

// Each rebuild called for one item after another, all inside one transaction, as a document does.
template <typename Call>
void inDocument(benchmark::State &state, Call call) {
    db::Transaction document(db::mainConnection());
    for (auto _ : state) call(nextCode(int(state.range(0))));
    document.commit();
}

void BM_UpdateQty(benchmark::State &state) {
    inDocument(state, [](const QString &code) { stores::UpdateQty({.ITC = code}); });
}
void BM_UpdateBatchQtyM(benchmark::State &state) {
    inDocument(state, [](const QString &code) { stores::UpdateBatchQtyM({.ITC = code, .BTC = QStringLiteral("B1")}); });
}
void BM_ChkQtyIssue(benchmark::State &state) {
    inDocument(state, [](const QString &code) { stores::ChkQtyIssue({.ITC = code, .Isid = 1}); });
}
void BM_ChkQtyIssueBatch(benchmark::State &state) {
    inDocument(state, [](const QString &code) { stores::ChkQtyIssueBatch({.ITC = code, .Isid = 1, .BTC = QStringLiteral("B1")}); });
}
void BM_LoadItem(benchmark::State &state) {
    stores::ItemStore store;
    for (auto _ : state)
        if (!store.loadItem(nextCode(int(state.range(0))))) state.SkipWithError("item not found");
}

template <typename Call>
void once(benchmark::State &state, Call call) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        call();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
void BM_RefreshMainStore(benchmark::State &state) { once(state, [] { stores::refreshMainStoreQuantities(); }); }
void BM_RefreshPoint(benchmark::State &state) { once(state, [] { stores::refreshPointQuantities(1); }); }

// Keeps each run's time per iteration, in milliseconds, for the summary against the targets.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            if (!run.error_occurred) ms[run.benchmark_name()] = run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMillisecond ? 1.0 : 1e-3);
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    SummaryReporter reporter;
    struct Target {
        const char *name;
        void (*run)(benchmark::State &);
        double targetMs;
        bool once;
    };
    const Target targets[] = {
        {"UpdateQty", BM_UpdateQty, 1, false},
        {"UpdateBatchQtyM", BM_UpdateBatchQtyM, 1, false},
        {"ChkQtyIssue", BM_ChkQtyIssue, 1, false},
        {"ChkQtyIssueBatch", BM_ChkQtyIssueBatch, 1, false},
        {"LoadItem", BM_LoadItem, 20, false},
        {"RefreshMainStore", BM_RefreshMainStore, 0, true},
        {"RefreshPoint1", BM_RefreshPoint, 0, true},
    };
    std::vector<std::string> ran;
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        const std::string b = db::backendName(backend).toStdString();
        try {
            if (!open(backend, dir)) continue;
            const auto start = std::chrono::steady_clock::now();
            bench::stockdata::generate(db::mainConnection());
            std::printf("%s: %d items and 5,000,000 movement lines generated in %.0f s\n", b.c_str(), Items,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            benchmark::ClearRegisteredBenchmarks();
            for (const Target &t : targets) {
                auto *registered = benchmark::RegisterBenchmark((b + "/" + t.name).c_str(), t.run);
                if (t.once) registered->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
                else registered->Arg(DayItems)->Arg(Items)->Unit(benchmark::kMicrosecond);
            }
            benchmark::RunSpecifiedBenchmarks(&reporter);
            ran.push_back(b);
            close(backend);
        } catch (const db::Error &e) {
            std::printf("%s failed: %s\n%s\n", b.c_str(), qPrintable(e.message()), qPrintable(e.sql()));
        }
    }

    std::printf("\n%-9s %-18s %12s %12s %8s\n", "backend", "what", "ms (1,000)", "ms (100,000)", "target");
    for (const std::string &b : ran)
        for (const Target &t : targets) {
            if (t.once) {
                const auto it = reporter.ms.find(b + "/" + t.name + "/iterations:1/manual_time");
                if (it != reporter.ms.end()) std::printf("%-9s %-18s %25.0f %8s\n", b.c_str(), t.name, it->second, "-");
                continue;
            }
            const auto day = reporter.ms.find(b + "/" + t.name + "/" + std::to_string(DayItems));
            const auto all = reporter.ms.find(b + "/" + t.name + "/" + std::to_string(Items));
            if (day == reporter.ms.end() || all == reporter.ms.end()) continue;
            std::printf("%-9s %-18s %12.3f %12.3f %8.0f %s\n", b.c_str(), t.name, day->second, all->second, t.targetMs,
                        std::max(day->second, all->second) <= t.targetMs ? "ok" : "SLOW");
        }
    benchmark::Shutdown();
    return 0;
}
