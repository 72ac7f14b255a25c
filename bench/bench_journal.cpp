// Journal speed: posting pairs against bare inserts of the same rows, and the statement
// refill over a journal of a million lines, on both backends.
//
//   bench_journal                       SQLite only
//   . /tmp/wkpg/env.sh; bench_journal    also PostgreSQL (WELKARA_TEST_PGHOST/PORT/USER)
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>

#include "accounts/balsheet.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "benchdb.h"
#include "support/testdb.h"

namespace {

// Must stay a multiple of PairsPerSave: the inner loop of runPairs always takes a full thousand
// and has no bound of its own, so a remainder would read past the end of the list.
constexpr int Pairs = 100000;
constexpr int PairsPerSave = 1000;       // one transaction per thousand pairs, for both paths
// Kept even, because fillJournal writes a debit on each even line and its credit on the odd line
// after it; an odd count would leave the last debit without its credit.
constexpr int StatementLines = 1000000;

frame::TransactionPair pairNo(int i) { return bench::cashSalePair(i, u'B', QDate(2024, 1, 1), 365, 500); }

// The same two rows as plain inserts, without the posting layer.
void bareInsert(db::Connection &c, const frame::TransactionPair &pair) {
    // The column order here and the value list in the loop below must change together, since the
    // 19 values are bound by position.
    static const QString sql = QStringLiteral(
        "insert into AccTransactions (AccTID, TmpRNDT, Acc_pID, RefID, PerID, RNDT, LOC, TrDate, TrTime, Description, DR, CR, RSNO, UID, "
        "PRNo, SnID, CSum, LabNo, InvNo) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // Two executes per pair, debit first, so that a pair leaves two lines, which the count in
    // runPairs relies on.
    for (const frame::TransactionParams *p : {&pair.debit, &pair.credit})
        c.execute(sql, {p->AccTD, p->TmpRND, p->AccPr, p->Ref, QVariant::fromValue<qlonglong>(p->PrD), p->RND, p->LC, p->TrD, p->TrTm, p->Dsc,
                        p->DrM.toVariant(), p->CrM.toVariant(), p->RSN, p->UD, p->PRN, p->SND, p->CSm.toVariant(), p->LbN, p->Inv});
}

// The load shared by both write paths. `write` is called with a transaction already open and must
// store exactly two lines for each pair, without committing.
template <typename Write>
void runPairs(benchmark::State &state, Write write) {
    const auto backend = db::Backend(state.range(0));
    if (!testdb::available(backend)) {
        state.SkipWithError("no PostgreSQL server configured");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // A new schema for each iteration leaves the journal empty at the start, which the line
        // count at the end depends on.
        testdb::fresh(backend);  // whole schema; dropped when the next is made and at exit
        // All pairs are built before the clock starts, so the figure holds only the writing and
        // the commits.
        QList<frame::TransactionPair> pairs;
        pairs.reserve(Pairs);
        for (int i = 0; i < Pairs; ++i) pairs.append(pairNo(i));
        state.ResumeTiming();
        // The benchmarks are registered with UseManualTime, so the time reported is the one handed
        // to SetIterationTime.
        const auto start = std::chrono::steady_clock::now();
        db::Connection &c = db::mainConnection();
        // 100,000 pairs in steps of 1,000 make 100 transactions, and the cost of each commit is
        // spread over its thousand pairs.
        for (int i = 0; i < Pairs; i += PairsPerSave) {
            db::Transaction save(c);
            for (int j = i; j < i + PairsPerSave; ++j) write(c, pairs.at(j));
            save.commit();
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        state.counters["pairs_per_s"] = Pairs / elapsed.count();
        state.PauseTiming();
        // Counted after the elapsed time is taken, so the check adds nothing to the figure;
        // 100,000 pairs must have left 200,000 lines.
        const qint64 lines = c.scalar(QStringLiteral("select count(*) from AccTransactions")).toLongLong();
        if (lines != 2 * Pairs) state.SkipWithError("wrong number of lines");
        state.ResumeTiming();
    }
}

void BM_BareInserts(benchmark::State &state) { runPairs(state, bareInsert); }

constexpr int VoucherSaves = 2000;

// Vouchers saved one by one, as desks save them: "cash deposited" (bank debited, cash
// credited) and "cash drawn" in turn, two lines of one day in one transaction each, on a
// journal that already holds a year of lines.
void BM_CashVoucherSaves(benchmark::State &state) {
    const auto backend = db::Backend(state.range(0));
    if (!testdb::available(backend)) {
        state.SkipWithError("no PostgreSQL server configured");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration starts again from the same 10,000 pairs, so the vouchers of an earlier
        // iteration do not lengthen the journal of a later one.
        testdb::fresh(backend);
        db::Connection &c = db::mainConnection();
        {
            db::Transaction load(c);
            for (int i = 0; i < 10000; ++i) frame::AddTransactions(pairNo(i), c);
            load.commit();
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        // Unlike in runPairs, building the pair is inside the timed part here, along with the
        // posting and the commit.
        for (int i = 0; i < VoucherSaves; ++i) {
            frame::TransactionParams p;
            p.AccPr = 1;
            p.UD = 1;
            // Padded to 19 digits after the V, so each voucher of the run has its own key of 20
            // characters: i = 7 gives V, eighteen zeros and 7.
            p.RND = QStringLiteral("V%1").arg(i, 19, 10, QLatin1Char('0'));
            p.LC = frame::Loc::BankLedger;
            p.TrD = QDate(2024, 6, 1);
            p.TrTm = QTime(10, 0);
            const bool deposit = i % 2 == 0;
            // Even numbers are deposits and odd ones drawings, with the two accounts swapped. The
            // amount grows by a cent each time, from 100.00 for the first to 119.99 for the last.
            frame::TransactionPair pair = frame::makePair(p, deposit ? frame::BankAccount : frame::CashAccount,
                                                          deposit ? frame::CashAccount : frame::BankAccount, db::Money::fromCents(10000 + i));
            // One transaction per voucher, so every save pays for its own commit.
            db::Transaction save(c);
            frame::AddTransactions(pair, c);
            save.commit();
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        // 2,000 vouchers in 3 seconds would show as 1.5 ms. The counter is set anew by each
        // iteration, so the last one's value stands.
        state.counters["ms_per_voucher"] = elapsed.count() * 1000 / VoucherSaves;
    }
}

void BM_PostPairs(benchmark::State &state) {
    // Wrapped in a lambda because AddTransactions takes the pair first and the connection second,
    // the reverse of what runPairs passes.
    runPairs(state, [](db::Connection &c, const frame::TransactionPair &pair) { frame::AddTransactions(pair, c); });
}

// A million lines in one statement: pairs over the fixed titles of every head.
void fillJournal(db::Connection &c, int lines) {
    // Chosen by i / 2, so both lines of a pair get the same case. The doubled percent signs are
    // the SQL remainder operator, kept apart from the %1 to %8 markers until the final replace.
    const QString titles = QStringLiteral(
        "case (i / 2) %% 8 when 0 then %1 when 1 then %2 when 2 then %3 when 3 then %4 when 4 then %5 when 5 then %6 when 6 then %7 else %8 end")
                               .arg(frame::CashAccount).arg(frame::BankAccount).arg(frame::PurchasesAccount).arg(frame::SalaryExpenseAccount)
                               .arg(frame::ReceivableAccount).arg(frame::StaffAdvanceAccount).arg(frame::PayableAccount).arg(frame::CashAccount);
    // Matches the list above case by case: each entry is the other side of the entry at the same
    // position, so change them together.
    const QString contras = QStringLiteral(
        "case (i / 2) %% 8 when 0 then %1 when 1 then %2 when 2 then %3 when 3 then %4 when 4 then %5 when 5 then %6 when 6 then %7 else %8 end")
                                .arg(frame::SalesAccount).arg(frame::CashAccount).arg(frame::PayableAccount).arg(frame::SalaryPayableAccount)
                                .arg(frame::MedicalServicesAccount).arg(frame::CashAccount).arg(frame::BankAccount).arg(frame::LabTestsAccount);
    const QString sql = QStringLiteral(
        "with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < ?) "
        "insert into AccTransactions (Acc_pID, AccTID, RefID, PerID, RNDT, LOC, TrDate, TrTime, Description, DR, CR, RSNO, UID, PRNo, SnID, "
        "TmpRNDT, CSum, LabNo, InvNo) "
        "select 1, case when i %% 2 = 0 then (%1) else (%2) end, case when i %% 2 = 0 then (%2) else (%1) end, i %% 500, 'BENCH', 0, cast(? as date), cast(? as time), "
        "'bench line', case when i %% 2 = 0 then ((i / 2) %% 100000) / 100.0 + 1 else 0 end, "
        "case when i %% 2 = 1 then ((i / 2) %% 100000) / 100.0 + 1 else 0 end, 0, 1, '00', 0, '..', 0, 0, 0 from n")
                            .arg(titles, contras)
                            .replace(QStringLiteral("%%"), QStringLiteral("%"));
    db::Transaction tx(c);
    // Bound in the order the question marks stand in the text: the line limit, then the date, then
    // the time.
    c.execute(sql, {lines, QDate(2024, 6, 1), QTime(12, 0)});
    tx.commit();
}

// The journal is loaded once, before the loop, and only the refill by BalSheet is timed.
void BM_BalSheet(benchmark::State &state) {
    const auto backend = db::Backend(state.range(0));
    if (!testdb::available(backend)) {
        state.SkipWithError("no PostgreSQL server configured");
        return;
    }
    testdb::fresh(backend);  // whole schema; dropped when the next is made and at exit
    db::Connection &c = db::mainConnection();
    fillJournal(c, StatementLines);
    // Runs after fillJournal has committed, since PostgreSQL refuses VACUUM inside a transaction
    // block. It gives the planner statistics on the freshly loaded lines.
    if (backend == db::Backend::Postgres) c.executeDirect(QStringLiteral("VACUUM ANALYZE AccTransactions"));
    else c.executeDirect(QStringLiteral("ANALYZE"));
    state.counters["lines"] = double(c.scalar(QStringLiteral("select count(*) from AccTransactions")).toLongLong());
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        accounts::BalSheet(c);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
    }
    // Balanced journal, balanced sheet.
    const double assets = c.scalar(QStringLiteral("select sum(dr) from BalanceSheet where AccHID = 1")).toDouble();
    const double claims = c.scalar(QStringLiteral("select sum(cr) from BalanceSheet where AccHID in (2, 3)")).toDouble();
    // The sums are read as doubles, so a rounding difference below half a cent passes, while a
    // difference of one cent fails. Only the sheet left by the last refill is checked.
    if (qAbs(assets - claims) > 0.004) state.SkipWithError("the balance sheet does not balance");
}

}  // namespace

// Arg carries the backend as an integer, which the benchmark casts back from range(0). The fixed
// iteration count keeps the library from repeating the long load to steady its timing.
BENCHMARK(BM_BareInserts)->Arg(int(db::Backend::Sqlite))->Arg(int(db::Backend::Postgres))->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashVoucherSaves)->Arg(int(db::Backend::Sqlite))->Arg(int(db::Backend::Postgres))->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostPairs)->Arg(int(db::Backend::Sqlite))->Arg(int(db::Backend::Postgres))->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalSheet)->Arg(int(db::Backend::Sqlite))->Arg(int(db::Backend::Postgres))->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // Takes the library's own flags, such as a benchmark filter, out of the arguments, and so has
    // to come before the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
