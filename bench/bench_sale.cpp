// Sale counter speed on a pharmacy's ten years: 10,000 items at the pharmacy and 5,000,000
// sale lines over them (500,000 invoices), generated on the embedded database and, when
// WELKARA_TEST_PGHOST/PGPORT are set, on PostgreSQL. Prints the time of one 20-line sale saved
// whole: header, lines, the items and batches locked and recounted at the pharmacy, the ledger
// row and the journal pair, and of a 20-line return saved the same way (target at most 50 ms each).
//
//   bench_sale                          SQLite only
//   scripts/bench bench_sale            also PostgreSQL
//   WELKARA_BENCH_BACKENDS=postgres     one backend only (sqlite, postgres; both when unset)
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>

#include "benchdb.h"
#include "frame/core/modules.h"
#include "frame/core/session.h"
#include "frame/data/tokens.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "sales/saleinvoice.h"
#include "sales/salereturn.h"
#include "stores/movementtotals.h"
#include "support/allmodules.h"
#include "support/testdb.h"

namespace {

constexpr int Items = 10000;
constexpr int SaleLines = 5000000;
constexpr int LinesPerInvoice = 10;
constexpr int LinesPerSale = 20;

QString databaseName() { return QStringLiteral("wk_bench_sale_%1").arg(QCoreApplication::applicationPid()); }

void fill(db::Connection &c, const QString &insert, int count, bool fromOne) {
    const QString numbers = fromOne ? QStringLiteral("with recursive n(k) as (select 1 union all select k + 1 from n where k < %1) ")
                                    : QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < %1) ");
    c.execute(numbers.arg(count) + insert);
}

void generate(db::Connection &c) {
    db::Transaction tx(c);
    c.execute(QStringLiteral("insert into Patients (PName, Gender, Address) values ('Amina', 'Female', 'Mall Road')"));
    c.execute(QStringLiteral("insert into PHistory (PRNO, PID, admType, DepID) values ('202403-00001', 1, 0, 1)"));
    fill(c, QStringLiteral("insert into Stock (Code, Name, cmp, PType, OpQty, OpBonus, Qty, Bonus, MinQty, ReqQty) "
                           "select 'I' || k, 'Item ' || k, 1, 1, 0, 0, 0, 0, 0, 0 from n"),
         Items, true);
    fill(c, QStringLiteral("insert into BatchExpiry (SNO, Code, Batch, OpQty, OpBon, Qty, Bon, Retail, TP, Cost) "
                           "select 1, 'I' || k, 'B1', 0, 0, 0, 0, 12.5, 10.5, 10 from n"),
         Items, true);
    fill(c, QStringLiteral("insert into StockIssued (IssID, Code, Name, PType, Pack, OpQty, OpUnit, Qty, Units, Retail, Cost, MinQty, ReqQty) "
                           "select 1, 'I' || k, 'Item ' || k, 1, 10, 10000000, 0, 0, 0, 12.5, 10, 0, 0 from n"),
         Items, true);
    fill(c, QStringLiteral("insert into BatchExpIssued (SNO, IssID, Code, Batch, OpQty, OpUnit, Qty, Units) "
                           "select 1, 1, 'I' || k, 'B1', 10000000, 0, 0, 0 from n"),
         Items, true);
    // The lines go in without the stock movement triggers; the schema run after the load makes
    // them again and fills the totals from the lines at once.
    stores::dropMovementTriggers(c);
    fill(c, QStringLiteral("insert into InvM (InvNo, RNDT, dat, PID, PRNO) select k, 'S' || k, null, 1, '202403-00001' from n"),
         SaleLines / LinesPerInvoice, true);
    fill(c, QStringLiteral("insert into Invoice (SNO, RNDT, Code, Name, Batch, STP, Qty, Units, Stax, Disc, Net, Pack, InvNo, Cost, TP, Profit) "
                           "select i % 10 + 1, 'S' || (i / 10 + 1), 'I' || (i % %1 + 1), 'Item', 'B1', 12.5, i % 2, i % 7, 0, 0, 10, 10, "
                           "i / 10 + 1, 10, 10.5, 2 from n")
                 .arg(Items),
         SaleLines, false);
    tx.commit();
    frame::createOrUpgradeDatabase(c);
    if (c.backend() == db::Backend::Postgres) {
        // The identity goes on after the generated numbers, as on a database that made them.
        c.execute(QStringLiteral("select setval(pg_get_serial_sequence('invm', 'invno'), (select max(InvNo) from InvM))"));
        c.executeDirect(QStringLiteral("VACUUM ANALYZE"));
    } else {
        c.executeDirect(QStringLiteral("ANALYZE"));
    }
}

bool open(db::Backend backend, QTemporaryDir &dir) {
    testsupport::registerAllModules();
    return bench::openDatabase(backend, dir, databaseName());
}

void close(db::Backend backend) { bench::closeDatabase(backend, databaseName()); }

// 20 different items, scattered over all 10,000 from one sale to the next.
sales::SaleDocument nextSale() {
    static int k = 0;
    sales::SaleDocument d;
    d.pid = 1;
    d.prNo = QStringLiteral("202403-00001");
    d.received = db::Money::fromUnits(1000);
    for (int i = 0; i < LinesPerSale; ++i) {
        k = (k + 7919) % Items;
        sales::SaleLine line;
        line.code = QStringLiteral("I%1").arg(k + 1);
        line.name = QStringLiteral("Item");
        line.batch = QStringLiteral("B1");
        line.retail = db::Money::fromString(QStringLiteral("12.50"));
        line.packs = 1;
        line.units = 3;
        line.cost = db::Money::fromUnits(10);
        line.tradePrice = db::Money::fromString(QStringLiteral("10.50"));
        d.lines << line;
    }
    return d;
}

// The statements a save sends to the server (its round trips), per save.
void countStatements(benchmark::State &state, qint64 before) {
    state.counters["statements"] = benchmark::Counter(double(db::mainConnection().statementsRun() - before), benchmark::Counter::kAvgIterations);
}

void BM_SaveReturn(benchmark::State &state) {
    const qint64 before = db::mainConnection().statementsRun();
    for (auto _ : state) {
        const auto r = sales::SaveSaleReturn(nextSale(), frame::SaveContext::fromSession(), db::mainConnection());
        if (!r.saved()) state.SkipWithError(r.refusal() ? qPrintable(r.refusal()->text) : "not saved");
    }
    countStatements(state, before);
}

void BM_SaveSale(benchmark::State &state) {
    const qint64 before = db::mainConnection().statementsRun();
    for (auto _ : state) {
        const auto r = sales::SaveSaleInvoice(nextSale(), frame::SaveContext::fromSession(), db::mainConnection());
        if (!r.saved()) state.SkipWithError(r.refusal() ? qPrintable(r.refusal()->text) : "not saved");
    }
    countStatements(state, before);
}


}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    bench::SummaryReporter reporter;
    frame::session().computerName = QStringLiteral("BENCH");
    frame::session().userId = 1;
    frame::session().settings.accountPeriod = 1;
    std::vector<std::string> ran;
    const QString only = qEnvironmentVariable("WELKARA_BENCH_BACKENDS");
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        const std::string b = db::backendName(backend).toStdString();
        if (!only.isEmpty() && !only.contains(db::backendName(backend), Qt::CaseInsensitive)) continue;
        try {
            if (!open(backend, dir)) continue;
            const auto start = std::chrono::steady_clock::now();
            generate(db::mainConnection());
            std::printf("%s: %d items and %d sale lines generated in %.0f s\n", b.c_str(), Items, SaleLines,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            benchmark::ClearRegisteredBenchmarks();
            benchmark::RegisterBenchmark((b + "/SaveSale20").c_str(), BM_SaveSale)->Iterations(200)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((b + "/SaveReturn20").c_str(), BM_SaveReturn)->Iterations(200)->Unit(benchmark::kMillisecond);
            benchmark::RunSpecifiedBenchmarks(&reporter);
            ran.push_back(b);
            close(backend);
        } catch (const db::Error &e) {
            std::printf("%s failed: %s\n%s\n", b.c_str(), qPrintable(e.message()), qPrintable(e.sql()));
        }
    }
    std::printf("\n%-9s %-12s %10s %8s\n", "backend", "what", "ms", "target");
    for (const std::string &b : ran)
        for (const char *what : {"SaveSale20", "SaveReturn20"}) {
            const auto it = reporter.ms.find(b + "/" + what + "/iterations:200");
            if (it != reporter.ms.end()) std::printf("%-9s %-12s %10.2f %8d %s\n", b.c_str(), what, it->second, 50, it->second <= 50 ? "ok" : "SLOW");
        }
    benchmark::Shutdown();
    return 0;
}
