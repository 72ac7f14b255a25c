// Stock speed on a pharmacy's ten years: 100,000 items and 5,000,000 stock movement lines
// (purchases, purchase returns, issues, issue returns, sales, sale returns, consumption),
// generated here on the embedded database and, when WELKARA_TEST_PGHOST/PGPORT are set, on
// PostgreSQL. Prints each rebuild's time for one item inside a document's transaction
// (target at most 1 ms: a 50-line purchase runs a hundred of them in its 100 ms), the item
// card's load by code (at most 20 ms), each over a day's 1,000 items and over all 100,000,
// "Refresh Quantity" over every item, and a stock issue of 50 lines saved whole (header, lines,
// point rows, the four rebuilds per line, the availability check; target at most 100 ms), its
// rows taken through the stores' one locking step, and for the busiest item (BUSY: twenty
// batches, 40,000 sale and 4,000 issue lines) RecalcStockQty and the counter's ChkQtyIssue with
// its row held as a save holds it, and the recounts of a 20-line sale (at most 10 ms each);
// an item's ledger built and read (main store or point 1, at most 100 ms) and the present
// stock of all stores read and rendered (the rendering at most 10 times the read).
//
//   WELKARA_BENCH_BACKENDS=postgres      one backend only (sqlite, postgres; both when unset)
//
//   bench_stock                          SQLite only
//   . /tmp/wkpg/env.sh; bench_stock      also PostgreSQL
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "frame/core/modules.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"
#include "benchdb.h"
#include "stockdata.h"
#include "stores/issuestore.h"
#include "stores/itemstore.h"
#include "stores/quantityprocs.h"
#include "stores/quantityrefresh.h"
#include "stores/stocklocks.h"
#include "stores/stockledger.h"
#include "stores/stockreportrequests.h"
#include "frame/printing/reportrunner.h"
#include "stores/stockrecount.h"
#include "frame/ledger/recalc.h"
#include "support/allmodules.h"
#include "support/testdb.h"

#include "benchdb.h"

namespace {

constexpr int DayItems = 1000;

// The recounts a sale save runs over its locked rows.
void recountSaleRows(const stores::StockRows &rows, db::Connection &c) { stores::recountPoints(rows, c); }
using bench::stockdata::Items;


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

// A storekeeper's issue: 50 items of one packet each from batch B1, to the three points in
// turn (at Lab Collection the first issue of each item makes its point rows), committed.
void BM_IssueSave(benchmark::State &state) {
    stores::IssueStore issues;
    int n = 0;
    const qint64 before = db::mainConnection().statementsRun();
    for (auto _ : state) {
        stores::PointVoucher v{.point = n++ % 3 + 1, .date = QDate(2025, 3, 14), .lines = {}};
        for (int i = 0; i < 50; ++i) v.lines.append({nextCode(int(state.range(0))), QStringLiteral("Item"), QStringLiteral("B1"), 1});
        frame::SaveContext ctx;
        ctx.userId = 1;
        ctx.desk = QStringLiteral("BENCH");
        const auto saved = issues.save(v, ctx);
        if (!saved.saved()) state.SkipWithError(qPrintable(saved.refusal() ? saved.refusal()->text : QStringLiteral("not saved")));
    }
    // The statements a save sends to the server (its round trips), per save.
    state.counters["statements"] = benchmark::Counter(double(db::mainConnection().statementsRun() - before), benchmark::Counter::kAvgIterations);
}

template <typename Call>
void once(benchmark::State &state, Call call) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        call();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
// The busiest item as a hospital's pharmacy has it: twenty batches, 40,000 sale lines and 4,000
// issue lines, with purchases, returns and consumption beside them (51,800 lines), on the first
// 1,000 headers the load made (numbered past their own lines), and its rows at both points.
void addBusyItem(db::Connection &c) {
    db::Transaction tx(c);
    c.execute("insert into Stock (Code, Name, cmp, PType, Packing, OpQty, OpBonus, Qty, Bonus, MinQty, ReqQty) "
              "values ('BUSY', 'Busy item', 1, 1, '10x10', 100, 5, 0, 0, 0, 0)");
    bench::stockdata::fill(c, "insert into BatchExpiry (SNO, Code, Batch, OpQty, OpBon, Qty, Bon) select i + 1, 'BUSY', 'B' || (i + 1), 5, 0, 0, 0 from n", 20, false);
    bench::stockdata::fill(c, "insert into StockIssued (IssID, Code, Name, PType, Pack, OpQty, OpUnit, Qty, Units, Retail, Cost, MinQty, ReqQty) "
                              "select i + 1, 'BUSY', 'Busy item', 1, 10, 500, 0, 0, 0, 12.5, 10, 0, 0 from n", 2, false);
    bench::stockdata::fill(c, "insert into BatchExpIssued (SNO, IssID, Code, Batch, OpQty, OpUnit, Qty, Units) "
                              "select i / 2 + 1, i % 2 + 1, 'BUSY', 'B' || (i / 2 + 1), 25, 0, 0, 0 from n", 40, false);
    const std::pair<const char *, int> lines[] = {
        {"insert into Purchase (sno, RNDT, CODE, name, Batch, Qty, Bon, Crd) select 100 + i / 1000, 'P' || (i % 1000 + 1), 'BUSY', 'Busy', 'B' || (i % 20 + 1), 10, 1, i % 1000 + 1 from n", 4000},
        {"insert into PReturn (sno, RNDT, CODE, name, Batch, Qty, Bon, Crd) select 100 + i / 1000, 'R' || (i % 1000 + 1), 'BUSY', 'Busy', 'B' || (i % 20 + 1), 1, 0, i % 1000 + 1 from n", 400},
        {"insert into IssueDet (sno, Code, name, Batch, Qty, IssNo) select 100 + i / 1000, 'BUSY', 'Busy', 'B' || (i % 20 + 1), 8, i % 1000 + 1 from n", 4000},
        {"insert into IssRetDet (sno, Code, name, Batch, Qty, IRNo) select 100 + i / 1000, 'BUSY', 'Busy', 'B' || (i % 20 + 1), 1, i % 1000 + 1 from n", 400},
        {"insert into Invoice (SNO, RNDT, Code, Name, Batch, Qty, Units, Pack, InvNo) select 100 + i / 1000, 'S' || (i % 1000 + 1), 'BUSY', 'Busy', 'B' || (i % 20 + 1), 0, 3, 10, i % 1000 + 1 from n", 40000},
        {"insert into InvoiceR (SNO, RNDT, Code, Name, Batch, Qty, Units, Pack, InvNo) select 100 + i / 1000, 'T' || (i % 1000 + 1), 'BUSY', 'Busy', 'B' || (i % 20 + 1), 0, 1, 10, i % 1000 + 1 from n", 2000},
        {"insert into ConsumeDet (sno, CSNo, Code, name, Batch, Qty, Units) select 100 + i / 1000, i % 1000 + 1, 'BUSY', 'Busy', 'B' || (i % 20 + 1), 0, 2 from n", 1000},
    };
    for (const auto &[insert, count] : lines) bench::stockdata::fill(c, insert, count, false);
    tx.commit();
    if (c.backend() == db::Backend::Postgres) c.executeDirect(QStringLiteral("ANALYZE"));
}

// A save's recount of the busiest item: its row taken through the locking step, then counted.
void BM_RecalcBusiest(benchmark::State &state) {
    db::Connection &c = db::mainConnection();
    for (auto _ : state) {
        db::Transaction save(c);
        stores::StockRows rows(c);
        rows.item(QStringLiteral("BUSY"));
        stores::lockStockRows(rows, c);
        benchmark::DoNotOptimize(frame::RecalcStockQty(QStringLiteral("BUSY"), c));
        save.commit();
    }
}

// The sale counter's check of the busiest item at the pharmacy, its row held as a save holds it.
void BM_ChkQtyIssueBusiest(benchmark::State &state) {
    db::Connection &c = db::mainConnection();
    for (auto _ : state) {
        db::Transaction save(c);
        stores::StockRows rows(c);
        rows.pointItem(1, QStringLiteral("BUSY"));
        stores::lockStockRows(rows, c);
        stores::ChkQtyIssue({.ITC = QStringLiteral("BUSY"), .Isid = 1}, c);
        save.commit();
    }
}

// The recounts of a 20-line sale at the pharmacy (the busiest item and 19 others, one batch
// each): the item and batch rows locked, then recounted as the sale save recounts them.
void BM_SaleRecounts20(benchmark::State &state) {
    db::Connection &c = db::mainConnection();
    for (auto _ : state) {
        db::Transaction save(c);
        stores::StockRows rows(c);
        rows.pointBatch(1, QStringLiteral("BUSY"), QStringLiteral("B3"));
        for (int i = 0; i < 19; ++i) rows.pointBatch(1, nextCode(Items), QStringLiteral("B1"));
        stores::lockStockRows(rows, c);
        recountSaleRows(rows, c);
        save.commit();
    }
}

// The locking step alone for a 50-line issue: 50 items and their batches in the main store and
// at point 1, rolled back (the share of IssueSave50 that takes the rows).
void BM_LockStep50(benchmark::State &state) {
    db::Connection &c = db::mainConnection();
    for (auto _ : state) {
        db::Transaction save(c);
        stores::StockRows rows(c);
        for (int i = 0; i < 50; ++i) {
            const QString code = nextCode(int(state.range(0)));
            rows.batch(code, QStringLiteral("B1"));
            rows.pointBatch(1, code, QStringLiteral("B1"));
        }
        stores::lockStockRows(rows, c);
    }
}

// An item's ledger built and read back, as "Quantity Report" does before printing: the main
// store over a year, or point 1 over all time (target at most 100 ms each).
const stores::LedgerOwner benchOwner{1, QStringLiteral("BENCH")};

void BM_MainStoreLedger(benchmark::State &state) {
    for (auto _ : state) {
        stores::buildMainStoreLedger({.code = nextCode(int(state.range(0))), .from = QDate(2020, 1, 1), .to = QDate(2020, 12, 31)}, benchOwner);
        benchmark::DoNotOptimize(db::mainConnection().query(stores::mainStoreLedgerRows(benchOwner)).rows());
    }
}

void BM_PointLedger(benchmark::State &state) {
    for (auto _ : state) {
        stores::buildPointLedger({.code = nextCode(int(state.range(0))), .point = 1}, benchOwner);
        benchmark::DoNotOptimize(db::mainConnection().query(stores::pointLedgerRows(benchOwner)).rows());
    }
}

// The present stock of every store: its rows read, and the same rendered as rptStockAll prints
// them (target: the rendering at most 10 times the read).
void BM_PresentStockRead(benchmark::State &state) {
    once(state, [] { benchmark::DoNotOptimize(db::mainConnection().query(stores::presentStockAll(std::nullopt)).rows()); });
}

void BM_PresentStockRender(benchmark::State &state) {
    once(state, [] {
        reports::ReportRequest r = stores::presentStockReport({.store = -1, .storeName = {}, .company = {}, .companyName = QStringLiteral("All")});
        r.logo = false;
        benchmark::DoNotOptimize(frame::RunReport(r));
    });
}

void BM_RefreshMainStore(benchmark::State &state) { once(state, [] { stores::refreshMainStoreQuantities(); }); }
void BM_RefreshPoint(benchmark::State &state) { once(state, [] { stores::refreshPointQuantities(1); }); }


}  // namespace

int main(int argc, char **argv) {
    // The present stock is rendered as printed, which needs fonts: a GUI application, offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    bench::SummaryReporter reporter;
    struct Target {
        const char *name;
        void (*run)(benchmark::State &);
        double targetMs;
        bool once;
        bool milliseconds = false;
        bool plain = false;  // no range: one figure
    };
    const Target targets[] = {
        {"UpdateQty", BM_UpdateQty, 1, false},
        {"UpdateBatchQtyM", BM_UpdateBatchQtyM, 1, false},
        {"ChkQtyIssue", BM_ChkQtyIssue, 1, false},
        {"ChkQtyIssueBatch", BM_ChkQtyIssueBatch, 1, false},
        {"LoadItem", BM_LoadItem, 20, false},
        {"IssueSave50", BM_IssueSave, 100, false, true},
        {"LockStep50", BM_LockStep50, 10, false, true},
        {"RecalcBusiest", BM_RecalcBusiest, 10, false, true, true},
        {"ChkQtyIssueBusiest", BM_ChkQtyIssueBusiest, 10, false, true, true},
        {"SaleRecounts20", BM_SaleRecounts20, 10, false, true, true},
        {"MainStoreLedger", BM_MainStoreLedger, 100, false, true},
        {"PointLedger", BM_PointLedger, 100, false, true},
        {"PresentStockRead", BM_PresentStockRead, 0, true},
        {"PresentStockRender", BM_PresentStockRender, 0, true},
        {"RefreshMainStore", BM_RefreshMainStore, 0, true},
        {"RefreshPoint1", BM_RefreshPoint, 0, true},
    };
    std::vector<std::string> ran;
    const QString only = qEnvironmentVariable("WELKARA_BENCH_BACKENDS");
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        const std::string b = db::backendName(backend).toStdString();
        if (!only.isEmpty() && !only.contains(db::backendName(backend), Qt::CaseInsensitive)) continue;
        try {
            if (!bench::stockdata::open(backend, dir, QStringLiteral("wk_bench_stock"))) continue;
            const auto start = std::chrono::steady_clock::now();
            bench::stockdata::generate(db::mainConnection());
            addBusyItem(db::mainConnection());
            std::printf("%s: %d items and %d movement lines generated in %.0f s\n", b.c_str(), Items, 5000000 / bench::stockdata::linesDivisor(),
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            benchmark::ClearRegisteredBenchmarks();
            for (const Target &t : targets) {
                auto *registered = benchmark::RegisterBenchmark((b + "/" + t.name).c_str(), t.run);
                if (t.once) registered->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
                else if (t.plain) registered->Unit(benchmark::kMillisecond);
                else registered->Arg(DayItems)->Arg(Items)->Unit(t.milliseconds ? benchmark::kMillisecond : benchmark::kMicrosecond);
            }
            benchmark::RunSpecifiedBenchmarks(&reporter);
            ran.push_back(b);
            bench::stockdata::close(backend, QStringLiteral("wk_bench_stock"));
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
            if (t.plain) {
                const auto it = reporter.ms.find(b + "/" + t.name);
                if (it != reporter.ms.end())
                    std::printf("%-9s %-18s %25.3f %8.0f %s\n", b.c_str(), t.name, it->second, t.targetMs, it->second <= t.targetMs ? "ok" : "SLOW");
                continue;
            }
            const auto day = reporter.ms.find(b + "/" + t.name + "/" + std::to_string(DayItems));
            const auto all = reporter.ms.find(b + "/" + t.name + "/" + std::to_string(Items));
            if (day == reporter.ms.end() || all == reporter.ms.end()) continue;
            std::printf("%-9s %-18s %12.3f %12.3f %8.0f %s\n", b.c_str(), t.name, day->second, all->second, t.targetMs,
                        std::max(day->second, all->second) <= t.targetMs ? "ok" : "SLOW");
        }
    for (const std::string &b : ran) {
        const auto read = reporter.ms.find(b + "/PresentStockRead/iterations:1/manual_time");
        const auto render = reporter.ms.find(b + "/PresentStockRender/iterations:1/manual_time");
        if (read == reporter.ms.end() || render == reporter.ms.end() || read->second <= 0) continue;
        const double times = render->second / read->second;
        std::printf("%-9s present stock rendered in %.1f times its read (target at most 10) %s\n", b.c_str(), times, times <= 10 ? "ok" : "SLOW");
    }
    benchmark::Shutdown();
    return 0;
}
