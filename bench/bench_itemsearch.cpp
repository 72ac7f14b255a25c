// The item picker's look-ups on 100,000 items, per keystroke: Enter in the code box (the item
// query, of which the picker reads at most two rows) and the search box refilled on every
// change (the search query read whole; the whole result filled into a grid, as the desks once
// showed it; and the first screenful the picker's result grid shows, reading on as it scrolls),
// for a typed code and for the first one to four letters of a name, in the main store and at
// issue point 1; and the first screenful of the sale counter's and the purchase desk's lists.
// Target: at most 20 ms a keystroke on both backends.
//
//   bench_itemsearch                     SQLite only
//   scripts/bench bench_itemsearch       also PostgreSQL
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>

#include "frame/data/dataaccess.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/searchrows.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "purchasing/purchasedeskstore.h"
#include "sales/salestore.h"
#include "stores/itemsearch.h"
#include "support/allmodules.h"
#include "support/testdb.h"

#include "benchdb.h"

namespace {

constexpr int Items = 100000;

QString databaseName() { return QStringLiteral("wk_bench_itemsearch_%1").arg(QCoreApplication::applicationPid()); }

// Names spread over the alphabet as a drug list is: a capital, then letters that change more
// slowly, then the item's number ("Bafk 4711").
const char *const NameSql =
    "substr('ABCDEFGHIJKLMNOPRSTUVWZ', k % 23 + 1, 1) || substr('aeiouy', (k / 23) % 6 + 1, 1) || "
    "substr('bcdfghklmnprst', (k / 138) % 14 + 1, 1) || substr('aeiouy', (k / 1932) % 6 + 1, 1) || ' ' || k";

void fill(db::Connection &c, const QString &insert) {
    c.execute(QStringLiteral("with recursive n(k) as (select 1 union all select k + 1 from n where k < %1) ").arg(Items) + insert);
}

void generate(db::Connection &c) {
    db::Transaction tx(c);
    fill(c, QStringLiteral("insert into Stock (Code, Name, cmp, PType, Retail, TP, Cost, Stax, CDisc, Qty, Bonus) "
                           "select 'I' || k, %1, k % 100 + 1, 1, 12.5, 10.5, 10, 0, 0, 5, 0 from n").arg(QLatin1String(NameSql)));
    fill(c, QStringLiteral("insert into StockIssued (IssID, Code, Name, PType, Pack, Qty, Units, Retail, Cost, Stax) "
                           "select 1, 'I' || k, %1, 1, 10, 3, 4, 12.5, 10, 0 from n").arg(QLatin1String(NameSql)));
    tx.commit();
    c.executeDirect(c.backend() == db::Backend::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
}

// What is typed: an item code, or the first 1 to 4 letters of a name, varied between calls.
QString typed(int kind) {
    static int k = 0;
    k = (k + 7919) % Items;
    if (kind == 0) return QStringLiteral("I%1").arg(k + 1);
    const QString name = QStringLiteral("%1%2%3%4")
                             .arg(QChar(u"ABCDEFGHIJKLMNOPRSTUVWZ"[k % 23]), QChar(u"aeiouy"[(k / 23) % 6]),
                                  QChar(u"bcdfghklmnprst"[(k / 138) % 14]), QChar(u"aeiouy"[(k / 1932) % 6]));
    return name.left(kind);
}

// Enter in the code box: none, one or several is all the grid reads.
void lookUp(const db::Statement &s) {
    frame::Recordset rows = frame::OpenRecordset(s);
    rows.next();
    rows.next();
}

int readAll(const db::Statement &s) {
    db::Result r = db::mainConnection().query(s);
    int n = 0;
    while (r.next()) {
        for (int c = 0; c < r.columnCount(); ++c) benchmark::DoNotOptimize(r.value(c));
        ++n;
    }
    return n;
}

void BM_MainStoreKeystroke(benchmark::State &state) {
    int rows = 0;
    for (auto _ : state) {
        const QString t = typed(int(state.range(0)));
        lookUp(stores::mainStoreItems(t));
        rows += readAll(stores::mainStoreSearch(t));
    }
    state.counters["rows"] = benchmark::Counter(rows, benchmark::Counter::kAvgIterations);
}

void BM_PointKeystroke(benchmark::State &state) {
    int rows = 0;
    for (auto _ : state) {
        const QString t = typed(int(state.range(0)));
        lookUp(stores::pointItems(1, t));
        rows += readAll(stores::pointSearch(1, t));
    }
    state.counters["rows"] = benchmark::Counter(rows, benchmark::Counter::kAvgIterations);
}

// The search as the screen shows it: the result grid refilled through FillGrid.
void BM_MainStoreResultGrid(benchmark::State &state) {
    frame::FlexGrid grid;
    for (auto _ : state) frame::FillGrid(stores::mainStoreSearch(typed(int(state.range(0)))), &grid);
}

// The search as the picker shows it: the first screenful in its result grid, the rest read as
// the grid scrolls.
void BM_MainStoreFirstScreenful(benchmark::State &state) {
    frame::SearchRows rows;
    frame::GridView grid;
    grid.setModel(&rows);
    for (auto _ : state) {
        rows.setStatement(stores::mainStoreSearch(typed(int(state.range(0)))));
        benchmark::DoNotOptimize(grid.TextMatrix(1, 2));
    }
}

void BM_PointFirstScreenful(benchmark::State &state) {
    frame::SearchRows rows;
    frame::GridView grid;
    grid.setModel(&rows);
    for (auto _ : state) {
        rows.setStatement(stores::pointSearch(1, typed(int(state.range(0)))));
        benchmark::DoNotOptimize(grid.TextMatrix(1, 2));
    }
}

// The sale counter's and the purchase desk's search lists, the first screenful as their pickers
// show it (the counter's point is point 1, where every item is of kind 1).
void BM_CounterFirstScreenful(benchmark::State &state) {
    frame::SearchRows rows;
    frame::GridView grid;
    grid.setModel(&rows);
    const sales::SaleStore store;
    for (auto _ : state) {
        rows.setStatement(store.itemSearch(sales::Counter::Sale, typed(int(state.range(0))), 1));
        benchmark::DoNotOptimize(grid.TextMatrix(1, 2));
    }
}

void BM_PurchaseDeskFirstScreenful(benchmark::State &state) {
    frame::SearchRows rows;
    frame::GridView grid;
    grid.setModel(&rows);
    const purchasing::PurchaseDeskStore store(QStringLiteral("PurchM"));
    for (auto _ : state) {
        rows.setStatement(store.itemSearch(typed(int(state.range(0)))));
        benchmark::DoNotOptimize(grid.TextMatrix(1, 2));
    }
}

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    testsupport::registerAllModules();
    QTemporaryDir dir;
    bench::SummaryReporter reporter;
    const std::pair<const char *, void (*)(benchmark::State &)> runs[] = {
        {"MainStoreKeystroke", BM_MainStoreKeystroke},
        {"PointKeystroke", BM_PointKeystroke},
        {"MainStoreResultGrid", BM_MainStoreResultGrid},
        {"MainStoreFirstScreen", BM_MainStoreFirstScreenful},
        {"PointFirstScreen", BM_PointFirstScreenful},
        {"CounterFirstScreen", BM_CounterFirstScreenful},
        {"PurchaseFirstScreen", BM_PurchaseDeskFirstScreenful},
    };
    const char *const kinds[] = {"code", "1 letter", "2 letters", "3 letters", "4 letters"};
    std::vector<std::string> ran;
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        const std::string b = db::backendName(backend).toStdString();
        try {
            if (!bench::openDatabase(backend, dir, databaseName())) continue;
            generate(db::mainConnection());
            benchmark::ClearRegisteredBenchmarks();
            for (const auto &[name, run] : runs)
                benchmark::RegisterBenchmark((b + "/" + name).c_str(), run)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
            benchmark::RunSpecifiedBenchmarks(&reporter);
            ran.push_back(b);
            bench::closeDatabase(backend, databaseName());
        } catch (const db::Error &e) {
            std::printf("%s failed: %s\n%s\n", b.c_str(), qPrintable(e.message()), qPrintable(e.sql()));
        }
    }

    std::printf("\n%-9s %-20s %-10s %10s %8s\n", "backend", "what", "typed", "ms", "target");
    for (const std::string &b : ran)
        for (const auto &[name, run] : runs)
            for (int k = 0; k <= 4; ++k) {
                const auto it = reporter.ms.find(b + "/" + name + "/" + std::to_string(k));
                if (it == reporter.ms.end()) continue;
                std::printf("%-9s %-20s %-10s %10.3f %8d %s\n", b.c_str(), name, kinds[k], it->second, 20,
                            it->second <= 20 ? "ok" : "SLOW");
            }
    benchmark::Shutdown();
    return 0;
}
