// Supplier ledger speed: tab 2 of the supplier accounts for a supplier with 10,000 payable lines
// scattered over a journal of 20,000,000 lines (running balance rewritten, the period's list
// read whole, its totals), on the embedded database and, when WELKARA_TEST_PGHOST/PGPORT are
// set, on PostgreSQL. Target: at most 200 ms. Measured after a new line (the usual look) and
// after the supplier's first line changed (every running balance moves). The load is kept in
// build/bench-data or the server's database wk_bench_suppacc_<lines>; WELKARA_BENCH_LINES sets
// a smaller journal for a quick run, WELKARA_BENCH_BACKEND=sqlite|postgres one backend alone.
//
//   bench_supplieraccounts                       SQLite only
//   scripts/bench bench_supplieraccounts         both
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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

QString dataFolder() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../bench-data");
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

QString loadName() { return QStringLiteral("wk_bench_suppacc_%1").arg(journalLines()); }

bool loaded(db::Connection &c) {
    try {
        return c.scalar(QStringLiteral("select Lines from BenchLoad")).toLongLong() == journalLines();
    } catch (const db::Error &) {
        return false;
    }
}

void generate(db::Connection &c, const std::string &backendName) {
    const auto start = std::chrono::steady_clock::now();
    frame::createOrUpgradeDatabase(c);
    insertDays(c);
    const qint64 lines = journalLines();
    for (qint64 first = 0; first < lines; first += ChunkLines) insertLines(c, first, qMin(ChunkLines, lines - first), lines / SupplierLines);
    c.executeDirect(c.backend() == db::Backend::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
    c.executeDirect(QStringLiteral("create table BenchLoad (Lines bigint)"));
    c.execute(QStringLiteral("insert into BenchLoad (Lines) values (?)"), {lines});
    std::printf("%s: %lld journal lines generated in %.0f s\n", backendName.c_str(), lines,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// Opens the kept load of the backend (build/bench-data, or the server's database of that
// name), generating it when it is missing. False when no server is named.
bool open(db::Backend backend) {
    testsupport::registerAllModules();
    db::Connection &c = db::mainConnection();
    c.close();
    const std::string b = db::backendName(backend).toStdString();
    if (backend == db::Backend::Sqlite) {
        db::ConnectionSettings s;
        s.sqliteFile = dataFolder() + u'/' + loadName() + QStringLiteral(".sqlite");
        c.open(s);
        if (!loaded(c)) {
            c.close();
            for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) QFile::remove(s.sqliteFile + suffix);
            c.open(s);
            generate(c, b);
        }
    } else {
        if (!bench::havePostgres()) {
            std::printf("PostgreSQL skipped: WELKARA_TEST_PGHOST/WELKARA_TEST_PGPORT are not set.\n");
            return false;
        }
        bool exists = false;
        {
            db::Connection admin(QStringLiteral("bench-admin"));
            admin.open(bench::postgres(QStringLiteral("postgres")));
            exists = admin.scalar("select count(*) from pg_database where datname = ?", {loadName()}).toInt() > 0;
        }
        if (exists) {
            c.open(bench::postgres(loadName()));
            exists = loaded(c);
            c.close();
        }
        if (!exists) {
            QTemporaryDir unused;
            bench::openDatabase(backend, unused, loadName());
            generate(c, b);
        } else {
            c.open(bench::postgres(loadName()));
        }
    }
    // A kept load gets the indexes and triggers of this build.
    frame::createOrUpgradeDatabase(c);
    return true;
}

const purchasing::LedgerQuery wholeLedger{FirstDay, FirstDay.addYears(11), Supplier, purchasing::EntryType::All};

// Tab 2's "Show List" for the whole ten years, timed: the running balance rewritten, then the
// list read to its end and its totals, as the grid and the labels take them.
template <typename Before, typename After>
void ledgerTab(benchmark::State &state, int expectedLines, Before before, After after) {
    purchasing::SupplierAccountStore store;
    double recalcMs = 0, listMs = 0, totalsMs = 0;
    for (auto _ : state) {
        before();
        const auto start = std::chrono::steady_clock::now();
        QElapsedTimer part;
        part.start();
        store.RecalcRunningBalance(Supplier);
        recalcMs += part.nsecsElapsed() / 1e6;
        part.restart();
        int rows = 0;
        {
            db::Result r = db::mainConnection().query(store.ledger(wholeLedger));
            while (r.next()) ++rows;
        }
        listMs += part.nsecsElapsed() / 1e6;
        part.restart();
        store.ledgerTotals(wholeLedger);
        totalsMs += part.nsecsElapsed() / 1e6;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        after();
        if (rows != expectedLines) throw db::Error(db::ErrorKind::Statement, QStringLiteral("%1 lines listed").arg(rows));
    }
    // Where the time goes: the rewrite, the list and its totals.
    const double runs = double(state.iterations());
    state.counters["recalc_ms"] = recalcMs / runs;
    state.counters["list_ms"] = listMs / runs;
    state.counters["totals_ms"] = totalsMs / runs;
}

// The usual look: a purchase was posted since the last one, so one line has no running
// balance yet (the line goes again after the run).
void BM_SupplierLedgerAfterNewLine(benchmark::State &state) {
    db::Connection &c = db::mainConnection();
    ledgerTab(
        state, SupplierLines + 1,
        [&] {
            c.execute(QStringLiteral("insert into AccTransactions (Acc_pID, AccTID, RefID, PerID, RNDT, LOC, TrDate, Description, DR, CR, UID) "
                                     "values (1, ?, 0, ?, 'BNEW', 7, ?, 'new purchase', 0, 1234.5, 1)"),
                      {frame::PayableAccount, Supplier, FirstDay.addYears(10)});
        },
        [&] { c.execute(QStringLiteral("delete from AccTransactions where RNDT = 'BNEW'")); });
}

// The worst look: the supplier's first line changed, so every running balance moves.
void BM_SupplierLedgerAfterFirstLineChanged(benchmark::State &state) {
    bool flip = false;
    ledgerTab(
        state, SupplierLines,
        [&] {
            db::mainConnection().execute(
                QStringLiteral("update AccTransactions set CR = CR + ? where TrID = (select min(TrID) from AccTransactions where AccTID = ? and PerID = ?)"),
                {(flip = !flip) ? 1 : -1, frame::PayableAccount, Supplier});
        },
        [] {});
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    frame::Session &s = frame::session();
    s.userId = 1;
    s.computerName = QStringLiteral("BENCH");
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        const std::string b = db::backendName(backend).toStdString();
        // WELKARA_BENCH_BACKEND=sqlite|postgres runs one backend alone.
        const QString only = qEnvironmentVariable("WELKARA_BENCH_BACKEND");
        if (!only.isEmpty() && only != QString::fromStdString(b)) continue;
        try {
            if (!open(backend)) continue;
            benchmark::ClearRegisteredBenchmarks();
            benchmark::RegisterBenchmark((b + "/SupplierLedgerAfterNewLine").c_str(), BM_SupplierLedgerAfterNewLine)
                ->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((b + "/SupplierLedgerAfterFirstLineChanged").c_str(), BM_SupplierLedgerAfterFirstLineChanged)
                ->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
            benchmark::RunSpecifiedBenchmarks();
            db::mainConnection().close();
        } catch (const db::Error &e) {
            std::printf("%s failed: %s\n%s\n", b.c_str(), qPrintable(e.message()), qPrintable(e.sql()));
        }
    }
    benchmark::Shutdown();
    return 0;
}
