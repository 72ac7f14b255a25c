// Purchase speed on a pharmacy's ten years (bench/stockdata.h: 100,000 items, 5,000,000 stock
// movement lines), on the embedded database and, when WELKARA_TEST_PGHOST/PGPORT are set, on
// PostgreSQL. Prints the time of a 50-line card saved with its stock counts, batches (half of
// them new), item prices, journal pair and supplier balance (target at most 100 ms), of a
// 50-line purchase return saved with its batch checks, stock counts, journal pair and supplier
// balance (at most 100 ms), and of the entry row's item look-up by a typed code (at most 20 ms;
// a look-up only reads, the saves recount under their locks).
//
//   bench_purchase                       SQLite only
//   scripts/bench bench_purchase         both
//   WELKARA_BENCH_BACKENDS=postgres      one backend only (sqlite, postgres; both when unset)
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>

#include "frame/core/modules.h"
#include "frame/core/session.h"
#include "platform/db/connection.h"
#include "purchasing/purchasedeskstore.h"
#include "purchasing/purchasereturn.h"
#include "purchasing/returncheck.h"
#include "purchasing/purchasesave.h"
#include "benchdb.h"
#include "purchaseline.h"
#include "stockdata.h"
#include "support/allmodules.h"
#include "support/testdb.h"

namespace {

using bench::stockdata::Items;
constexpr int CardLines = 50;
constexpr int Supplier = 7;

// Items visited in a scattered order, so that nearly every call reads pages no earlier call read.
QString nextCode() {
    static int k = 0;
    k = (k + 7919) % Items;
    return QStringLiteral("I%1").arg(k + 1);
}

purchasing::PurchaseCard card(int number) {
    purchasing::PurchaseCard c{QString::number(Supplier), QStringLiteral("BENCH"), purchasing::PaymentMode::Credit, {}};
    for (int i = 0; i < CardLines; ++i)  // a known batch, a new one
        c.lines << benchdata::purchaseLine(nextCode(), QStringLiteral("Item"), i % 2 ? QStringLiteral("B1") : QStringLiteral("N%1").arg(number), i);
    return c;
}

// Two packs from each of 50 items' stocked batches, on debit: each batch holds some 30 packs,
// and the scattered codes reach an item again only after 100,000 lines.
purchasing::PurchaseCard returnCard() {
    purchasing::PurchaseCard c{QString::number(Supplier), QStringLiteral("BENCH"), purchasing::PaymentMode::Credit, {}};
    for (int i = 0; i < CardLines; ++i) {
        purchasing::PurchaseLine l;
        l.code = nextCode();
        l.name = QStringLiteral("Item");
        l.batch = i % 2 ? QStringLiteral("B1") : QStringLiteral("B2");
        l.expiry = QDate(2030, 1 + i % 12, 15);
        l.retail = db::Money::fromString(QStringLiteral("12.50"));
        l.tradePrice = db::Money::fromString(QStringLiteral("10.50"));
        l.discount = purchasing::Percent::fromText(QStringLiteral("2.5"));
        l.qty = 2;
        c.lines << l;
    }
    return c;
}

// Each call timed, and the statements it sends to the server (its round trips) counted.
template <typename Call>
void timed(benchmark::State &state, Call call) {
    const qint64 before = db::mainConnection().statementsRun();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        call();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["statements"] = benchmark::Counter(double(db::mainConnection().statementsRun() - before), benchmark::Counter::kAvgIterations);
}

void BM_SavePurchaseCard(benchmark::State &state) {
    static int number = 0;
    timed(state, [] {
        if (!purchasing::savePurchase(card(++number), frame::SaveContext::fromSession(), db::mainConnection()).saved())
            throw db::Error(db::ErrorKind::Statement, QStringLiteral("card not saved"));
    });
}

void BM_SavePurchaseReturn(benchmark::State &state) {
    timed(state, [&] {
        const auto r = purchasing::savePurchaseReturn(returnCard(), frame::SaveContext::fromSession(), db::mainConnection());
        if (!r.saved()) throw db::Error(db::ErrorKind::Statement, r.refusal() ? r.refusal()->text : QStringLiteral("return not saved"));
    });
}

void BM_ItemLookUp(benchmark::State &state) {
    purchasing::PurchaseDeskStore store(QStringLiteral("PurchM"));
    timed(state, [&] {
        const QString code = nextCode();
        if (store.itemsMatching(code).size() != 1) throw db::Error(db::ErrorKind::Statement, QStringLiteral("item not found"));
    });
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    bench::SummaryReporter reporter;
    frame::Session &s = frame::session();
    s.userId = 1;
    s.computerName = QStringLiteral("BENCH");
    s.settings.accountPeriod = 1;
    struct Target {
        const char *name;
        void (*run)(benchmark::State &);
        double targetMs;
        int iterations;
    };
    const Target targets[] = {{"SavePurchaseCard50", BM_SavePurchaseCard, 100, 40},
                              {"SavePurchaseReturn50", BM_SavePurchaseReturn, 100, 40},
                              {"ItemLookUp", BM_ItemLookUp, 20, 1000}};
    std::vector<std::string> ran;
    const QString only = qEnvironmentVariable("WELKARA_BENCH_BACKENDS");
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        const std::string b = db::backendName(backend).toStdString();
        if (!only.isEmpty() && !only.contains(db::backendName(backend), Qt::CaseInsensitive)) continue;
        try {
            if (!bench::stockdata::open(backend, dir, QStringLiteral("wk_bench_purchase"))) continue;
            const auto start = std::chrono::steady_clock::now();
            bench::stockdata::generate(db::mainConnection());
            db::mainConnection().execute(QStringLiteral("insert into Supplier (SID, Name, Address) values (?, 'Bench supplier', '.')"), {Supplier});
            std::printf("%s: %d items and 5,000,000 movement lines generated in %.0f s\n", b.c_str(), Items,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            benchmark::ClearRegisteredBenchmarks();
            for (const Target &t : targets)
                benchmark::RegisterBenchmark((b + "/" + t.name).c_str(), t.run)->Iterations(t.iterations)->UseManualTime()->Unit(benchmark::kMillisecond);
            benchmark::RunSpecifiedBenchmarks(&reporter);
            ran.push_back(b);
            bench::stockdata::close(backend, QStringLiteral("wk_bench_purchase"));
        } catch (const db::Error &e) {
            std::printf("%s failed: %s\n%s\n", b.c_str(), qPrintable(e.message()), qPrintable(e.sql()));
        }
    }
    std::printf("\n%-9s %-20s %10s %8s\n", "backend", "what", "ms", "target");
    for (const std::string &b : ran)
        for (const Target &t : targets) {
            const auto it = reporter.ms.find(b + "/" + t.name + "/iterations:" + std::to_string(t.iterations) + "/manual_time");
            if (it == reporter.ms.end()) continue;
            std::printf("%-9s %-20s %10.2f %8.0f %s\n", b.c_str(), t.name, it->second, t.targetMs, it->second <= t.targetMs ? "ok" : "SLOW");
        }
    benchmark::Shutdown();
    return 0;
}
