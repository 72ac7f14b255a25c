// Supplier ledger speed: tab 2 of the supplier accounts for a supplier with 10,000 payable lines
// (running balance rewritten, the period's list read whole, its totals) in a journal of
// 20,000,000 lines, on the embedded database and, when WELKARA_TEST_PGHOST/PGPORT are set, on
// PostgreSQL. Target: at most 200 ms. WELKARA_BENCH_LINES sets a smaller journal for a quick run.
//
//   bench_supplieraccounts                       SQLite only
//   scripts/bench bench_supplieraccounts         both
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "frame/core/modules.h"
#include "frame/core/session.h"
#include "frame/ledger/accountids.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "purchasing/supplieraccountstore.h"
#include "benchdb.h"
#include "support/allmodules.h"
#include "support/testdb.h"

namespace {

constexpr int Supplier = 7;
constexpr int SupplierLines = 10000;
constexpr qint64 ChunkLines = 1000000;
constexpr int Days = 3650;
const QDate FirstDay(2015, 1, 1);

qint64 journalLines() {
    const qint64 lines = qEnvironmentVariableIntValue("WELKARA_BENCH_LINES");
    return lines > 0 ? lines : 20000000;
}

QString databaseName() { return QStringLiteral("wk_bench_suppacc_%1").arg(QCoreApplication::applicationPid()); }

// Lines [first, first + count) over ten years on 40 titles and 5,000 parties; every
// (lines / SupplierLines)-th line is the benchmark supplier's, on the payable title.
void insertLines(db::Connection &c, qint64 first, qint64 count, qint64 every) {
    db::Transaction tx(c);
    c.execute(QStringLiteral("with recursive n(i) as (select CAST(? AS BIGINT) union all select i + 1 from n where i + 1 < ?) "
                             "insert into AccTransactions (Acc_pID, AccTID, RefID, PerID, RNDT, LOC, TrDate, Description, DR, CR, RSNO, UID, "
                             "PRNo, SnID, TmpRNDT, CSum, LabNo, InvNo) "
                             "select 1, case when n.i % ? = 0 then ? else 100 + n.i % 40 end, 0, "
                             "case when n.i % ? = 0 then ? else n.i % 5000 + 10 end, 'B' || n.i, n.i % 20, "
                             "d.D, 'bench line', "
                             "case when n.i % 2 = 0 then (100 + (n.i * 7919) % 50000000) / 100.0 else 0 end, "
                             "case when n.i % 2 = 1 then (100 + (n.i * 7919) % 50000000) / 100.0 else 0 end, "
                             "0, 1, '00', 0, '..', 0, 0, 0 from n inner join BenchDays d on d.N = n.i * %1 / %2")
                  .arg(Days)
                  .arg(journalLines()),
              {first, first + count, every, frame::PayableAccount, every, Supplier});
    tx.commit();
}

// The ten years' days, numbered from 0, for the generated lines' dates.
void insertDays(db::Connection &c) {
    c.executeDirect(QStringLiteral("create table BenchDays (N integer primary key, D date)"));
    db::Transaction tx(c);
    for (int d = 0; d < Days; ++d) c.execute(QStringLiteral("insert into BenchDays (N, D) values (?, ?)"), {d, FirstDay.addDays(d)});
    tx.commit();
}

bool open(db::Backend backend, QTemporaryDir &dir) {
    testsupport::registerAllModules();
    return bench::openDatabase(backend, dir, databaseName());
}

void close(db::Backend backend) { bench::closeDatabase(backend, databaseName()); }

// Tab 2's "Show List" for the whole ten years: the running balance rewritten, then the list
// read to its end and its totals, as the grid and the labels take them.
void BM_SupplierLedgerTab(benchmark::State &state) {
    purchasing::SupplierAccountStore store;
    const purchasing::LedgerQuery query{FirstDay, FirstDay.addYears(11), Supplier, purchasing::EntryType::All};
    bool flip = false;
    double recalcMs = 0, listMs = 0, totalsMs = 0;
    for (auto _ : state) {
        // Every other run finds a changed line first, so the rewrite has work to do.
        db::mainConnection().execute(QStringLiteral("update AccTransactions set CR = CR + ? where TrID = (select min(TrID) from AccTransactions where AccTID = ? and PerID = ?)"),
                                     {(flip = !flip) ? 1 : -1, frame::PayableAccount, Supplier});
        const auto start = std::chrono::steady_clock::now();
        QElapsedTimer part;
        part.start();
        store.RecalcRunningBalance(Supplier);
        recalcMs += part.nsecsElapsed() / 1e6;
        part.restart();
        int rows = 0;
        {
            db::Result r = db::mainConnection().query(store.ledger(query));
            while (r.next()) ++rows;
        }
        listMs += part.nsecsElapsed() / 1e6;
        part.restart();
        store.ledgerTotals(query);
        totalsMs += part.nsecsElapsed() / 1e6;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (rows != SupplierLines) throw db::Error(db::ErrorKind::Statement, QStringLiteral("%1 lines listed").arg(rows));
    }
    // Where the time goes: the rewrite, the list and its totals.
    const double runs = double(state.iterations());
    state.counters["recalc_ms"] = recalcMs / runs;
    state.counters["list_ms"] = listMs / runs;
    state.counters["totals_ms"] = totalsMs / runs;
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    frame::Session &s = frame::session();
    s.userId = 1;
    s.computerName = QStringLiteral("BENCH");
    const qint64 lines = journalLines();
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        const std::string b = db::backendName(backend).toStdString();
        try {
            if (!open(backend, dir)) continue;
            db::Connection &c = db::mainConnection();
            const auto start = std::chrono::steady_clock::now();
            insertDays(c);
            for (qint64 first = 0; first < lines; first += ChunkLines) insertLines(c, first, qMin(ChunkLines, lines - first), lines / SupplierLines);
            c.executeDirect(backend == db::Backend::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
            std::printf("%s: %lld journal lines generated in %.0f s\n", b.c_str(), lines,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            benchmark::ClearRegisteredBenchmarks();
            benchmark::RegisterBenchmark((b + "/SupplierLedgerTab10000").c_str(), BM_SupplierLedgerTab)
                ->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
            benchmark::RunSpecifiedBenchmarks();
            close(backend);
        } catch (const db::Error &e) {
            std::printf("%s failed: %s\n%s\n", b.c_str(), qPrintable(e.message()), qPrintable(e.sql()));
        }
    }
    benchmark::Shutdown();
    return 0;
}
