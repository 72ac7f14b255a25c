// The whole schema made on an empty database in one step, as the first login on a new
// database makes it, on each backend. Target: under 1,000 ms on SQLite.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "frame/core/modules.h"
#include "platform/db/dialect.h"
#include "platform/db/schema.h"
#include "support/testdb.h"
#include "timedruns.h"

namespace {

double schemaMs(db::Backend backend) {
    testdb::fresh(backend, testdb::Empty);
    QElapsedTimer t;
    t.start();
    const db::SchemaReport report = frame::createOrUpgradeDatabase(db::mainConnection());
    const double ms = t.nsecsElapsed() / 1e6;
    benchmark::DoNotOptimize(report.createdTables.size());
    return ms;
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("%-9s %-32s %10s %10s %8s\n", "backend", "what", "best ms", "mean ms", "target");
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        if (!testdb::available(backend)) continue;
        schemaMs(backend);  // the first run builds the empty template and warms the caches
        const bench::RunTimes t = bench::timeRuns(10, [&] { return schemaMs(backend); });
        std::printf("%-9s %-32s %10.1f %10.1f %8s\n", qPrintable(db::backendName(backend)), "whole schema on an empty database", t.best, t.mean,
                    backend == db::Backend::Sqlite ? "1000" : "-");
        db::mainConnection().close();
    }
    benchmark::Shutdown();
    return 0;
}
