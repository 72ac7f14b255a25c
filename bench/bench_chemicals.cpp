// The laboratory's chemical consumption on the pharmacy's ten years of stock (stockdata.h):
// the daily run over 5,000 pending out-patient charges of 300 tests, each test using two
// chemicals of the laboratory's point, among 1,000,000 patient ledger rows (target at most
// 1 s), and a typed consumption voucher of 20 lines saved whole with its recounts (at most
// 50 ms).
//
//   WELKARA_BENCH_BACKENDS=postgres      one backend only (sqlite, postgres; both when unset)
//   WELKARA_BENCH_LINES_DIVISOR=n        1/n of the stock movement lines and of the ledger rows
//
//   bench_chemicals                      SQLite only
//   . /tmp/wkpg/env.sh; bench_chemicals  also PostgreSQL
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "benchdb.h"
#include "laboratory/consumptionstore.h"
#include "laboratory/dailychemicals.h"
#include "platform/db/transaction.h"
#include "stockdata.h"
#include "stores/stockrecount.h"
#include "support/allmodules.h"

namespace {

constexpr int Tests = 300;
constexpr int PendingCharges = 5000;
constexpr int LedgerRows = 1000000;

frame::SaveContext context() {
    frame::SaveContext ctx;
    ctx.userId = 1;
    ctx.desk = QStringLiteral("LAB-BENCH");
    ctx.day = QDate(2026, 3, 10);
    ctx.time = QTime(8, 0);
    return ctx;
}

// 300 tests, test k using items I(2k-1) and I(2k) of the laboratory's point; the patient
// ledger's older rows, consumed or not the laboratory's, spread over 2,000 codes.
void laboratoryData(db::Connection &c) {
    using bench::stockdata::fill;
    db::Transaction tx(c);
    fill(c, "insert into TMain (SNO, CODE, NAME, Price) select k, 'T' || k, 'Test ' || k, 100 from n", Tests, true);
    fill(c, "insert into TestChemicals (sno, CODE, PCode, QtyPU, PerTest, UNT, PerDay) "
            "select i % 2 + 1, 'T' || (i / 2 + 1), 'I' || (i + 1), 100, 5 + i % 7, 'ml', 10 from n",
         2 * Tests, false);
    fill(c, "insert into PAccount (PRNO, LOC, CODE, ChmT, dat, Amount) "
            "select 'P' || (i % 50000), case when i % 4 = 0 then 18 else 3 end, 'T' || (i % 2000 + 1), 1, null, 100 from n",
         LedgerRows / bench::stockdata::linesDivisor(), false);
    tx.commit();
    c.executeDirect(c.backend() == db::Backend::Postgres ? QStringLiteral("VACUUM ANALYZE PAccount") : QStringLiteral("ANALYZE"));
}

void BM_DailyRun(benchmark::State &state) {
    db::Connection &c = db::mainConnection();
    for (auto _ : state) {
        state.PauseTiming();
        bench::stockdata::fill(c, "insert into PAccount (PRNO, LOC, CODE, ChmT, dat, Amount) "
                                  "select 'N' || i, 3, 'T' || (i % 300 + 1), 0, null, 100 from n",
                               PendingCharges, false);
        state.ResumeTiming();
        const laboratory::DailyConsumption done = laboratory::PostDailyChemicalConsumption(context(), c);
        if (done.marked != PendingCharges) state.SkipWithError("not every pending charge was consumed");
    }
}

// 20 lines of one pack each from batch B1 of items I1001 to I1020 at the laboratory's point,
// which holds plenty.
void BM_ConsumptionSave20(benchmark::State &state) {
    db::Connection &c = db::mainConnection();
    stores::PointVoucher v{.point = 2, .date = QDate(2026, 3, 10), .lines = {}};
    for (int i = 1001; i <= 1020; ++i) v.lines.append({QStringLiteral("I%1").arg(i), QStringLiteral("Item"), QStringLiteral("B1"), 1, 3});
    QStringList codes;
    for (int i = 1001; i <= 1020; ++i) codes << QStringLiteral("'I%1'").arg(i);
    c.execute(QStringLiteral("update BatchExpIssued set OpQty = 1000000 where IssID = 2 and Batch = 'B1' and Code in (%1)").arg(codes.join(u',')));
    c.execute(QStringLiteral("update StockIssued set OpQty = 1000000 where IssID = 2 and Code in (%1)").arg(codes.join(u',')));
    for (auto _ : state) {
        if (!laboratory::saveConsumption(v, context(), c).isSaved()) state.SkipWithError("the voucher was not saved");
    }
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    bench::SummaryReporter reporter;
    const QString only = qEnvironmentVariable("WELKARA_BENCH_BACKENDS");
    std::vector<std::string> ran;
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        const std::string b = db::backendName(backend).toStdString();
        if (!only.isEmpty() && !only.contains(db::backendName(backend), Qt::CaseInsensitive)) continue;
        try {
            if (!bench::stockdata::open(backend, dir, QStringLiteral("wk_bench_chem"))) continue;
            const auto start = std::chrono::steady_clock::now();
            bench::stockdata::generate(db::mainConnection());
            laboratoryData(db::mainConnection());
            std::printf("%s: stock and %d ledger rows generated in %.0f s\n", b.c_str(), LedgerRows / bench::stockdata::linesDivisor(),
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            benchmark::ClearRegisteredBenchmarks();
            benchmark::RegisterBenchmark((b + "/DailyRun5000").c_str(), BM_DailyRun)->Unit(benchmark::kMillisecond)->Iterations(3);
            benchmark::RegisterBenchmark((b + "/ConsumptionSave20").c_str(), BM_ConsumptionSave20)->Unit(benchmark::kMillisecond);
            benchmark::RunSpecifiedBenchmarks(&reporter);
            ran.push_back(b);
            bench::stockdata::close(backend, QStringLiteral("wk_bench_chem"));
        } catch (const db::Error &e) {
            std::printf("%s failed: %s\n%s\n", b.c_str(), qPrintable(e.message()), qPrintable(e.sql()));
        }
    }
    std::printf("\n%-9s %-18s %10s %8s\n", "backend", "what", "ms", "target");
    for (const std::string &b : ran)
        for (const auto &[name, target] : {std::pair{"DailyRun5000", 1000.0}, std::pair{"ConsumptionSave20", 50.0}})
            for (const auto &[key, ms] : reporter.ms)
                if (key.rfind(b + "/" + name, 0) == 0)
                    std::printf("%-9s %-18s %10.1f %8.0f %s\n", b.c_str(), name, ms, target, ms <= target ? "ok" : "SLOW");
    return 0;
}
