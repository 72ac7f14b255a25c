// Supplier ledger speed on the realistic journal of bench/realdata_journal.h, for the busiest
// supplier (50,000 payable lines spread over ten years in a journal of 20,000,000 lines), on the
// embedded database and, when WELKARA_TEST_PGHOST/PGPORT are set, on PostgreSQL; each case run
// 15 times, its median and worst given:
// - tab 2 of the supplier accounts over the ten years (the look's rewrite of the running
//   balance, the list's first screenful, its totals; the whole list apart), after a new line
//   (the usual look) and after the supplier's first line changed (every running balance moves);
// - tab 2 over his busiest year, every line read, after a new line;
// - the print of his ledger (every running balance rewritten, his balance stored, all his lines
//   read), after a new line and after his first line changed;
// - his balance as a purchase save reads and stores it, and the purchase desk's save of a card
//   for him.
// WELKARA_BENCH_PAIRS builds a smaller journal for a quick run, WELKARA_BENCH_BACKEND=sqlite|postgres
// runs one backend alone.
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
#include "purchaseline.h"
#include "frame/ledger/recalc.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/scrollfill.h"
#include "purchasing/purchasesave.h"
#include "realdata_journal.h"
#include "support/allmodules.h"
#include "support/testdb.h"

namespace {

constexpr int Supplier = benchdata::BusiestSupplier;
const QDate FirstDay = benchdata::JournalFirstDay;
qint64 supplierLines = 0;

const frame::StatementQuery wholeLedger{FirstDay, FirstDay.addYears(11), Supplier, {}, frame::EntryType::All};

// Each run's time, and the median and worst of them as counters: the targets are on both.
struct Runs {
    static constexpr int Count = 15;
    std::vector<double> seconds;
    void add(benchmark::State &state, std::chrono::steady_clock::time_point start) {
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(seconds.back());
    }
    void report(benchmark::State &state) {
        std::sort(seconds.begin(), seconds.end());
        state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000;
        state.counters["worst_ms"] = seconds.back() * 1000;
    }
};

// Every running balance of the supplier written, untimed: a case starts from what the last one
// left no more than the desk would.
void settle() { purchasing::SupplierAccountStore().RecalcRunningBalance(Supplier); }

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
    settle();
    purchasing::SupplierAccountStore store;
    double recalcMs = 0, firstPageMs = 0, totalsMs = 0, wholeMs = 0, pending = 0;
    Runs looks;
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
        looks.add(state, start);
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
    looks.report(state);
}

// A purchase posted in the supplier's busiest year, dated on its last day: the newest of his
// lines, with no running balance yet.
void insertNewLine() {
    db::mainConnection().execute(
        QStringLiteral("insert into AccTransactions (Acc_pID, AccTID, RefID, PerID, RNDT, LOC, TrDate, Description, DR, CR, UID) "
                       "values (1, ?, 0, ?, 'BNEW', 7, ?, 'new purchase', 0, 1234.5, 1)"),
        {frame::PayableAccount, Supplier, FirstDay.addYears(10).addDays(-1)});
}
void removeNewLine() { db::mainConnection().execute(QStringLiteral("delete from AccTransactions where RNDT = 'BNEW'")); }

// The first of the supplier's payable lines moved by a cent and back on alternate calls: every
// running balance of his is then wrong.
void changeFirstLine() {
    static bool flip = false;
    db::mainConnection().execute(
        QStringLiteral("update AccTransactions set CR = CR + ? where TrID = (select min(TrID) from AccTransactions where AccTID = ? and PerID = ?)"),
        {(flip = !flip) ? 1 : -1, frame::PayableAccount, Supplier});
}

// The usual look: a purchase was posted since the last one, so one line has no running
// balance yet (the line goes again after the run).
void BM_SupplierLedgerAfterNewLine(benchmark::State &state) { ledgerTab(state, supplierLines + 1, insertNewLine, removeNewLine); }

// The worst look: the supplier's first line changed, so every running balance moves.
void BM_SupplierLedgerAfterFirstLineChanged(benchmark::State &state) { ledgerTab(state, supplierLines, changeFirstLine, [] {}); }

// The print (PartyDetail of the whole ledger, as the report reads it): every running balance
// rewritten, the stored balance worked out, then all of the supplier's lines read. rewrite_ms
// is the rewrite's share.
template <typename Before>
void printLedger(benchmark::State &state, qint64 expectedLines, Before before) {
    settle();
    purchasing::SupplierAccountStore store;
    double rewriteMs = 0;
    Runs prints;
    for (auto _ : state) {
        before();
        const auto start = std::chrono::steady_clock::now();
        QElapsedTimer part;
        part.start();
        const reports::ReportRequest print = store.ledgerReport(Supplier, QStringLiteral("1 Supplier 001 Pharma"), FirstDay.addYears(10));
        rewriteMs += part.nsecsElapsed() / 1e6;
        const report::Table rows = frame::readReport(print);
        prints.add(state, start);
        if (rows.rowCount() != expectedLines)
            throw db::Error(db::ErrorKind::Statement, QStringLiteral("%1 lines printed").arg(rows.rowCount()));
    }
    state.counters["rewrite_ms"] = rewriteMs / double(state.iterations());
    prints.report(state);
}

void BM_SupplierPrintAfterNewLine(benchmark::State &state) {
    printLedger(state, supplierLines + 1, [] {
        removeNewLine();
        insertNewLine();
    });
    removeNewLine();
}

void BM_SupplierPrintAfterFirstLineChanged(benchmark::State &state) { printLedger(state, supplierLines, changeFirstLine); }

// A year's statement of the supplier (tab 2 over his busiest year, every line read, as its print
// and the grid scrolled to the end read it) after a new line, with its totals.
void BM_SupplierYearStatement(benchmark::State &state) {
    settle();
    purchasing::SupplierAccountStore store;
    const frame::StatementQuery year{QDate(benchdata::BusiestYear, 1, 1), QDate(benchdata::BusiestYear, 12, 31), Supplier, {}, frame::EntryType::All};
    const qint64 expected = benchdata::payableLines(Supplier, benchdata::BusiestYear) + 1;
    Runs reads;
    for (auto _ : state) {
        insertNewLine();
        const auto start = std::chrono::steady_clock::now();
        store.updateRunningBalance(Supplier);
        const Listed lines = listed(store.ledger(year));
        store.ledgerTotals(year);
        reads.add(state, start);
        const db::Money balance = frame::payableBalance(Supplier);
        removeNewLine();
        if (lines.rows != expected || lines.newestBalance != balance)
            throw db::Error(db::ErrorKind::Statement, QStringLiteral("%1 lines in the year").arg(lines.rows));
    }
    reads.report(state);
}

// The supplier's balance as every purchase save reads and stores it (frame::RecalcSupplierBalance),
// right after the ledger tab was looked at.
void BM_SupplierBalanceInSave(benchmark::State &state) {
    Runs runs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        db::Transaction tx;
        benchmark::DoNotOptimize(frame::RecalcSupplierBalance(Supplier));
        tx.commit();
        runs.add(state, start);
    }
    runs.report(state);
}

// The purchase desk's save of a ten-line credit card for the supplier: header, lines, batches,
// stock counts and prices, the journal pair on his payable title and his balance. Items of the
// bench's own (the journal has none) are added once; what a save wrote is taken out again after
// it, untimed, so the kept journal stays as built.
constexpr int CardLines = 10;

void addCardItems() {
    db::Connection &c = db::mainConnection();
    db::Transaction tx(c);
    if (c.scalar(QStringLiteral("select count(*) from Company where ID = 1")).toInt() == 0)
        c.execute(QStringLiteral("insert into Company (ID, Name) values (1, 'Company 1')"));
    for (int i = 1; i <= CardLines; ++i)
        if (c.scalar(QStringLiteral("select count(*) from Stock where Code = ?"), {QStringLiteral("SA%1").arg(i)}).toInt() == 0)
            c.execute(QStringLiteral("insert into Stock (Code, Name, cmp, PType, Packing, Retail, TP, Cost, Stax, OpQty, OpBonus, Qty, Bonus, MinQty, "
                                     "ReqQty, CmpSNO) values (?, ?, 1, 1, '10x10', 12.5, 10.5, 10, 0, 5, 0, 0, 0, 3, 20, ?)"),
                      {QStringLiteral("SA%1").arg(i), QStringLiteral("Item %1").arg(i), i});
    tx.commit();
}

purchasing::PurchaseCard supplierCard() {
    purchasing::PurchaseCard card{QString::number(Supplier), QStringLiteral("BENCH"), purchasing::PaymentMode::Credit, {}};
    for (int i = 1; i <= CardLines; ++i)
        card.lines << benchdata::purchaseLine(QStringLiteral("SA%1").arg(i), QStringLiteral("Item %1").arg(i), QStringLiteral("B1"), i);
    return card;
}

void BM_PurchaseSaveForSupplier(benchmark::State &state) {
    addCardItems();
    db::Connection &c = db::mainConnection();
    Runs runs;
    for (auto _ : state) {
        const purchasing::PurchaseCard card = supplierCard();
        const qint64 statementsBefore = c.statementsRun();
        const auto start = std::chrono::steady_clock::now();
        const auto outcome = purchasing::savePurchase(card, frame::SaveContext::fromSession(), c);
        runs.add(state, start);
        const purchasing::SavedPurchase *saved = outcome.saved();
        if (!saved) throw db::Error(db::ErrorKind::Statement, QStringLiteral("card not saved"));
        const qint64 statementsAfter = c.statementsRun();
        db::Transaction tx(c);
        c.execute(QStringLiteral("delete from AccTransactions where RNDT = ?"), {saved->token});
        for (const QString &table : {QStringLiteral("Purchase"), QStringLiteral("PurchaseTemp"), QStringLiteral("PurchM")})
            c.execute(QStringLiteral("delete from %1 where Crd = ?").arg(table), {saved->card});
        tx.commit();
        state.counters["statements"] = double(statementsAfter - statementsBefore);
    }
    runs.report(state);
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    frame::Session &s = frame::session();
    s.userId = 1;
    s.computerName = QStringLiteral("BENCH");
    s.settings.accountPeriod = 1;
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        const std::string b = db::backendName(backend).toStdString();
        // WELKARA_BENCH_BACKEND=sqlite|postgres runs one backend alone.
        const QString only = qEnvironmentVariable("WELKARA_BENCH_BACKEND");
        if (!only.isEmpty() && only != QString::fromStdString(b)) continue;
        try {
            if (!benchdata::openJournal(backend)) continue;
            supplierLines = benchdata::payableLines(Supplier);
            std::printf("%s: supplier %d has %lld payable lines\n", b.c_str(), Supplier, supplierLines);
            benchmark::ClearRegisteredBenchmarks();
            const std::pair<const char *, void (*)(benchmark::State &)> cases[] = {
                {"SupplierLedgerAfterNewLine", BM_SupplierLedgerAfterNewLine},
                {"SupplierLedgerAfterFirstLineChanged", BM_SupplierLedgerAfterFirstLineChanged},
                {"SupplierYearStatement", BM_SupplierYearStatement},
                {"SupplierPrintAfterNewLine", BM_SupplierPrintAfterNewLine},
                {"SupplierPrintAfterFirstLineChanged", BM_SupplierPrintAfterFirstLineChanged},
                {"SupplierBalanceInSave", BM_SupplierBalanceInSave},
                {"PurchaseSaveForSupplier", BM_PurchaseSaveForSupplier}};
            for (const auto &[name, run] : cases)
                benchmark::RegisterBenchmark((b + "/" + name).c_str(), run)->Iterations(Runs::Count)->UseManualTime()->Unit(benchmark::kMillisecond);
            benchmark::RunSpecifiedBenchmarks();
            db::mainConnection().close();
        } catch (const db::Error &e) {
            std::printf("%s failed: %s\n%s\n", b.c_str(), qPrintable(e.message()), qPrintable(e.sql()));
        }
    }
    benchmark::Shutdown();
    return 0;
}
