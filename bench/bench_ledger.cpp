// The money core on the realistic journal of bench/realdata_journal.h (20,000,000 lines over
// 2017-2026, suppliers, expense heads and banks spread through the years) and a stock of 2,000
// items with one busy item of 40,000 movement lines, on both backends. Measured: a title's
// opening balance, a year of the cash title's ledger (first 1,000 lines), the payable title's
// busiest year whole and as a list filling as it scrolls reads it (the balances and the first
// screenful, a page far down; the cash book's year likewise), the trial balance, BalSheet, the posting rate with the journal's triggers
// against bare inserts, a ten-line ledger voucher, the busiest bank's and expense head's
// statement for a year (its lines read once, their totals, QryDes from them and the report's
// read), and RecalcStockQty of the
// busy item; and the accounts' printed statements: the trial balance of a year, the income
// statement and the balance sheet (refill, reads and rendering) and the cash book of a month
// (both balances and its lines).
//
//   scripts/bench bench_ledger       both backends, the PostgreSQL server's data kept in build/
//   build/bench/bench_ledger         SQLite only (PostgreSQL when WELKARA_TEST_PGHOST/PORT/USER are set)
//
// The journal is built once and kept (build/bench-data, or the server's database of its
// name); the stock documents are added to it on the first run. Not part of scripts/test.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <vector>
#include <cstdio>

#include "accounts/balsheet.h"
#include "accounts/cashbook.h"
#include "accounts/statements.h"
#include "accounts/journalsums.h"
#include "accounts/partyledgerstore.h"
#include "frame/core/session.h"
#include "frame/ledger/voucherposting.h"
#include "frame/core/modules.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "frame/ledger/recalc.h"
#include "frame/widgets/scrollfill.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"
#include "benchdb.h"
#include "realdata_journal.h"
#include "support/allmodules.h"

namespace {

constexpr int BusyItemLines = 40000;
constexpr int OtherMovementLines = 1000000;
constexpr int Items = 2000;
constexpr int PostedPairs = 5000;             // per posting-rate measurement, deleted after
const QDate FirstDay = benchdata::JournalFirstDay;
constexpr int Days = benchdata::JournalDays;
const QDate StatementYear(benchdata::BusiestYear, 1, 1);
// The bank's year is the one before: the ten-line vouchers post today's lines to the bank.
const QDate BankStatementYear(benchdata::BusiestYear - 1, 1, 1);

void say(const QString &text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
}

// The journal's triggers by the names the schema declares: dropped for a run of bare
// inserts, made again after it without their catch-up (nothing was written while they were away).
QList<db::TriggerSet> journalTriggers(db::Backend backend) {
    QList<db::TriggerSet> sets;
    const db::Schema schema = frame::Modules::instance().schema();
    for (const db::TriggerDef &t : schema.triggerSets())
        if (t.table.compare(QStringLiteral("AccTransactions"), Qt::CaseInsensitive) == 0) sets << t.declare(backend);
    return sets;
}

void dropTriggers(db::Connection &c) {
    for (const db::TriggerSet &set : journalTriggers(c.backend()))
        for (const QString &name : set.names)
            c.executeDirect(c.backend() == db::Backend::Sqlite ? QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(name)
                                                               : QStringLiteral("DROP TRIGGER IF EXISTS %1 ON AccTransactions").arg(name));
}

void restoreTriggers(db::Connection &c) {
    for (const db::TriggerSet &set : journalTriggers(c.backend()))
        for (const QString &sql : set.create) c.executeDirect(sql);
    c.clearStatementCache();
}

// Items I0000..I1999 with five batches each; the busy item BUSY with twenty batches and
// 40,000 movement lines; a million more lines spread over the other items.
void insertStock(db::Connection &c) {
    db::Transaction tx(c);
    c.execute("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < ?) "
              "insert into Stock (Code, Name, OpQty, OpBonus) select 'I' || n.i, 'Item', 10, 0 from n",
              {Items});
    c.execute("insert into Stock (Code, Name, OpQty, OpBonus) values ('BUSY', 'Busy item', 100, 5)");
    c.execute("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < ?) "
              "insert into BatchExpiry (SNO, Code, Batch, OpQty, OpBon) select n.i % 5 + 1, 'I' || (n.i / 5), 'B' || (n.i % 5), 2, 0 from n",
              {Items * 5});
    c.execute("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < 20) "
              "insert into BatchExpiry (SNO, Code, Batch, OpQty, OpBon) select n.i + 1, 'BUSY', 'B' || n.i, 5, 0 from n");
    // Per table: the busy item's share of its 40,000 lines, then the others' share of the million.
    struct Movement {
        const char *insert;
        int busy;
    };
    const Movement movements[] = {
        {"insert into Purchase (sno, CODE, Batch, Qty, Bon, Crd) select n.i % 50, %1, 'B' || (n.i % %2), 1 + n.i % 9, n.i % 2, n.i / 50 + %3 from n", 16000},
        {"insert into PReturn (sno, CODE, Batch, Qty, Bon, Crd) select n.i % 50, %1, 'B' || (n.i % %2), 1, 0, n.i / 50 + %3 from n", 4000},
        {"insert into IssueDet (sno, Code, Batch, Qty, IssNo) select n.i % 50, %1, 'B' || (n.i % %2), 1 + n.i % 4, n.i / 50 + %3 from n", 16000},
        {"insert into IssRetDet (sno, Code, Batch, Qty, IRNo) select n.i % 50, %1, 'B' || (n.i % %2), 1, n.i / 50 + %3 from n", 4000},
    };
    for (const Movement &m : movements) {
        const QString n = QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < ?) ");
        // The busy item's vouchers first, the others' numbered after them.
        c.execute(n + QString::fromLatin1(m.insert).arg(QStringLiteral("'BUSY'")).arg(20).arg(0), {m.busy});
        c.execute(n + QString::fromLatin1(m.insert).arg(QStringLiteral("'I' || (n.i % %1)").arg(Items)).arg(5).arg(1000000),
                  {OtherMovementLines * m.busy / BusyItemLines});
    }
    tx.commit();
    c.executeDirect(QStringLiteral("ANALYZE"));
}

// The expected counts of the statements, read once per backend (not timed).
struct Expected {
    qint64 bankYear = 0, headYear = 0, payableYear = 0;
} expected;

// Opens the kept journal of the backend (built when missing), with the stock added on the first run.
bool open(db::Backend backend, benchmark::State &state) {
    static db::Backend current = db::Backend::Sqlite;
    static bool isOpen = false;
    db::Connection &c = db::mainConnection();
    if (isOpen && current == backend && c.isOpen()) return true;
    if (!benchdata::openJournal(backend)) {
        state.SkipWithError("no PostgreSQL server configured");
        return false;
    }
    if (c.scalar("select count(*) from Stock where Code = 'BUSY'").toInt() == 0) {
        say(QStringLiteral("Adding the stock documents"));
        insertStock(c);
    }
    frame::session().computerName = QStringLiteral("BENCH");
    frame::session().userId = 1;
    // Triggers of an interrupted run of bare inserts are made again.
    dropTriggers(c);
    restoreTriggers(c);
    const QDate bankTo = BankStatementYear.addYears(1).addDays(-1);
    expected.bankYear = c.scalar("select count(*) from AccTransactions where AccTID = ? and PerID = ? and TrDate >= ? and TrDate <= ?",
                                 {frame::BankAccount, benchdata::BusiestBank, BankStatementYear, bankTo})
                            .toLongLong();
    expected.headYear = benchdata::headLines(benchdata::BusiestHead, benchdata::BusiestYear);
    expected.payableYear = benchdata::titleLines(frame::PayableAccount, benchdata::BusiestYear);
    say(QStringLiteral("%1: bank's year %2 lines, head's year %3 lines, payable title's year %4 lines")
            .arg(db::backendName(backend))
            .arg(expected.bankYear)
            .arg(expected.headYear)
            .arg(expected.payableYear));
    current = backend;
    isOpen = true;
    return true;
}

db::Backend backendOf(const benchmark::State &state) { return db::Backend(state.range(0)); }

template <typename Run>
void timed(benchmark::State &state, Run run) {
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        ms.push_back(elapsed.count() * 1000);
    }
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
}

// The cash title's balance before a day in the middle of a month, a different month each time.
void BM_CashOpeningBalance(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    int month = 0;
    timed(state, [&] {
        const QDate day = FirstDay.addMonths(month++ % 119).addDays(14);
        benchmark::DoNotOptimize(accounts::openingBalance(frame::CashAccount, day));
    });
}

// Any title, any day.
void BM_AnyTitleOpeningBalance(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    static const QList<int> titles{frame::CashAccount, frame::SalesAccount, frame::PurchasesAccount, frame::BankAccount,
                                   frame::PayableAccount, frame::LabTestsAccount, 207, 215};
    int i = 0;
    timed(state, [&] {
        const QDate day = FirstDay.addDays((i * 97) % Days);
        benchmark::DoNotOptimize(accounts::openingBalance(titles[i % titles.size()], day));
        ++i;
    });
}

// A year of the cash title's ledger, its first 1,000 lines read.
void BM_CashLedgerYear(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    int year = 0;
    timed(state, [&] {
        const QDate from(2017 + year++ % 10, 1, 1);
        db::Result r = db::mainConnection().query(accounts::titleLedger(frame::CashAccount, from, from.addYears(1).addDays(-1), 1000));
        int rows = 0;
        while (r.next()) ++rows;
        if (rows != 1000) state.SkipWithError("the ledger did not give 1,000 lines");
    });
}

// A trial balance over a year that starts and ends mid-month.
void BM_TrialBalance(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    timed(state, [&] {
        db::Result r = db::mainConnection().query(accounts::trialBalance(QDate(2019, 3, 16), QDate(2020, 2, 14)));
        int rows = 0;
        while (r.next()) ++rows;
        if (rows < 30) state.SkipWithError("the trial balance lists too few titles");
    });
}

void BM_BalSheet(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    timed(state, [] { accounts::BalSheet(); });
}

// The printed trial balance of a year: read and rendered.
void BM_TrialBalanceReport(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    int year = 0;
    timed(state, [&] {
        const QDate from(2017 + year++ % 10, 1, 1);
        const report::Document doc = accounts::trialBalanceDocument(from, from.addYears(1).addDays(-1));
        if (doc.texts(QStringLiteral("Text1")).isEmpty()) state.SkipWithError("the trial balance lists no titles");
    });
}

// The statements over the whole journal: the refill, the reads and the rendering.
void BM_IncomeStatementReport(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    timed(state, [] { benchmark::DoNotOptimize(accounts::incomeStatementDocument(QDate(2026, 12, 31)).pageCount()); });
}

void BM_BalanceSheetReport(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    timed(state, [] { benchmark::DoNotOptimize(accounts::balanceSheetDocument(QDate(2026, 12, 31)).pageCount()); });
}

// Reads every row of a page; gives the rows and leaves the last row's line number in `last`.
int readPage(const db::Statement &page, qint64 &last) {
    db::Result r = db::mainConnection().query(page);
    int rows = 0;
    for (; r.next(); ++rows) last = r.value(0).toLongLong();
    return rows;
}

// A month of the cash book as the screen shows it scrolled to its end: both balances and every
// line of the month, page by page.
void BM_CashBookMonth(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    int month = 0;
    timed(state, [&] {
        const QDate from = FirstDay.addMonths(month++ % 119);
        const QDate to = from.addMonths(1).addDays(-1);
        benchmark::DoNotOptimize(accounts::cashBalances(from, to));
        QVariantList lastRow;
        qint64 last = 0;
        int lines = 0;
        for (int rows = frame::ScrollFill::FirstPage;; rows = frame::ScrollFill::NextPage) {
            const int got = readPage(accounts::cashBookPage(from, to, lastRow, rows), last);
            lines += got;
            lastRow = {last};
            if (got < rows) break;
        }
        state.counters["lines"] = lines;
        if (lines == 0) state.SkipWithError("the month has no cash lines");
    });
}

frame::TransactionPair pairNo(int i) { return bench::cashSalePair(i, u'P', QDate(2024, 12, 1), 30, 0); }

// Pairs posted into the loaded journal as desks post them, each in its own save, then deleted
// again so that the load stays as it is. Without triggers: dropped for the run, back after it.
template <typename Write>
void postingRate(benchmark::State &state, bool withTriggers, Write write) {
    if (!open(backendOf(state), state)) return;
    db::Connection &c = db::mainConnection();
    QList<frame::TransactionPair> pairs;
    for (int i = 0; i < PostedPairs; ++i) pairs.append(pairNo(i));
    for (auto _ : state) {
        if (!withTriggers) dropTriggers(c);
        c.clearStatementCache();
        const auto start = std::chrono::steady_clock::now();
        for (const frame::TransactionPair &p : pairs) {
            db::Transaction save(c);
            write(c, p);
            save.commit();
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        state.counters["pairs_per_s"] = PostedPairs / elapsed.count();
        state.PauseTiming();
        {
            db::Transaction tx(c);
            c.execute("delete from AccTransactions where RNDT like 'P%'");
            tx.commit();
        }
        if (!withTriggers) restoreTriggers(c);
        state.ResumeTiming();
    }
    c.clearStatementCache();
}

void bareInsert(db::Connection &c, const frame::TransactionPair &pair) {
    static const QString sql = QStringLiteral(
        "insert into AccTransactions (AccTID, TmpRNDT, Acc_pID, RefID, PerID, RNDT, LOC, TrDate, TrTime, Description, DR, CR, RSNO, UID, "
        "PRNo, SnID, CSum, LabNo, InvNo) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    for (const frame::TransactionParams *p : {&pair.debit, &pair.credit})
        c.execute(sql, {p->AccTD, p->TmpRND, p->AccPr, p->Ref, QVariant::fromValue<qlonglong>(p->PrD), p->RND, p->LC, p->TrD, p->TrTm, p->Dsc,
                        p->DrM.toVariant(), p->CrM.toVariant(), p->RSN, p->UD, p->PRN, p->SND, p->CSm.toVariant(), p->LbN, p->Inv});
}

void postPair(db::Connection &c, const frame::TransactionPair &p) { frame::AddTransactions(p, c); }

void BM_PostPairsWithTriggers(benchmark::State &state) { postingRate(state, true, postPair); }

// The same rows inserted bare, without the posting layer and without the triggers: the rate
// the posting with its triggers is measured against.
void BM_BareInsertsWithoutTriggers(benchmark::State &state) { postingRate(state, false, bareInsert); }

// A ten-line voucher typed on the bank ledger, posted in one save; the lines stay.
void BM_TenLineVoucher(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    frame::VoucherLines lines;
    for (int i = 0; i < 5; ++i) {
        lines.append({frame::BankAccount, {}, benchdata::BusiestBank, QStringLiteral("Deposit %1").arg(i), db::Money::fromCents(10000 + i), {}});
        lines.append({frame::CashAccount, {}, 0, QStringLiteral("Against deposit %1").arg(i), {}, db::Money::fromCents(10000 + i)});
    }
    const frame::SaveContext context = frame::SaveContext::fromSession();
    timed(state, [&] { benchmark::DoNotOptimize(frame::postVoucher({lines, {.location = frame::Loc::BankLedger}}, context, db::mainConnection())); });
}

// A party's statement for a year as its tab shows and prints it: the lines read for the list,
// their totals, the running balance written by QryDes from the lines read again at the print,
// and the report's read of it.
void statementYear(benchmark::State &state, const accounts::PartyMasterStore &store, qint64 party, const QDate &year, const qint64 &lines) {
    if (!open(backendOf(state), state)) return;
    const frame::StatementQuery query{year, year.addYears(1).addDays(-1), party, QStringLiteral("bench")};
    double listMs = 0, totalsMs = 0, qryDesMs = 0, readMs = 0;
    timed(state, [&] {
        int printed = 0;
        QElapsedTimer part;
        part.start();
        const frame::StatementLines listed = store.statementLines(query);
        listMs += part.nsecsElapsed() / 1e6;
        part.restart();
        benchmark::DoNotOptimize(listed.totals);
        totalsMs += part.nsecsElapsed() / 1e6;
        part.restart();
        const reports::ReportRequest report = store.statementReport(query, QDate(2021, 1, 5));
        qryDesMs += part.nsecsElapsed() / 1e6;
        part.restart();
        db::Result rows = db::mainConnection().query(report.statement);
        while (rows.next()) ++printed;
        readMs += part.nsecsElapsed() / 1e6;
        if (listed.lines.rows.size() != lines || printed != lines) state.SkipWithError("the statement does not hold the party's year");
    });
    // Where the time goes: the list, its totals, QryDes and the report's read.
    const double runs = double(state.iterations());
    state.counters["list_ms"] = listMs / runs;
    state.counters["totals_ms"] = totalsMs / runs;
    state.counters["qrydes_ms"] = qryDesMs / runs;
    state.counters["read_ms"] = readMs / runs;
}

void BM_BankStatementYear(benchmark::State &state) {
    statementYear(state, accounts::BankStore(), benchdata::BusiestBank, BankStatementYear, expected.bankYear);
}
void BM_ExpenseStatementYear(benchmark::State &state) {
    statementYear(state, accounts::ExpenseHeadStore(), benchdata::BusiestHead, StatementYear, expected.headYear);
}

// The payable title's ledger for its busiest year, read whole (as the cash book's grid read a
// title's range before it filled as it scrolled).
void BM_PayableLedgerBusiestYear(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    timed(state, [&] {
        db::Result r = db::mainConnection().query(accounts::titleLedger(frame::PayableAccount, StatementYear, StatementYear.addYears(1).addDays(-1)));
        qint64 rows = 0;
        while (r.next()) ++rows;
        if (rows != expected.payableYear) state.SkipWithError("the ledger does not hold the title's year");
    });
}

// What a ledger list shows at once for the payable title's busiest year, as the cash book's
// grid reads a title's lines: the balances from the day totals and the first screenful (the
// rest is read as the grid scrolls).
void BM_PayableLedgerYearFirstScreen(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    const QDate to = StatementYear.addYears(1).addDays(-1);
    timed(state, [&] {
        benchmark::DoNotOptimize(accounts::openingBalance(frame::PayableAccount, StatementYear));
        benchmark::DoNotOptimize(accounts::closingBalance(frame::PayableAccount, to));
        qint64 last = 0;
        if (readPage(accounts::titleLedgerPage(frame::PayableAccount, StatementYear, to, 0, frame::ScrollFill::FirstPage + 1), last) <
            frame::ScrollFill::FirstPage)
            state.SkipWithError("the first page is short");
    });
}

// A page of the same year far down, as scrolling reads it: after the year's 60,000th line.
void BM_PayableLedgerYearLaterPage(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    const QDate to = StatementYear.addYears(1).addDays(-1);
    const qint64 after = db::mainConnection()
                             .scalar("select TrID from AccTransactions where AccTID = ? and TrDate >= ? and TrDate <= ? order by TrDate, TrID "
                                     "limit 1 offset ?",
                                     {frame::PayableAccount, StatementYear, to, qMin<qint64>(60000, expected.payableYear / 2)})
                             .toLongLong();
    timed(state, [&] {
        qint64 last = 0;
        if (readPage(accounts::titleLedgerPage(frame::PayableAccount, StatementYear, to, after, frame::ScrollFill::NextPage + 1), last) <
            frame::ScrollFill::NextPage)
            state.SkipWithError("the page is short");
    });
}

// The cash book's Show List for the busiest year, as its screen reads it: both balances and
// the grid's first page of the cash title's lines.
void BM_CashBookYearFirstScreen(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    const QDate to = StatementYear.addYears(1).addDays(-1);
    timed(state, [&] {
        benchmark::DoNotOptimize(accounts::cashBalances(StatementYear, to));
        qint64 last = 0;
        if (readPage(accounts::cashBookPage(StatementYear, to, {}, frame::ScrollFill::FirstPage + 1), last) < frame::ScrollFill::FirstPage)
            state.SkipWithError("the first page is short");
    });
}

void BM_RecalcBusyItem(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    timed(state, [&] {
        db::Transaction tx;
        benchmark::DoNotOptimize(frame::RecalcStockQty(QStringLiteral("BUSY")));
        // Rolled back: the load keeps its figures.
    });
}

}  // namespace

#define LEDGER_BENCH(fn, iterations) \
    BENCHMARK(fn)->Arg(int(db::Backend::Sqlite))->Arg(int(db::Backend::Postgres))->Iterations(iterations)->UseManualTime()->Unit(benchmark::kMillisecond)

LEDGER_BENCH(BM_CashOpeningBalance, 100);
LEDGER_BENCH(BM_AnyTitleOpeningBalance, 200);
LEDGER_BENCH(BM_CashLedgerYear, 20);
LEDGER_BENCH(BM_PayableLedgerBusiestYear, 10);
LEDGER_BENCH(BM_PayableLedgerYearFirstScreen, 20);
LEDGER_BENCH(BM_PayableLedgerYearLaterPage, 20);
LEDGER_BENCH(BM_CashBookYearFirstScreen, 20);
LEDGER_BENCH(BM_TrialBalance, 10);
LEDGER_BENCH(BM_BalSheet, 10);
LEDGER_BENCH(BM_TrialBalanceReport, 10);
LEDGER_BENCH(BM_IncomeStatementReport, 10);
LEDGER_BENCH(BM_BalanceSheetReport, 10);
LEDGER_BENCH(BM_CashBookMonth, 20);
LEDGER_BENCH(BM_BareInsertsWithoutTriggers, 3);
LEDGER_BENCH(BM_TenLineVoucher, 50);
LEDGER_BENCH(BM_BankStatementYear, 10);
LEDGER_BENCH(BM_ExpenseStatementYear, 10);
LEDGER_BENCH(BM_PostPairsWithTriggers, 3);
LEDGER_BENCH(BM_RecalcBusyItem, 100);

int main(int argc, char **argv) {
    // The statements are rendered: their layout measures text.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    db::mainConnection().close();
    return 0;
}
