// The stock repair tools of "Data Settings and Backup" ("Qty Check", "Check2", "Issued Batches")
// over a pharmacy's ten years, on each backend: each tool's run time and the longest a desk's save
// waits for a row the tool holds.
//
// The data: 400 items of 10 batches each (4,000 batches in the main store and at the pharmacy)
// and 40,000 issue lines over them, ten to a voucher, to the pharmacy and the laboratory in turn
// (WELKARA_BENCH_REPAIR_LINES sets the lines, WELKARA_BENCH_REPAIR_ITEMS the items); a closing
// database holding every batch. Before each tool the stored quantities are made wrong, so that
// the tool writes every row it recounts, as it does on the database it is run to mend.
//
// The desk: a second connection that, while the tool runs, takes the locks a counter's sale and a
// purchase of one batch take (stores::lockStockRows: the item, the batch and their rows at the
// pharmacy; the write lock of the file on SQLite), of the first, a middle and the last batch the
// tools walk in turn, every 10 ms, and times how long each wait lasts.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>

#include "platform/db/transaction.h"
#include "stores/stocklocks.h"
#include "support/allschemas.h"
#include "support/repairstock.h"
#include "support/testdb.h"
#include "upkeep/closingrepair.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

int fromEnvironment(const char *name, int otherwise) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

// Every stored quantity one more than the documents give.
void makeQuantitiesWrong() {
    db::Transaction tx(conn());
    for (const char *table : {"StockIssued", "BatchExpIssued", "BatchExpiry"})
        conn().execute(QStringLiteral("update %1 set Qty = Qty + 1").arg(QLatin1String(table)));
    tx.commit();
}

struct Waits {
    qint64 longestMs = 0;
    int tries = 0;
};

// The desk beside the tool, on a connection of its own in a thread of its own, until `stop`.
Waits deskBeside(const db::ConnectionSettings &settings, const QList<std::pair<QString, QString>> &batches, const std::atomic<bool> &stop) {
    Waits waits;
    db::Connection desk(QStringLiteral("bench-desk"));
    db::ConnectionSettings s = settings;
    s.lockWaitSeconds = 3600;  // it measures the wait, never gives up
    desk.open(s);
    for (int i = 0; !stop; ++i) {
        const auto &[code, batch] = batches.at(i % batches.size());
        QElapsedTimer waited;
        waited.start();
        db::Transaction tx(desk);
        stores::StockRows rows(desk);
        rows.batch(code, batch);
        rows.pointBatch(1, code, batch);
        stores::lockStockRows(rows, desk);
        waits.longestMs = std::max(waits.longestMs, waited.elapsed());
        ++waits.tries;
        tx.commit();
        QThread::msleep(10);
    }
    return waits;
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    testsupport::registerAllSchemas();
    const repairtest::PharmacySize size{.items = fromEnvironment("WELKARA_BENCH_REPAIR_ITEMS", 400), .batchesPerItem = 10,
                                        .issueLines = fromEnvironment("WELKARA_BENCH_REPAIR_LINES", 40000)};
    const QList<std::pair<QString, QString>> watched{{repairtest::itemCode(0), repairtest::batchName(0)},
                                                     {repairtest::itemCode(size.items / 2), repairtest::batchName(size.batchesPerItem / 2)},
                                                     {repairtest::itemCode(size.items - 1), repairtest::batchName(size.batchesPerItem - 1)}};
    std::printf("%d items, %d batches, %d issue lines\n", size.items, size.items * size.batchesPerItem, size.issueLines);
    std::printf("%-9s %-16s %10s %16s %8s\n", "backend", "tool", "run ms", "longest wait ms", "waits");
    QTemporaryDir dir;
    const QString closingPath = dir.filePath(QStringLiteral("Closing_1.sqlite"));
    repairtest::writeClosing(closingPath, repairtest::closingOfEveryBatch(size));
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        if (!testdb::available(backend)) continue;
        const db::ConnectionSettings settings = testdb::fresh(backend);
        repairtest::seedPharmacy(size);
        db::Connection closing(QStringLiteral("closing"));
        closing.open(repairtest::closingFile(closingPath));
        const std::pair<const char *, std::function<void()>> tools[] = {
            {"Qty Check", [&] { upkeep::QtyCheck(conn(), closing); }},
            {"Check2", [&] { upkeep::Check2(conn(), closing); }},
            {"Issued Batches", [&] { upkeep::IssuedBatches(conn()); }},
        };
        for (const auto &[name, run] : tools) {
            makeQuantitiesWrong();
            std::atomic<bool> stop = false;
            Waits waits;
            std::thread desk([&] { waits = deskBeside(settings, watched, stop); });
            QThread::msleep(50);  // the desk at work before the tool starts
            QElapsedTimer timer;
            timer.start();
            run();
            const qint64 ran = timer.elapsed();
            stop = true;
            desk.join();
            std::printf("%-9s %-16s %10lld %16lld %8d\n", qPrintable(db::backendName(backend)), name, ran, waits.longestMs, waits.tries);
            std::fflush(stdout);
        }
        closing.close();
        conn().close();
    }
    benchmark::Shutdown();
    return 0;
}
