// Supplier ledger speed on the realistic journal of bench/realdata_journal.h: tab 2 of the
// supplier accounts for the busiest supplier (50,000 payable lines spread over ten years in a
// journal of 20,000,000 lines: the look's rewrite of the running balance, the ten years' list's
// first screenful, its totals; the whole list apart), the print's rewrite of every running
// balance, and the supplier's balance as a purchase save reads and stores it, on the embedded
// database and, when WELKARA_TEST_PGHOST/PGPORT are set, on PostgreSQL. Measured after a new
// line (the usual look) and after the supplier's first line changed (every running balance
// moves). WELKARA_BENCH_PAIRS builds a smaller journal for a quick run,
// WELKARA_BENCH_BACKEND=sqlite|postgres runs one backend alone.
//
//   bench_supplieraccounts                       SQLite only
//   scripts/bench bench_supplieraccounts         both
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "frame/core/modules.h"
#include "frame/core/session.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/payabletotals.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "purchasing/supplieraccountstore.h"
#include "benchdb.h"
#include "frame/ledger/recalc.h"
#include "frame/widgets/scrollfill.h"
#include "realdata_journal.h"
#include "support/allmodules.h"
#include "support/testdb.h"

namespace {

constexpr int Supplier = benchdata::BusiestSupplier;
const QDate FirstDay = benchdata::JournalFirstDay;
qint64 supplierLines = 0;

const frame::StatementQuery wholeLedger{FirstDay, FirstDay.addYears(11), Supplier, {}, frame::EntryType::All};

// Rows of a statement read to the end, and the CSum of the first (the newest line's).
struct Listed {
    qint64 rows = 0;
    db::Money newestBalance;
};
Listed listed(const db::Statement &statement) {
    Listed l;
    db::Result r = db::mainConnection().query(statement);
    while (r.next())
        if (l.rows++ == 0) l.newestBalance = db::Money::fromVariant(r.value(QStringLiteral("CSum")));
    return l;
}

// Tab 2's "Show List" for the whole ten years, timed as the user waits for it: the look's share
// of the running balance rewritten, the grid's first screenful and the totals. The whole list,
// read a page at a time as the grid scrolls, is read apart afterwards (whole_list_ms, not in the
// time). Both must show the supplier's balance on his newest line, rewritten or not;
// pending_lines is how many of his lines the look left to the next one.
template <typename Before, typename After>
void ledgerTab(benchmark::State &state, qint64 expectedLines, Before before, After after) {
    purchasing::SupplierAccountStore store;
    double recalcMs = 0, firstPageMs = 0, totalsMs = 0, wholeMs = 0, pending = 0;
    std::vector<double> looks;
    for (auto _ : state) {
        before();
        const auto start = std::chrono::steady_clock::now();
        QElapsedTimer part;
        part.start();
        store.updateRunningBalance(Supplier);
        recalcMs += part.nsecsElapsed() / 1e6;
        part.restart();
        const Listed firstPage = listed(store.statementPage(wholeLedger, {}, frame::ScrollFill::FirstPage + 1));
        firstPageMs += part.nsecsElapsed() / 1e6;
        part.restart();
        store.ledgerTotals(wholeLedger);
        totalsMs += part.nsecsElapsed() / 1e6;
        looks.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(looks.back());
        part.restart();
        const Listed whole = listed(store.ledger(wholeLedger));
        wholeMs += part.nsecsElapsed() / 1e6;
        pending += db::mainConnection()
                       .scalar(QStringLiteral("select count(*) from AccTransactions where AccTID = ? and PerID = ? and TrID >= "
                                              "(select TrID from PayableRunFrom where PerID = ?)"),
                               {frame::PayableAccount, Supplier, Supplier})
                       .toDouble();
        const db::Money balance = frame::payableBalance(Supplier);
        after();
        if (whole.rows != expectedLines || firstPage.rows != frame::ScrollFill::FirstPage + 1)
            throw db::Error(db::ErrorKind::Statement, QStringLiteral("%1 lines listed").arg(whole.rows));
        if (firstPage.newestBalance != balance || whole.newestBalance != balance)
            throw db::Error(db::ErrorKind::Statement, QStringLiteral("newest line shows %1, balance %2").arg(firstPage.newestBalance.toString(), balance.toString()));
    }
    // Where the time goes: the rewrite, the first screenful and the totals; the whole list apart.
    const double runs = double(state.iterations());
    state.counters["recalc_ms"] = recalcMs / runs;
    state.counters["first_page_ms"] = firstPageMs / runs;
    state.counters["totals_ms"] = totalsMs / runs;
    state.counters["whole_list_ms"] = wholeMs / runs;
    state.counters["pending_lines"] = pending / runs;
    std::sort(looks.begin(), looks.end());
    state.counters["median_ms"] = looks[looks.size() / 2] * 1000;
    state.counters["worst_ms"] = looks.back() * 1000;
}

// The usual look: a purchase was posted since the last one, so one line has no running
// balance yet (the line goes again after the run).
void BM_SupplierLedgerAfterNewLine(benchmark::State &state) {
    db::Connection &c = db::mainConnection();
    ledgerTab(
        state, supplierLines + 1,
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
        state, supplierLines,
        [&] {
            db::mainConnection().execute(
                QStringLiteral("update AccTransactions set CR = CR + ? where TrID = (select min(TrID) from AccTransactions where AccTID = ? and PerID = ?)"),
                {(flip = !flip) ? 1 : -1, frame::PayableAccount, Supplier});
        },
        [] {});
}

// The print (PartyDetail) after the supplier's first line changed: every running balance
// rewritten before the whole ledger is read.
void BM_SupplierPrintRewriteAfterFirstLineChanged(benchmark::State &state) {
    purchasing::SupplierAccountStore store;
    bool flip = false;
    for (auto _ : state) {
        db::mainConnection().execute(
            QStringLiteral("update AccTransactions set CR = CR + ? where TrID = (select min(TrID) from AccTransactions where AccTID = ? and PerID = ?)"),
            {(flip = !flip) ? 1 : -1, frame::PayableAccount, Supplier});
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(store.RecalcRunningBalance(Supplier));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// The supplier's balance as every purchase save reads and stores it (frame::RecalcSupplierBalance),
// right after the ledger tab was looked at.
void BM_SupplierBalanceInSave(benchmark::State &state) {
    double worst = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        db::Transaction tx;
        benchmark::DoNotOptimize(frame::RecalcSupplierBalance(Supplier));
        tx.commit();
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        worst = std::max(worst, elapsed);
    }
    state.counters["worst_ms"] = worst * 1000;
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
            if (!benchdata::openJournal(backend)) continue;
            supplierLines = benchdata::payableLines(Supplier);
            std::printf("%s: supplier %d has %lld payable lines\n", b.c_str(), Supplier, supplierLines);
            // Untimed: a journal built or upgraded just now has every running balance to write.
            purchasing::SupplierAccountStore().RecalcRunningBalance(Supplier);
            benchmark::ClearRegisteredBenchmarks();
            benchmark::RegisterBenchmark((b + "/SupplierLedgerAfterNewLine").c_str(), BM_SupplierLedgerAfterNewLine)
                ->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((b + "/SupplierLedgerAfterFirstLineChanged").c_str(), BM_SupplierLedgerAfterFirstLineChanged)
                ->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((b + "/SupplierPrintRewriteAfterFirstLineChanged").c_str(), BM_SupplierPrintRewriteAfterFirstLineChanged)
                ->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((b + "/SupplierBalanceInSave").c_str(), BM_SupplierBalanceInSave)
                ->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);
            benchmark::RunSpecifiedBenchmarks();
            db::mainConnection().close();
        } catch (const db::Error &e) {
            std::printf("%s failed: %s\n%s\n", b.c_str(), qPrintable(e.message()), qPrintable(e.sql()));
        }
    }
    benchmark::Shutdown();
    return 0;
}
